// The LG page: an LG block's preset, a constant typed in decimal or in
// hexadecimal (the two fields keep each other current) or a reference to
// another operand's value.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/OperandRows.h"

class CLGPage : public CInstructionPage {
public:
    CLGPage();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    void ShowLiveValues() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnChangePresetDec();
    void OnChangePresetHex();

private:
    BYTE* Preset();
    // Stores a constant of 0-32767; FALSE (nothing stored) outside.
    BOOL StorePreset(long value);

    COperandRows m_rows;
    CIntegerEdit m_dec;
    CHexMaskEdit m_hex;
};
