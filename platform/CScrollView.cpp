// Scroll views: scroll bars sized from the total drawing size and the
// client area, scroll codes and the wheel turned into moves, and the
// viewport origin set from the position before every paint.
#include "platform/CScrollView.h"

#include "platform/CDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

const CSize CScrollView::sizeDefault(0, 0);

namespace {

// One wheel notch scrolls three lines, at most a page, as desktops do.
const int kWheelDelta = 120;
const int kWheelLines = 3;

}  // namespace

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage,
                                 const CSize& sizeLine)
{
    m_nMapMode = nMapMode;
    const CSize total(std::max(0, sizeTotal.cx), std::max(0, sizeTotal.cy));
    // A view that sets its sizes while it paints would otherwise lay out
    // its bars and invalidate itself on every paint, repainting forever.
    const bool unchanged = m_barsLaidOut && total == m_totalDev && sizePage == m_sizePageAsked
                           && sizeLine == m_sizeLineAsked;
    m_sizePageAsked = sizePage;
    m_sizeLineAsked = sizeLine;
    if (unchanged && IsWindow())
        return;
    m_totalDev = total;
    m_pageDev = sizePage;
    if (m_pageDev.cx <= 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy <= 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    m_lineDev = sizeLine;
    if (m_lineDev.cx <= 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy <= 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (IsWindow())
        UpdateBars();
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                                       CSize& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

// One logical unit is one device unit, so both positions are the same.
CPoint CScrollView::GetScrollPosition() const
{
    return GetDeviceScrollPosition();
}

void CScrollView::ScrollToPosition(CPoint pt)
{
    CPoint now = GetDeviceScrollPosition();
    OnScrollBy(CSize(pt.x - now.x, pt.y - now.y));
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC || pDC->IsPrinting())
        return;
    pDC->SetMapMode(MM_TEXT);
    CPoint pos = GetDeviceScrollPosition();
    pDC->SetViewportOrg(-pos.x, -pos.y);
}

void CScrollView::UpdateBars()
{
    // Start without bars: showing one narrows the client area and may call
    // for the other.
    ShowScrollBar(3, FALSE);
    CRect client;
    BOOL shown[2] = { FALSE, FALSE };
    for (int pass = 0; pass < 3; pass++) {
        GetClientRect(&client);
        BOOL need[2] = { m_totalDev.cx > client.Width(), m_totalDev.cy > client.Height() };
        if (need[SB_HORZ] == shown[SB_HORZ] && need[SB_VERT] == shown[SB_VERT])
            break;
        for (int bar = SB_HORZ; bar <= SB_VERT; bar++) {
            ShowScrollBar(bar, need[bar]);
            shown[bar] = need[bar];
        }
    }
    GetClientRect(&client);
    const int extents[2] = { m_totalDev.cx, m_totalDev.cy };
    const int views[2] = { client.Width(), client.Height() };
    for (int bar = SB_HORZ; bar <= SB_VERT; bar++) {
        SetScrollPage(bar, views[bar]);
        SetScrollRange(bar, 0, std::max(0, extents[bar] - 1), FALSE);
        SetScrollPos(bar, std::min(GetScrollPos(bar), MaxPosition(bar)), FALSE);
    }
    m_barsLaidOut = true;
    Invalidate();
}

int CScrollView::MaxPosition(int bar) const
{
    CRect client;
    GetClientRect(&client);
    int extent = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy;
    int view = bar == SB_HORZ ? client.Width() : client.Height();
    return std::max(0, extent - view);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CPoint now = GetDeviceScrollPosition();
    CPoint to(std::clamp(now.x + sizeScroll.cx, 0, MaxPosition(SB_HORZ)),
              std::clamp(now.y + sizeScroll.cy, 0, MaxPosition(SB_VERT)));
    if (to == now)
        return FALSE;
    if (bDoScroll) {
        SetScrollPos(SB_HORZ, to.x);
        SetScrollPos(SB_VERT, to.y);
        Invalidate();
    }
    return TRUE;
}

// The device distance a scroll code asks for along one bar.
int CScrollView::ScrollStep(int bar, UINT nSBCode, UINT nPos) const
{
    int pos = bar == SB_HORZ ? GetScrollPos(SB_HORZ) : GetScrollPos(SB_VERT);
    int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    switch (nSBCode) {
    case SB_LINEUP: return -line;
    case SB_LINEDOWN: return line;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    case SB_TOP: return -pos;
    case SB_BOTTOM: return MaxPosition(bar) - pos;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return int(nPos) - pos;
    default: return 0;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScrollBy(CSize(ScrollStep(SB_HORZ, nSBCode, nPos), 0));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScrollBy(CSize(0, ScrollStep(SB_VERT, nSBCode, nPos)));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    int step = std::min(kWheelLines * m_lineDev.cy, m_pageDev.cy);
    return OnScrollBy(CSize(0, -zDelta * step / kWheelDelta));
}
