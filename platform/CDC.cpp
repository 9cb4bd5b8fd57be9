// The device context over the toolkit's painter: objects, text, shapes and
// bitmaps with the Windows pixel rules (right and bottom edges exclusive,
// LineTo stops before its end point, the background mode for text).
#include "platform/CDC.h"

#include "platform/CWnd.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QFontMetrics>

#include <map>
#include <string>
#include <tuple>

namespace {

// Keeps the state of a device context (pen, brush, font, colours, origins) beside a QPainter and
// turns it into painter calls. Begin and BeginSheet open the painter on an image, BeginDevice on
// any paint device; End closes it and releases the selected bitmap. Selecting a pen or brush
// stores just a pointer, which UsePen and UsePenAndBrush load into the painter when an outline or
// shape is drawn, while a font is converted at once. Selected objects are not owned and must
// outlive their selection. Without a painter the state can still be set, but nothing is drawn.
CPen* StockPen(int index)
{
    static CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CPen none(PS_NULL, 0, 0);
    return index == WHITE_PEN ? &white : index == NULL_PEN ? &none : &black;
}

// Indexes 0 to 4 are the stock constants themselves, so GRAY_BRUSH (2) picks RGB 128. Any other
// index, NULL_BRUSH (5) included, gives the null brush.
CBrush* StockBrush(int index)
{
    static CBrush brushes[5] = { CBrush(RGB(255, 255, 255)), CBrush(RGB(192, 192, 192)),
                                 CBrush(RGB(128, 128, 128)), CBrush(RGB(64, 64, 64)),
                                 CBrush(RGB(0, 0, 0)) };
    static CBrush none;
    if (!none.IsCreated())
        none.CreateNullBrush();
    return index >= 0 && index < 5 ? &brushes[index] : &none;
}

// Created on the first call and then shared by each CDC, whose constructor selects it.
CFont* StockFont()
{
    static CFont font;
    if (!font.IsCreated())
        font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    return &font;
}

Qt::PenStyle PenStyleOf(int style)
{
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A brush whose hatch value is not one of the listed patterns is filled solid.
Qt::BrushStyle HatchOf(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// The last pixel before `to` on the way from `from`: where LineTo stops.
QPoint StopBefore(QPoint from, QPoint to)
{
    int dx = to.x() - from.x();
    int dy = to.y() - from.y();
    // The longer axis sets the number of steps. From (0,0) to (10,4) there are 10, so the line
    // stops at (9, 4), the 4 being 3.6 rounded. With a single step the start pixel is also the
    // last.
    int steps = qMax(qAbs(dx), qAbs(dy));
    if (steps <= 1)
        return from;
    return QPoint(from.x() + qRound(double(dx) * (steps - 1) / steps),
                  from.y() + qRound(double(dy) * (steps - 1) / steps));
}

// A thin solid line along a row or a column of an image, from `from` to
// `stop` both included, filled as the pixels the line drawing gives: it
// steps and blends pixel by pixel for the same result.
bool FillStraightThinLine(CDC::Impl& d, QPoint from, QPoint stop)
{
    if (from.x() != stop.x() && from.y() != stop.y())
        return false;
    QPainter& p = *d.painter;
    // The fill matches the line only where one logical unit is one image pixel and colours are
    // laid on plainly. In other cases the false result sends LineTo to drawLine.
    if (!d.image || d.printing || d.sheetDpi || d.image->devicePixelRatio() != 1 || !d.pen ||
        d.pen->m_nStyle != PS_SOLID || p.transform().type() > QTransform::TxTranslate ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.testRenderHint(QPainter::Antialiasing))
        return false;
    // The line may run left or up, so its ends are sorted first. A QRect made from two corners
    // includes both: 9 back to 3 fills 7 pixels.
    const QPoint first(qMin(from.x(), stop.x()), qMin(from.y(), stop.y()));
    const QPoint last(qMax(from.x(), stop.x()), qMax(from.y(), stop.y()));
    // The colour comes from the painter, so UsePen must have run before.
    p.fillRect(QRect(first, last), p.pen().color());
    return true;
}

}  // namespace

COLORREF GetSysColor(int nIndex)
{
    switch (nIndex) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    default: return RGB(0, 0, 0);
    }
}

// ---- Impl ----

void CDC::Impl::Begin(QImage* target, const QRegion* clip)
{
    // The old painter must finish with its target before another one is opened. A null or empty
    // image leaves the context without a painter.
    painter.reset();
    image = target;
    device = nullptr;
    if (!target || target->isNull())
        return;
    BeginDevice(target);
    // The painter reads the region in logical coordinates, so it passes through the transform
    // BeginDevice has just set.
    if (clip)
        painter->setClipRegion(*clip);
}

void CDC::Impl::BeginDevice(QPaintDevice* target)
{
    device = target;
    // The new painter is built before the old one is destroyed, so a painter already active on the
    // same device must be reset beforehand, as Begin does.
    painter = std::make_unique<QPainter>(target);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // A new painter starts with Qt's defaults, so the font and origin chosen earlier are applied
    // again. Pen and brush follow when they are used.
    painter->setFont(qfont);
    ApplyOrigin();
}

QTransform CDC::Impl::Transform() const
{
    if (mapMode != MM_ANISOTROPIC)
        return QTransform::fromTranslate(Offset().x(), Offset().y());
    // QTransform applies the last call to a point first: subtract the window origin, scale, add
    // the viewport origin. With window origin 10, extents 100 to 300 and viewport origin 5, x = 30
    // becomes (30 - 10) * 3 + 5 = 65. The window extents are divisors and must not be zero.
    QTransform t;
    t.translate(viewportOrg.x(), viewportOrg.y());
    t.scale(qreal(viewportExt.width()) / windowExt.width(),
            qreal(viewportExt.height()) / windowExt.height());
    t.translate(-windowOrg.x(), -windowOrg.y());
    return t;
}

void CDC::Impl::ApplyOrigin()
{
    if (!painter)
        return;
    if (!sheetDpi) {
        painter->setTransform(Transform());
        return;
    }
    // Dots per metre times 0.0254 gives the image's dots per inch. An image of 3780 dots per metre
    // (about 96 dpi) showing a 600 dpi sheet is scaled by about 0.16, after the logical transform.
    const qreal toImage = qreal(image->dotsPerMeterX()) * 0.0254 / sheetDpi;
    painter->setTransform(Transform() * QTransform::fromScale(toImage, toImage));
}

void CDC::Impl::BeginSheet(QImage* target, QSize sheetDots, int sheetDotsPerInch)
{
    // The sheet fields are set before Begin because ApplyOrigin reads sheetDpi there. The font is
    // selected again at the end since printing changes how SelectFont sizes and measures it.
    sheet = sheetDots;
    sheetDpi = sheetDotsPerInch;
    printing = true;
    Begin(target);
    SelectFont(font);
}

// The whole device in device units (image pixels at their display scale).
QRect CDC::Impl::DeviceArea() const
{
    if (sheetDpi)
        return QRect(QPoint(0, 0), sheet);
    const QPaintDevice* d = Device();
    if (!d)
        return QRect();
    // An image 400 pixels wide with a pixel ratio of 2 counts as 200 units.
    qreal dpr = d->devicePixelRatioF();
    return QRect(0, 0, int(d->width() / dpr), int(d->height() / dpr));
}

int CDC::Impl::DotsPerInchX() const
{
    // A sheet answers with its own resolution, not that of the image it is drawn on; with no
    // device at all, 96 is assumed.
    return sheetDpi ? sheetDpi : Device() ? Device()->logicalDpiX() : 96;
}

int CDC::Impl::DotsPerInchY() const
{
    return sheetDpi ? sheetDpi : Device() ? Device()->logicalDpiY() : 96;
}

// A font of default height on a printer is as tall on paper as on screen.
namespace {

// A font with its screen metrics, by what a CFont asks for. A paint selects
// the same few fonts for every element it draws, and converting and
// resolving a font each time costs more than drawing its text.
struct ScreenFont {
    QFont font;
    QFontMetrics metrics;
};

// The reference holds only until a later miss finds the cache full and clears it, so SelectFont
// copies out of it straight away. The map is per thread and needs no lock.
const ScreenFont& ScreenFontFor(const CFont& f)
{
    using Key = std::tuple<std::string, int, int, int, int, int>;
    const size_t kFonts = 64;
    thread_local std::map<Key, ScreenFont> fonts;
    // The key holds attribute values, not the CFont's address, so equal fonts share an entry and a
    // CFont created anew is looked up afresh.
    const Key key(f.m_strFace.Bytes(), f.m_nHeight, f.m_nWidth, f.m_nWeight, f.m_bItalic, f.m_bUnderline);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        if (fonts.size() >= kFonts)
            fonts.clear();
        const QFont font = ToQFont(f);
        found = fonts.emplace(key, ScreenFont{font, QFontMetrics(font)}).first;
    }
    return found->second;
}

}  // namespace

