// The simulate-control rules' conditions and actions on the status image,
// shared by the ladder and FBD simulations.
#include "link/SimRules.h"

#include "link/CProgramBase.h"

namespace {

// Evaluates rules against the status image and switches the inputs they name. The outputs are
// saved with TakeRuleOutputs before a scan; after it SimRuleFires compares them with the present
// ones, and ApplySimRuleInput writes the input of a rule that is due. The model code and the masks
// decide there whether I07 to I0C act as plain or analog inputs.
const float ANALOG_ON_VOLTS = 9.8f;
const float ANALOG_OFF_VOLTS = 4.99f;

// The output a rule's condition names is off when the index is outside
// Q01-Q08 and Y01-Y0C.
int OutputOn(const CProgramBase& p, int output)
{
    return output >= 0 && output < SIM_RULE_OUTPUTS && p.m_StatusImage[STATUS_Q + output] != 0;
}

int Before(const int before[SIM_RULE_OUTPUTS], int output)
{
    return output >= 0 && output < SIM_RULE_OUTPUTS ? before[output] : 0;
}

} // namespace

const SharedInputMasks LADDER_SHARED_INPUTS = { 0x0A, 0x08, 0x24 };
const SharedInputMasks FBD_SHARED_INPUTS = { 0x18, 0x10, 0x48 };

void TakeRuleOutputs(const CProgramBase& p, int out[SIM_RULE_OUTPUTS])
{
    for (int k = 0; k < SIM_RULE_OUTPUTS; ++k)
        out[k] = OutputOn(p, k);
}

void TakeRuleOutputs(const CProgramBase& p, SimRuleOutputs& out)
{
    TakeRuleOutputs(p, out.on);
}

BOOL SimRuleFires(const CSimRule& r, const int before[SIM_RULE_OUTPUTS], const CProgramBase& p)
{
    const int now1 = OutputOn(p, r.m_nField1);
    const BOOL wanted1 = now1 == (r.m_nField2 == 0);
    // The change is needed so that a rule fires on the edge, not in every scan while its output
    // stays put. An output outside the range reads 0 both times and so never counts as changed.
    const BOOL changed1 = now1 != Before(before, r.m_nField1);
    if (!r.m_bAnd)
        return wanted1 && changed1;
    const int now2 = OutputOn(p, r.m_nField3);
    const BOOL wanted2 = now2 == (r.m_nField4 == 0);
    return wanted1 && wanted2 && (changed1 || now2 != Before(before, r.m_nField3));
}

int ApplySimRuleInput(CProgramBase& p, const CSimRule& r, const SharedInputMasks& masks)
{
    const int on = r.m_nField7 == 0;
    const int input = r.m_nField6;
    if (input < 0 || input >= SIM_RULE_INPUTS)
        return -1;
    if (input >= 12) {
        p.m_StatusImage[STATUS_X + input - 12] = on;
        return -1;
    }
    if (input <= 5) {
        p.m_StatusImage[STATUS_I + input] = on;
        return -1;
    }
    const int flags = p.m_nModelCode;
    const BOOL nineOrTen = input == 8 || input == 9;
    BOOL plain = FALSE, analog = FALSE;
    if ((flags & masks.analogMask) == 0 && nineOrTen)
        analog = TRUE;
    if ((flags & masks.analogMask) == masks.sharedValue) {
        plain = plain || input == 6 || input == 7;
        analog = analog || input >= 8;
    }
    if ((flags & masks.plainMask) == masks.plainMask && nineOrTen)
        plain = TRUE;
    if ((flags & 0x0A) == 0x0A)
        plain = TRUE;
    // An input that passes no test stays as it was: with code 0, I07 is not switched. With the
    // ladder masks and code 0x08, I07 is plain and I09 analog.
    if (plain || analog)
        p.m_StatusImage[STATUS_I + input] = on;
    if (!analog)
        return -1;
    // I09-I0C are the analog inputs A1-A4.
    p.m_AnalogValues[input - 7] = on ? ANALOG_ON_VOLTS : ANALOG_OFF_VOLTS;
    // Slot and channel differ by one: input 9 (I0A) writes slot 2 of m_AnalogValues but returns
    // channel 1.
    return input - 8;
}
