// The instruction editors the ladder view opens, installed once at start-up.
#pragma once

#include "ladder/CLADView_Editors.h"

// The coil, contact and row comment dialogs as the ladder view's editors;
// layers above may add their own dialogs to it.
class LadderInstructionEditors : public CLadderElementEditors {
public:
    int EditCoil(CWnd* parent, CoilEditRequest& request) override;
    int EditContact(CWnd* parent, ContactEditRequest& request) override;
    int EditRowComment(CWnd* parent, CString lines[4]) override;
};