// The pointer is dereferenced, so it must not be null; SelectObject filters null out.
void CDC::Impl::SelectFont(CFont* pFont)
{
    font = pFont;
    const ScreenFont& screen = ScreenFontFor(*pFont);
    qfont = screen.font;
    metrics.reset();
    if (printing) {
        // Only a font of height 0 is scaled: a pixel size of 12 becomes 12 * 600 / 96 = 75 at 600
        // dpi. Other heights are taken as they are.
        if (Device() && pFont->m_nHeight == 0)
            qfont.setPixelSize(qfont.pixelSize() * DotsPerInchY() / 96);
    } else {
        metrics.emplace(screen.metrics);
    }
    if (painter)
        painter->setFont(qfont);
}

const QFontMetrics& CDC::Impl::Metrics() const
{
    // While printing, SelectFont leaves the metrics empty, and the first measurement builds them
    // here for the printing device. On screen they come ready from the font cache.
    if (!metrics)
        metrics.emplace(qfont, printing ? Device() : nullptr);
    return *metrics;
}

void CDC::Impl::End()
{
    // The painter goes first because it must not outlive its hold on the image. Both directions of
    // the link between bitmap and context are then cut, so the bitmap can be selected elsewhere.
    // The printing flag stays set; DeleteDC clears it.
    painter.reset();
    image = nullptr;
    device = nullptr;
    sheetDpi = 0;
    if (bitmap) {
        bitmap->GetImpl()->selectedIn = nullptr;
        bitmap = nullptr;
    }
}

