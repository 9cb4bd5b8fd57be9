// The PI page: a PID block's six parameters (target, measured value,
// sampling time, gain, integral and derivative time) as constants or
// operand references, and its optional error coil (M or N).
#pragma once

#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/OperandRows.h"

class CPIDPage : public CInstructionPage {
public:
    CPIDPage();

protected:
    BOOL OnInitDialog() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    void ShowLiveValues() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    COperandRows m_rows;
};
