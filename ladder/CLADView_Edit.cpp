// Editing at one cell of the ladder grid: the armed tool applied at a
// logical point (contacts and coils through their editors, horizontal and
// vertical links, erasing, the row tools), the hit tests that turn a point
// into a text offset, and what every edit ends with.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderLinks.h"
#include "platform/Shell.h"
#include "link/CStationDocument.h"
#include "resource.h"

#include <cstring>

namespace {

// Link and erase code treats a blank and a zero byte alike as an empty text position.
bool IsBlankOrZero(char c)
{
    return c == ' ' || c == 0;
}

} // namespace

BOOL CLADView::IsStationRunning() const
{
    return m_pProgram && (m_pProgram->m_bMonitoring || m_pProgram->m_bSimulating);
}

// A missing program or a row outside the table gives FALSE, so callers may pass a row they have
// not checked.
BOOL CLADView::IsCommentRow(int row) const
{
    return m_pProgram && row >= 0 && row < LADDER_MAX_ROWS && m_pProgram->m_RowFlags[row] == 1;
}

// Columns alternate: even ones hold elements, odd ones the links between them. IsInGrid admits
// only x > origin - 20, which keeps the dividend positive; further left, the division would round
// towards zero and still report column 0.
int CLADView::ColumnAt(int x) const
{
    return (x - GridOrigin() + 20) / LADDER_ROW_HEIGHT;
}

// There is no lower bound on y here, so callers compare the row with m_nRowCount themselves.
BOOL CLADView::IsInGrid(CPoint pt) const
{
    const int x0 = GridOrigin();
    return pt.x > x0 - 20 && pt.x < x0 + (IsThreeContact() ? 414 : 662) && pt.y > LADDER_GRID_TOP;
}

// The point maps back to its own column: ColumnAt adds 20 to the -10 used here, which leaves 10
// pixels past the column's start. Keyboard edits rely on this, since they pass the anchor on as if
// it were a click.
CPoint CLADView::CellAnchor(int column, int row) const
{
    return CPoint(GridOrigin() + LADDER_ROW_HEIGHT * column - 10, LADDER_ROW_HEIGHT * row + 30);
}

// Gives the first marked cell, row by row. On FALSE, column and row keep the caller's values.
BOOL CLADView::FindSelectedCell(int& column, int& row) const
{
    const int rows = m_pProgram ? m_pProgram->m_nRowCount : 0;
    for (int r = 0; r < rows && r < LADDER_MAX_ROWS; ++r)
        for (int c = 0; c < LADDER_SEL_COLUMNS; ++c)
            if (m_cellSel[c][r] == 1) {
                column = c;
                row = r;
                return TRUE;
            }
    return FALSE;
}

// Clearing the table first keeps at most one cell selected; a position outside the table leaves
// the old selection standing. The row is not checked against m_nRowCount, and FindSelectedCell
// does not see a cell beyond that count.
void CLADView::SelectCell(int column, int row)
{
    if (column < 0 || column >= LADDER_SEL_COLUMNS || row < 0 || row >= LADDER_MAX_ROWS)
        return;
    std::memset(m_cellSel, 0, sizeof m_cellSel);
    m_cellSel[column][row] = 1;
}

// Each element takes four characters of its text line, so column 4 starts at character 8. A link
// column has no element and gives -1, except for the delete and insert tools, which use the
// element on its left: column 5 then also gives 8.
int CLADView::CellOffsetAt(int x, int y) const
{
    if (!m_pProgram)
        return -1;
    int column = ColumnAt(x);
    if (column % 2 == 1) {
        if (m_nTool != TOOL_DELETE && m_nTool != TOOL_INSERT_LINE && m_nTool != TOOL_INSERT_COMMENT)
            return -1;
        --column;
    }
    const int line = m_pProgram->LineOfRow(RowAt(y));
    return line * m_pProgram->m_nLineWidth + 4 * (column / 2);
}

int CLADView::LinkOffsetAt(int x, int y) const
{
    const int column = ColumnAt(x);
    const int row = RowAt(y);
    if (!m_pProgram || IsCommentRow(row) || column % 2 == 0 || column >= CoilColumn())
        return -1;
    // A link is the fourth character of the element on its left: column 1 gives character 3 and
    // column 3 gives character 7 of the line.
    return (column + 1) / 2 * 4 - 1 + m_pProgram->LineOfRow(row) * m_pProgram->m_nLineWidth;
}