// False means there is no painter. A null pen still returns true, with the outline switched off.
bool CDC::Impl::UsePen()
{
    if (!painter)
        return false;
    if (!pen || pen->m_nStyle == PS_NULL) {
        painter->setPen(Qt::NoPen);
        return true;
    }
    // The key compares the pen's values, so a changed CPen at the same address is noticed. The
    // mapping mode belongs to it because the width of a thin pen depends on it.
    const PenKey key{pen->m_crColor, pen->m_nWidth, pen->m_nStyle, mapMode};
    if (!keptPenKey || !(*keptPenKey == key)) {
        QPen qp(ToQColor(pen->m_crColor));
        // Qt draws a pen of width 0 one device pixel wide whatever the scale.
        bool thin = pen->m_nWidth <= 1;
        // A scaled page draws a thin pen one logical unit wide, not one dot.
        qp.setWidth(thin ? (mapMode == MM_ANISOTROPIC ? 1 : 0) : pen->m_nWidth);
        qp.setStyle(PenStyleOf(pen->m_nStyle));
        qp.setCapStyle(thin ? Qt::SquareCap : Qt::RoundCap);
        qp.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
        keptPen = qp;
        keptPenKey = key;
    }
    painter->setPen(keptPen);
    return true;
}

bool CDC::Impl::UsePenAndBrush()
{
    if (!UsePen())
        return false;
    if (!brush || brush->m_bNull)
        painter->setBrush(Qt::NoBrush);
    else {
        // Comparing colour and hatch instead of the pointer lets different brushes with equal
        // values share the kept QBrush.
        const std::pair<COLORREF, int> key(brush->m_crColor, brush->m_nHatch);
        if (keptBrushKey != key) {
            keptBrush = QBrush(ToQColor(brush->m_crColor), HatchOf(brush->m_nHatch));
            keptBrushKey = key;
        }
        painter->setBrush(keptBrush);
    }
    return true;
}

// ---- life cycle ----

CDC::CDC() : m_pImpl(new Impl)
{
    // These defaults are not null, and SelectObject ignores null, so it always has an earlier
    // object to return.
    m_pImpl->pen = StockPen(BLACK_PEN);
    m_pImpl->brush = StockBrush(WHITE_BRUSH);
    m_pImpl->SelectFont(StockFont());
}

