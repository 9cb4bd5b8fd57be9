// DR data register settings: the sources of DR01-DRF0 in one list, each a
// constant or an operand with its number, edited in place. The list holds
// the working copy of the register table; the opener fills it before
// DoModal and takes it back after OK.
#pragma once

#include "controls/CEditListCtrl.h"
#include "platform/CDialog.h"
#include "platform/CString.h"

class CLadderProgram;

enum : int { DR_REGISTERS = 240 };

class CDRSetDlg : public CDialog {
public:
    explicit CDRSetDlg(CWnd* pParentWnd = nullptr);

    // The source of the register of row r as text (" N00012", " N-32768",
    // " V05", "AT02"), and its kind (the high nibble of the cell's byte 1).
    CString FormatRegisterSource(int row, int& kind) const;

    int m_currentRow = -1;
    CLadderProgram* m_program = nullptr;
    CEditListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // An editor still open commits first, as it would on losing the focus.
    void OnOK() override;

    // A click the list passes on: opens the Type list or the Value editor.
    afx_msg LRESULT OnListButtonDown(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PrepareList();
    void FillRow(int row);
    void OpenTypeList(int row);
    void OpenValueEditor(int row);
};
