// The timer and counter blocks: presets taken from connected pins, the
// timer modes over ticks of 0.1 s that the timer clock adds between scans,
// and the counter modes, counting edges, frequencies and the high-speed
// input. The timer keeps running, running2, ticks and ticks2 in m_nWork; the
// counter its pending start rule in m_nWorkA and its gate time in
// m_fCurFixedTime.
#include "fbd/sim/CFBDSimulator.h"
#include "fbd/sim/CFBDSimulator_Inline.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "link/StationTimers.h"

#include <algorithm>
#include <iterator>

namespace {

enum { RUNNING = 0, RUNNING2 = 1, TICKS = 2, TICKS2 = 3 };

// A preset value read from a pin, in hundredths or tenths by the time unit.
double UnitScale(int unit)
{
    return unit == TIMEBASE_10MS ? 0.01 : unit == TIMEBASE_100MS ? 0.1 : 1.0;
}

int PresetPin(int mode)
{
    switch (mode) {
    case 1: case 2: case 3: case 5: return 3;
    case 8: return 4;
    default: return 2;
    }
}

BOOL Rising(int prev, int now) { return !prev && now; }
BOOL Falling(int prev, int now) { return prev && !now; }

} // namespace

int CFBDSimulator::PreparingByName(const CItemBase& e) const
{
    return ElementIndex(e.m_strName);
}


void CFBDSimulator::RefreshTimer(CItemBase& e)
{
    CTimer& t = static_cast<CTimer&>(e);
    TakePin(e, PresetPin(t.m_nMode), 4, 0, 9999, t.m_fPreset1, UnitScale(t.m_nBase1));
    if (t.m_nMode == TIMER_MODE_FLASH2)
        TakePin(e, 3, 4, 0, 9999, t.m_fPreset2, UnitScale(t.m_nBase2));
}

void CFBDSimulator::RefreshCounter(CItemBase& e)
{
    CCounter& c = static_cast<CCounter&>(e);
    if (c.m_nMode == COUNTER_MODE_HS_COMPARE) {
        TakePin(e, 3, 4, 0, 9999, c.m_fFixedTime, 0.01);
        TakePin(e, 4, 6, 0, 999999, c.m_nUpper);
        TakePin(e, 5, 6, 0, 999999, c.m_nLower);
    } else {
        // Mode 9 has three inputs: its third ("Pre") carries the preset.
        TakePin(e, c.m_nMode == COUNTER_MODE_AB ? 3 : 4, 6, 0, 999999, c.m_nPreset);
    }
}

