// Network AQ Set: the sources of the 15 network analog outputs NQ01-NQ0F,
// each a constant of 0 to 2047 or an operand with its number, edited on a
// copy of the ladder program's NQ output table that the opener fills before
// DoModal and takes back after OK.
#pragma once

#include "platform/CDialog.h"
#include "platform/CString.h"

enum : int {
    NQ_ROWS = 15,
    NQ_TABLE_BYTES = 200,
    NQ_LARGEST_CONSTANT = 2047,
};

class CNetAQSetDlg : public CDialog {
public:
    explicit CNetAQSetDlg(CWnd* pParentWnd = nullptr);

    // Rebuilds every row from the table copy: the kind, and the value box
    // for a constant or the number box for an operand.
    void RefreshRows();

    BYTE m_table[NQ_TABLE_BYTES];
    int m_nKind[NQ_ROWS];
    CString m_strNumber[NQ_ROWS];
    CString m_strValue[NQ_ROWS];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnKindChange(UINT nID);
    afx_msg void OnNumberChange(UINT nID);
    afx_msg void OnValueChange(UINT nID);
    afx_msg void OnRowFocus(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    BYTE* Cell(int row) { return m_table + 1 + 10 * row + 1; }
    // Writes the members into the controls without running the handlers.
    void ShowMembers();

    // Set while the data exchange writes the controls: their change
    // notifications are the dialog's own, not the user's.
    BOOL m_bExchanging = FALSE;
};
