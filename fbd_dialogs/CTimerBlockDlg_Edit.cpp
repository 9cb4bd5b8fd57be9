// The timer dialog: presets, units, mode and numbers.
#include "fbd_dialogs/CTimerBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

// The input that supplies the Ton preset in each timer mode.
int OnPresetPin(int mode)
{
    static const int kPins[9] = {2, 3, 3, 3, 2, 3, 2, 2, 4};
    return mode >= 0 && mode <= 8 ? kPins[mode] : 2;
}

void FillTimer(EditContext& c, CTimerBlockDlg& d)
{
    const CTimer& t = static_cast<const CTimer&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = t.m_strSymbol;
    d.m_fOnCurrent = t.m_fCurrent1;
    d.m_fOffCurrent = t.m_fCurrent2;
    d.m_fOnPreset = t.m_fPreset1;
    d.m_fOffPreset = t.m_fPreset2;
    d.m_nOnUnit = t.m_nBase1;
    d.m_nOffUnit = t.m_nBase2;
    d.m_nMode = d.m_nOldMode = t.m_nMode;
    d.m_strNumber = NumberText(t.m_nNumber);
    if (t.m_nMode == TIMER_MODE_FLASH2)
        d.m_nSecondNumber = t.m_nNumber2;
    d.m_bOnPresetWired = IsInputPinConnected(c.program, c.item, OnPresetPin(t.m_nMode));
    if (t.m_nMode == TIMER_MODE_FLASH2)
        d.m_bOffPresetWired = IsInputPinConnected(c.program, c.item, 3);
}

int OpenTimer(EditContext& c)
{
    CTimer& t = static_cast<CTimer&>(c.item);
    CTimerBlockDlg d(c.parent);
    FillTimer(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    t.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        t.m_fCurrent1 = d.m_fOnCurrent;
        t.m_fCurrent2 = d.m_fOffCurrent;
    }
    t.m_fPreset1 = d.m_fOnPreset;
    t.m_fPreset2 = d.m_fOffPreset;
    t.m_nBase1 = d.m_nOnUnit;
    t.m_nBase2 = d.m_nOffUnit;
    const int n = BlockNumberValue(d.m_strNumber);
    const int second = d.m_nMode == TIMER_MODE_FLASH2 ? d.SecondTimerNumber(n) : 0;
    const int oldNumbers[2] = {t.m_nNumber, t.m_nNumber2};
    const int newNumbers[2] = {n, second};
    MoveNumbers(c, oldNumbers, t.m_nMode == TIMER_MODE_FLASH2 ? 2 : 1, newNumbers, second ? 2 : 1);
    t.m_nNumber = n;
    t.m_nNumber2 = second;
    const int oldMode = t.m_nMode;
    t.m_nMode = d.m_nMode;
    ReworkPinsForMode(c.program, t, oldMode);
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
