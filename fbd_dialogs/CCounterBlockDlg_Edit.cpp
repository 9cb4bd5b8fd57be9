// The counter dialog: values, mode, number and the high-speed units.
#include "fbd_dialogs/CCounterBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

// The high-speed input units a counter of that mode holds.
int HsUnitsOfMode(int mode) { return mode == 9 ? 2 : mode == 6 || mode == 7 ? 1 : 0; }

int HsUnitsInUse(const CFBDProgram& p)
{
    int units = 0;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (const CCounter* counter = dynamic_cast<const CCounter*>(p.m_ItemList.GetAt(i)))
            units += HsUnitsOfMode(counter->m_nMode);
    return units;
}

void FillCounter(EditContext& c, CCounterBlockDlg& d)
{
    const CCounter& k = static_cast<const CCounter&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_nHsUnits = HsUnitsInUse(c.program);
    d.m_strSymbol = k.m_strSymbol;
    d.m_nCurrent = k.m_nCurrent;
    d.m_nPreset = k.m_nPreset;
    d.m_nMode = k.m_nMode;
    d.m_fInterval = k.m_fFixedTime;
    d.m_nOnValue = k.m_nUpper;
    d.m_nOffValue = k.m_nLower;
    d.m_strNumber = NumberText(k.m_nNumber);
    // The pins that feed the value fields of the mode on entry.
    if (k.m_nMode == 7)
        for (int i = 0; i < 3; ++i)
            d.m_bLinked[i] = IsInputPinConnected(c.program, k, 3 + i);
    else
        d.m_bLinked[0] = IsInputPinConnected(c.program, k, k.m_nMode == 9 ? 3 : 4);
}

// Leaving a retentive mode: the kept count is clamped or cleared.
void AdjustCountForMode(CCounter& k, int oldMode)
{
    if (oldMode != 2 && oldMode != 3 && oldMode != 5)
        return;
    if (k.m_nMode == 2 && k.m_nCurrent > k.m_nPreset)
        k.m_nCurrent = k.m_nPreset;
    else if (k.m_nMode <= 1 || k.m_nMode == 4 || k.m_nMode == 6 || k.m_nMode == 7)
        k.m_nCurrent = 0;
}

int OpenCounter(EditContext& c)
{
    CCounter& k = static_cast<CCounter&>(c.item);
    CCounterBlockDlg d(c.parent);
    FillCounter(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    k.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        k.m_nCurrent = d.m_nCurrent;
    k.m_nPreset = d.m_nPreset;
    k.m_fFixedTime = d.m_fInterval;
    k.m_nUpper = d.m_nOnValue;
    k.m_nLower = d.m_nOffValue;
    MoveBlockNumber(c, k.m_nNumber, BlockNumberValue(d.m_strNumber));
    const int oldMode = k.m_nMode;
    k.m_nMode = d.m_nMode;
    const BOOL oldFast = oldMode == 6 || oldMode == 7, newFast = k.m_nMode == 6 || k.m_nMode == 7;
    if (oldFast != newFast)
        c.program.DisconnectFirstInput(k.m_strName);
    ReworkPinsForMode(c.program, k, oldMode);
    AdjustCountForMode(k, oldMode);
    c.program.ClampSimValueToPreset(k.m_strName);
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
