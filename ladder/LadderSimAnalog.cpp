// The simulated control blocks that work over time: the PID controller PI
// and the analog ramp AR. Both measure time with the high-resolution
// counter of the simulation host, so tests drive them with a fake clock.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "link/OperandKind.h"

#include <algorithm>

namespace {

float ClampF(float v, float low, float high)
{
    return v < low ? low : v > high ? high : v;
}

// The counter reading of the running scan, else the host's.
LONGLONG PerformanceCounterOfScan(const CLadderProgram& p)
{
    return p.m_pScanClock ? p.m_pScanClock->counter : LadderSimHost().PerformanceCounter();
}

double MillisecondsSince(LONGLONG now, LONGLONG stamp)
{
    const LONGLONG frequency = LadderSimHost().PerformanceFrequency();
    return frequency > 0 ? double(now - stamp) / double(frequency) * 1000.0 : 0.0;
}

void FirstPidScan(SimPidState& s, float e)
{
    s.errorPrev = int(e);
    s.pvPrev2 = s.pvPrev1 = s.pv;
    const float kp = s.kp / 100.0f;
    s.outputF = s.ti == 0 ? kp * e : (s.ts / 100.0f * e / (s.ti / 10.0f) + e) * kp;
}

void PidStep(SimPidState& s, float e)
{
    const float ts = s.ts / 100.0f;
    const float d = ClampF(s.td / 10.0f * float(2 * s.pvPrev1 - s.pv - s.pvPrev2) / ts, -32768, 32767);
    float delta;
    if (s.ti == 0) {
        delta = (e - s.errorPrev + d) * s.kp / 100.0f;
    } else {
        const float integral = ClampF(ts * e / (s.ti / 10.0f), -32768, 32767);
        delta = (e - s.errorPrev + integral + d) * s.kp / 100.0f;
    }
    s.outputF = ClampF(s.outputF + ClampF(delta, -32768, 32767), -32768, 32767);
    s.output = TruncToInt(s.outputF);
    s.errorPrev = int(e);
    s.pvPrev2 = s.pvPrev1;
    s.pvPrev1 = s.pv;
}

} // namespace

int SimulatePid(CLadderProgram& p, int i)
{
    const BYTE* r = p.BlockRecord(BLOCK_PI, i + 1);
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_PI, i);
    SimPidState& s = p.m_SimPid[i];
    int error = s.ts == 0 || s.kp == 0;
    if (s.enable && !error) {
        const LONGLONG now = PerformanceCounterOfScan(p);
        const float e = float(Clamp(s.sv - s.pv, -32768, 32767));
        if (!s.enablePrev) {
            FirstPidScan(s, e);
            s.stamp = now;
        } else if (MillisecondsSince(now, s.stamp) >= s.ts) {
            PidStep(s, e);
            s.stamp = now;
        }
    }
    if (!s.enable)
        error = 0;
    SetErrorOutput(p, r + 20, error);
    return 0;
}

namespace {

int Toward(int value, double step, int target)
{
    if (value < target)
        return std::min(TruncToInt(value + step), target);
    return std::max(TruncToInt(value - step), target);
}

void HoldLevel(SimRampState& s, float level)
{
    s.levelF = level / s.gain;
    s.output = TruncToInt(s.levelF);
}

// Mode 1: up to the selected level, and down to the offset after a stop.
// Returns FALSE where a stop reaches the offset, which ends the call.
BOOL RampWithStop(SimRampState& s, LONGLONG now, int& error)
{
    const double ms = MillisecondsSince(now, s.stamp);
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
void RampToLevel(SimRampState& s, LONGLONG now, int& error)
{
    if (!s.enable) {
        s.output = 0;
        s.stamp = 0;
        return;
    }
    const int levels[4] = { s.level1, s.level2, s.level3, s.level4 };
    const int target = std::min(levels[(s.select1 ? 2 : 0) + (s.select2 ? 1 : 0)], s.rate);
    if (s.gain <= 0) {
        s.output = 0;
        error = 1;
        return;
    }
    const double step = s.rate / s.gain;
    if (!s.enablePrev) {
        s.holding = 1;
        s.stamp = now;
        s.output = 0;
    } else if (MillisecondsSince(now, s.stamp) >= 100) {
        s.output = Toward(s.output, step / 10.0, target);
    }
}

} // namespace

int CLadderProgram::RunAnalogRamp(int i)
{
    const BYTE* r = BlockRecord(BLOCK_AR, i + 1);
    if (!r)
        return 0;
    ResolveBlockParams(OPKIND_AR, i);
    SimRampState& s = m_SimRamp[i];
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
        RampToLevel(s, now, error);
    }
    SetErrorOutput(*this, r + 27, error);
    return 0;
}
