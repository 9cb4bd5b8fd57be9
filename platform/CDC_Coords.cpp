// Coordinates of a device context: window and viewport origins (one logical
// unit is one device dot), the conversions the views use for mouse points,
// the clip box and the device's size and resolution.
#include "platform/CDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"

#include <QPaintDevice>

// Keeps the window and viewport origins, extents and map mode in the shared Impl and converts
// between logical and device units. Each setter stores its value, then calls ApplyOrigin so that
// the new state takes effect, and returns the previous value so a caller can restore it. The
// conversions, and the clip box when no clip is set, ask Impl for its Transform and use it forward
// or inverted. The device queries read the size from the Impl's sheet or from the paint device.
// Here an unsupported map mode returns 0 and changes nothing.
int CDC::SetMapMode(int nMapMode)
{
    if (nMapMode != MM_TEXT && nMapMode != MM_ANISOTROPIC)
        return 0;
    const int old = m_pImpl->mapMode;
    m_pImpl->mapMode = nMapMode;
    m_pImpl->ApplyOrigin();
    return old;
}

int CDC::GetMapMode() const
{
    return m_pImpl->mapMode;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const QSize old = m_pImpl->windowExt;
    // An extent with a zero on either axis is ignored as a whole, so (0, 5) keeps both stored
    // values. The caller still gets the current extent back.
    if (cx != 0 && cy != 0)
        m_pImpl->windowExt = QSize(cx, cy);
    m_pImpl->ApplyOrigin();
    return CSize(old.width(), old.height());
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const QSize old = m_pImpl->viewportExt;
    if (cx != 0 && cy != 0)
        m_pImpl->viewportExt = QSize(cx, cy);
    m_pImpl->ApplyOrigin();
    return CSize(old.width(), old.height());
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    CPoint old = FromQPoint(m_pImpl->windowOrg);
    m_pImpl->windowOrg = QPoint(x, y);
    m_pImpl->ApplyOrigin();
    return old;
}

CPoint CDC::GetWindowOrg() const
{
    return FromQPoint(m_pImpl->windowOrg);
}

// The offset adds to the stored origin and goes through SetWindowOrg, so the origin from before
// the move is returned: from (10, 20), an offset of (5, -5) stores (15, 15) and returns (10, 20).
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    QPoint org = m_pImpl->windowOrg;
    return SetWindowOrg(org.x() + nWidth, org.y() + nHeight);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    CPoint old = FromQPoint(m_pImpl->viewportOrg);
    m_pImpl->viewportOrg = QPoint(x, y);
    m_pImpl->ApplyOrigin();
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    return FromQPoint(m_pImpl->viewportOrg);
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    QPoint org = m_pImpl->viewportOrg;
    return SetViewportOrg(org.x() + nWidth, org.y() + nHeight);
}

void CDC::DPtoLP(CPoint* lpPoints, int nCount) const
{
    // Inverted once for the whole array. A null array or a count of 0 or less leaves the loop
    // without touching anything.
    const QTransform t = m_pImpl->Transform().inverted();
    for (int i = 0; lpPoints && i < nCount; i++)
        lpPoints[i] = FromQPoint(t.map(ToQPoint(lpPoints[i])));
}

void CDC::DPtoLP(CRect* lpRect) const
{
    if (lpRect)
        *lpRect = FromQRect(m_pImpl->Transform().inverted().mapRect(ToQRect(*lpRect)));
}

void CDC::LPtoDP(CPoint* lpPoints, int nCount) const
{
    const QTransform t = m_pImpl->Transform();
    for (int i = 0; lpPoints && i < nCount; i++)
        lpPoints[i] = FromQPoint(t.map(ToQPoint(lpPoints[i])));
}

void CDC::LPtoDP(CRect* lpRect) const
{
    if (lpRect)
        *lpRect = FromQRect(m_pImpl->Transform().mapRect(ToQRect(*lpRect)));
}

int CDC::GetClipBox(CRect* lpRect) const
{
    // 0 is returned for a null pointer only; an empty box still gives 1, so callers can't take a
    // nonzero result as "something is visible".
    if (!lpRect)
        return 0;
    const Impl& d = *m_pImpl;
    // An active clip is already in logical units and is widened to whole ones: 1.5 to 3.2 becomes
    // 1 to 4. Without a clip or a painter the whole device area is mapped back to logical units.
    QRect box = d.painter && d.painter->hasClipping()
                    ? d.painter->clipBoundingRect().toAlignedRect()
                    : d.Transform().inverted().mapRect(d.DeviceArea());
    *lpRect = FromQRect(box);
    return box.isEmpty() ? 1 : 2;  // NULLREGION : SIMPLEREGION
}

BOOL CDC::RectVisible(const CRect* lpRect) const
{
    CRect box;
    if (!lpRect || !GetClipBox(&box))
        return FALSE;
    // GetClipBox returns 1 for an empty box, which passes the test above, so the intersection is
    // what decides visibility.
    CRect common;
    return common.IntersectRect(box, *lpRect);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    const Impl& d = *m_pImpl;
    // The resolution is answered before the device is looked up, so it doesn't depend on there
    // being one.
    if (nIndex == LOGPIXELSX)
        return d.DotsPerInchX();
    if (nIndex == LOGPIXELSY)
        return d.DotsPerInchY();
    const QPaintDevice* device = d.Device();
    if (!device)
        return 0;
    switch (nIndex) {
    case HORZRES: return d.DeviceArea().width();
    case VERTRES: return d.DeviceArea().height();
    // With a sheet resolution set, the size in millimetres comes from the sheet's dots: 6000 dots
    // at 600 per inch are 10 inches, or 254 mm. Otherwise the device reports its own size.
    case HORZSIZE: return d.sheetDpi ? qRound(d.sheet.width() * 25.4 / d.sheetDpi) : device->widthMM();
    case VERTSIZE: return d.sheetDpi ? qRound(d.sheet.height() * 25.4 / d.sheetDpi) : device->heightMM();
    default: return 0;
    }
}

BOOL CDC::IsPrinting() const
{
    return m_pImpl->printing;
}

BOOL CDC::IsOneToOne() const
{
    const Impl& d = *m_pImpl;
    // The comparison relies on the order of Qt's transform types: no transform and plain
    // translation rank lowest, so scaling, rotation and shear fail.
    return d.painter && d.image && !d.printing && d.sheetDpi == 0 && d.image->devicePixelRatio() == 1 &&
           d.painter->transform().type() <= QTransform::TxTranslate;
}
