// The R page: one record of the station's clock switch table. By mode it
// edits weekdays and switching times, years and dates, the weekday and time
// of the 30-second adjustment, or the place and offset of a sun switch; the
// fields are checked when the editor's OK is pressed.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"

class CRTCPage : public CInstructionPage {
public:
    CRTCPage();

    // FALSE after the range message of the mode (the failing field focused).
    BOOL ValidateOnOk() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    int ModePicture() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeMode();
    void OnSelchangeWeekday(int id);
    void OnChangeField(int id, BOOL leaving);
    void OnChangeSunField(int id);
    void OnClickedSide(int id);

private:
    void ShowSunControls(BOOL sun);
    void ShowWeekdayModes(const BYTE* r, int mode);
    void ShowDateMode(const BYTE* r);
    void ShowAdjustMode(const BYTE* r);
    void ShowSunMode(const BYTE* r);
    void SetField(int id, int bcd);
    void SetClockText(BOOL date, BOOL seconds);
    int FieldValue(int id) const;
    BOOL Refuse(int focusId, UINT message);

    CMaskEdit m_edits[10];
    BOOL m_bFilling = FALSE;
};
