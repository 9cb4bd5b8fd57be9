// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/CWnd.h"

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    // A push button child of any window (hidden unless WS_VISIBLE is given);
    // its clicks reach the parent as WM_COMMAND with the button's id.
    BOOL Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    // Checking a radio button unchecks the others of its group.
    void SetCheck(int nCheck);
    // Clicks the button as the user would: its notification reaches the dialog.
    void Click();
};