CDC::~CDC()
{
    // Without this the selected bitmap would keep a selectedIn pointer to the deleted Impl.
    m_pImpl->End();
    delete m_pImpl;
}

// The argument is not used. The context has no surface until a bitmap is selected, which the
// memory flag permits.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    m_pImpl->End();
    m_pImpl->memory = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // The painter is closed before the printer it may be drawing on is destroyed.
    m_pImpl->End();
    m_pImpl->memory = false;
    m_pImpl->printing = false;
    m_pImpl->printer.reset();
    return TRUE;
}

// ---- objects ----

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* old = m_pImpl->pen;
    // Null changes nothing, so passing it merely asks for the current pen.
    if (pPen)
        m_pImpl->pen = pPen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* old = m_pImpl->brush;
    if (pBrush)
        m_pImpl->brush = pBrush;
    return old;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* old = m_pImpl->font;
    if (pFont)
        m_pImpl->SelectFont(pFont);
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    if (!m_pImpl->memory || !pBitmap)
        return nullptr;
    // The old bitmap is read before End clears it.
    CBitmap* old = m_pImpl->bitmap;
    m_pImpl->End();
    // An image can have only one active painter, so another context holding this bitmap is closed
    // first. Selecting the same bitmap again finds no holder here, as End has just cleared the
    // link.
    if (CDC::Impl* other = pBitmap->GetImpl()->selectedIn)
        other->End();
    m_pImpl->bitmap = pBitmap;
    pBitmap->GetImpl()->selectedIn = m_pImpl;
    m_pImpl->Begin(&pBitmap->GetImpl()->image);
    return old;
}

// Returns the object of the same kind selected before. An index outside these groups changes
// nothing and gives null.
CGdiObject* CDC::SelectStockObject(int nIndex)
{
    if (nIndex == WHITE_PEN || nIndex == BLACK_PEN || nIndex == NULL_PEN)
        return SelectObject(StockPen(nIndex));
    if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH)
        return SelectObject(StockBrush(nIndex));
    if (nIndex == SYSTEM_FONT || nIndex == DEFAULT_GUI_FONT)
        return SelectObject(StockFont());
    return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    COLORREF old = m_pImpl->textColor;
    m_pImpl->textColor = crColor;
    return old;
}

COLORREF CDC::GetTextColor() const { return m_pImpl->textColor; }

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    COLORREF old = m_pImpl->bkColor;
    m_pImpl->bkColor = crColor;
    return old;
}

COLORREF CDC::GetBkColor() const { return m_pImpl->bkColor; }

int CDC::SetBkMode(int nBkMode)
{
    int old = m_pImpl->bkMode;
    m_pImpl->bkMode = nBkMode;
    return old;
}

int CDC::GetBkMode() const { return m_pImpl->bkMode; }

int CDC::SaveDC()
{
    Impl& d = *m_pImpl;
    // Clip and transform are not in this record; they are held on the painter's own stack, which
    // must grow and shrink together with this one.
    d.saved.push_back({ d.pen, d.brush, d.font, d.textColor, d.bkColor, d.bkMode, d.windowOrg,
                        d.viewportOrg, d.mapMode, d.windowExt, d.viewportExt });
    if (d.painter)
        d.painter->save();
    return int(d.saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    Impl& d = *m_pImpl;
    // Negative values count back from the newest level: with three saved, -1 means level 3 and -3
    // means level 1.
    int target = nSavedDC < 0 ? int(d.saved.size()) + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > int(d.saved.size()))
        return FALSE;
    // The target level is popped too, so restoring level 2 of 3 leaves one saved.
    while (int(d.saved.size()) >= target) {
        Impl::Saved s = d.saved.back();
        d.saved.pop_back();
        if (d.painter)
            d.painter->restore();
        d.pen = s.pen;
        d.brush = s.brush;
        d.textColor = s.textColor;
        d.bkColor = s.bkColor;
        d.bkMode = s.bkMode;
        d.windowOrg = s.windowOrg;
        d.viewportOrg = s.viewportOrg;
        d.mapMode = s.mapMode;
        d.windowExt = s.windowExt;
        d.viewportExt = s.viewportExt;
        // The font goes through SelectObject because qfont and the metrics must be rebuilt and
        // handed to the painter, after its own restore. Pen and brush pointers are loaded at the
        // next drawing call.
        SelectObject(s.font);
    }
    return TRUE;
}

