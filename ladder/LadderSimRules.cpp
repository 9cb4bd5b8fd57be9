// The simulate-control rules: after each scan a rule whose output
// condition became true arms its own one-shot delay timer, and when that
// ends the rule switches its input. The inputs that double as analog
// inputs are switched by model, with the analog value and tool following.
#include "ladder/CLadderProgram.h"

#include "link/StationTimers.h"
#include "ladder/LadderLines.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"

#include <algorithm>

namespace {

const float ANALOG_ON_VOLTS = 9.8f;
const float ANALOG_OFF_VOLTS = 4.99f;

// The output a rule's condition names is off when the index is outside
// Q01-Q08 and Y01-Y0C.
int OutputOn(const CLadderProgram& p, int output)
{
    return output >= 0 && output < SIM_RULE_OUTPUTS && p.m_StatusImage[STATUS_Q + output] != 0;
}

BOOL Fires(const CSimRule& r, const SimRuleOutputs& before, const CLadderProgram& p)
{
    const int old1 = r.m_nField1 >= 0 && r.m_nField1 < SIM_RULE_OUTPUTS ? before.on[r.m_nField1] : 0;
    const int now1 = OutputOn(p, r.m_nField1);
    const BOOL wanted1 = now1 == (r.m_nField2 == 0);
    if (!r.m_bAnd)
        return wanted1 && now1 != old1;
    const int old2 = r.m_nField3 >= 0 && r.m_nField3 < SIM_RULE_OUTPUTS ? before.on[r.m_nField3] : 0;
    const int now2 = OutputOn(p, r.m_nField3);
    const BOOL wanted2 = now2 == (r.m_nField4 == 0);
    return wanted1 && wanted2 && (now1 != old1 || now2 != old2);
}

void SetInput(CLadderProgram& p, int input, int on)
{
    p.m_StatusImage[STATUS_I + input] = on;
}

// Inputs I09 and up double as analog inputs A1-A4 on some models.
void SetAnalogInput(CLadderProgram& p, int input, int on)
{
    SetInput(p, input, on);
    const int channel = input - 8;
    p.m_AnalogValues[channel + 1] = on ? ANALOG_ON_VOLTS : ANALOG_OFF_VOLTS;
    LadderSimHost().SwitchAnalogToolChannel(channel, on);
}

// I07-I0C by the model's analog and expansion bits, each line in turn.
void SetSharedInput(CLadderProgram& p, int input, int on)
{
    const int flags = p.m_nModelCode;
    const BOOL nineOrTen = input == 8 || input == 9;
    if ((flags & 0x0A) == 0 && nineOrTen)
        SetAnalogInput(p, input, on);
    if ((flags & 0x0A) == 0x08) {
        if (input == 6 || input == 7)
            SetInput(p, input, on);
        else if (input >= 8)
            SetAnalogInput(p, input, on);
    }
    if ((flags & 0x24) == 0x24 && nineOrTen)
        SetInput(p, input, on);
    if ((flags & 0x0A) == 0x0A)
        SetInput(p, input, on);
}

} // namespace

void TakeRuleOutputs(const CLadderProgram& p, SimRuleOutputs& out)
{
    for (int k = 0; k < SIM_RULE_OUTPUTS; ++k)
        out.on[k] = OutputOn(p, k);
}

void RunSimRules(CLadderProgram& p, const SimRuleOutputs& before)
{
    const int count = std::min<int>(int(p.m_SimRules.size()), SIM_RULE_LIMIT);
    for (int n = 0; n < count; ++n) {
        const CSimRule& r = p.m_SimRules[size_t(n)];
        if (Fires(r, before, p))
            LadderSimHost().SetFrameTimer(TIMER_SIM_RULE_BASE + n, std::max(0, r.m_nField5));
    }
}

void ApplySimRuleAction(CLadderProgram& p, int n)
{
    if (n < 0 || n >= SIM_RULE_LIMIT)
        return;
    // One-shot; also for a rule deleted while its delay ran.
    LadderSimHost().KillFrameTimer(TIMER_SIM_RULE_BASE + n);
    if (n >= int(p.m_SimRules.size()))
        return;
    const CSimRule& r = p.m_SimRules[size_t(n)];
    const int on = r.m_nField7 == 0;
    const int input = r.m_nField6;
    if (input < 0 || input >= SIM_RULE_INPUTS)
        return;
    if (input >= 12)
        p.m_StatusImage[STATUS_X + input - 12] = on;
    else if (input <= 5)
        SetInput(p, input, on);
    else
        SetSharedInput(p, input, on);
    LadderSimHost().RefreshInputStatus();
}
