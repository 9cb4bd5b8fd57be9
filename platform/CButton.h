// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/CWnd.h"

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const;
    // Checking a radio button unchecks the others of its group.
    void SetCheck(int nCheck);
    // Clicks the button as the user would: its notification reaches the dialog.
    void Click();
};
