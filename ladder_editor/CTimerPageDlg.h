// The T page: one record of the station's timer table (mode, time base,
// preset as a constant or an operand, reset input, pause input of the
// stopwatch) and, in flash mode 7, the pair of this timer and the next.
#pragma once

#include "ladder_editor/CCoilPageDlg.h"
#include "controls/CValidEdit.h"
#include "ladder_editor/COperandTypeCombo.h"

class CTimerPage : public CCoilPage {
public:
    CTimerPage();

protected:
    BOOL OnInitDialog() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    int ModePicture() override;
    void ShowLiveValues() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSelchangeMode();
    void OnClickedCoilType();
    void OnClickedPairType();
    void OnSelchangeTimeBase(int column);
    void OnSelchangeSourceType(int column);
    void OnChangeOperandNumber(int column);
    void OnChangePresetValue(int column);
    void OnSelchangeInput(BOOL pause);
    void OnChangeInputNumber(BOOL pause);
    // A source chosen in a type list (posted by its combo once its popup is
    // in place) and a reading chosen in the popup of an A, AT or AQ source.
    afx_msg LRESULT OnSourceChosen1(WPARAM, LPARAM) { OnSelchangeSourceType(0); return 0; }
    afx_msg LRESULT OnSourceChosen2(WPARAM, LPARAM) { OnSelchangeSourceType(1); return 0; }
    afx_msg LRESULT OnAnalogModeChosen1(WPARAM, LPARAM) { OnAnalogModeChosen(0); return 0; }
    afx_msg LRESULT OnAnalogModeChosen2(WPARAM, LPARAM) { OnAnalogModeChosen(1); return 0; }
    void OnAnalogModeChosen(int column);
    DECLARE_MESSAGE_MAP()

private:
    BYTE* ColumnRecord(int column);
    void ShowColumn(int column, BOOL shown);
    void ShowPreset(int column);
    void ShowInput(BOOL pause, BOOL enabled);
    void PutBack(int id, const CString& text);
    BOOL Series3() const;

    COperandTypeCombo m_sources[2];
    CDecimalMaskEdit m_presets[2];
    BOOL m_bFilling = FALSE;
};
