// The MX page: a multiplexer block's four presets (constants or operand
// references, in the nibble cell form) and its two select inputs S1, S2.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"

class CMXPage : public CInstructionPage {
public:
    CMXPage();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSelchangeSourceType(UINT id);
    void OnChangeOperandNumber(UINT id);
    void OnChangeSignedConstant(UINT id);
    void OnSelchangeSelectInput(UINT id);
    void OnChangeSelectInputNumber(UINT id);

private:
    void ShowPreset(int row);
    void ShowSelectInput(int input);
    // Puts back the text shown for a control when a typed value is refused.
    void PutBack(int id, const CString& text);

    CIntegerEdit m_constants[4];
    BOOL m_bFilling = FALSE;
};
