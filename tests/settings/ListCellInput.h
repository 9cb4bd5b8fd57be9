// A user's click in the middle of a cell of an editable list, as the
// settings dialogs' list tests make it.
#pragma once

#include "controls/CEditListCtrl.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

inline void ClickCell(CEditListCtrl& list, int row, int column)
{
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(row, &rect));
    int left = rect.left;
    for (int c = 0; c < column; c++)
        left += list.GetColumnWidth(c);
    ASSERT_TRUE(SimulateMouse(&list, WM_LBUTTONDOWN,
                              CPoint(left + list.GetColumnWidth(column) / 2, (rect.top + rect.bottom) / 2)));
}
