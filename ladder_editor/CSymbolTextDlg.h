// The symbol text of one operand: a single line of at most 12 bytes (a
// Chinese character counts two), edited for the coil editor's pages.
#pragma once

#include "platform/CDialog.h"

class CSymbolTextDlg : public CDialog {
public:
    explicit CSymbolTextDlg(CWnd* pParentWnd = nullptr);

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
