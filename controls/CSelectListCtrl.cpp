// The select list: keys and clicks to the hosts, a click selects its row,
// and the selected row painted white in a blue frame.
#include "controls/CSelectListCtrl.h"

#include "controls/ListCellHitTest.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"

namespace {

const COLORREF kSelectionFrame = RGB(10, 33, 192);

LPARAM PointParam(CPoint point)
{
    return LPARAM(MAKELONG(WORD(point.x), WORD(point.y)));
}

}  // namespace

int CSelectListCtrl::HitTestCell(CPoint pt, int* pColumn) const
{
    return HitTestListCell(*this, pt, pColumn);
}

void CSelectListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    SendKeysToHandlers();
}

void CSelectListCtrl::SendToHosts(UINT message, WPARAM wParam, LPARAM lParam, bool bOwnerToo)
{
    CWnd* host = GetParent();
    if (!host)
        return;
    // The host's owner is the top-level window that opened the host.
    CWnd* above = host->GetParent();
    CWnd* owner = above ? above->GetTopLevelParent() : nullptr;
    if (bOwnerToo && owner && owner != host)
        owner->SendMessage(message, wParam, lParam);
    host->SendMessage(message, wParam, lParam);
}

BOOL CSelectListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != this || pMsg->message != WM_KEYDOWN)
        return CListCtrl::PreTranslateMessage(pMsg);
    if (pMsg->wParam == VK_TAB)
        return TRUE;
    SendToHosts(WM_KEYDOWN, pMsg->wParam, pMsg->lParam, true);
    return FALSE;
}

// The keyboard never moves the selection.
void CSelectListCtrl::OnKeyDown(UINT, UINT, UINT) {}

void CSelectListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SendToHosts(WM_LBUTTONDOWN, WPARAM(nFlags), PointParam(point), true);
    const int row = HitTestCell(point);
    if (row >= 0)
        SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    Invalidate();
}

void CSelectListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SendToHosts(WM_LBUTTONDBLCLK, WPARAM(nFlags), PointParam(point), false);
}

void CSelectListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SendToHosts(WM_RBUTTONDOWN, WPARAM(nFlags), PointParam(point), false);
}

BOOL CSelectListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (GetFocus() != this)
        SetFocus();
    return CListCtrl::OnMouseWheel(nFlags, zDelta, pt);
}

// Only a row below the header line is painted: one scrolled out above, or
// under the header, keeps the list's own look.
void CSelectListCtrl::PaintOverItems(CDC* pDC)
{
    const int row = GetSelectionMark();
    CRect rect;
    if (row < 0 || !GetItemRect(row, &rect))
        return;
    CRect client;
    GetClientRect(&client);
    if (rect.top < client.top + rect.Height())
        return;
    CBrush white(RGB(255, 255, 255));
    pDC->FillRect(&rect, &white);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    for (int col = 0; col < GetColumnCount(); col++) {
        const int left = ListColumnLeft(*this, rect.left, col);
        CRect cell(left, rect.top, left + GetColumnWidth(col), rect.bottom);
        if (cell.Width() > 0)
            pDC->DrawText(GetItemText(row, col), &cell,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    CBrush frame(kSelectionFrame);
    pDC->FrameRect(&rect, &frame);
}
