// The simulated control blocks that work over time: the PID controller PI
// and the analog ramp AR. Both measure time with the high-resolution counter
// of the simulation clock, so tests drive them with a fake clock; the PID and
// the ramp to a selected level are the kernels the FBD blocks run too.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"
#include "link/SimClock.h"
#include "link/SimKernels.h"

#include <algorithm>

namespace {

// The counter reading of the running scan, else the clock's.
LONGLONG PerformanceCounterOfScan(const CLadderProgram& p)
{
    return p.m_pScanClock ? p.m_pScanClock->counter : SimClock().Counter();
}

PidLoop LoopOf(SimPidState& s)
{
    return PidLoop{ s.kp, s.ts, s.ti, s.td, s.pv, s.errorPrev, s.pvPrev1, s.pvPrev2, s.outputF };
}

} // namespace

int SimulatePid(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_PI, block);
    SimPidState& s = p.m_SimPid[i];
    int error = s.ts == 0 || s.kp == 0;
    if (s.enable && !error) {
        const LONGLONG now = PerformanceCounterOfScan(p);
        const int e = Clamp(s.sv - s.pv, -32768, 32767);
        if (!s.enablePrev) {
            LoopOf(s).Start(e);
            s.stamp = now;
        } else if (ElapsedMilliseconds(s.stamp, now) >= s.ts) {
            s.output = LoopOf(s).Step(e);
            s.stamp = now;
        }
    }
    if (!s.enable)
        error = 0;
    SetErrorOutput(p, r + 20, error);
    return 0;
}

namespace {

void HoldLevel(SimRampState& s, float level)
{
    s.levelF = level / s.gain;
    s.output = TruncToInt(s.levelF);
}

// Mode 1: up to the selected level, and down to the offset after a stop.
// Returns FALSE where a stop reaches the offset, which ends the call.
BOOL RampWithStop(SimRampState& s, LONGLONG now, int& error)
{
    const double ms = ElapsedMilliseconds(s.stamp, now);
    if (!s.enable) {
        s.stopping = s.holding = s.output = 0;
        s.levelF = 0;
        return TRUE;
    }
    if (s.gain == 0) {
        error = 1;
        return TRUE;
    }
    const double step = ms / 1000.0 * s.rate;
    const double v = s.levelF * s.gain + s.offset;
    if (s.enable && !s.enablePrev) {
        HoldLevel(s, float(s.level4));
        s.holding = 1;
        s.stamp = now;
    } else if (s.select2 && !s.select2Prev) {
        s.stopping = 1;
        s.holding = 0;
        s.stamp = now;
    } else if (s.holding) {
        if (ms < 100) {
            HoldLevel(s, float(s.level4));
        } else {
            s.holding = 0;
            s.stamp = now;
            if (s.stopping)
                HoldLevel(s, float(s.offset));
        }
    } else if (!s.stopping) {
        const int target = std::min(s.select1 ? s.level2 : s.level1, s.level3);
        const int next = v >= target ? std::max(TruncToInt(v - step), target)
                                     : std::min(TruncToInt(v + step), target);
        s.levelF = (next - s.offset) / s.gain;
        s.output = std::max(0, TruncToInt(s.levelF));
        s.stamp = now;
    } else if (v <= s.offset) {
        const int next = TruncToInt(v + step);
        if (next >= s.level4 + s.offset) {
            if (next == s.offset)
                return FALSE;
            HoldLevel(s, float(s.level4));
            s.holding = 1;
            s.stamp = now;
        }
    } else {
        const int next = TruncToInt(v - step);
        if (next > s.level4 + s.offset) {
            s.levelF = (next - s.offset) / s.gain;
            s.output = TruncToInt(s.levelF);
        } else {
            if (next == s.offset)
                return FALSE;
            HoldLevel(s, float(s.level4));
            s.holding = 1;
            s.stamp = now;
        }
    }
    return TRUE;
}

// Other modes: towards the level the two selects choose, in tenth steps.
void RampToSelectedLevel(SimRampState& s, LONGLONG now, int& error)
{
    RampToLevel step{ s.enable, s.enablePrev, s.select1, s.select2, { s.level1, s.level2, s.level3, s.level4 },
                      s.rate, s.gain, now, s.output, s.stamp };
    error = step.Run();
    if (s.enable && !s.enablePrev && s.gain > 0)
        s.holding = 1;
}

} // namespace

int CLadderProgram::RunAnalogRamp(const LadderBlockCall& block)
{
    const BYTE* r = block.record;
    if (!r)
        return 0;
    ResolveBlockParams(OPKIND_AR, block);
    SimRampState& s = m_SimRamp[block.index];
    s.select1Prev = s.select1;
    s.select1 = GetOperandState(char(r[23]), r[24] - 1);
    s.select2Prev = s.select2;
    s.select2 = GetOperandState(char(r[25]), r[26] - 1);
    int error = 0;
    const LONGLONG now = PerformanceCounterOfScan(*this);
    if (RecordMode(r) == 1) {
        if (!RampWithStop(s, now, error))
            return 0;
    } else {
        RampToSelectedLevel(s, now, error);
    }
    SetErrorOutput(*this, r + 27, error);
    return 0;
}
