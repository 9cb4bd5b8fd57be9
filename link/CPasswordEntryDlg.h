// Asks for the controller's password when the stored one was refused: on
// OK the typed value (one to four hexadecimal digits) goes to the
// controller with "PA", and the dialog records whether it was accepted.
// With "clear all" offered and ticked, it is accepted without asking.
#pragma once

#include "platform/CDialog.h"

class CProgramBase;
class CRelayLink;

class CPasswordEntryDlg : public CDialog {
public:
    // The link the password goes out on (its frame station) and the station
    // it talks for (its connection and flags).
    CPasswordEntryDlg(CRelayLink* pLink, CProgramBase* pStation, CWnd* pParentWnd = nullptr);

    // The typed text as a password: 1-4 hexadecimal digits; -1 else.
    static int ParsePassword(const CString& text);

    BOOL OnInitDialog() override;

    // Whether the clear-all box can be ticked (set before DoModal).
    BOOL m_bAllowClearAll = FALSE;
    // After IDOK: the controller accepted the password, and its value.
    BOOL m_bAccepted = FALSE;
    int m_nPassword = 0;
    CString m_strPassword;
    int m_bClearAll = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Only hexadecimal digits reach the edit.
    afx_msg void OnChangePassword();
    DECLARE_MESSAGE_MAP()

private:
    CRelayLink* m_pLink;
    CProgramBase* m_pStation;
};