namespace {

// What one scan of a timer works from: its inputs now and at the last scan,
// the elapsed time and the preset in its time unit.
struct TimerStep {
    CTimer& t;
    int* w;
    int in, inPrev, r, rPrev;
    float e, p;
};

// Modes 0 and 7: on while the input has been on for the preset.
int OnDelay(TimerStep& s)
{
    s.w[RUNNING] = s.in && s.e < s.p;
    if (s.in && s.e >= s.p) {
        s.t.m_fCurrent1 = s.p;
        return 1;
    }
    if (!s.in)
        s.w[TICKS] = 0;
    return 0;
}

// Modes 1 and 8: as on-delay, but the time holds while the input is off
// and only the reset clears it.
int ResetOnDelay(TimerStep& s)
{
    if (s.r) {
        s.w[RUNNING] = 0;
        s.w[TICKS] = 0;
    } else {
        s.w[RUNNING] = s.in;
    }
    if (s.e >= s.p && s.in && !s.r) {
        s.w[RUNNING] = 0;
        s.t.m_fCurrent1 = s.p;
        return 1;
    }
    return 0;
}

// Modes 2 and 3: on for the preset after the input falls; mode 2 also
// while the input is on.
int OffDelay(TimerStep& s)
{
    int* w = s.w;
    if (Rising(s.inPrev, s.in) || Rising(s.rPrev, s.r)) {
        w[TICKS] = 0;
        w[RUNNING] = 0;
    }
    if (Falling(s.inPrev, s.in) && !s.r && !s.rPrev)
        w[RUNNING] = 1;
    if (s.t.m_nMode == 2 && s.in)
        return !s.r;
    if (w[RUNNING] && s.e < s.p)
        return 1;
    w[RUNNING] = 0;
    w[TICKS] = 0;
    s.t.m_fCurrent1 = 0;
    return 0;
}

// Mode 4: flashes with the preset as half period while the input is on.
int Flash(TimerStep& s)
{
    if (Rising(s.inPrev, s.in)) {
        s.w[RUNNING] = 1;
        s.t.m_nPrevValue = 1;
    } else if (Falling(s.inPrev, s.in)) {
        s.w[RUNNING] = 0;
        s.w[TICKS] = 0;
        s.t.m_nPrevValue = 0;
    }
    int result = s.t.m_nPrevValue;
    if (s.in && s.e >= s.p) {
        result = !result;
        s.w[TICKS] = 0;
        s.t.m_fCurrent1 = s.p;
    }
    return result;
}

// Mode 5: the input starts the flashing, only the reset stops it.
int ResetFlash(TimerStep& s)
{
    if (s.in && !s.r && !s.w[RUNNING]) {
        s.w[RUNNING] = 1;
        s.t.m_nPrevValue = 1;
    }
    if (s.r) {
        s.w[RUNNING] = 0;
        s.w[TICKS] = 0;
        return 0;
    }
    int result = s.t.m_nPrevValue;
    if (s.w[RUNNING] && s.e >= s.p) {
        result = !result;
        s.w[TICKS] = 0;
        s.t.m_fCurrent1 = s.p;
    }
    return result;
}

// Mode 6: on for the first preset, off for the second, while the input is
// on.
int TwoTimeFlash(TimerStep& s)
{
    CTimer& t = s.t;
    int* w = s.w;
    const float e2 = CFBDSimulator::TicksToTimerUnit(w[TICKS2], t.m_nBase2);
    float p = s.p;
    float p2 = t.m_fPreset2;
    t.m_fCurrent2 = std::min(e2, p2);
    if (Rising(s.inPrev, s.in)) {
        w[RUNNING] = 1;
        w[RUNNING2] = 0;
    } else if (Falling(s.inPrev, s.in)) {
        w[TICKS] = w[TICKS2] = w[RUNNING] = w[RUNNING2] = 0;
    }
    if (!s.in)
        return 0;
    int result = t.m_nPrevValue;
    // Presets below one scan would never be seen: they run as 0.5 s.
    if (p < 0.4f)
        p = 0.5f;
    if (p2 < 0.4f)
        p2 = 0.5f;
    if (w[RUNNING]) {
        if (s.e < p)
            return 1;
        w[TICKS2] = 0;
        w[RUNNING] = 0;
        w[RUNNING2] = 1;
        t.m_fCurrent1 = t.m_fPreset1;
    } else if (w[RUNNING2]) {
        if (e2 < p2)
            return 0;
        w[TICKS] = w[TICKS2] = 0;
        w[RUNNING] = 1;
        w[RUNNING2] = 0;
        t.m_fCurrent2 = t.m_fPreset2;
    }
    return result;
}

int NoTimer(TimerStep&) { return 0; }

// One row per timer mode: its scan and whether it has a reset input.
struct TimerModeRow {
    int (*scan)(TimerStep&);
    BOOL hasReset;
};
const TimerModeRow kTimerModes[] = {
    { OnDelay, FALSE },    { ResetOnDelay, TRUE }, { OffDelay, TRUE },
    { OffDelay, TRUE },    { Flash, FALSE },       { ResetFlash, TRUE },
    { TwoTimeFlash, FALSE }, { OnDelay, FALSE },   { ResetOnDelay, TRUE },
};

const TimerModeRow& TimerMode(int mode)
{
    static const TimerModeRow kNone = { NoTimer, FALSE };
    return mode >= 0 && mode < int(std::size(kTimerModes)) ? kTimerModes[mode] : kNone;
}

} // namespace

int CFBDSimulator::EvaluateTimer(int i)
{
    CTimer& t = static_cast<CTimer&>(ElementAt(i));
    const int mode = t.m_nMode;
    const TimerModeRow& row = TimerMode(mode);
    const BOOL stopwatch = mode == TIMER_MODE_STOPWATCH;
    const int inPrev = Prev(i, 1, 0), rPrev = row.hasReset ? Prev(i, 2, 0) : 0;
    const int holdPrev = stopwatch ? Prev(i, 3, 0) : 0;
    const int in = In(i, 1, 0, TRUE);
    const int r = row.hasReset ? In(i, 2, 0, TRUE) : 0;
    if (stopwatch)
        In(i, 3, 0, TRUE);
    TimerStep step = { t, t.m_nWork, in, inPrev, r, rPrev, TicksToTimerUnit(t.m_nWork[TICKS], t.m_nBase1),
                       t.m_fPreset1 };
    if (!stopwatch || holdPrev == 0)
        t.m_fCurrent1 = std::min(step.e, step.p);
    return row.scan(step);
}

void CFBDSimulator::AdvanceTimers()
{
    for (int i : OfType(ELEM_TIMER)) {
        CTimer& t = static_cast<CTimer&>(ElementAt(i));
        if (t.m_nWork[RUNNING])
            t.m_nWork[TICKS] += 4;
        if (t.m_nMode == TIMER_MODE_FLASH2 && t.m_nWork[RUNNING2])
            t.m_nWork[TICKS2] += 4;
    }
}

// ---- counters -------------------------------------------------------------------

