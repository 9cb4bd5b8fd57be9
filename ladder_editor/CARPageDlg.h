// The AR page: an analog ramp block in mode 1 (a ramp towards one of two
// levels, scaled by gain and offset) or mode 2 (four levels, time Ta), its
// seven parameter rows as constants or references, the two control inputs
// Sel and St and the error coil.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/OperandRows.h"

class CARPage : public CInstructionPage {
public:
    CARPage();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeMode();
    void OnSelchangeInput(int input);
    void OnChangeInputNumber(int input);
    void OnChangeGain();
    void OnChangeTa();

private:
    int Mode() const;
    void ShowMode(int mode);
    void ShowFactor(int mode);
    void ShowInput(int input);
    void ShowLiveValues(int mode);
    BOOL Series3() const;

    COperandRows m_rows;
    CDecimalMaskEdit m_gain;
    CDecimalMaskEdit m_ta;
};
