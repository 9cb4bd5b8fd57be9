/*
 * Turns a mouse press on a row into a selection and then a WM_COMMAND to the parent, sent
 * synchronously after SelectRow, so the handler already finds the new row selected.
 */
#include "hmi/CHmiItemList.h"

void CHmiItemList::SelectRow(int row)
{
    if (row < 0) {
        const int selected = GetSelectionMark();
        if (selected >= 0)
            SetItemState(selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
        return;
    }
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
}

int CHmiItemList::RowAt(CPoint point) const
{
    for (int row = 0; row < GetItemCount(); ++row) {
        CRect r;
        if (GetItemRect(row, &r) && point.y >= r.top && point.y < r.bottom)
            return row;
    }
    return -1;
}

void CHmiItemList::OnLButtonDown(UINT, CPoint point)
{
    const int row = RowAt(point);
    // A press below the last row keeps the old selection and sends nothing.
    if (row < 0)
        return;
    SelectRow(row);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(GetDlgCtrlID()), WORD(HMI_LIST_CLICKED))), LPARAM(this));
}
