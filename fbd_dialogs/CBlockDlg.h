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

    // The change handler of a typed block number: the text after the change
    // stands when it is one or two hexadecimal digits within `bound`,
    // otherwise the text before it comes back.
    void FilterTypedNumber(int editId, CString& number, int bound);

    // Puts the text before a refused key back into a value edit, the change
    // handlers standing by (see RestoreValueField).
    void PutBack(int editId, CString& field, const CString& before);

    // Set while the fields are written: change handlers return at once.
    BOOL m_bShowing = FALSE;
};
