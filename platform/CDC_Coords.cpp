// Coordinates of a device context: window and viewport origins (one logical
// unit is one device dot), the conversions the views use for mouse points,
// the clip box and the device's size and resolution.
#include "platform/CDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"

#include <QPaintDevice>

int CDC::SetMapMode(int nMapMode)
{
    return nMapMode == MM_TEXT ? MM_TEXT : 0;
}

int CDC::GetMapMode() const
{
    return MM_TEXT;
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
    QPoint offset = m_pImpl->Offset();
    for (int i = 0; lpPoints && i < nCount; i++)
        lpPoints[i].Offset(-offset.x(), -offset.y());
}

void CDC::DPtoLP(CRect* lpRect) const
{
    QPoint offset = m_pImpl->Offset();
    if (lpRect)
        lpRect->OffsetRect(-offset.x(), -offset.y());
}

void CDC::LPtoDP(CPoint* lpPoints, int nCount) const
{
    QPoint offset = m_pImpl->Offset();
    for (int i = 0; lpPoints && i < nCount; i++)
        lpPoints[i].Offset(offset.x(), offset.y());
}

void CDC::LPtoDP(CRect* lpRect) const
{
    QPoint offset = m_pImpl->Offset();
    if (lpRect)
        lpRect->OffsetRect(offset.x(), offset.y());
}

// The device's own area in device units (image pixels at their display scale).
static QRect DeviceRect(const QPaintDevice* device)
{
    if (!device)
        return QRect();
    qreal dpr = device->devicePixelRatioF();
    return QRect(0, 0, int(device->width() / dpr), int(device->height() / dpr));
}

int CDC::GetClipBox(CRect* lpRect) const
{
    if (!lpRect)
        return 0;
    const Impl& d = *m_pImpl;
    QRect box = d.painter && d.painter->hasClipping()
                    ? d.painter->clipBoundingRect().toAlignedRect()
                    : DeviceRect(d.Device()).translated(-d.Offset());
    *lpRect = FromQRect(box);
    return box.isEmpty() ? 1 : 2;  // NULLREGION : SIMPLEREGION
}

BOOL CDC::RectVisible(const CRect* lpRect) const
{
    CRect box;
    if (!lpRect || !GetClipBox(&box))
        return FALSE;
    CRect common;
    return common.IntersectRect(box, *lpRect);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    const QPaintDevice* device = m_pImpl->Device();
    if (nIndex == LOGPIXELSX)
        return device ? device->logicalDpiX() : 96;
    if (nIndex == LOGPIXELSY)
        return device ? device->logicalDpiY() : 96;
    if (!device)
        return 0;
    switch (nIndex) {
    case HORZRES: return DeviceRect(device).width();
    case VERTRES: return DeviceRect(device).height();
    case HORZSIZE: return device->widthMM();
    case VERTSIZE: return device->heightMM();
    default: return 0;
    }
}

BOOL CDC::IsPrinting() const
{
    return m_pImpl->printing;
}
