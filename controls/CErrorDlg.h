// The program's own error box: one OK button and a text, usually loaded from
// the string table, that the box grows to fit. g_errorDlg is the one shared
// box of the station frames and panels; other callers make their own.
#pragma once

#include "controls/CTextBoxDlg.h"
#include "platform/CButton.h"

class CErrorDlg : public CTextBoxDlg {
    DECLARE_DYNAMIC(CErrorDlg)
public:
    explicit CErrorDlg(CWnd* pParentWnd = nullptr);

    // Loads the text from the string table; FALSE when the id is absent.
    BOOL SetTextFromString(UINT nID);

    CButton m_btnOK;
    CString m_strCaption;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

extern CErrorDlg g_errorDlg;

// Shows a string of the string table in a new error box, modally.
void ShowErrorString(UINT nID, CWnd* pParentWnd = nullptr);
