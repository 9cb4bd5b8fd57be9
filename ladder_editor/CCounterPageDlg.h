// The C page: one record of the station's counter table: the mode (0 to 9),
// the preset as a six-digit constant or a reference, the direction (or
// high-speed) and reset inputs, and in the compare mode 8 an Off preset and
// an interval; a timing picture of the mode and, while the station runs,
// the counter's live values.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/COperandTypeCombo.h"

class CCounterPage : public CInstructionPage {
public:
    CCounterPage();

    int m_nMode = 0;      // the mode of the shown record
    CRect m_rcPicture;    // where the mode picture is drawn

    COperandTypeCombo m_intervalSource, m_presetSource, m_offSource;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    void OnPaint() override;

    void OnSelchangeMode();
    void OnSelchangeSource(int cell);
    void OnChangeSourceNumber(int cell);
    void OnChangePreset(int cell);
    void OnChangeInterval();
    void OnSelchangeInput(BOOL reset);
    void OnChangeInputNumber(BOOL reset);
    void OnPopupResult(int cell);

    LRESULT OnIntervalSource(WPARAM, LPARAM) { OnSelchangeSource(COUNTER_CELL_INTERVAL); return 0; }
    LRESULT OnPresetSource(WPARAM, LPARAM) { OnSelchangeSource(COUNTER_CELL_PRESET); return 0; }
    LRESULT OnOffPresetSource(WPARAM, LPARAM) { OnSelchangeSource(COUNTER_CELL_OFF_PRESET); return 0; }
    LRESULT OnIntervalPopup(WPARAM, LPARAM) { OnPopupResult(COUNTER_CELL_INTERVAL); return 0; }
    LRESULT OnPresetPopup(WPARAM, LPARAM) { OnPopupResult(COUNTER_CELL_PRESET); return 0; }
    LRESULT OnOffPresetPopup(WPARAM, LPARAM) { OnPopupResult(COUNTER_CELL_OFF_PRESET); return 0; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL Series3() const;
    void ShowCompareFields(BOOL shown);
    void ShowParamCell(int cell);
    void ShowInput(BOOL reset);
    void ShowHighSpeedInput();
    void ShowLiveValues();
    void StoreCell(int cell, const BYTE value[3]);
    COperandTypeCombo& SourceCombo(int cell);

    CMaskEdit m_preset, m_offPreset;
    CDecimalMaskEdit m_interval;
};
