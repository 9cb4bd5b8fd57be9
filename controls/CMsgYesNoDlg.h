// The program's own Yes/No question box. Yes ends the box with IDOK; No,
// Escape and the close box end it with IDCANCEL.
#pragma once

#include "controls/CTextBoxDlg.h"

class CMsgYesNoDlg : public CTextBoxDlg {
    DECLARE_DYNAMIC(CMsgYesNoDlg)
public:
    explicit CMsgYesNoDlg(CWnd* pParentWnd = nullptr);

protected:
    BOOL OnInitDialog() override;
};
