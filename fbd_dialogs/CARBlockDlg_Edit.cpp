// The analog ramp dialog: levels, rate, gain, mode and number.
#include "fbd_dialogs/CARBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>

namespace blockedit {

// The ramp's integer presets in the dialog's order, each with its input pin.
struct RampField { int* value; int pin; };

void RampFields(CAR& ar, RampField (&fields)[CARBlockDlg::INT_FIELDS])
{
    fields[0] = {&ar.m_nLevel[0], 4};
    fields[1] = {&ar.m_nLevel[1], 5};
    fields[2] = {&ar.m_nLevel[2], 6};
    fields[3] = {&ar.m_nLevel[3], 7};
    fields[4] = {&ar.m_nRate, 8};
    fields[5] = {&ar.m_nOffset, 10};
}

enum : int { RAMP_GAIN_PIN = 9, RAMP_STEPS = 2 };

void FillRamp(EditContext& c, CAR& ar, CARBlockDlg& d, RampField (&fields)[CARBlockDlg::INT_FIELDS])
{
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = ar.m_strSymbol;
    d.m_nCurrent = ar.m_nCurrent;
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i) {
        d.m_strValue[i].Format("%d", *fields[i].value);
        d.m_bLinked[i] = IsInputPinConnected(c.program, ar, fields[i].pin);
    }
    d.m_bLinkedGain = IsInputPinConnected(c.program, ar, RAMP_GAIN_PIN);
    d.m_strGain.Format("%.2f", double(ar.m_fGain));
    d.m_nMode = ar.m_nMode - 1;
    d.m_strNumber = NumberText(ar.m_nNumber);
    d.m_nDecimals = ar.m_nDecimals;
    if (ar.m_nMode == RAMP_STEPS) {
        CString ta;
        ta.Format("%.1f", double(ar.m_fGain));
        while (ta.GetLength() < 6)
            ta = "0" + ta;
        d.m_strTa = ta;
    } else {
        d.m_strTa = "0000.1";
    }
}

int OpenRamp(EditContext& c)
{
    CAR& ar = static_cast<CAR&>(c.item);
    CARBlockDlg d(c.parent);
    RampField fields[CARBlockDlg::INT_FIELDS];
    RampFields(ar, fields);
    FillRamp(c, ar, d, fields);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    ar.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        ar.m_nCurrent = d.m_nCurrent;
    for (int i = 0; i < CARBlockDlg::INT_FIELDS; ++i)
        *fields[i].value = std::atoi(d.m_strValue[i].GetString());
    ar.m_fGain = float(std::atof(d.m_strGain.GetString()));
    if (d.m_nMode + 1 == RAMP_STEPS) {
        ar.m_fGain = float(std::atof(d.m_strTa.GetString()));
        if (ar.m_fGain == 0.0f)
            ar.m_fGain = 0.1f;  // a ramp time of 0 would never step
    }
    ar.m_nDecimals = d.m_nDecimals;
    const int oldMode = ar.m_nMode;
    ar.m_nMode = d.m_nMode + 1;
    ReworkPinsForMode(c.program, ar, oldMode);
    MoveBlockNumber(c, ar.m_nNumber, BlockNumberValue(d.m_strNumber));
    return result;
}

} // namespace blockedit
