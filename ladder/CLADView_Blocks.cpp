// Blocks of whole display rows: marked by dragging or from the context menu,
// then cut, copied, pasted before the selected row or deleted through the
// view's own row-block buffer (the system clipboard is not used). The buffer
// keeps the line width it was filled at; a paste into a station of the
// other contact layout is refused rather than mixing 16- and 24-byte lines.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "platform/Shell.h"
#include "platform/CCmdUI.h"
#include "platform/CMenu.h"
#include "resource.h"

#include <algorithm>

// Marks whole rows and cuts, copies, pastes or deletes them. The two marks are set from the row
// last hovered and turned into an ordered row range by MarkedRows, which copy, cut and delete all
// go through. Copy and cut fill the view's row block, cut and delete share RemoveMarkedBlock, and
// paste inserts the block before the selected row. The edits work on the program's text first,
// then bring the legend, HMI references, undo history and scroll position in line. None of these
// commands acts while the station runs.
void CLADView::OnMarkStart()
{
    if (!m_pProgram || IsStationRunning())
        return;
    const BOOL changed = m_nMarkStartRow != m_nHoverRow;
    m_nMarkStartRow = m_nHoverRow;
    m_bMarkStartSet = 1;
    if (changed)
        InvalidateLadder();
}

void CLADView::OnMarkEnd()
{
    if (!m_pProgram || IsStationRunning())
        return;
    const BOOL changed = m_nMarkEndRow != m_nHoverRow;
    m_nMarkEndRow = m_nHoverRow;
    m_bMarkEndSet = 1;
    if (changed)
        InvalidateLadder();
}

// Resetting the rows to -1 also makes the next mark count as a changed row, so it is repainted.
// Repainting after the clear is left to the caller.
void CLADView::ClearMarks()
{
    m_bMarkStartSet = m_bMarkEndSet = 0;
    m_nMarkStartRow = m_nMarkEndRow = -1;
}

// One marked end alone is a single row; rows past the rows in use are not
// part of the program and are left out.
BOOL CLADView::MarkedRows(int& lo, int& hi) const
{
    if (!m_pProgram)
        return FALSE;
    const int start = m_bMarkStartSet ? m_nMarkStartRow : -1;
    const int end = m_bMarkEndSet ? m_nMarkEndRow : -1;
    if (start < 0 && end < 0)
        return FALSE;
    // Marks may be set in either order: start 7 and end 3 give rows 3 to 7. With 6 rows in use, hi
    // is then cut to 5; a lone mark on row 8 gives lo 8 and hi 5, so the result is FALSE.
    lo = start < 0 ? end : end < 0 ? start : std::min(start, end);
    hi = start < 0 ? end : end < 0 ? start : std::max(start, end);
    hi = std::min(hi, m_pProgram->m_nRowCount - 1);
    return lo <= hi;
}

void CLADView::OnCopyBlock()
{
    int lo = 0, hi = 0;
    if (IsStationRunning() || !MarkedRows(lo, hi))
        return;
    m_pProgram->CopyRowsToBlock(lo, hi, m_block);
    m_bBlockCopied = 1;
    m_bBlockCut = 0;
    m_bBlockFilled = 1;
    ClearMarks();
    InvalidateLadder();
}

void CLADView::OnCutBlock()
{
    int lo = 0, hi = 0;
    if (IsStationRunning() || !MarkedRows(lo, hi))
        return;
    // The rows must be copied before they are removed, and the marks stay set because
    // RemoveMarkedBlock reads them again.
    m_pProgram->CopyRowsToBlock(lo, hi, m_block);
    m_bBlockCut = 1;
    m_bBlockCopied = 0;
    m_bBlockFilled = 1;
    RemoveMarkedBlock();
}

void CLADView::OnDeleteBlock()
{
    if (!m_pProgram || IsStationRunning())
        return;
    // Without a start mark the command arms the delete tool instead of removing rows.
    if (!m_bMarkStartSet) {
        m_nTool = TOOL_DELETE;
        m_bSelectMode = 0;
        return;
    }
    m_bBlockCopied = 0;
    RemoveMarkedBlock();
}

void CLADView::RemoveMarkedBlock()
{
    int lo = 0, hi = 0;
    if (!MarkedRows(lo, hi))
        return;
    // lo and hi are local copies, so the row count is still available for scrolling after the
    // marks are cleared.
    m_pProgram->RemoveRows(lo, hi);
    ClearMarks();
    RebuildUsedNumbers();
    m_pProgram->PurgeHmiReferences();
    PushUndoSnapshot();
    MarkDocumentModified();
    int column = 0, row = 0;
    FindSelectedCell(column, row);
    OnInitialUpdate();
    ScrollToTargetRow(row + (hi - lo + 1));
    InvalidateLadder();
    InvalidateBlockBoxColumn();
}

