// Mouse input over the ladder grid: a press selects the cell, applies the
// armed tool and pins a coil's function-block box; dragging with the button
// held marks a block of rows; a double click opens the element's editor or
// the row comment; the right button disarms the tool or opens the context
// menu.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"

namespace {

const UINT CURSOR_POINTER = 163;

CPoint Offset(CPoint point, CPoint scroll)
{
    return CPoint(point.x + scroll.x, point.y + scroll.y);
}

} // namespace

void CLADView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CScrollView::OnLButtonDown(nFlags, point);
    SetFocus();
    m_pProgram = GetProgram();
    if (m_pProgram && m_pProgram->m_bPanelMode)
        PanelButtonDown(point);
    if (!m_pProgram || m_pProgram->m_bPanelMode)
        return;
    ClearMarks();
    m_nHoverRow = -1;
    const CPoint pt = Offset(point, GetScrollPosition());
    const int column = ColumnAt(pt.x);
    const int row = RowAt(pt.y);
    const BOOL inGrid = IsInGrid(pt) && row < m_pProgram->m_nRowCount;
    if (inGrid) {
        SelectCell(column, row);
        m_nDragCol = column;
        m_nDragRow = row;
    }
    SetCursor(ToolCursorAt(pt));
    RefreshKeepScroll();
    if (!m_bSelectMode && IsCommentRow(row) && !IsRowTool(m_nTool))
        return;
    if (m_nTool > 0) {
        if (IsElementTool(m_nTool, IsThreeContact()) && column % 2 == 1 && pt.y > LADDER_GRID_TOP)
            return;
        ApplyToolAt(pt.x, pt.y);
        RefreshKeepScroll();
    }
    if (inGrid)
        PinBlockBox(column, row);
}

// A click on a coil in pointer mode pins its function-block box, the next
// click hides it until the pointer has moved on.
void CLADView::PinBlockBox(int column, int row)
{
    InvalidateLadder();
    if (column == CoilColumn() && m_nTool < 1 && !IsCommentRow(row)) {
        const int line = m_pProgram->LineOfRow(row);
        const int width = m_pProgram->m_nLineWidth;
        if (m_pProgram->m_LadderText[line * width + width - 3] != ' ') {
            int& pinned = m_pProgram->m_PinnedBox[row];
            pinned = !pinned;
            if (!pinned) {
                m_pProgram->m_HoverSuppressed[row] = 1;
                m_pProgram->m_HoverBox[row] = 0;
            }
        }
        InvalidateBlockBoxColumn();
    }
    InvalidateLadder();
}

void CLADView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CScrollView::OnLButtonUp(nFlags, point);
    if (m_pProgram && m_pProgram->m_bPanelMode)
        PanelButtonUp(point);
    else if (m_pProgram)
        SetCursor(ToolCursorAt(Offset(point, GetScrollPosition())));
}

void CLADView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OpenEditorAt(Offset(point, GetScrollPosition()));
    CScrollView::OnLButtonDblClk(nFlags, point);
}

// The first move off the pressed cell fixes the block start at the row under
// the pointer; every later move with the button held moves the block end.
void CLADView::MarkDragged(UINT nFlags, CPoint pt)
{
    const int column = ColumnAt(pt.x);
    const int row = RowAt(pt.y);
    m_nHoverRow = row;
    if (!(nFlags & MK_LBUTTON) || IsStationRunning() || pt.x <= GridOrigin() - 20 || column > CoilColumn() ||
        pt.y <= LADDER_GRID_TOP)
        return;
    if (!m_bMarkStartSet && m_nDragCol >= 0 && m_nDragRow >= 0 && (column != m_nDragCol || row != m_nDragRow)) {
        OnMarkStart();
    } else if (m_bMarkStartSet) {
        OnMarkEnd();
        m_nDragCol = m_nDragRow = -1;
    }
}

void CLADView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CScrollView::OnRButtonDown(nFlags, point);
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    const CPoint pt = Offset(point, GetScrollPosition());
    if (!m_bSelectMode || m_nTool > 0) {
        m_bSelectMode = 1;
        m_nTool = TOOL_NONE;
        SetCursor(IsInGrid(pt) ? CURSOR_POINTER : UINT(IDC_ARROW));
        return;
    }
    if (IsInGrid(pt) && !m_pProgram->m_bPanelMode) {
        m_nHoverRow = RowAt(pt.y);
        ShowContextMenu(point);
    }
}

void CLADView::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_bSelectMode = 1;
    m_nTool = TOOL_NONE;
    CScrollView::OnRButtonUp(nFlags, point);
}
