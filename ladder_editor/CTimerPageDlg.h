// The T page: one record of the station's timer table (mode, time base,
// preset as a constant or an operand, reset input, pause input of the
// stopwatch) and, in flash mode 7, the pair of this timer and the next.
#pragma once

#include "ladder_editor/CCoilPageDlg.h"

class CTimerPage : public CCoilPage {
public:
    CTimerPage();

protected:
    BOOL OnInitDialog() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeMode();
    void OnClickedCoilType();
    void OnClickedPairType();
    void OnSelchangeTimeBase(int column);
    void OnSelchangeSourceType(int column);
    void OnChangeOperandNumber(int column);
    void OnChangePresetValue(int column);
    void OnSelchangeInput(BOOL pause);
    void OnChangeInputNumber(BOOL pause);

private:
    BYTE* ColumnRecord(int column);
    void ShowColumn(int column, BOOL shown);
    void ShowPreset(int column);
    void ShowInput(BOOL pause, BOOL enabled);
    void PutBack(int id, const CString& text);
    BOOL Series3() const;

    BOOL m_bFilling = FALSE;
};
