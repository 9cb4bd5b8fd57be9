// The analog comparator dialog: presets, mode and number.
#include "fbd_dialogs/CAnalogCompareBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

// The pin that supplies each preset in the comparator's mode: Ax, Ay, Ref.
void ComparatorPins(int mode, int pins[3])
{
    const BOOL alone = CAnalogCompareBlockDlg::ComparesAxAlone(mode);
    pins[0] = 2;
    pins[1] = alone ? 0 : 3;
    pins[2] = alone ? 3 : 4;
}

int OpenCompare(EditContext& c)
{
    CAnalogCompare& g = static_cast<CAnalogCompare&>(c.item);
    CAnalogCompareBlockDlg d(c.parent);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = g.m_strSymbol;
    d.m_fCurAx = g.m_fAx;
    d.m_fCurAy = g.m_fAy;
    d.m_fAx = g.m_fPresetAx;
    d.m_fAy = g.m_fPresetAy;
    d.m_fRef = g.m_fRef;
    d.m_nMode = g.m_nMode;
    d.m_nSetting = g.m_nHidden;
    int pins[3];
    ComparatorPins(g.m_nMode, pins);
    int* linked[3] = {&d.m_bLinkedAx, &d.m_bLinkedAy, &d.m_bLinkedRef};
    float* presets[3] = {&d.m_fAx, &d.m_fAy, &d.m_fRef};
    for (int i = 0; i < 3; ++i) {
        *linked[i] = pins[i] && IsInputPinConnected(c.program, g, pins[i]);
        if (*linked[i])
            *presets[i] = 0;  // a wired input supplies the value
    }
    d.m_strNumber = NumberText(g.m_nNumber);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    g.m_nHidden = d.m_nSetting;
    g.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        g.m_fAx = d.m_fCurAx;
        g.m_fAy = d.m_fCurAy;
    }
    g.m_fRef = d.m_fRef;
    g.m_fPresetAx = d.m_fAx;
    g.m_fPresetAy = d.m_fAy;
    const int oldMode = g.m_nMode;
    g.m_nMode = d.m_nMode;
    ReworkPinsForMode(c.program, g, oldMode);
    MoveBlockNumber(c, g.m_nNumber, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