int CDC::IntersectClipRect(const CRect& rect)
{
    if (!m_pImpl->painter)
        return 0;
    // The first rectangle becomes the clip; later ones can only narrow it, until RestoreDC brings
    // an earlier clip back.
    m_pImpl->painter->setClipRect(ToQRect(rect), m_pImpl->painter->hasClipping()
                                                       ? Qt::IntersectClip
                                                       : Qt::ReplaceClip);
    return 2;
}

// ---- lines and shapes ----

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old = FromQPoint(m_pImpl->pos);
    m_pImpl->pos = QPoint(x, y);
    return old;
}

CPoint CDC::GetCurrentPosition() const
{
    return FromQPoint(m_pImpl->pos);
}

BOOL CDC::LineTo(int x, int y)
{
    QPoint from = m_pImpl->pos;
    QPoint to(x, y);
    // The position moves even if nothing can be drawn, so a chain of calls keeps its path.
    m_pImpl->pos = to;
    if (!m_pImpl->UsePen())
        return FALSE;
    bool thin = !m_pImpl->pen || m_pImpl->pen->m_nWidth <= 1;
    if (from == to)
        return TRUE;
    // Only thin pens leave out the end pixel; wide ones are drawn through to the end point.
    if (thin) {
        const QPoint stop = StopBefore(from, to);
        if (!FillStraightThinLine(*m_pImpl, from, stop))
            m_pImpl->painter->drawLine(from, stop);
    } else
        m_pImpl->painter->drawLine(from, to);
    return TRUE;
}

// Shapes fill inside the rectangle and outline its edge pixels; without a
// pen the fill is one pixel smaller on the right and bottom, as on Windows.
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    CRect r(x1, y1, x2, y2);
    r.NormalizeRect();
    // An empty rectangle counts as success as long as there is a painter.
    if (!m_pImpl->UsePenAndBrush() || r.Width() < 1 || r.Height() < 1)
        return m_pImpl->painter != nullptr;
    QPainter& p = *m_pImpl->painter;
    // A one-pixel outline covers one pixel more than the size given to drawRect: for a width of
    // 10, a size of 9 outlines columns 0 to 9.
    QRect inner(r.left, r.top, r.Width() - 1, r.Height() - 1);
    QBrush brush = p.brush();
    QPen pen = p.pen();
    if (brush.style() != Qt::NoBrush)
        p.fillRect(pen.style() == Qt::NoPen ? inner : ToQRect(r), brush);
    if (pen.style() != Qt::NoPen) {
        // The inside is already filled, so the brush is taken off while the outline is drawn and
        // then put back.
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner);
        p.setBrush(brush);
    }
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    CRect r(x1, y1, x2, y2);
    r.NormalizeRect();
    if (!m_pImpl->UsePenAndBrush())
        return FALSE;
    m_pImpl->painter->drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    return TRUE;
}

static QPolygon ToQPolygon(const CPoint* lpPoints, int nCount)
{
    QPolygon poly;
    for (int i = 0; i < nCount; i++)
        poly << ToQPoint(lpPoints[i]);
    return poly;
}

BOOL CDC::Polygon(const CPoint* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2 || !m_pImpl->UsePenAndBrush())
        return FALSE;
    // With odd-even filling, areas a self-crossing outline encloses twice stay empty, such as the
    // centre of a five-pointed star.
    m_pImpl->painter->drawPolygon(ToQPolygon(lpPoints, nCount), Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2 || !m_pImpl->UsePen())
        return FALSE;
    // The line is left open, and the current position is neither used nor moved.
    m_pImpl->painter->drawPolyline(ToQPolygon(lpPoints, nCount));
    return TRUE;
}

void CDC::FillRect(const CRect* lpRect, CBrush* pBrush)
{
    // The fill uses the brush passed in; the selected one plays no part.
    if (!m_pImpl->painter || !lpRect || !pBrush || pBrush->m_bNull)
        return;
    m_pImpl->painter->fillRect(ToQRect(*lpRect),
                               QBrush(ToQColor(pBrush->m_crColor), HatchOf(pBrush->m_nHatch)));
}

