// The modeless window that changes the password of a controller that has
// one: the old and the new password, up to four hexadecimal digits each.
// On a controller without one the old-password edit is disabled and the
// new password is simply set. The ladder and FBD frames own one each.
#pragma once

#include "link/CPasswordWindow.h"

class CPasswordChangeDlg : public CPasswordWindow {
public:
    CPasswordChangeDlg();

    BOOL OnInitDialog() override;

    CString m_newPasswordText;
    CString m_oldPasswordText;
    // The controller holds a password (read at initialisation; kept when
    // that read fails).
    int m_isPasswordSet = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnChangeOldPassword();
    afx_msg void OnChangeNewPassword();
    DECLARE_MESSAGE_MAP()

private:
    void ChangeSetPassword(int oldValue, int newValue);
};
