// The simulate-control rules of a ladder station: after each scan a rule
// whose output condition became true arms its own one-shot delay timer, and
// when that ends the rule switches its input (link/SimRules.h), the analog
// tool window following an input that doubles as an analog input.
#include "ladder/CLadderProgram.h"

#include "link/StationTimers.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"

#include <algorithm>

void RunSimRules(CLadderProgram& p, const SimRuleOutputs& before)
{
    const int count = std::min<int>(int(p.m_SimRules.size()), SIM_RULE_LIMIT);
    for (int n = 0; n < count; ++n) {
        const CSimRule& r = p.m_SimRules[size_t(n)];
        if (SimRuleFires(r, before.on, p))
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
    if (r.m_nField6 < 0 || r.m_nField6 >= SIM_RULE_INPUTS)
        return;
    const int channel = ApplySimRuleInput(p, r, LADDER_SHARED_INPUTS);
    if (channel >= 0)
        LadderSimHost().SwitchAnalogToolChannel(channel, r.m_nField7 == 0);
    LadderSimHost().RefreshInputStatus();
}
