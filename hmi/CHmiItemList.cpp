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

void CHmiItemList::OnLButtonDown(UINT, CPoint point)
{
    const int row = HitTest(point);
    if (row < 0)
        return;
    SelectRow(row);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(GetDlgCtrlID()), WORD(HMI_LIST_CLICKED))), LPARAM(this));
}