void CLADView::OnPasteBlock()
{
    // The block belongs to the view, not to a program, so rows copied in one station can be pasted
    // into the one now current.
    m_pProgram = GetProgram();
    if (!m_pProgram || IsStationRunning() || !(m_bBlockFilled || m_bBlockCut))
        return;
    int column = 0, row = 0;
    if (!FindSelectedCell(column, row))
        column = row = 0;
    const int result = m_pProgram->PasteRowBlock(row, m_block);
    // A refused paste returns before the undo snapshot and the modified flag. The layout message
    // names the contact count of the block, not of the station.
    if (result != ROW_PASTE_DONE) {
        CString format, text, caption;
        if (result == ROW_PASTE_OTHER_LAYOUT) {
            format.LoadString(IDS_PASTE_OTHER_LAYOUT);
            text.Format(format, m_block.lineWidth == 24 ? 5 : 3);
        } else {
            format.LoadString(IDS_PASTE_NO_ROOM);
            text.Format(format, m_pProgram->m_nLineCapacity, m_pProgram->RowLimit() - m_pProgram->m_nLineCapacity);
        }
        caption.LoadString(IDS_CHECK_TITLE);
        MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    PushUndoSnapshot();
    RebuildUsedNumbers();
    m_pProgram->PurgeHmiReferences();
    MarkDocumentModified();
    OnInitialUpdate();
    ScrollToTargetRow(row + m_block.rows);
    // The selection follows the row it was on: 3 rows pasted before row 4 move it to row 7,
    // limited to the last row in use.
    const int target = row + m_block.rows;
    SelectCell(column, target < m_pProgram->m_nRowCount ? target : m_pProgram->m_nRowCount - 1);
    InvalidateLadder();
}

// Select All marks every row of the program.
void CLADView::OnSelectAll()
{
    m_pProgram = GetProgram();
    if (!m_pProgram || IsStationRunning())
        return;
    m_bMarkStartSet = m_bMarkEndSet = 1;
    m_nMarkStartRow = 0;
    // In an empty program this is -1, which MarkedRows ends up reporting as nothing marked.
    m_nMarkEndRow = m_pProgram->m_nRowCount - 1;
    InvalidateLadder();
}

void CLADView::ScrollToTargetRow(int target)
{
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    const int first = scroll.y / LADDER_ROW_HEIGHT;
    const int last = first + client.Height() / LADDER_ROW_HEIGHT;
    int position = scroll.y;
    // Keeps the target at least two rows above last: with first 5 and last 15, target 14 scrolls
    // down one row, target 3 scrolls up two, and target 13 stays put.
    if (target > last - 2)
        position = scroll.y + (target - last + 2) * LADDER_ROW_HEIGHT;
    else if (target < first)
        position = scroll.y + (target - first) * LADDER_ROW_HEIGHT;
    ScrollToPosition(CPoint(scroll.x, position < 0 ? 0 : position));
    Invalidate(FALSE);
}

void CLADView::ShowContextMenu(CPoint client)
{
    CMenu menu;
    if (!m_pProgram || !menu.LoadMenu(IDR_LADDER_CONTEXT))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const BOOL running = IsStationRunning();
    const BOOL marked = m_bMarkStartSet || m_bMarkEndSet;
    const UINT off = MF_BYCOMMAND | MF_GRAYED;
    const UINT on = MF_BYCOMMAND | MF_ENABLED;
    popup->EnableMenuItem(ID_MARK_START, running ? off : on);
    popup->EnableMenuItem(ID_MARK_END, running ? off : on);
    popup->EnableMenuItem(ID_CUT_BLOCK, !marked || running ? off : on);
    popup->EnableMenuItem(ID_COPY_BLOCK, !marked || running ? off : on);
    popup->EnableMenuItem(ID_PASTE_BLOCK, !(m_bBlockCopied || m_bBlockCut) || running ? off : on);
    popup->CheckMenuItem(ID_HEX_DISPLAY, MF_BYCOMMAND | (m_pProgram->m_bHexDisplay ? MF_CHECKED : MF_UNCHECKED));
    // TrackPopupMenu takes screen coordinates, while the point arrives in client ones.
    ClientToScreen(&client);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, client.x, client.y, this);
}

void CLADView::OnUpdateMarkCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pProgram && !IsStationRunning());
}

void CLADView::OnUpdateCopyBlock(CCmdUI* pCmdUI)
{
    // One mark is enough, since MarkedRows treats it as a single row.
    pCmdUI->Enable(m_pProgram && !IsStationRunning() && (m_bMarkStartSet || m_bMarkEndSet));
}

void CLADView::OnUpdatePasteBlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pProgram && !IsStationRunning() && (m_bBlockFilled || m_bBlockCut));
}

void CLADView::OnUpdateBlockCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pProgram && !IsStationRunning());
}
