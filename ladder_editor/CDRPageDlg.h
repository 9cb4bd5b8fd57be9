// The DR page: the preset of one of the 240 data registers, a 16-bit
// constant typed in decimal or hexadecimal (signed or unsigned by the
// station's register setting) or a reference to another value; the special
// registers from C9 on are described, and a running station shows the
// register's live value.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/COperandTypeCombo.h"

class CDRPage : public CInstructionPage {
public:
    CDRPage();

    int m_nSource = -1;  // the list index of the source combo
    COperandTypeCombo m_source;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    void ShowLiveValues() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeSource();
    void OnChangeNumber();
    void OnChangeDecValue();
    void OnChangeHexValue();
    void OnPopupResult();
    LRESULT OnSourceMessage(WPARAM, LPARAM) { OnSelchangeSource(); return 0; }
    LRESULT OnPopupMessage(WPARAM, LPARAM) { OnPopupResult(); return 0; }
    DECLARE_MESSAGE_MAP()

private:
    BOOL SignedRegisters() const;
    // Stores a constant typed in either field; FALSE when it is outside the
    // station's range (nothing stored).
    BOOL StoreConstant(int value);
    void ShowDescription();

    CIntegerEdit m_decimal;
    CHexMaskEdit m_hex;
};

// The description of the special data register of zero-based index n (C9
// and up); empty for the others.
CString RegisterDescription(int n);
