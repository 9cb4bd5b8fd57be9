// The modeless window that sets a password on a controller that has none:
// up to four hexadecimal digits; FFFF counts as no password.
#pragma once

#include "link/CPasswordWindow.h"

class CPasswordSetDlg : public CPasswordWindow {
public:
    CPasswordSetDlg();

    CString m_passwordText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnChangePassword();
    DECLARE_MESSAGE_MAP()
};
