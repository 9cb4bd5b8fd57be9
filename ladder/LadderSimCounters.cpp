// The simulated counters C01-C1F in their ten modes: counting on rising
// inputs with direction and reset, high-speed counting of inputs I01/I02,
// and the frequency comparator whose gate the frame's timer 5 advances.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "link/OperandKind.h"

#include <algorithm>

namespace {

// Advances one counter per call and returns its new output, given the output last stored in its C
// slot. The mode picks one of three ways: counting edges of the enable, counting edges of a fast
// input, or comparing the pulses gathered during a gate time with two levels. The count and the
// remembered input levels live in the counter's state, while the gate time and its timer flag are
// held once for the program.
const int COUNT_MAX = 999999;

int OperandState(const CLadderProgram& p, const BYTE* operand)
{
    return p.GetOperandState(char(operand[0]), operand[1] - 1);
}

int PulsesPerEdge(const CLadderProgram& p, int input)
{
    return input >= 1 && input <= 2 ? p.m_HighSpeedPulseCount[input] : 0;
}

// Modes 1 to 6; the output is judged on the value before this call's count.
int CountEdges(SimCounterState& c, int mode, int out, int down, int reset)
{
    // With preset 5, the edge that takes the count from 4 to 5 leaves the output off; the next
    // call sees 5 and turns it on.
    const int old = c.current;
    if (c.enable && !c.enablePrev) {
        if (mode <= 2 || mode == 3 || mode == 4) {
            // Modes 1 and 3 stop counting up once the output is on; modes 2 and 4 run on past the
            // preset.
            const BOOL stopAtTarget = mode == 1 || mode == 3;
            if (!down && (!stopAtTarget || !out))
                ++c.current;
            else if (down && !out)
                --c.current;
        } else {
            c.current += down ? -1 : 1;
        }
        c.current = Clamp(c.current, 0, COUNT_MAX);
    }
    if (mode >= 5) {
        out = old >= c.preset && !reset;
        if (reset)
            c.current = out = 0;
        return out;
    }
    // The target depends on direction: the preset going up, zero going down.
    if (old >= c.preset && !down) {
        out = 1;
        if (mode == 1 || mode == 3)
            c.current = c.preset;
    } else if (old < 1 && down) {
        out = 1;
        c.current = 0;
    } else {
        out = 0;
    }
    if (reset) {
        // Counting down starts from the preset, so a reset reloads it instead of clearing.
        c.current = down ? c.preset : 0;
        out = 0;
    }
    return out;
}

int CountHighSpeed(CLadderProgram& p, SimCounterState& c, int input, int out, int reset)
{
    const int h = p.GetOperandState('I', input - 1);
    if (c.enable && h && !c.enablePrev && !reset)
        c.current = std::min(c.current + PulsesPerEdge(p, input), COUNT_MAX);
    // A step may overshoot: 30 per edge with preset 100 goes 90, 120 and is cut to 100. The output
    // then stays on until reset, as no other branch clears it.
    if (c.current >= c.preset && !reset && c.enable) {
        out = 1;
        c.current = c.preset;
    }
    if (reset)
        c.current = out = 0;
    // In these modes enablePrev holds the input's level, not the enable. It is stored even while
    // disabled, so an input already on at enabling is no edge.
    c.enablePrev = h;
    return out;
}

void FollowGateTimer(CLadderProgram& p, const SimCounterState& c)
{
    if (c.enable && !p.m_bFrequencyTimerSet) {
        LadderSimHost().SetFrameTimer(TIMER_FREQUENCY_GATE, PERIOD_FREQUENCY_GATE);
        p.m_bFrequencyTimerSet = 1;
    } else if (!c.enable && c.enablePrev && p.m_bFrequencyTimerSet) {
        LadderSimHost().KillFrameTimer(TIMER_FREQUENCY_GATE);
        p.m_bFrequencyTimerSet = 0;
    }
}

int CompareFrequency(CLadderProgram& p, SimCounterState& c, int input, int out)
{
    const int h = p.GetOperandState('I', input - 1);
    if (h && !c.hsInputPrev)
        c.current += PulsesPerEdge(p, input);
    c.hsInputPrev = h;
    // This must come before the disabled return, or the gate timer would never be stopped.
    FollowGateTimer(p, c);
    if (!c.enable) {
        p.m_fFrequencyGateTime = 0;
        c.current = 0;
        return 0;
    }
    // The preset is in hundredths of the gate time's unit: 50 closes the gate at 0.5.
    if (c.preset / 100.0f <= p.m_fFrequencyGateTime) {
        const int on = c.onLevel, off = c.offLevel;
        // With on 100 and off 80, a count of 100 switches on, 85 holds and 79 switches off. If off
        // is not below on, the output is simply on from the off level upwards.
        if (off < on || c.current >= off) {
            if (!out && c.current >= on)
                out = 1;
            else if (out && c.current < off)
                out = 0;
        } else {
            out = 0;
        }
        p.m_fFrequencyGateTime = 0;
        c.current = 0;
    }
    c.gateShown = TruncToInt(p.m_fFrequencyGateTime * 100.0 + 0.1);
    return out;
}

} // namespace

int SimulateCounter(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    SimCounterState& c = p.m_SimCounters[i];
    p.ResolveBlockParams(OPKIND_C, block);
    const int mode = RecordMode(r);
    const int input = r[1] & 0x0F;
    const int out = ReadSlot(p, StatusRange('C'), i);
    const int reset = OperandState(p, r + 6);
    int result = 0;
    if (mode == 0)
        result = c.enable;
    else if (mode <= 6)
        result = CountEdges(c, mode, out, OperandState(p, r + 4), reset);
    else if (mode == 7 || mode == 9)
        result = CountHighSpeed(p, c, input, out, reset);
    else if (mode == 8)
        result = CompareFrequency(p, c, input, out);
    return result ? 1 : 0;
}
