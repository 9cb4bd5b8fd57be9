// The ladder station's symbol window: for one operand type it lists every
// operand with its symbol, a mark for the operands the program uses and,
// while the station runs, the live state of each. Symbols typed into the
// list reach the station's symbol table on a type change and on OK; the
// radio buttons choose what the diagram writes at its cells.
#pragma once

#include "controls/CCellListCtrl.h"
#include "ladder/CLADView_Editors.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <vector>

class CElemNote;
struct SymbolKind;

enum ESymbolColumn : int {
    SYMCOL_NAME = 1,
    SYMCOL_SYMBOL = 2,
    SYMCOL_USED = 3,
    SYMCOL_STATUS = 4,
};

class CLadderSymbolDlg : public CDialog, public CLadderSymbolList {
public:
    CLadderSymbolDlg();
    ~CLadderSymbolDlg() override;

    BOOL IsShown() const override;
    void Hide() override;
    void Show(CLADView* view, CLadderProgram* program, int type) override;
    int ShownType() const override { return m_nType; }
    void ForgetStation() override;

    // The type list, the columns, the display choice and the rows of
    // m_nType; restarts the refresh timer.
    void PlaceBesideView(CWnd& view);
    void Populate();
    void FillRows(int type);
    // Writes the symbol column into the symbol table for m_nType; TRUE when
    // a symbol changed.
    BOOL StoreRows();
    // One refresh of the used marks or, while the station runs, the states.
    void RefreshRows();

    CLADView* m_pView = nullptr;
    CLadderProgram* m_pProgram = nullptr;
    CElemNote* m_pNotes = nullptr;
    int m_nType = 0;
    int m_nTypeIndex = -1;
    int m_nDisplay = 2;  // 0 operands, 1 symbols, 2 both
    // The type of each entry of the type list.
    std::vector<int> m_comboTypes;
    CComboBox m_comboType;
    CCellListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    afx_msg void OnSelchangeType();
    afx_msg void OnOKButton();
    afx_msg LRESULT OnListClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void InsertColumns();
    void EndCellEdit(BOOL keep);
    BOOL IsStationRunning() const;
    void WriteStates(const SymbolKind& kind, int column);
    void WriteUsedMarks(const SymbolKind& kind, int use);
};
