// Scrolling by whole rows of 62 pixels with the scroll bar and the wheel, the
// range of program lines in view that the monitor and the simulator read,
// the refresh that keeps the scroll position, and the box hover that follows
// the pointer over the coil column.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"

#include <climits>

void CLADView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int p = GetScrollPosition().y;
    int pos = p;
    switch (nSBCode & 0xFF) {
    case SB_LINEUP:
    case SB_PAGEUP: pos = p - LADDER_ROW_HEIGHT; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: pos = p + LADDER_ROW_HEIGHT; break;
    case SB_THUMBTRACK: pos = int(unsigned(nPos) / LADDER_ROW_HEIGHT * LADDER_ROW_HEIGHT); break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = INT_MAX / 2; break;
    default: break;
    }
    // The legend and the headings stand at fixed window heights, so the
    // whole client is drawn again rather than moved.
    ScrollToPosition(CPoint(GetScrollPosition().x, pos < 0 ? 0 : pos));
    Invalidate(FALSE);
    if (m_pProgram) {
        int first = 0, last = 0;
        UpdateVisibleLines(first, last);
        m_pProgram->m_MonitorValues[0] = first;
        m_pProgram->m_MonitorValues[1] = last;
    }
}

void CLADView::UpdateVisibleLines(int& first, int& last)
{
    if (!m_pProgram)
        return;
    CRect client;
    GetClientRect(&client);
    first = GetScrollPosition().y / LADDER_ROW_HEIGHT - 2;
    int comments = 0;
    for (int r = 0; r < first && r < LADDER_MAX_ROWS; ++r)
        comments += m_pProgram->m_RowFlags[r] == 1;
    first -= comments;
    last = first + 3 + client.Height() / LADDER_ROW_HEIGHT;
    if (first < 0)
        first = 0;
    if (last > m_pProgram->m_nLineCapacity)
        last = m_pProgram->m_nLineCapacity;
}

BOOL CLADView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (nFlags & (MK_CONTROL | MK_SHIFT))
        return FALSE;
    OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    if (m_pProgram) {
        for (int& hover : m_pProgram->m_HoverBox)
            hover = 0;
        ScreenToClient(&pt);
        const CPoint scroll = GetScrollPosition();
        const CPoint logical(pt.x + scroll.x, pt.y + scroll.y);
        const int coilColumn = IsThreeContact() ? 6 : 10;
        const int column = (logical.x - (GridOrigin() - 20)) / LADDER_ROW_HEIGHT;
        const int row = (logical.y - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT;
        if (logical.x > GridOrigin() - 20 && column == coilColumn && logical.y > LADDER_GRID_TOP &&
            row < m_pProgram->m_nRowCount && row < LADDER_MAX_ROWS && m_pProgram->m_RowFlags[row] != 1)
            m_pProgram->m_HoverBox[row] = 1;
        InvalidateBlockBoxColumn();
    }
    return TRUE;
}

// The box of the coil under the pointer shows while the pointer rests there;
// with the left button held the move marks a block of rows.
void CLADView::OnMouseMove(UINT nFlags, CPoint point)
{
    CScrollView::OnMouseMove(nFlags, point);
    m_pProgram = GetProgram();
    const CPoint scroll = GetScrollPosition();
    const CPoint logical(point.x + scroll.x, point.y + scroll.y);
    SetCursor(ToolCursorAt(logical));
    if (!m_pProgram || m_pProgram->m_bPanelMode)
        return;
    MarkDragged(nFlags, logical);
    const int coilColumn = IsThreeContact() ? 6 : 10;
    const int column = (logical.x - (GridOrigin() - 20)) / LADDER_ROW_HEIGHT;
    const int row = (logical.y - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT;
    const bool overCoil = logical.x > GridOrigin() - 20 && column == coilColumn && logical.y > LADDER_GRID_TOP &&
                          row < m_pProgram->m_nRowCount && row < LADDER_MAX_ROWS &&
                          m_pProgram->m_RowFlags[row] != 1;
    const int hovered = overCoil ? row : -1;
    bool changed = false;
    for (int r = 0; r < LADDER_MAX_ROWS; ++r) {
        const int want = r == hovered && !m_pProgram->m_HoverSuppressed[r] ? 1 : 0;
        if (m_pProgram->m_HoverBox[r] != want) {
            m_pProgram->m_HoverBox[r] = want;
            changed = true;
        }
        m_pProgram->m_HoverSuppressed[r] = 0;
    }
    if (changed)
        InvalidateBlockBoxColumn();
}

void CLADView::RefreshKeepScroll()
{
    const CPoint position = GetScrollPosition();
    OnInitialUpdate();
    ScrollToPosition(position);
}

void CLADView::InvalidateBlockBoxColumn()
{
    CRect client;
    GetClientRect(&client);
    const int x0 = GridOrigin() - GetScrollPosition().x;
    const CRect strip = IsThreeContact() ? CRect(x0 + 416, LADDER_GRID_TOP, x0 + 725, client.bottom)
                                         : CRect(x0 + 664, LADDER_GRID_TOP, x0 + 973, client.bottom);
    InvalidateRect(&strip, TRUE);
}
