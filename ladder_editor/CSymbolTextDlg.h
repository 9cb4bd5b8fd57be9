// The symbol text of one operand: a captionless dialog with one edit. The
// station keeps a symbol in 12 bytes, so a Chinese character counts two.
#pragma once

#include "platform/CDialog.h"

class CSymbolTextDlg : public CDialog {
public:
    enum { SYMBOL_BYTES = 12 };
    explicit CSymbolTextDlg(CWnd* pParentWnd = nullptr);

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the symbol dialog on `symbol` and takes its text back on OK only.
void EditSymbolText(CString& symbol);
