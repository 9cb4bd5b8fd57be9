// The coil editor in its least form: the element kind, its number and its
// symbol. The caller sets the kind, action character and number (and the
// cell as it was); on OK the dialog has written its kind's parameter table
// and the symbol into the program and leaves the chosen number for the cell.
#pragma once

#include "platform/CDialog.h"

#include <vector>

class CLadderProgram;

class CContactCoilDlg : public CDialog {
public:
    explicit CContactCoilDlg(CWnd* pParentWnd = nullptr);

    CLadderProgram* m_pProgram = nullptr;
    int m_nKind = 0;
    int m_nAction = 7;
    int m_nNumber = 1;
    int m_nCellKind = 0;
    char m_cCellLetter = ' ';
    int m_nCellNumber = 0;
    int m_nLine = 0;
    CString m_strSymbol;
    // The working copy of the kind's parameter table, written back on OK.
    std::vector<BYTE> m_table;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // The four characters naming the operand for its symbol.
    void OperandCode(char code[4]) const;
    CString m_strNumber;
};
