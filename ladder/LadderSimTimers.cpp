// The simulated timers T01-T1F in their nine modes. Time is counted in
// tenths of a second by the frame's clock tick (AdvanceSimClock); each scan
// compares the shown value with the shown preset in the timer's time base.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"

#include <algorithm>

namespace {

// Works out a timer's output for one scan from the time it has gathered. SimulateTimer turns
// elapsed time and preset into shown units, packs them with the last output and the reset operand
// into a TimerCall, and passes that to the function of the timer's mode. The mode function starts,
// stops, clears or loads the timer and leaves the new output in out. Nothing here advances the
// time; setting running only marks the timer for the clock tick.
struct Shown {
    int w; // current value in the base's display unit
    int a; // preset in that unit
};

// Base 1 shows hundredths, base 2 tenths, the others whole units. The added 0.1 keeps float
// rounding from losing a step: 0.29 x 100 may come to 28.99999 and would be cut to 28 without it.
Shown ShownValues(const SimTimerState& t, int base)
{
    const float e = CLadderProgram::ElapsedToUnits(t.elapsed, base);
    const float u = t.presetUnits;
    if (base == 1)
        return Shown{ TruncToInt(e * 100.0 + 0.1), TruncToInt(u * 100.0 + 0.1) };
    if (base == 2)
        return Shown{ TruncToInt(e * 10.0 + 0.1), TruncToInt(u * 10.0 + 0.1) };
    return Shown{ TruncToInt(e), TruncToInt(u) };
}

// Reaching the preset: stop, show the preset, hold the time at it.
void Load(SimTimerState& t, int base)
{
    t.running = 0;
    t.current = t.preset;
    // The inverse of ElapsedToUnits, so the next scan finds the preset still reached: in base 4 a
    // preset of 2 becomes 1200 tenths.
    t.elapsed = base == 4 ? t.presetUnits * 600.0f : t.presetUnits * 10.0f;
}

void Clear(SimTimerState& t)
{
    t.elapsed = 0;
    t.current = 0;
    t.running = 0;
}

int OperandState(const CLadderProgram& p, const BYTE* operand)
{
    // The operand is a letter and a number counted from 1; the lookup takes an index counted from
    // 0.
    return p.GetOperandState(char(operand[0]), operand[1] - 1);
}

// What a mode function works on. s is worked out before the mode runs, so clearing t does not
// change it; out enters as the output in the status slot, which the holding and flashing modes
// build on.
struct TimerCall {
    CLadderProgram& p;
    SimTimerState& t;
    int base;
    Shown s;
    int out;
    int reset;
    BOOL rising() const { return t.enable && !t.enablePrev; }
    BOOL falling() const { return !t.enable && t.enablePrev; }
};

void OnDelay(TimerCall& c)
{
    c.t.current = c.s.w;
    if (!c.t.enable) {
        c.t.elapsed = 0;
        c.t.current = 0;
        c.out = 0;
    } else if (c.s.w < c.s.a) {
        c.t.running = 1;
        c.out = 0;
    } else {
        Load(c.t, c.base);
        c.out = 1;
    }
}

// Modes 2 and 8: the output holds after the input drops, until reset.
void Retentive(TimerCall& c, BOOL pause)
{
    // The clock moves in steps and can pass the preset: with 10 tenths set, 12 gathered are shown
    // as 10.
    c.s.w = std::min(c.s.w, c.s.a);
    // A pause freezes the shown value only; timing and the preset test below go on.
    if (!pause)
        c.t.current = c.s.w;
    if (c.reset)
        Clear(c.t);
    else
        c.t.running = c.t.enable;
    if (c.s.w >= c.s.a && c.t.enable && !c.reset) {
        Load(c.t, c.base);
        c.out = 1;
    } else {
        // Load left the time at the preset, so an output that was on stays on after enable drops;
        // one that was off is not switched on here.
        c.out = c.s.w >= c.s.a && !c.t.enable && !c.reset && c.out == 1;
    }
}

void OffDelay(TimerCall& c)
{
    SimTimerState& t = c.t;
    t.current = c.s.w;
    if (c.falling() && !c.reset) {
        t.running = 1;
        c.out = 1;
    } else if (c.rising() && !c.reset) {
        t.running = 0;
        c.out = 1;
        t.elapsed = 0;
        t.current = 0;
    }
    if (t.enable)
        c.out = 1;
    // Comes after the enable test so that reset wins over an enabled input.
    if (c.reset) {
        Clear(t);
        t.enable = t.enablePrev = 0;
        c.out = 0;
    }
    // A preset of 0 is met at once, so the output then drops in the same scan as the input.
    if (c.s.w >= c.s.a && !t.enable && !c.reset) {
        c.out = 0;
        Clear(t);
    } else if (c.s.w < c.s.a && t.running) {
        c.out = 1;
    }
}

void PulseAfterDrop(TimerCall& c)
{
    SimTimerState& t = c.t;
    t.current = c.s.w;
    if (c.falling() && !c.reset)
        t.running = 1;
    else if (c.rising() && !c.reset)
        t.running = 0;
    c.out = t.enable ? 0 : t.running;
    // An input that returns during the pulse discards the time, so its next drop starts a full
    // pulse.
    if (c.reset || t.enable) {
        Clear(t);
        c.out = 0;
    }
    if (c.s.w >= c.s.a && !t.enable && !c.reset && c.out) {
        c.out = 0;
        Clear(t);
    } else if (c.s.w < c.s.a && t.running) {
        c.out = 1;
    }
}

void FlashWhileEnabled(TimerCall& c)
{
    SimTimerState& t = c.t;
    t.current = c.s.w;
    if (c.rising()) {
        t.running = 1;
        c.out = 1;
    } else if (c.falling()) {
        Clear(t);
        c.out = 0;
    }
    // Toggles at each preset reached. Time restarts from 0 without carrying the excess: 12 tenths
    // against a preset of 10 leave 0, not 2.
    if (c.s.w >= c.s.a && t.running) {
        c.out = !c.out;
        t.elapsed = 0;
        t.current = 0;
    }
}

void FlashUntilReset(TimerCall& c)
{
    SimTimerState& t = c.t;
    t.current = c.s.w;
    // Enable is needed only to start; its drop does not stop the flashing. With enable still on,
    // the first scan after reset starts again with the output on.
    if (t.enable && !t.running) {
        t.running = 1;
        c.out = 1;
    }
    if (c.reset) {
        Clear(t);
        c.out = 0;
    }
    if (c.s.w >= c.s.a && !c.reset && t.running) {
        c.out = !c.out;
        t.elapsed = 0;
        t.current = 0;
    }
}

// Mode 7: on for this timer's preset, then off for the next timer's.
void PulsePair(TimerCall& c, int i)
{
    CLadderProgram& p = c.p;
    SimTimerState& t = c.t;
    // The last timer has no next timer to supply the off time, so it stays off.
    if (i + 1 >= SIM_TIMER_COUNT) {
        Clear(t);
        c.out = 0;
        return;
    }
    SimTimerState& t2 = p.m_SimTimers[i + 1];
    // The next timer's status is 1 just in the scan that ends the off phase.
    WriteSlot(p, StatusRange('T'), i + 1, 0);
    c.s.w = std::min(c.s.w, c.s.a);
    t.current = c.s.w;
    p.ResolveBlockParams(OPKIND_T, i + 1);
    // Records are numbered from 1, states from 0: state i + 1 belongs to record i + 2.
    const Shown s2 = ShownValues(t2, p.BlockRecord(BLOCK_T, i + 2)[1] & 0x0F);
    t2.current = s2.w;
    if (t.enable && t2.running) {
        if (s2.w >= s2.a) {
            WriteSlot(p, StatusRange('T'), i + 1, 1);
            Clear(t);
            Clear(t2);
            t.running = 1;
            c.out = 1;
        } else {
            t.running = 0;
            c.out = 0;
        }
    } else if (t.enable) {
        if (c.s.w >= c.s.a) {
            t.running = 0;
            t.current = t.preset;
            // The first timer keeps its elapsed time during the off phase; both are cleared
            // together when that phase ends.
            t2.running = 1;
            c.out = 0;
        } else {
            t.running = 1;
            c.out = 1;
        }
    } else {
        Clear(t);
        Clear(t2);
        c.out = 0;
    }
}

} // namespace

