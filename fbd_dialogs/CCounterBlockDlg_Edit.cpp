// The counter dialog: values, mode, number and the high-speed units. The
// stored fields go through the kind's parameter description; the count is
// the counter's own, outside the stored fields.
#include "fbd_dialogs/CCounterBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {


int& CountOf(CItemBase& item) { return static_cast<CCounter&>(item).m_nCurrent; }

void FillCounter(EditContext& c, CCounterBlockDlg& d)
{
    CItemBase& k = c.item;
    const int mode = ParamInt(k, "mode");
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_nHsUnits = c.program.CountHsCounterChannels();
    d.m_strSymbol = k.m_strSymbol;
    d.m_nCurrent = CountOf(k);
    d.m_nPreset = ParamInt(k, "preset");
    d.m_nMode = mode;
    d.m_fInterval = ParamReal(k, "fixedTime");
    d.m_nOnValue = ParamInt(k, "upper");
    d.m_nOffValue = ParamInt(k, "lower");
    d.m_strNumber = NumberText(ParamInt(k, "number"));
    // The pins that feed the value fields of the mode on entry.
    if (mode == 7)
        for (int i = 0; i < 3; ++i)
            d.m_bLinked[i] = IsInputPinConnected(c.program, k, 3 + i);
    else
        d.m_bLinked[0] = IsInputPinConnected(c.program, k, mode == 9 ? 3 : 4);
}

// Leaving a retentive mode: the kept count is clamped or cleared.
void AdjustCountForMode(CItemBase& k, int oldMode)
{
    if (oldMode != 2 && oldMode != 3 && oldMode != 5)
        return;
    const int mode = ParamInt(k, "mode");
    if (mode == 2 && CountOf(k) > ParamInt(k, "preset"))
        CountOf(k) = ParamInt(k, "preset");
    else if (mode <= 1 || mode == 4 || mode == 6 || mode == 7)
        CountOf(k) = 0;
}

// A change between the 1 kHz modes and the others drops the wire at the
// first input before the pins are reworked.
void ApplyCounterMode(EditContext& c, int newMode)
{
    CItemBase& k = c.item;
    const int oldMode = ParamInt(k, "mode");
    const BOOL oldFast = oldMode == 6 || oldMode == 7, newFast = newMode == 6 || newMode == 7;
    if (oldFast != newFast)
        c.program.DisconnectFirstInput(k.m_strName);
    c.program.ApplyMode(k, newMode);
    AdjustCountForMode(k, oldMode);
}

int OpenCounter(EditContext& c)
{
    CItemBase& k = c.item;
    CCounterBlockDlg d(c.parent);
    FillCounter(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    k.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        CountOf(k) = d.m_nCurrent;
    SetParamValue(k, "preset", d.m_nPreset);
    SetParamValue(k, "fixedTime", d.m_fInterval);
    SetParamValue(k, "upper", d.m_nOnValue);
    SetParamValue(k, "lower", d.m_nOffValue);
    MoveBlockNumber(c, *k.NumberField(), BlockNumberValue(d.m_strNumber));
    ApplyCounterMode(c, d.m_nMode);
    c.program.ClampSimValueToPreset(k.m_strName);
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
