// What every block dialog shares: writing its fields into the controls
// while the change handlers of its edits stand by. A handler that read the
// controls midway would take back into the fields the values not written yet.
#pragma once

#include "platform/CDialog.h"

class CBlockDlg : public CDialog {
public:
    using CDialog::CDialog;

protected:
    // The standard initialisation, the change handlers standing by.
    void InitControls();
    // Writes the fields into the controls, the change handlers standing by.
    void ShowFields();

    // Set while the fields are written: change handlers return at once.
    BOOL m_bShowing = FALSE;
};
