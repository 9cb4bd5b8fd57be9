// The analog ramp dialog: levels, rate, gain, mode and number.
#include "fbd_dialogs/CARBlockDlg.h"

#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>

namespace blockedit {

// The ramp's integer presets in the dialog's order, as fields of the kind's
// parameter description, each with its input pin.
struct RampField {
    const char* key;
    int pin;
};

// Pin 9 is missing from the row because it belongs to the gain, which is a real number and is
// handled apart.
const RampField kRampFields[CARBlockDlg::INT_FIELDS] = {
    {"level1", 4}, {"level2", 5}, {"maxLevel", 6}, {"startStop", 7}, {"rate", 8}, {"offset", 10}};

enum : int { RAMP_GAIN_PIN = 9, RAMP_STEPS = 2 };

void FillRamp(EditContext& c, CARBlockDlg& d)
{
    const CItemBase& ar = c.item;
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = ar.m_strSymbol;
    d.m_nCurrent = ParamInt(ar, "current");
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i) {
        d.m_strValue[i] = ParamText(ar, kRampFields[i].key);
        d.m_bLinked[i] = IsInputPinConnected(c.program, ar, kRampFields[i].pin);
    }
    const double gain = double(ParamReal(ar, "gain"));
    d.m_bLinkedGain = IsInputPinConnected(c.program, ar, RAMP_GAIN_PIN);
    d.m_strGain.Format("%.2f", gain);
    const int mode = ParamInt(ar, "mode");
    // The element counts its modes from 1 and the list from 0; OpenRamp adds the 1 again.
    d.m_nMode = mode - 1;
    d.m_strNumber = NumberText(ParamInt(ar, "number"));
    d.m_nDecimals = ParamInt(ar, "decimals");
    // In the second mode the gain parameter holds the time Ta, so the same value is shown with one
    // decimal.
    if (mode == RAMP_STEPS) {
        CString ta;
        ta.Format("%.1f", gain);
        // Zeros in front fill the mask: 10.0 becomes "0010.0".
        while (ta.GetLength() < 6)
            ta = "0" + ta;
        d.m_strTa = ta;
    } else {
        d.m_strTa = "0000.1";
    }
}

int OpenRamp(EditContext& c)
{
    CItemBase& ar = c.item;
    CARBlockDlg d(c.parent);
    FillRamp(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    ar.SetSymbol(d.m_strSymbol);
    // During simulation or monitoring the current value is left alone; the dialog holds only the
    // one read when it was opened.
    if (d.m_bNameEnabled)
        SetParamValue(ar, "current", d.m_nCurrent);
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i)
        SetParamValue(ar, kRampFields[i].key, std::atoi(d.m_strValue[i].GetString()));
    float gain = float(std::atof(d.m_strGain.GetString()));
    // The time edit replaces the gain edit as the source, since both are stored under the same
    // key.
    if (d.m_nMode + 1 == RAMP_STEPS) {
        gain = float(std::atof(d.m_strTa.GetString()));
        if (gain == 0.0f)
            gain = 0.1f;  // a ramp time of 0 would never step
    }
    SetParamValue(ar, "gain", double(gain));
    SetParamValue(ar, "decimals", d.m_nDecimals);
    c.program.ApplyMode(ar, d.m_nMode + 1);
    // The element must have a number field, as the pointer is used unchecked. The text has passed
    // the dialog's number check by now, so it can be converted directly.
    MoveBlockNumber(c, *ar.NumberField(), BlockNumberValue(d.m_strNumber));
    return result;
}

} // namespace blockedit
