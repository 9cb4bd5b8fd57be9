// Bitmap transfers with raster operations, and the window DCs: painting into
// a window's retained surface inside OnPaint or from anywhere on the GUI thread.
#include "platform/CDC.h"

#include "platform/CWnd.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <cstring>

namespace {

bool NeedsSource(DWORD rop)
{
    return rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT;
}

QPainter::CompositionMode ModeOf(DWORD rop)
{
    switch (rop) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    case DSTINVERT: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

// The masked transfers (AND, OR) of a screen image onto a screen image,
// one pixel per pixel: combined a row at a time, where the painter would
// fetch, combine and store every pixel through its general composition.
bool IsScreenImage(const QImage* image)
{
    return image && image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1;
}

bool CombinesRows(const CDC::Impl& d, const QImage* src, DWORD rop)
{
    // A shared target would be copied by the first row written, away from
    // the painter.
    return (rop == SRCAND || rop == SRCPAINT) && src != d.image && IsScreenImage(src) &&
           IsScreenImage(d.image) && d.image->isDetached() && !d.printing && d.sheetDpi == 0 &&
           d.painter->transform().type() <= QTransform::TxTranslate;
}

// One row, four pixels at a time where the compiler has vector types, two
// otherwise.
template <class Op>
void CombineRow(QRgb* out, const QRgb* in, int count, Op op)
{
#if defined(__GNUC__)
    using Pixels = quint32 __attribute__((vector_size(16)));
#else
    using Pixels = quint64;
#endif
    const int step = int(sizeof(Pixels) / sizeof(QRgb));
    int x = 0;
    for (; x + step <= count; x += step) {
        Pixels a, b;
        std::memcpy(&a, out + x, sizeof a);
        std::memcpy(&b, in + x, sizeof b);
        a = op(a, b);
        std::memcpy(out + x, &a, sizeof a);
    }
    for (; x < count; ++x)
        out[x] = QRgb(op(out[x], in[x]));
}

void CombineRows(QImage& dst, const QImage& src, QRect from, QPoint to, const QRect& clip, DWORD rop)
{
    // The part of the source inside its image, moved with the target as
    // the painter does, then cut to the clip.
    const QRect inside = from & src.rect();
    to += inside.topLeft() - from.topLeft();
    const QRect target = QRect(to, inside.size()) & clip & dst.rect();
    if (target.isEmpty())
        return;
    const QPoint shift = inside.topLeft() - to;
    const auto And = [](auto a, auto b) { return a & b; };
    const auto Or = [](auto a, auto b) { return a | b; };
    // The row addresses are taken once: asking the image for each row
    // checks its sharing again every time.
    const qsizetype outStride = dst.bytesPerLine(), inStride = src.bytesPerLine();
    uchar* outRow = dst.bits() + target.top() * outStride;
    const uchar* inRow = src.constBits() + (target.top() + shift.y()) * inStride;
    for (int y = target.top(); y <= target.bottom(); ++y, outRow += outStride, inRow += inStride) {
        auto* out = reinterpret_cast<QRgb*>(outRow) + target.left();
        const auto* in = reinterpret_cast<const QRgb*>(inRow) + target.left() + shift.x();
        if (rop == SRCAND)
            CombineRow(out, in, target.width(), And);
        else
            CombineRow(out, in, target.width(), Or);
    }
}

bool BlitByRows(CDC::Impl& d, const QImage* src, const QRect& from, const QRect& dest, DWORD rop)
{
    if (!CombinesRows(d, src, rop))
        return false;
    const QTransform& t = d.painter->transform();
    const QPoint offset(qRound(t.dx()), qRound(t.dy()));
    const QPoint to = dest.topLeft() + offset;
    if (!d.painter->hasClipping()) {
        CombineRows(*d.image, *src, from, to, d.image->rect(), rop);
        return true;
    }
    for (const QRect& clip : d.painter->clipRegion().translated(offset))
        CombineRows(*d.image, *src, from, to, clip, rop);
    return true;
}

}  // namespace

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    QPainter* p = m_pImpl->painter.get();
    if (!p)
        return FALSE;
    QRect dest(x, y, qAbs(nWidth), qAbs(nHeight));
    p->save();
    p->setCompositionMode(ModeOf(dwRop));
    if (!NeedsSource(dwRop)) {
        p->fillRect(dest, dwRop == WHITENESS ? Qt::white : Qt::black);
        p->restore();
        return TRUE;
    }
    const QImage* src = pSrcDC ? pSrcDC->m_pImpl->image : nullptr;
    if (!src) {
        p->restore();
        return FALSE;
    }
    // The source point is logical in the source DC.
    QPoint from = QPoint(xSrc, ySrc) + pSrcDC->m_pImpl->Offset();
    const QRect sourceRect(from.x(), from.y(), qAbs(nSrcWidth), qAbs(nSrcHeight));
    bool mirrorX = (nWidth < 0) != (nSrcWidth < 0);
    bool mirrorY = (nHeight < 0) != (nSrcHeight < 0);
    if (!mirrorX && !mirrorY && dest.size() == sourceRect.size() && BlitByRows(*m_pImpl, src, sourceRect, dest, dwRop)) {
        p->restore();
        return TRUE;
    }
    // A DC copying within its own bitmap, or a mirrored copy, goes through a
    // copy of the source part; any other transfer reads the source in place.
    if (src == m_pImpl->image || mirrorX || mirrorY) {
        QImage part = src->copy(sourceRect);
        part.setDevicePixelRatio(1);
        if (mirrorX || mirrorY)
            part = part.mirrored(mirrorX, mirrorY);
        p->drawImage(dest, part);
    } else if (src->devicePixelRatio() == 1) {
        p->drawImage(dest, *src, sourceRect);
    } else {
        QImage whole = *src;
        whole.setDevicePixelRatio(1);
        p->drawImage(dest, whole, sourceRect);
    }
    p->restore();
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop)
{
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::DrawBitmap(int x, int y, CBitmap* pBitmap)
{
    if (!m_pImpl->painter || !pBitmap || pBitmap->GetImpl()->image.isNull())
        return FALSE;
    m_pImpl->painter->drawImage(QPoint(x, y), pBitmap->GetImpl()->image);
    return TRUE;
}

// ---- window DCs ----

CPaintDC::CPaintDC(CWnd* pWnd)
{
    CWnd::Impl* w = pWnd ? pWnd->GetImpl() : nullptr;
    if (!w || !w->painting)
        return;
    // Nothing is painted under the window's scroll bars.
    QRegion region = w->paintRegion & w->ClientRect();
    m_pImpl->Begin(&w->surface, &region);
    if (w->font)
        SelectObject(w->font);
    m_rcPaint = FromQRect(region.boundingRect());
    WndBridge::EraseBackground(pWnd, this);
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    CWnd::Impl* w = pWnd ? pWnd->GetImpl() : nullptr;
    if (!w)
        return;
    if (w->font)
        SelectObject(w->font);
    if (w->retained && w->widget) {
        w->EnsureSurface();
        m_pImpl->Begin(&w->surface);
    }
}

CClientDC::~CClientDC()
{
    m_pImpl->End();
    CWnd::Impl* w = m_pWnd ? m_pWnd->GetImpl() : nullptr;
    if (w && w->widget)
        w->widget->update();
}

CDC* CWnd::GetDC()
{
    return IsWindow() ? new CClientDC(this) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    delete pDC;
    return pDC ? 1 : 0;
}
