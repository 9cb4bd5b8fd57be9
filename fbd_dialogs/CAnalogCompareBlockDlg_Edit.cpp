// The analog comparator dialog: presets, mode and number. The stored fields
// go through the kind's parameter description; the live values Ax and Ay
// are the comparator's own, outside the stored fields.
#include "fbd_dialogs/CAnalogCompareBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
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

void FillCompare(EditContext& c, CAnalogCompareBlockDlg& d)
{
    CItemBase& g = c.item;
    const int mode = ParamInt(g, "mode");
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = g.m_strSymbol;
    d.m_fCurAx = static_cast<CAnalogCompare&>(g).m_fAx;
    d.m_fCurAy = static_cast<CAnalogCompare&>(g).m_fAy;
    d.m_fAx = ParamReal(g, "ax");
    d.m_fAy = ParamReal(g, "ay");
    d.m_fRef = ParamReal(g, "reference");
    d.m_nMode = mode;
    d.m_nSetting = ParamInt(g, "hidden");
    int pins[3];
    ComparatorPins(mode, pins);
    int* linked[3] = {&d.m_bLinkedAx, &d.m_bLinkedAy, &d.m_bLinkedRef};
    float* presets[3] = {&d.m_fAx, &d.m_fAy, &d.m_fRef};
    for (int i = 0; i < 3; ++i) {
        *linked[i] = pins[i] && IsInputPinConnected(c.program, g, pins[i]);
        if (*linked[i])
            *presets[i] = 0;  // a wired input supplies the value
    }
    d.m_strNumber = NumberText(ParamInt(g, "number"));
}

int OpenCompare(EditContext& c)
{
    CItemBase& g = c.item;
    CAnalogCompareBlockDlg d(c.parent);
    FillCompare(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    SetParamValue(g, "hidden", d.m_nSetting);
    g.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        static_cast<CAnalogCompare&>(g).m_fAx = d.m_fCurAx;
        static_cast<CAnalogCompare&>(g).m_fAy = d.m_fCurAy;
    }
    SetParamValue(g, "reference", d.m_fRef);
    SetParamValue(g, "ax", d.m_fAx);
    SetParamValue(g, "ay", d.m_fAy);
    c.program.ApplyMode(g, d.m_nMode);
    MoveBlockNumber(c, *g.NumberField(), BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
