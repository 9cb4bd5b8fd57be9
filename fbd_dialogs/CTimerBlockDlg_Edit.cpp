// The timer dialog: presets, units, mode and numbers. The stored fields go
// through the kind's parameter description; the running times are the
// timer's own, outside the stored fields.
#include "fbd_dialogs/CTimerBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

// The input that supplies the Ton preset in each timer mode.
int OnPresetPin(int mode)
{
    // Indexed by mode: mode 0 uses pin 2, mode 1 pin 3 and mode 8 pin 4. A mode outside 0 to 8
    // falls back to pin 2.
    static const int kPins[9] = {2, 3, 3, 3, 2, 3, 2, 2, 4};
    return mode >= 0 && mode <= 8 ? kPins[mode] : 2;
}

void FillTimer(EditContext& c, CTimerBlockDlg& d)
{
    const CItemBase& t = c.item;
    const int mode = ParamInt(t, "mode");
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = t.m_strSymbol;
    // The cast relies on the element being a timer; kOpeners leads here for ELEM_TIMER only.
    d.m_fOnCurrent = static_cast<const CTimer&>(t).m_fCurrent1;
    d.m_fOffCurrent = static_cast<const CTimer&>(t).m_fCurrent2;
    d.m_fOnPreset = ParamReal(t, "preset1");
    d.m_fOffPreset = ParamReal(t, "preset2");
    d.m_nOnUnit = ParamInt(t, "base1");
    d.m_nOffUnit = ParamInt(t, "base2");
    d.m_nMode = d.m_nOldMode = mode;
    d.m_strNumber = NumberText(ParamInt(t, "number"));
    if (mode == TIMER_MODE_FLASH2)
        d.m_nSecondNumber = ParamInt(t, "number2");
    d.m_bOnPresetWired = IsInputPinConnected(c.program, t, OnPresetPin(mode));
    // Pin 3 feeds Toff in the two-time mode alone, so in other modes the flag stays 0.
    if (mode == TIMER_MODE_FLASH2)
        d.m_bOffPresetWired = IsInputPinConnected(c.program, t, 3);
}

// Reads the element's stored mode to learn how many numbers it held, so OpenTimer calls this
// before ApplyMode.
void ApplyTimerNumbers(EditContext& c, CTimerBlockDlg& d)
{
    CItemBase& t = c.item;
    const int n = BlockNumberValue(d.m_strNumber);
    const int second = d.m_nMode == TIMER_MODE_FLASH2 ? d.SecondTimerNumber(n) : 0;
    const int oldNumbers[2] = {ParamInt(t, "number"), ParamInt(t, "number2")};
    const int newNumbers[2] = {n, second};
    // A timer going from a one-number mode with 3 to the two-time mode with 3 and 4 passes counts
    // 1 and 2.
    MoveNumbers(c, oldNumbers, ParamInt(t, "mode") == TIMER_MODE_FLASH2 ? 2 : 1, newNumbers, second ? 2 : 1);
    SetParamValue(t, "number", n);
    SetParamValue(t, "number2", second);
}

int OpenTimer(EditContext& c)
{
    CItemBase& t = c.item;
    CTimerBlockDlg d(c.parent);
    FillTimer(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    t.SetSymbol(d.m_strSymbol);
    // While the simulator or monitor runs, the times in the dialog are those from its opening;
    // writing them back would overwrite what has elapsed since.
    if (d.m_bNameEnabled) {
        static_cast<CTimer&>(t).m_fCurrent1 = d.m_fOnCurrent;
        static_cast<CTimer&>(t).m_fCurrent2 = d.m_fOffCurrent;
    }
    SetParamValue(t, "preset1", d.m_fOnPreset);
    SetParamValue(t, "preset2", d.m_fOffPreset);
    SetParamValue(t, "base1", d.m_nOnUnit);
    SetParamValue(t, "base2", d.m_nOffUnit);
    ApplyTimerNumbers(c, d);
    c.program.ApplyMode(t, d.m_nMode);
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
