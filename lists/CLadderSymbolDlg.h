// The ladder view's symbol window in its least form: the operand type, the
// symbols of that type's operands, and the choice of what the diagram shows
// beside its cells (operands, symbols or both).
#pragma once

#include "ladder/CLADView_Editors.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CListCtrl.h"

class CLadderSymbolDlg : public CDialog, public CLadderSymbolList {
public:
    CLadderSymbolDlg();
    ~CLadderSymbolDlg() override;

    BOOL IsShown() const override;
    void Hide() override;
    void Show(CLADView* view, CLadderProgram* program, int type) override;
    int ShownType() const override { return m_nType; }

    // Fills the type list and the rows of the current type.
    void Populate();

    CLADView* m_pView = nullptr;
    CLadderProgram* m_pProgram = nullptr;
    int m_nType = 0;
    CComboBox m_cbType;
    CListCtrl m_list;
    int m_nDisplay = 2;  // 0 operands, 1 symbols, 2 both

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSelectType();
    DECLARE_MESSAGE_MAP()

private:
    void FillRows();
};
