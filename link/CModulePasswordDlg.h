// The modal dialog of the controller's two module codes (8 characters
// each, read with "WR", written with "WW"). A controller that has a second
// code wants it confirmed before it is replaced; the clear box puts the
// default code back into both.
#pragma once

#include "link/CPasswordWindow.h"

class CModulePasswordDlg : public CPasswordWindow {
public:
    CModulePasswordDlg();

    BOOL OnInitDialog() override;

    // The codes as the controller holds them (blanks removed).
    CString m_moduleSecondCode;
    CString m_moduleFirstCode;
    BYTE m_hasSecondCode = 0;
    CString m_firstCodeText;  // edit IDC_MODULE_FIRST_CODE
    CString m_newCodeText;    // edit IDC_NEW_PASSWORD: the new second code
    CString m_codeText;       // edit IDC_SET_PASSWORD: the second code (old one to confirm)
    int m_clearCodes = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnChangeFirstCode();
    DECLARE_MESSAGE_MAP()

private:
    // The two codes to write; FALSE (told) when the old second code was
    // not confirmed.
    BOOL ChooseCodes(CString& first, CString& second) const;
    BOOL IsRelayRunning();
};
