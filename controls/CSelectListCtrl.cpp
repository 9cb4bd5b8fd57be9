// Mouse buttons go to the parent as the same messages, then to the list.
#include "controls/CSelectListCtrl.h"

int CSelectListCtrl::HitTestCell(CPoint pt, int* pColumn) const
{
    return HitTest(pt, nullptr, pColumn);
}

void CSelectListCtrl::ForwardToParent(UINT message, UINT nFlags, CPoint point)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, WPARAM(nFlags), LPARAM(MAKELONG(WORD(point.x), WORD(point.y))));
}

void CSelectListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_LBUTTONDOWN, nFlags, point);
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CSelectListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_LBUTTONUP, nFlags, point);
    CListCtrl::OnLButtonUp(nFlags, point);
}

void CSelectListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_LBUTTONDBLCLK, nFlags, point);
    CListCtrl::OnLButtonDblClk(nFlags, point);
}

void CSelectListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_RBUTTONDOWN, nFlags, point);
    CListCtrl::OnRButtonDown(nFlags, point);
}

void CSelectListCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    ForwardToParent(WM_RBUTTONUP, nFlags, point);
    CListCtrl::OnRButtonUp(nFlags, point);
}
