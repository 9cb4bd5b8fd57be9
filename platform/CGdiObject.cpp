// Pens, brushes and fonts as plain values; bitmaps over an image with their
// pixels readable as 0x00BBGGRR.
#include "platform/CGdiObject.h"

#include "platform/Resources.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"

#include <QDir>
#include <QFileInfo>

// Holds drawing objects as recorded values or, for bitmaps, as a 32-bit image. Creating a pen,
// brush or font stores its parameters and sets the created flag, and this base DeleteObject clears
// that flag and returns whether it was set. Bitmaps are filled from a resource, a size or an array
// of pixels, and these paths meet in SetImage, which ends a current selection before it swaps the
// image. A create call that rejects its arguments leaves the former image in place.
BOOL CGdiObject::DeleteObject()
{
    BOOL was = m_bCreated;
    m_bCreated = FALSE;
    return was;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_crColor = crColor;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_crColor = crColor;
    m_nHatch = -1;
    m_bNull = FALSE;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    // Solid creation runs first because it clears the null flag and resets the hatch to -1;
    // setting m_nHatch before it would be lost.
    CreateSolidBrush(crColor);
    m_nHatch = nIndex;
    return TRUE;
}

BOOL CBrush::CreateNullBrush()
{
    m_bNull = TRUE;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int, int, int nWeight, BYTE bItalic, BYTE bUnderline,
                       BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, const char* lpszFacename)
{
    m_nHeight = nHeight;
    m_nWidth = nWidth > 0 ? nWidth : 0;
    m_nWeight = nWeight ? nWeight : FW_NORMAL;
    m_bItalic = bItalic;
    m_bUnderline = bUnderline;
    m_strFace = lpszFacename ? lpszFacename : "";
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC*)
{
    // Tenths of a point at 96 pixels per inch, as a character height.
    int pixels = (nPointSize * 96 + 360) / 720;
    return CreateFont(-pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, lpszFaceName);
}

CBitmap::CBitmap() : m_pImpl(new Impl) {}

CBitmap::~CBitmap()
{
    if (m_pImpl->selectedIn)
        m_pImpl->selectedIn->End();
    delete m_pImpl;
}

// A painter must be ended before its image is replaced, so the selection ends first. The created
// flag follows the image: a null one, as DeleteObject passes, makes it FALSE.
static BOOL SetImage(CBitmap::Impl* impl, BOOL& created, QImage image)
{
    if (impl->selectedIn)
        impl->selectedIn->End();
    impl->image = std::move(image);
    created = !impl->image.isNull();
    return created;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    const PixelImage* picture = ResourceLoadBitmap(nIDResource);
    if (!picture)
        return FALSE;
    return SetImage(m_pImpl, m_bCreated, ToQImage(*picture).convertToFormat(QImage::Format_RGB32));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return SetImage(m_pImpl, m_bCreated, image);
}

BOOL CBitmap::CreateScaledBitmap(int nWidth, int nHeight, int nScale)
{
    // The image holds real pixels and the ratio maps logical coordinates onto them: 100 x 50 at
    // scale 2 is a 200 x 100 image. GetSize and GetBitmap report the 200 x 100.
    if (nScale < 1 || !CreateCompatibleBitmap(nullptr, nWidth * nScale, nHeight * nScale))
        return FALSE;
    m_pImpl->image.setDevicePixelRatio(nScale);
    return TRUE;
}

BOOL CBitmap::CreateFromPixels(int nWidth, int nHeight, const COLORREF* pPixels)
{
    if (nWidth <= 0 || nHeight <= 0 || !pPixels)
        return FALSE;
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++) {
            // Colours are taken apart and rebuilt because COLORREF has red in its low byte while
            // QRgb has blue there. The array must hold nWidth * nHeight values without padding
            // between rows.
            COLORREF c = pPixels[y * nWidth + x];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return SetImage(m_pImpl, m_bCreated, image);
}

BOOL CBitmap::DeleteObject()
{
    // The private implementation stays, so the bitmap can be filled again. Unlike the base method,
    // this returns TRUE even when there was no image.
    SetImage(m_pImpl, m_bCreated, QImage());
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (!pBitMap || m_pImpl->image.isNull())
        return 0;
    pBitMap->bmWidth = m_pImpl->image.width();
    pBitMap->bmHeight = m_pImpl->image.height();
    return int(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const
{
    return CSize(m_pImpl->image.width(), m_pImpl->image.height());
}

BOOL CBitmap::SavePng(const CString& path) const
{
    const QString file = ToQString(path);
    // A directory that cannot be made is not reported here; it shows as a failed save below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return !m_pImpl->image.isNull() && m_pImpl->image.copy().save(file, "PNG");
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    const QImage& image = m_pImpl->image;
    // Outside the image, or without one, the result is COLORREF(-1), which no pixel can have since
    // its top byte is set.
    if (!image.valid(x, y))
        return COLORREF(-1);
    return FromQRgb(image.pixel(x, y));
}
