// The contact editor in its least form: the contact letter, its number,
// normally open or closed ("STR" / "STR NOT"), the Z setting and the symbol.
// The caller sets the four cell characters; on OK they hold the new cell.
#pragma once

#include "platform/CDialog.h"

class CLadderProgram;

class CEditContactDlg : public CDialog {
public:
    explicit CEditContactDlg(CWnd* pParentWnd = nullptr);

    CLadderProgram* m_pProgram = nullptr;
    char m_cell[4] = {0, 0, 0, 0};
    int m_bZSetting = 0;
    int m_bNormallyOpen = 1;
    CString m_strSymbol;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CString m_strNumber;
    int m_bNormallyClosed = 0;
};
