// The FBD view's block dialogs, installed once at start-up: each element
// kind opens its dialog, filled from the element and its program, and on OK
// the answers go back into the element, its name and number, and the
// program's used-number tables.
#pragma once

#include "fbd/CFBDView_Editors.h"

class FbdBlockEditors : public CFBDElementEditors {
public:
    int EditElement(CWnd* parent, FbdElementEditRequest& request) override;
    int EditComment(CWnd* parent, CString& text, CPoint screenPoint) override;
};

// Installs the block dialogs as the FBD view's editors.
void InstallFbdBlockDialogs();