namespace {

// Counts a frequency over one 400 ms scan: at least one pulse when any.
int PulsesPerScan(int hz)
{
    const int n = int(double(hz) * 0.4);
    return n == 0 && hz != 0 ? 1 : n;
}

// The first evaluation after a simulation stop; TRUE when it set the count
// to the preset.
BOOL StartRule(CCounter& c, int dir, int retentive)
{
    c.m_nWorkA = 0;
    const int mode = c.m_nMode;
    if (mode == 4 || mode == 5) {
        if (!(mode == 5 && retentive == 1))
            c.m_nCurrent = 0;
        return FALSE;
    }
    if (dir) {
        c.m_nCurrent = c.m_nPreset;
        return TRUE;
    }
    if (!((mode == 2 || mode == 3) && retentive == 1))
        c.m_nCurrent = 0;
    return FALSE;
}

int CountEdges(CCounter& c, int x1Prev, int x1, int dir, int reset, int retentive)
{
    const int mode = c.m_nMode, p = c.m_nPreset;
    int start = c.m_nCurrent;
    if (c.m_nWorkA && StartRule(c, dir, retentive))
        start = p;
    if (reset) {
        c.m_nCurrent = (mode == 4 || mode == 5 || !dir) ? 0 : p;
    } else if (Rising(x1Prev, x1)) {
        if (dir) {
            if (c.m_nCurrent > 0)
                --c.m_nCurrent;
        } else if (mode == 0 || mode == 2) {
            if (c.m_nCurrent < p)
                ++c.m_nCurrent;
        } else if (c.m_nCurrent < 9999) {
            ++c.m_nCurrent;
        }
    }
    if (reset)
        return 0;
    if (dir)
        return (mode == 4 || mode == 5) ? start >= p : start == 0;
    if (start >= p) {
        if (mode == 0 || mode == 2)
            c.m_nCurrent = p;
        return 1;
    }
    return 0;
}

// Counts pulses while enabled; 1 and the count held at the preset once
// reached.
int CountPulses(CCounter& c, int reset, int enable, int pulses)
{
    if (reset) {
        c.m_nCurrent = 0;
        return 0;
    }
    if (!enable)
        return 0;
    c.m_nCurrent += pulses;
    if (c.m_nCurrent >= c.m_nPreset) {
        c.m_nCurrent = c.m_nPreset;
        return 1;
    }
    return 0;
}

} // namespace

int CFBDSimulator::EvaluateCounter(int i)
{
    CCounter& c = static_cast<CCounter&>(ElementAt(i));
    const int mode = c.m_nMode;
    const int x1Prev = Prev(i, 1, 0), x2Prev = Prev(i, 2, 0);
    const int x1 = In(i, 1, 0, TRUE);
    const int x2 = In(i, 2, 0, TRUE);
    const int reset = mode == COUNTER_MODE_HS_COMPARE || mode == COUNTER_MODE_AB ? 0 : In(i, 3, 0);
    switch (mode) {
    case 6: return CountPulses(c, reset, x2, x1 ? PulsesPerScan(x1) : 0);
    case COUNTER_MODE_HS_COMPARE: {
        if (Rising(x2Prev, x2)) {
            SetTimer(TIMER_FREQUENCY_GATE, PERIOD_FREQUENCY_GATE, PERIOD_FREQUENCY_GATE);
        } else if (Falling(x2Prev, x2)) {
            c.m_nCurrent = 0;
            c.m_fCurFixedTime = 0;
            KillTimer(TIMER_FREQUENCY_GATE);
        }
        if (!x2) {
            c.m_fCurFixedTime = 0;
            c.m_nCurrent = 0;
            return 0;
        }
        c.m_nCurrent = int(float(x1) * c.m_fCurFixedTime);
        int result = c.m_nPrevValue;
        if (c.m_fCurFixedTime >= c.m_fFixedTime) {
            const float n = float(x1) * c.m_fFixedTime;
            const float on = float(c.m_nUpper), off = float(c.m_nLower);
            if (on <= off && n <= off)
                result = 0;
            else if (result == 0)
                result = n >= on;
            else
                result = n >= off;
            c.m_fCurFixedTime = 0;
            c.m_nCurrent = int(n);
        }
        return result;
    }
    case COUNTER_MODE_COIL: return x1 != 0;
    case COUNTER_MODE_AB: {
        // High-speed input 1 as the tools set it, read at every scan.
        const int hz = m_p.m_nHsSetValue[1];
        return CountPulses(c, x2, x1, hz ? PulsesPerScan(hz) : 0);
    }
    default: return CountEdges(c, x1Prev, x1, x2, reset, m_p.m_nCounterRetentive);
    }
}

void CFBDSimulator::AdvanceGates()
{
    for (int i : OfType(ELEM_COUNTER)) {
        CCounter& c = static_cast<CCounter&>(ElementAt(i));
        if (c.m_nMode == COUNTER_MODE_HS_COMPARE)
            c.m_fCurFixedTime += 0.5f;
    }
}
