// The phone number an HMI/Text screen carries in its first row: digits
// only, at most 15 of them.
#pragma once

#include "platform/CDialog.h"

class CPhoneNumberDlg : public CDialog {
public:
    enum { MAX_DIGITS = 15 };
    explicit CPhoneNumberDlg(CWnd* pParentWnd = nullptr);

    CString m_phoneNumber;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnChangeNumber();
    DECLARE_MESSAGE_MAP()
};
