// The FBD station's symbol window: every element but the wire split points,
// its label beside its symbol, the symbols edited in place. OK writes them
// into the elements of that name and redraws the view. The window is
// modeless and works on the view and program it was opened for; it closes
// when that station stops being current.
#pragma once

#include "controls/CCellListCtrl.h"
#include "platform/CDialog.h"

class CFBDProgram;
class CFBDView;
class CFBDSymbolDlg;

enum : int { FBDSYM_LABEL = 1, FBDSYM_SYMBOL = 2 };

// The grid: a double-click or Enter on a row opens the symbol cell's editor.
class CFBDSymbolGrid : public CCellListCtrl {
public:
    CFBDSymbolDlg* m_pOwner = nullptr;

protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
};

class CFBDSymbolDlg : public CDialog {
public:
    CFBDSymbolDlg();
    ~CFBDSymbolDlg() override;

    // Builds the window anew for the view's program and shows it.
    void Open(CFBDView* view);
    // The station goes: the window closes without applying.
    void ForgetStation();
    void StartCellEdit(int row);
    // Ends an open editor, its text kept in the cell.
    void CommitCellEdit();
    // Whether any symbol cell differs from its element's symbol.
    BOOL IsModified() const;

    CFBDView* m_pView = nullptr;
    CFBDProgram* m_pProgram = nullptr;
    CFBDSymbolGrid m_grid;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    void ApplySymbols();
};
