// The contact editor: the operand kind by tab, its number from a list (typed
// with two hexadecimal keys), normally open ("STR") or closed ("STR NOT"),
// the Z setting for panel keys and the operand's symbol. The caller sets the
// four cell characters; after OK they hold the new cell.
#pragma once

#include "ladder_editor/ContactKinds.h"
#include "platform/CDialog.h"
#include "platform/CTabCtrl.h"
#include "platform/CToolTipCtrl.h"

class CLadderProgram;

class CEditContactDlg : public CDialog {
public:
    explicit CEditContactDlg(CWnd* pParentWnd = nullptr);

    CLadderProgram* m_pProgram = nullptr;
    char m_cell[4] = {0, 0, 0, 0};
    int m_bNormallyOpen = 1;
    int m_nFirstKey = 0;
    int m_bZSetting = 0;
    int m_bShiftHeld = 0;  // the edit began with Shift: start as "STR NOT"
    CTabCtrl m_tab;
    CToolTipCtrl m_tooltip;
    CString m_strSymbol;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowMarkerDescription(int number);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnSelchangeTab();
    void OnSelchangeNumber();
    void OnCloseupNumber();
    void OnSymbol();

    DECLARE_MESSAGE_MAP()

private:
    void ShowKind(const ContactKind& kind, int selection);
    void ShowZControls(BOOL zKind);
    void EnableContactType(BOOL enable);
    void CheckContactType(BOOL normallyOpen);
    BOOL TakeNumberKey(int key);
    CString SymbolOfShown(int selection) const;
    CString CellSymbol(const char code[4]) const;
    int Selection() const;

};
