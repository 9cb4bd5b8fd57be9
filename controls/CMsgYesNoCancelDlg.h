// The program's own Yes/No/Cancel question box. The answer is m_nResult:
// 2 Yes, 1 No, 0 Cancel (also Escape and the close box).
#pragma once

#include "controls/CTextBoxDlg.h"

enum : int {
    MSG_RESULT_CANCEL = 0,
    MSG_RESULT_NO = 1,
    MSG_RESULT_YES = 2,
};

class CMsgYesNoCancelDlg : public CTextBoxDlg {
    DECLARE_DYNAMIC(CMsgYesNoCancelDlg)
public:
    explicit CMsgYesNoCancelDlg(CWnd* pParentWnd = nullptr);

    int m_nResult;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnNo();

    DECLARE_MESSAGE_MAP()
};