float CLadderProgram::ElapsedToUnits(float elapsed, int base)
{
    // Base 4 counts 600 tenths to a unit and reads 0 below a tenth of one: 59 gives 0, 60 gives
    // 0.1, 900 gives 1.5.
    if (base == 4)
        return elapsed >= 60.0f ? elapsed / 600.0f : 0.0f;
    return elapsed / 10.0f;
}

int SimulateTimer(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    SimTimerState& t = p.m_SimTimers[i];
    const int mode = RecordMode(r);
    const int base = r[1] & 0x0F;
    Shown s = { 0, 0 };
    if (mode != 0) {
        p.ResolveBlockParams(OPKIND_T, block);
        s = ShownValues(t, base);
    }
    // Other modes do not read r + 4 as a reset operand and run with reset 0.
    const BOOL readsReset = mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 8;
    TimerCall c{ p, t, base, s, ReadSlot(p, StatusRange('T'), i),
                 readsReset ? OperandState(p, r + 4) : 0 };
    switch (mode) {
    case 0: c.out = t.enable; break;
    case 1: OnDelay(c); break;
    case 2: Retentive(c, FALSE); break;
    case 3: OffDelay(c); break;
    case 4: PulseAfterDrop(c); break;
    case 5: FlashWhileEnabled(c); break;
    case 6: FlashUntilReset(c); break;
    case 7: PulsePair(c, i); break;
    case 8: Retentive(c, OperandState(p, r + 7)); break;
    default: c.out = 0; break;
    }
    return c.out ? 1 : 0;
}
