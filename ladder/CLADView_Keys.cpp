// Keyboard editing: the cursor keys move the selected cell, a letter arms
// the element's tool and applies it at once at the selected cell (opening
// its editor), Enter, Insert, Delete and W insert and delete rows, Space
// opens the editor of the cell, Ctrl+C / Ctrl+V copy and paste a marked row
// block (Ctrl+X cuts it, Ctrl+A marks every row) and Ctrl+Z / Ctrl+Y undo
// and redo. While the station is monitored or simulated only the arrows,
// Space and Esc act.
#include "ladder/CLADView.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"

namespace {

bool IsArrowOrSpace(UINT key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_SPACE;
}

bool IsNavigationKey(UINT key)
{
    return IsArrowOrSpace(key) || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END;
}

// The Ctrl chords that keep their desktop meaning in the view: copy, cut,
// paste, select all, undo and redo.
bool IsChordKey(UINT key)
{
    return key == 'C' || key == 'X' || key == 'V' || key == 'A' || key == 'Y' || key == 'Z';
}

// The keys the view takes with Ctrl held before the frame's accelerators:
// its chords and the moving keys. Other Ctrl combinations (save, run, stop)
// go to the accelerators first; one that none of them takes comes back to
// the view as its plain key.
bool IsViewCtrlKey(UINT key)
{
    return IsChordKey(key) || IsNavigationKey(key);
}

bool IsEditingKey(UINT key)
{
    return IsNavigationKey(key) || key == VK_RETURN || key == VK_INSERT || key == VK_DELETE ||
           (key >= 'A' && key <= 'Z' && key != 'B');
}

} // namespace

// Every key-down goes to the view while it has the focus, before the
// frame's accelerators see it; only Ctrl combinations the view has no use
// for go on to them.
BOOL CLADView::PreTranslateMessage(MSG* pMsg)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == this && (!ctrl || IsViewCtrlKey(UINT(pMsg->wParam)))) {
        OnKeyDown(UINT(pMsg->wParam), 1, 0);
        return TRUE;
    }
    return CScrollView::PreTranslateMessage(pMsg);
}

void CLADView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_bShiftDown = 0;
    if (m_pProgram && m_pProgram->m_bPanelMode)
        m_panel.ViewKeyUp(*this, nChar);
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CLADView::OnKeyDown(UINT nChar, UINT, UINT)
{
    m_pProgram = GetProgram();
    if (m_pProgram && m_pProgram->m_bPanelMode)
        m_panel.ViewKeyDown(*this, nChar);
    if (!m_pProgram || m_pProgram->m_bPanelMode)
        return;
    if (GetKeyState(VK_SHIFT) < 0)
        m_bShiftDown = 1;
    if (nChar == VK_ESCAPE) {
        if (m_nTool > 0) {
            m_nTool = TOOL_NONE;
            m_bSelectMode = 1;
        }
        return;
    }
    // A Ctrl chord that is none of the view's own acts as its plain key
    // (Ctrl+D arms D as D does); Ctrl only changes Home and End and the chords.
    const BOOL ctrl = GetKeyState(VK_CONTROL) < 0 && IsViewCtrlKey(nChar);
    const BOOL running = IsStationRunning();
    int column = 0, row = 0;
    // The five-contact layout has no F contact and no keyboard paste.
    const bool fiveOnlyMissing = !IsThreeContact() && (nChar == 'F' || (nChar == 'V' && !ctrl));
    if (!IsEditingKey(nChar) || fiveOnlyMissing || (running && !IsArrowOrSpace(nChar)) || !FindSelectedCell(column, row))
        return;
    const CPoint anchor = CellAnchor(column, row);
    if (ctrl && (nChar == 'Y' || nChar == 'Z')) {
        if (CLadderFrame* frame = GetLadderFrame())
            nChar == 'Z' ? frame->OnUndo() : frame->OnRedo();
        return;
    }
    if (ctrl && !IsNavigationKey(nChar)) {
        // The row-block keys act on the block; no tool is applied.
        BOOL refused = FALSE;
        ToolForLetterKey(nChar, column, row, ctrl, refused);
        FinishEdit();
        return;
    }
    if (nChar == VK_SPACE) {
        OpenEditorAt(anchor);
    } else if (!MoveSelectionByKey(nChar, column, row, ctrl)) {
        BOOL refused = FALSE;
        const int tool = ToolForLetterKey(nChar, column, row, ctrl, refused);
        if (refused)
            return;
        if (tool != TOOL_NONE) {
            m_nTool = ELadderTool(tool);
            m_bSelectMode = 0;
        }
    }
    // A typed element is placed once; an armed palette tool is applied once
    // by any key but the arrows and Space, at the cell selected before the
    // key (Page Up/Down, Home and End too), and then disarmed.
    const bool applies = !IsArrowOrSpace(nChar);
    if (applies && !running) {
        if (m_nTool > TOOL_NONE)
            ApplyToolAt(anchor.x, anchor.y);
        m_bSelectMode = 1;
        m_nTool = TOOL_CLEARED;
    }
    FinishEdit();
}

