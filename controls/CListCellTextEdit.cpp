// The cell list's editor: moves between cells by key, Enter writes the cell
// and keeps editing, Esc cancels, and the loss of the focus ends the edit.
#include "controls/CCellListCtrl.h"

#include "platform/CDC.h"
#include "platform/CodePage.h"
#include "resources/WindowMessages.h"

#include <algorithm>

namespace {


// Runs the text window that the list opens over one cell and that stands for one item and column.
// CreateOver shows it with the cell's text selected; the key handlers turn cursor, page, Tab and
// Enter keys into EditCell calls on the list, and WindowProc routes pastes, the posted widening
// message and the loss of the focus. The edit ends in OnKillFocus, which marks it ended, hands the
// text or a null pointer to the list and destroys the window. The handlers test m_bEnded so that
// messages arriving during this teardown do nothing twice.
DWORD AlignmentStyle(int nFormat)
{
    return nFormat == LVCFMT_LEFT ? ES_LEFT : nFormat == LVCFMT_RIGHT ? ES_RIGHT : ES_CENTER;
}

}  // namespace

CListCellTextEdit::CListCellTextEdit(CCellListCtrl* pList, int nItem, int nSubItem,
                                     const CString& strInitText)
    : m_pList(pList), m_nItem(nItem), m_nSubItem(nSubItem), m_strInitText(strInitText)
{
}

BOOL CListCellTextEdit::CreateOver(const CRect& rect, int nFormat)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | AlignmentStyle(nFormat);
    if (!Create(style, rect, m_pList, CELLLIST_EDIT_ID))
        return FALSE;
    DefSetWindowText(m_strInitText);
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

void CListCellTextEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_bEnded)
        return;
    const bool bControl = GetKeyState(VK_CONTROL) < 0;
    const int last = m_pList->GetItemCount() - 1;
    if (bControl && nChar == VK_END) {
        m_pList->EditCell(last, m_nSubItem);
        return;
    }
    if (bControl && nChar == VK_HOME) {
        m_pList->EditCell(0, m_nSubItem);
        return;
    }
    if (nChar == VK_UP || nChar == VK_DOWN) {
        // Up in row 0 does nothing; Down asks for the next row even from the last one and leaves
        // the range to EditCell.
        if (nChar == VK_DOWN || m_nItem > 0)
            m_pList->EditCell(m_nItem + (nChar == VK_UP ? -1 : 1), m_nSubItem);
        return;
    }
    if (bControl && (nChar == 'C' || nChar == 'V'))
        if (CWnd* owner = m_pList->GetParent())
            owner->SendMessage(WM_KEYDOWN, WPARAM(nChar), 0);
    // Enter, Esc and Tab stay with the editor (never the dialog's buttons);
    // a typed character goes in through OnChar.
    if (bControl || nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_HOME || nChar == VK_END
        || nChar == VK_DELETE)
        Default();
}

void CListCellTextEdit::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (m_bEnded || (nChar != VK_PRIOR && nChar != VK_NEXT)) {
        Default();
        return;
    }
    // With 10 rows a page, Page Up from row 4 goes to row 0; in a list of 12 rows Page Down from
    // row 5 stops at row 11.
    const int page = m_pList->GetCountPerPage();
    if (nChar == VK_PRIOR)
        m_pList->EditCell(std::max(m_nItem - page, 0), m_nSubItem);
    else
        m_pList->EditCell(std::min(m_nItem + page, m_pList->GetItemCount() - 1), m_nSubItem);
}

// Columns 0 and 1 are refused, so a move that asks for them opens nothing
// and the editor stays open.
void CListCellTextEdit::MoveByTab(bool bBack)
{
    // Forward from column 2 asks for column 0 of the next row, back from column 0 for column 2 of
    // the row before; back from the very first cell does nothing.
    if (!bBack)
        m_pList->EditCell(m_nSubItem < 2 ? m_nItem : m_nItem + 1, m_nSubItem < 2 ? m_nSubItem + 1 : 0);
    else if (m_nSubItem > 0)
        m_pList->EditCell(m_nItem, m_nSubItem - 1);
    else if (m_nItem > 0)
        m_pList->EditCell(m_nItem - 1, 2);
}

void CListCellTextEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (m_bEnded)
        return;
    switch (nChar) {
    case VK_TAB: MoveByTab(GetKeyState(VK_SHIFT) < 0); return;
    // Enter writes the cell and keeps editing; the dialog stays open.
    case VK_RETURN:
        NotifyEndEdit();
        m_pList->EditCell(m_nItem + 1, 0);
        return;
    case VK_ESCAPE:
        // Must be set before the focus moves: SetFocus sends WM_KILLFOCUS at once, and
        // NotifyEndEdit reads the flag during that call.
        m_bCancel = TRUE;
        m_pList->SetFocus();
        // Without an active window no focus moves: the edit ends here.
        if (!m_bEnded)
            SendMessage(WM_KILLFOCUS);
        return;
    default: break;
    }
    Default();
    if (nChar >= 0x20)
        PostMessage(WM_LISTEDIT_WIDEN);
}

void CListCellTextEdit::KeepByteLimit()
{
    if (m_nByteLimit <= 0 || m_bEnded)
        return;
    CString text;
    GetWindowText(text);
    if (text.GetLength() <= m_nByteLimit)
        return;
    const CString kept = CutToWholeChars(text, m_nByteLimit);
    // Setting the text moves the caret, so it is put back behind the last character kept.
    SetWindowText(kept);
    SetSel(kept.GetLength(), kept.GetLength());
}

void CListCellTextEdit::WidenToText()
{
    CString text;
    GetWindowText(text);
    CClientDC dc(m_pList);
    // A text 95 wide needs 100. An editor 80 wide at x 40 in a client area 120 wide then ends at
    // 120, not 140; a text that already fits leaves the window alone.
    const int extent = dc.GetTextExtent(text).cx + 5;
    CRect rect;
    GetWindowRect(&rect);
    m_pList->ScreenToClient(&rect);
    if (extent <= rect.Width())
        return;
    CRect client;
    m_pList->GetClientRect(&client);
    rect.right = std::min(rect.left + extent, client.right);
    MoveWindow(rect);
}

LRESULT CListCellTextEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE && !m_bEnded)
        if (CWnd* owner = m_pList->GetParent())
            owner->SendMessage(WM_PASTE, wParam, lParam);
    if (message == WM_LISTEDIT_WIDEN) {
        if (!m_bEnded)
            WidenToText();
        return 0;
    }
    if (message == WM_KILLFOCUS) {
        OnKillFocus(nullptr);
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CListCellTextEdit::NotifyEndEdit()
{
    CString text;
    GetWindowText(text);
    // A null text means cancelled; an empty text is a value like any other.
    m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, m_bCancel ? nullptr : text.GetString());
}

void CListCellTextEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    // The list's control ID travels in wParam, where WM_KILLFOCUS normally carries a window
    // handle.
    if (CWnd* host = m_pList->GetParent())
        host->SendMessage(WM_KILLFOCUS, WPARAM(m_pList->GetDlgCtrlID()), 0);
    CEdit::OnKillFocus(pNewWnd);
    // Reads the text from the window, so it must come before DestroyWindow.
    NotifyEndEdit();
    DestroyWindow();
}

void CListCellTextEdit::PostNcDestroy()
{
    // No plain delete here: OnKillFocus is still running on this object when its DestroyWindow
    // leads to this call.
    DeleteObjectLater();
}
