// The MX page: a multiplexer block's four presets (constants or operand
// references, in the nibble cell form) and its two select inputs S1, S2.
#pragma once

#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/OperandRows.h"

class CMXPage : public CInstructionPage {
public:
    CMXPage();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    void ShowLiveValues() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSelchangeSelectInput(UINT id);
    void OnChangeSelectInputNumber(UINT id);

private:
    void ShowSelectInput(int input);

    COperandRows m_rows;
};