// Row runs of the pixels the region holds, so the fill and the hit test
// can never disagree on an edge.
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    CRect box;
    // GetRgnBox must come before IsRectEmpty in this chain, because it fills the box.
    if (!m_pImpl->painter || !pRgn || pRgn->GetRgnBox(&box) == RGN_ERROR || box.IsRectEmpty() ||
        !pBrush || pBrush->m_bNull)
        return FALSE;
    QBrush brush(ToQColor(pBrush->m_crColor), HatchOf(pBrush->m_nHatch));
    for (int y = box.top; y < box.bottom; y++) {
        int x = box.left;
        while (x < box.right) {
            if (!pRgn->PtInRegion(x, y)) {
                x++;
                continue;
            }
            // Each unbroken run in a row is one fill: if the region holds pixels 3, 4, 5 and 9,
            // the row gets a fill of width 3 and one of width 1.
            int run = x;
            while (run < box.right && pRgn->PtInRegion(run, y))
                run++;
            m_pImpl->painter->fillRect(QRect(x, y, run - x, 1), brush);
            x = run;
        }
    }
    return TRUE;
}

void CDC::FrameRect(const CRect* lpRect, CBrush* pBrush)
{
    if (!lpRect || !pBrush)
        return;
    const CRect& r = *lpRect;
    // The strips lie inside the rectangle, so with right = 10 the right edge is column 9.
    CRect edges[4] = { CRect(r.left, r.top, r.right, r.top + 1),
                       CRect(r.left, r.bottom - 1, r.right, r.bottom),
                       CRect(r.left, r.top, r.left + 1, r.bottom),
                       CRect(r.right - 1, r.top, r.right, r.bottom) };
    for (const CRect& e : edges)
        FillRect(&e, pBrush);
}

void CDC::DrawFocusRect(const CRect* lpRect)
{
    if (!lpRect || !m_pImpl->painter)
        return;
    const CRect& r = *lpRect;
    const QColor dot(0, 0, 0);
    // Dots are counted from the left and top edges, so a width of 5 paints offsets 0, 2 and 4.
    // They are plain black, and a second call paints the same pixels again.
    for (int x = r.left; x < r.right; x += 2) {
        m_pImpl->painter->fillRect(QRect(x, r.top, 1, 1), dot);
        m_pImpl->painter->fillRect(QRect(x, r.bottom - 1, 1, 1), dot);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        m_pImpl->painter->fillRect(QRect(r.left, y, 1, 1), dot);
        m_pImpl->painter->fillRect(QRect(r.right - 1, y, 1, 1), dot);
    }
}

// Like Windows, filling a solid rectangle leaves its colour as the background colour.
void CDC::FillSolidRect(const CRect& rect, COLORREF clr)
{
    m_pImpl->bkColor = clr;
    if (m_pImpl->painter)
        m_pImpl->painter->fillRect(ToQRect(rect), ToQColor(clr));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), clr);
}

void CDC::Draw3dRect(const CRect& r, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    int cx = r.Width();
    int cy = r.Height();
    // The top and left strips stop one pixel short, which gives the top-right and bottom-left
    // corners to clrBottomRight. That colour also remains as the background colour.
    FillSolidRect(r.left, r.top, cx - 1, 1, clrTopLeft);
    FillSolidRect(r.left, r.top, 1, cy - 1, clrTopLeft);
    FillSolidRect(r.left + cx - 1, r.top, 1, cy, clrBottomRight);
    FillSolidRect(r.left, r.top + cy - 1, cx, 1, clrBottomRight);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    if (!m_pImpl->painter)
        return COLORREF(-1);
    // A filled unit square keeps the pen and its width out of it.
    m_pImpl->painter->fillRect(QRect(x, y, 1, 1), ToQColor(crColor));
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = m_pImpl->image;
    if (!image)
        return COLORREF(-1);
    qreal dpr = image->devicePixelRatio();
    // The origin offset is added before the display scale: x = 10 with offset 5 and ratio 2 reads
    // image column 30.
    int px = int((x + m_pImpl->Offset().x()) * dpr);
    int py = int((y + m_pImpl->Offset().y()) * dpr);
    if (!image->valid(px, py))
        return COLORREF(-1);
    return FromQRgb(image->pixel(px, py));
}