// The moving keys; FALSE for any other key.
BOOL CLADView::MoveSelectionByKey(UINT nChar, int c, int r, BOOL ctrl)
{
    const int columns = CoilColumn() + 1;
    const int rows = m_pProgram->m_nRowCount;
    CRect client;
    GetClientRect(&client);
    const int page = client.Height() / LADDER_ROW_HEIGHT;
    int toColumn = c, toRow = r;
    switch (nChar) {
    case VK_LEFT:
        if (c > 0) toColumn = c - 1;
        else if (r > 0) toColumn = columns - 1, toRow = r - 1;
        break;
    case VK_RIGHT:
        if (c < columns - 1) toColumn = c + 1;
        else if (r < rows - 1) toColumn = 0, toRow = r + 1;
        break;
    case VK_UP: toRow = r > 0 ? r - 1 : r; break;
    case VK_DOWN: toRow = r < rows - 1 ? r + 1 : r; break;
    case VK_PRIOR: toRow = r - page > 0 ? r - page : 0; break;
    case VK_NEXT: toRow = r + page < rows - 1 ? r + page : rows - 1; break;
    case VK_HOME:
        toColumn = 0;
        if (ctrl) {
            int k = 0;
            while (k < rows - 1 && m_pProgram->IsRowEmpty(k))
                ++k;
            toRow = k >= rows - 1 ? 0 : k;
        }
        break;
    case VK_END:
        toColumn = columns - 1;
        if (ctrl) {
            int k = rows - 1;
            while (k > 0 && m_pProgram->IsRowEmpty(k))
                --k;
            toRow = k;
        }
        break;
    case VK_RETURN:
        // Enter inserts below the selected line; the new line is selected.
        if (r < rows - 1) {
            SelectCell(c, r + 1);
            EnsureRowVisible(r + 1);
        }
        return FALSE;
    default:
        return FALSE;
    }
    SelectCell(toColumn, toRow);
    if (toRow != r || nChar == VK_UP || nChar == VK_DOWN || ctrl)
        EnsureRowVisible(toRow);
    return TRUE;
}

// The tool a key arms at the selected cell (TOOL_NONE: none); `refused`
// when the key does nothing on a comment row or in a link column.
int CLADView::ToolForLetterKey(UINT key, int c, int r, BOOL ctrl, BOOL& refused)
{
    const bool coil = c == CoilColumn();
    const bool linkColumn = c % 2 == 1;
    const bool comment = IsCommentRow(r) != 0;
    refused = FALSE;
    switch (key) {
    case VK_RETURN: return TOOL_INSERT_LINE_BELOW;
    case VK_INSERT: return TOOL_INSERT_LINE;
    case VK_DELETE: return TOOL_DELETE;
    case 'W': return TOOL_INSERT_COMMENT;
    case 'A':
        if (ctrl) {
            OnSelectAll();
            return TOOL_NONE;
        }
        refused = comment;
        return linkColumn ? TOOL_NONE : coil ? TOOL_AR : TOOL_HLINE;
    case 'L':
        if (coil)
            return TOOL_L;
        refused = linkColumn && comment;
        return linkColumn ? TOOL_VLINE : TOOL_NONE;
    case 'C':
        if (ctrl) {
            if (m_bMarkStartSet || m_bMarkEndSet)
                OnCopyBlock();
            return TOOL_NONE;
        }
        break;
    case 'X':
        // The context menu offers Cut as Ctrl+X.
        if (ctrl) {
            if (m_bMarkStartSet || m_bMarkEndSet)
                OnCutBlock();
            return TOOL_NONE;
        }
        break;
    case 'V':
        if (ctrl && (m_bBlockFilled || m_bBlockCut))
            OnPasteBlock();
        return TOOL_NONE;
    default:
        break;
    }
    refused = comment || linkColumn;
    switch (key) {
    case 'C': return TOOL_C;
    case 'D': return coil ? TOOL_MD : TOOL_D;
    case 'E': return TOOL_DR;
    case 'F': return TOOL_F;
    case 'G': return TOOL_G;
    case 'H': return TOOL_H;
    case 'I': return coil ? TOOL_PI : TOOL_I;
    case 'J': return TOOL_J;
    case 'K': return TOOL_K;
    case 'M': return TOOL_M;
    case 'N': return TOOL_N;
    case 'O': return TOOL_LG;
    case 'P': return TOOL_P;
    case 'Q': return TOOL_Q;
    case 'R': return TOOL_R;
    case 'S': return m_bShiftDown && coil ? TOOL_S : TOOL_AS;
    case 'T': return TOOL_T;
    case 'U': return TOOL_MU;
    case 'X': return coil ? TOOL_MX : TOOL_X;
    case 'Y': return TOOL_Y;
    case 'Z': return TOOL_Z;
    default: refused = FALSE; return TOOL_NONE;
    }
}