// The whole client is drawn every time (legend and headings stand at fixed
// window heights), so the grid, the operand strip and the symbol strip are
// repainted together.
void CLADView::InvalidateLadder()
{
    Invalidate(FALSE);
}

void CLADView::EnsureRowVisible(int row)
{
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    const int top = scroll.y;
    const int topRow = top / LADDER_ROW_HEIGHT;
    // This row may be cut off at the window's edge, so the last row counted as visible is
    // bottomRow - 1. With bottomRow 10, row 12 scrolls down by three row heights.
    const int bottomRow = (top + client.Height() - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT;
    int position = top;
    if (row > bottomRow - 1)
        position = top + (row - bottomRow + 1) * LADDER_ROW_HEIGHT;
    else if (row < topRow)
        position = top + (row - topRow) * LADDER_ROW_HEIGHT;
    if (position != top)
        ScrollToPosition(CPoint(scroll.x, position < 0 ? 0 : position));
}

void CLADView::RebuildUsedNumbers()
{
    if (m_pProgram)
        m_pProgram->RecountUsedOperands();
}

void CLADView::FinishEdit()
{
    if (!m_pProgram)
        return;
    RebuildUsedNumbers();
    m_pProgram->PurgeHmiReferences();
    RefreshKeepScroll();
}

void CLADView::MarkDocumentModified()
{
    if (CDocument* doc = GetDocument())
        doc->SetModifiedFlag(TRUE);
}

void CLADView::ApplyToolAt(int x, int y)
{
    m_pProgram = GetProgram();
    if (!m_pProgram || !GetDocument() || !IsInGrid(CPoint(x, y)))
        return;
    // A running station's scan (or the monitor worker) reads the program:
    // no tool edits it then.
    if (m_pProgram->m_bSimulating || m_pProgram->m_bMonitoring)
        return;
    const BOOL three = IsThreeContact();
    const int x0 = GridOrigin();
    // The coil zone is tested in pixels, with different limits for the two layouts.
    const bool coilZone = three ? (x > x0 + 353 && x < x0 + 415) : (x > x0 + 601 && x < x0 + 663);
    const int row = RowAt(y);
    if (row >= m_pProgram->m_nRowCount)
        return;
    const int column = ColumnAt(x);
    const int offset = CellOffsetAt(x, y);
    const int link = LinkOffsetAt(x, y);
    if (coilZone && IsCoilEditorTool(m_nTool, three)) {
        // EditCoilAt does its own recount and purge, so this path leaves without FinishEdit.
        EditCoilAt(offset);
        return;
    }
    const bool rowTool = IsRowTool(m_nTool) || m_nTool == TOOL_INSERT_LINE_BELOW;
    if (!coilZone || rowTool) {
        // With a block start marked, Delete erases the block, not the cell under the point.
        if (m_nTool == TOOL_DELETE && m_bMarkStartSet) {
            OnDeleteBlock();
            MarkDocumentModified();
            return;
        }
        if (IsContactTool(m_nTool, three)) {
            if (column % 2 == 0 && column != CoilColumn())
                EditContactAt(offset);
        } else if (m_nTool == TOOL_HLINE) {
            ApplyHorizontalLink(offset, column, row);
        } else if (m_nTool == TOOL_VLINE) {
            ApplyVerticalLink(link, row);
        } else if (m_nTool == TOOL_DELETE) {
            ApplyDelete(offset, link, column, row);
        } else if (rowTool) {
            ApplyRowTool(row);
        }
        MarkDocumentModified();
    }
    FinishEdit();
}

void CLADView::ApplyHorizontalLink(int offset, int column, int row)
{
    if (column == CoilColumn() || IsCommentRow(row) || offset < 0)
        return;
    char* text = m_pProgram->m_LadderText;
    const char* attr = m_pProgram->m_CellAttr;
    // The fourth character is the link position, which may carry a vertical code, so it is handled
    // separately.
    std::memset(text + offset, '-', 3);
    // A vertical segment at this link column keeps its code.
    if (attr[offset + 2] == 0 && attr[offset + m_pProgram->m_nLineWidth + 2] == 0)
        text[offset + 3] = '-';
    int c = 0, r = 0;
    if (FindSelectedCell(c, r))
        SelectCell(NextCellColumn(c), r);
    PushUndoSnapshot();
}

// Toggles the segment between this line and the one above. Both ends change together: the lower
// link gains or loses its upward part, the upper one its downward part. Two '-' links become
// LINK_UP below and LINK_DOWN above, and a second use turns them back into plain links.
void CLADView::ApplyVerticalLink(int v, int row)
{
    const int width = m_pProgram->m_nLineWidth;
    // Rejects both -1, for no link here, and the first text line, which has no line above to join.
    if (v < width || IsCommentRow(row))
        return;
    char* text = m_pProgram->m_LadderText;
    char* attr = m_pProgram->m_CellAttr;
    switch (text[v]) {
    case LINK_DOWN: text[v] = LINK_UP_DOWN; attr[v - 1] = SEGMENT_UP; break;
    case LINK_UP_DOWN: text[v] = LINK_DOWN; attr[v - 1] = 0; break;
    // With no vertical part left, the link falls back to '-' beside a filled cell and to LINK_NONE
    // beside a blank one.
    case LINK_UP: text[v] = text[v - 1] == ' ' ? LINK_NONE : '-'; attr[v - 1] = 0; break;
    default: text[v] = LINK_UP; attr[v - 1] = SEGMENT_UP; break;
    }
    char& above = text[v - width];
    switch (above) {
    case LINK_UP: above = LINK_UP_DOWN; break;
    case LINK_UP_DOWN: above = LINK_UP; break;
    case LINK_DOWN: above = IsBlankOrZero(text[v - width - 3]) ? LINK_NONE : '-'; break;
    default: above = LINK_DOWN; break;
    }
    attr[v - 2] = 0;
    attr[v - 3] = 0;
    PushUndoSnapshot();
}

void CLADView::ApplyDelete(int offset, int v, int column, int row)
{
    char* text = m_pProgram->m_LadderText;
    char* attr = m_pProgram->m_CellAttr;
    const int width = m_pProgram->m_nLineWidth;
    const bool linkColumn = column % 2 == 1;
    // Deleting where there is nothing to erase offers to delete the whole row. A comment row is
    // decided first, so its offset is never used to read the ladder text.
    bool askRow = IsCommentRow(row);
    if (!askRow && !linkColumn)
        askRow = IsBlankOrZero(text[offset]) || (text[offset] == '-' && text[offset + 1] != '-');
    if (!askRow && linkColumn)
        askRow = v < 0 || attr[v - 1] == 0;
    if (askRow) {
        AskDeleteRow(row);
    } else if (!linkColumn) {
        attr[offset] = 0;
        if (offset > 0)
            attr[offset - 1] = 0;
        // The last cell of a line has no link after it, so all four characters are cleared. With a
        // line width of 24 that is offset 20.
        if (offset % width >= width - 4) {
            std::memset(text + offset, ' ', 4);
        } else {
            std::memset(text + offset, ' ', 3);
            // Only a plain '-' goes with the element; a vertical code stays, so "I01-" loses its
            // link while a branch at that place survives.
            if (text[offset + 3] == '-')
                text[offset + 3] = LINK_NONE;
        }
    } else if (v >= width) {
        // Unlike ApplyVerticalLink this only removes: the upward part goes here and the matching
        // downward part in the line above, while segments leading elsewhere stay.
        attr[v - 1] = attr[v - 2] = attr[v - 3] = 0;
        if (text[v] == LINK_UP)
            text[v] = text[v - 1] == ' ' ? LINK_NONE : '-';
        else if (text[v] == LINK_UP_DOWN)
            text[v] = LINK_DOWN;
        char& above = text[v - width];
        if (above == LINK_DOWN)
            above = IsBlankOrZero(text[v - width - 3]) ? LINK_NONE : '-';
        else if (above == LINK_UP_DOWN)
            above = LINK_UP;
    }
    MarkDocumentModified();
    PushUndoSnapshot();
}

void CLADView::AskDeleteRow(int row)
{
    CString format, text, caption;
    format.LoadString(IDS_DELETE_ROW);
    text.Format(format, row + 1);
    caption.LoadString(IDS_MESSAGE_CAPTION);
    if (MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The row index counts from 0 but the question shows it from 1. The view is refreshed only if
    // the program did delete the row.
    if (m_pProgram->DeleteRow(row))
        RefreshKeepScroll();
}

void CLADView::ApplyRowTool(int row)
{
    if (m_nTool == TOOL_INSERT_COMMENT) {
        // InsertCommentRowAt takes its own undo snapshot, so this branch must not take a second
        // one.
        InsertCommentRowAt(row);
        return;
    }
    if (m_pProgram->InsertEmptyLine(row, m_nTool == TOOL_INSERT_LINE_BELOW))
        PushUndoSnapshot();
}
