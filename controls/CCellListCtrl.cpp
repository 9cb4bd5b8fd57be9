// The cell list: editors opened over cells from column 2 on, clicks passed
// to the host, the end of an edit written into its cell, and column 2
// repainted in the fixed font in the fixed-font mode.
#include "controls/CCellListCtrl.h"

#include "controls/ListCellHitTest.h"
#include "platform/CDC.h"

#include <algorithm>

CCellListCtrl::CCellListCtrl()
{
    m_fontFixed.CreateFont(15, 10, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                           FIXED_PITCH | FF_SWISS, "Courier New");
}

void CCellListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    SendKeysToHandlers();
}

CListCellTextEdit* CCellListCtrl::EditCell(int nRow, int nColumn)
{
    CRect rect;
    int format = LVCFMT_LEFT;
    if (nColumn < 2 || !ListCellEditRect(*this, nRow, nColumn, rect, format))
        return nullptr;
    // The editor open now ends when the new one takes the focus; where the
    // window is not active no focus moves, so it is ended here.
    auto* old = dynamic_cast<CListCellTextEdit*>(GetDlgItem(CELLLIST_EDIT_ID));
    auto* edit = new CListCellTextEdit(this, nRow, nColumn, GetItemText(nRow, nColumn));
    if (!edit->CreateOver(rect, format)) {
        delete edit;
        return nullptr;
    }
    if (m_nCellMode == CELLLIST_FIXED_FONT)
        edit->SetFont(&m_fontFixed, TRUE);
    if (old && old->IsWindow())
        old->SendMessage(WM_KILLFOCUS);
    return edit;
}

int CCellListCtrl::HitTestCell(CPoint pt, int* pColumn) const
{
    return HitTestListCell(*this, pt, pColumn);
}

void CCellListCtrl::OnEndLabelEdit(int nItem, int nSubItem, const char* pszText)
{
    if (!pszText)
        return;
    SetItemText(nItem, nSubItem, pszText);
    if (GetItemText(nItem, nSubItem).IsEmpty())
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_CELLLIST_CELLEMPTY, WPARAM(nItem), LPARAM(nSubItem));
}

BOOL CCellListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == CELLLIST_EDIT_ID && HIWORD(wParam) == EN_CHANGE)
        if (auto* edit = dynamic_cast<CListCellTextEdit*>(GetDlgItem(CELLLIST_EDIT_ID)))
            edit->KeepByteLimit();
    return CListCtrl::OnCommand(wParam, lParam);
}

BOOL CCellListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == this && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
        return TRUE;
    return CListCtrl::PreTranslateMessage(pMsg);
}

// The host decides about the click; the list never selects a row itself.
void CCellListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_LBUTTONDOWN, WPARAM(nFlags), LPARAM(MAKELONG(WORD(point.x), WORD(point.y))));
}

// Scrolling moves the cells away from an open editor: taking the focus ends it.
BOOL CCellListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (GetFocus() != this)
        SetFocus();
    if (auto* edit = dynamic_cast<CListCellTextEdit*>(GetDlgItem(CELLLIST_EDIT_ID)))
        edit->SendMessage(WM_KILLFOCUS);
    return CListCtrl::OnMouseWheel(nFlags, zDelta, pt);
}

void CCellListCtrl::PaintOverItems(CDC* pDC)
{
    if (m_nCellMode != CELLLIST_FIXED_FONT || GetColumnCount() <= 2)
        return;
    CRect client;
    GetClientRect(&client);
    CPen whitePen(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush whiteBrush(RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&whitePen);
    CBrush* oldBrush = pDC->SelectObject(&whiteBrush);
    CFont* oldFont = pDC->SelectObject(&m_fontFixed);
    pDC->SetBkMode(TRANSPARENT);
    for (int row = std::max(GetTopIndex(), 0); row < GetItemCount(); row++) {
        CRect rect;
        if (!GetItemRect(row, &rect))
            continue;
        const int left = ListColumnLeft(*this, rect.left, 2);
        const int right = std::min(left + GetColumnWidth(2), client.right);
        pDC->Rectangle(left + 2, rect.top, right, rect.bottom - 1);
        const CString text = GetItemText(row, 2);
        CRect box(left + 5, rect.top + 1, left + 5 + 10 * text.GetLength(), rect.bottom - 1);
        pDC->DrawText(text, &box, DT_SINGLELINE | DT_VCENTER);
    }
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}
