// The dialogs of the blocks without a name list: the logic dialog shared by
// the gates, edges, pulse, RS and the constant inputs (symbol and a function
// text), and the BL block's truth table of four inputs.
#pragma once

#include "controls/CCellListCtrl.h"
#include "platform/CDialog.h"

class CItemBase;

class CLogicBlockDlg : public CDialog {
public:
    explicit CLogicBlockDlg(CWnd* pParentWnd = nullptr);

    // The function text of an element: its name and the kind's word, or for
    // High and Low the word, the name's last three characters and the state.
    static CString FunctionText(const CItemBase& item);

    CString m_strSymbol;
    CString m_strFunction;
    int m_nType = -1;  // ELEM_HIGH or ELEM_LOW for the constants

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class CBLBlockDlg : public CDialog {
public:
    enum { ROWS = 16, OUTPUT_COLUMN = 5 };
    explicit CBLBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nFunction = 0;  // bit i is the output of input combination i
    int m_bEditable = 1;
    CCellListCtrl m_lcTable;
    CString m_strSymbol;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The table passes its clicks on in its own coordinates: one on an
    // output cell opens it for a one-character edit, unless the table is fixed.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void BuildTable();
};
