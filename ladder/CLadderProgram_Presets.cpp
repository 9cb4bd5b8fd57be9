// The presets of the monitored blocks on the visible lines, worked out
// from their parameter records; a reference reads the referenced block's
// live value from the controller (or computes an analog input) first.
// Planned as steps of a monitor cycle: the records are read when the cycle
// is planned, the values stored when it is applied, both on the GUI thread.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderMonitorRead.h"
#include "link/OperandKind.h"
#include "link/RelayCommandTable.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Bounds that PlanPreset applies to a referenced value only; a constant passes them by.
struct Limit {
    int low;
    int high;
};

// Spans the whole int range, so clamping with it changes nothing. The minimum is written as a
// subtraction because 2147483648 does not fit an int literal.
const Limit NONE = { -2147483647 - 1, 2147483647 };
const Limit WORD = { -32768, 32767 };

// Receives a value when its step is applied, after the planning functions have returned. The
// stores built here hold raw pointers into the program, so the program must outlive the cycle and
// its arrays must not move in between.
typedef std::function<void(int)> Store;

// Both codes mean that no value came with the step, so a decoder tests this before it touches the
// reply bytes.
BOOL HasValue(int result)
{
    return result != EXCHANGE_FAILED && result != EXCHANGE_SKIP;
}

// A reference read: a failure gives 0 and the presets go on.
void PlanRead(CMonitorCycle& cycle, CLadderProgram& p, const char* letters, const std::string& data, int command,
              EMonitorStepRule rule, CMonitorCycle::Decode decode)
{
    PlanMonitorRequest(cycle, p, letters, data, command, MONITOR_GROUP_PRESETS, rule, std::move(decode));
}

// Applied in its place among the reads, so a value computed here sees what
// the steps before it stored.
void PlanLocal(CMonitorCycle& cycle, std::function<int()> value, Store take)
{
    // value is called when the step is applied, not here. The exchange result and the reply are
    // ignored, as no request belongs to this step.
    cycle.Local(MONITOR_GROUP_PRESETS, [value, take](int, const BYTE*) { take(value()); });
}

// One value read from `pos`, stored in *target when it came and handed to
// take (0 when it did not).
void PlanValueRead(CMonitorCycle& cycle, CLadderProgram& p, const char* letters, const std::string& data,
                   int command, int pos, int digits, BOOL isSigned, int* target, Store take)
{
    // The captures are copies because the decoder runs after this function has returned. On a
    // failed read *target keeps its last value while take still gets 0, so the live value and the
    // preset can differ.
    PlanRead(cycle, p, letters, data, command, STEP_FAIL_GOES_ON,
             [=](int result, const BYTE* reply) {
                 if (!HasValue(result)) {
                     take(0);
                     return;
                 }
                 *target = ReplyDecimal(reply, pos, digits, isSigned);
                 take(*target);
             });
}

// Gives the place where the live value of a referenced operand is kept. n counts from 1 and must
// be at least 1, which PlanReferencedValue checks first. An uncovered kind or a number beyond its
// array gives nullptr, and the caller then plans a 0 instead of a read.
int* HrTarget(CLadderProgram& p, int kind, int n)
{
    switch (kind) {
    case OPKIND_AS: return n <= SIM_ARITH_COUNT ? &p.m_SimAddSub[n - 1].output : nullptr;
    case OPKIND_MD: return n <= SIM_ARITH_COUNT ? &p.m_SimMulDiv[n - 1].output : nullptr;
    case OPKIND_PI: return n <= SIM_SMALL_COUNT ? &p.m_SimPid[n - 1].output : nullptr;
    case OPKIND_MX: return n <= SIM_SMALL_COUNT ? &p.m_SimMux[n - 1].output : nullptr;
    case OPKIND_AR: return n <= SIM_SMALL_COUNT ? &p.m_SimRamp[n - 1].output : nullptr;
    case OPKIND_DR: return n <= SIM_REGISTER_COUNT ? &p.m_RegisterValues[n - 1] : nullptr;
    case OPKIND_AT: return n <= 4 ? &p.m_AnalogChannels[n - 1].value : nullptr;
    // AT and AQ share one array: AT 1 to 4 take indexes 0 to 3, and AQ 1 starts at index 4.
    case OPKIND_AQ: return n <= SIM_AQ_COUNT ? &p.m_AnalogChannels[4 + n - 1].value : nullptr;
    case OPKIND_LG: return n <= SIM_SMALL_COUNT ? &p.m_RegisterValues[SIM_REGISTER_COUNT + n - 1] : nullptr;
    default: return nullptr;
    }
}

const char* HrLetters(int kind)
{
    switch (kind) {
    case OPKIND_AS: return "HRAS";
    case OPKIND_MD: return "HRMD";
    case OPKIND_PI: return "HRPI";
    case OPKIND_MX: return "HRMX";
    case OPKIND_AR: return "HRAR";
    case OPKIND_AT: return "HRAT";
    case OPKIND_AQ: return "HRAQ";
    default: return "HRDR";
    }
}

// The live value of the referenced operand, read from the controller (or
// worked out from the analog inputs), handed to take; 0 when it cannot be.
void PlanReferencedValue(CMonitorCycle& cycle, CLadderProgram& p, int kind, int number, Store take)
{
    // Each branch without a usable operand still plans a step that hands over 0, so the preset is
    // overwritten and does not keep an old value.
    auto zero = [] { return 0; };
    if (number < 1)
        return PlanLocal(cycle, zero, take);
    // The lambdas for V, A and AT keep this pointer, since they run after this function has
    // returned.
    CLadderProgram* q = &p;
    switch (kind) {
    case OPKIND_T:
        if (number > SIM_TIMER_COUNT)
            return PlanLocal(cycle, zero, take);
        // The value read goes to two places: the current value of the referenced timer, and
        // through take into the preset that refers to it.
        PlanValueRead(cycle, p, "BRT", HexNumber(number), CMD_BRT, 11, 4, FALSE, &p.m_SimTimers[number - 1].current,
                      take);
        // A timer in mode 7 also has the next timer's current value read. Numbers count from 1, so
        // for timer 5 its own value is at index 4 and the next one at index 5; the test against
        // SIM_TIMER_COUNT keeps that index inside the array. This second read only refreshes the
        // next timer: take is not called again, and a failure leaves the old value.
        if (RecordMode(p.BlockRecord(BLOCK_T, number)) == 7 && number < SIM_TIMER_COUNT) {
            int* next = &p.m_SimTimers[number].current;
            PlanRead(cycle, p, "BRT", HexNumber(number + 1), CMD_BRT, STEP_NEEDS_PREVIOUS,
                     [next](int result, const BYTE* reply) {
                         if (HasValue(result))
                             *next = ReplyDecimal(reply, 11, 4, FALSE);
                     });
        }
        return;
    case OPKIND_C:
        if (number > SIM_COUNTER_COUNT)
            return PlanLocal(cycle, zero, take);
        return PlanValueRead(cycle, p, "BRC", HexNumber(number), CMD_BRC, 10, 6, FALSE,
                             &p.m_SimCounters[number - 1].current, take);
    case OPKIND_F:
        if (number > SIM_FILTER_COUNT)
            return PlanLocal(cycle, zero, take);
        return PlanValueRead(cycle, p, "BRF", HexNumber(number), CMD_BRT, 11, 4, FALSE,
                             &p.m_SimFilters[number - 1].output, take);
    // V and A send no request. They are worked out when the step is applied, from the program's
    // state at that moment.
    case OPKIND_V: return PlanLocal(cycle, [q, number] { return ScaledAnalogValue(*q, number); }, take);
    case OPKIND_A: return PlanLocal(cycle, [q, number] { return AnalogInputHundredths(*q, number); }, take);
    default:
        break;
    }
    int* target = HrTarget(p, kind, number);
    if (!target)
        return PlanLocal(cycle, zero, take);
    Store withAt = take;
    // An AT value comes in hundredths and is also kept as a float in m_AnalogValues, where AT 1 to
    // 4 use indexes 9 to 12. A reply of 2350 for AT 1 stores 23.5 at index 9, while take still
    // gets 2350.
    if (kind == OPKIND_AT)
        withAt = [q, number, take](int v) {
            q->m_AnalogValues[8 + number] = float(v / 100.0);
            take(v);
        };
    // The five digits are read as signed except for AQ. A failed read calls take directly and not
    // withAt, so neither *target nor the float copy of an AT value is overwritten with 0.
    PlanRead(cycle, p, HrLetters(kind), HexNumber(number) + "01", CMD_HR_ONE, STEP_FAIL_GOES_ON,
             [target, kind, withAt, take](int result, const BYTE* reply) {
                 if (!HasValue(result))
                     return take(0);
                 *target = ReplyDecimal(reply, 14, 5, kind != OPKIND_AQ);
                 withAt(*target);
             });
}

// One preset cell: a reference is read and limited, a constant taken as it
// is (divided by 100 where the block shows hundredths); the result goes to
// store when the cycle is applied.
void PlanPreset(CMonitorCycle& cycle, CLadderProgram& p, CellBytes cell, int form, BOOL constantHundredths,
                Limit refs, Store store)
{
    int value = 0;
    // A positive kind marks a reference, and value is then the operand number; otherwise value is
    // the constant itself. The cell is decoded while planning, so later steps do not need its
    // bytes.
    const int kind = CLadderProgram::DecodeParam(cell.data(), value, form);
    // The limits also act on the 0 of a failed read: with a lower limit of 1 the preset becomes 1,
    // not 0.
    if (kind > 0)
        return PlanReferencedValue(cycle, p, kind, value,
                                   [refs, store](int v) { store(Clamp(v, refs.low, refs.high)); });
    // The division drops the remainder, so 1234 is stored as 12.
    const int constant = constantHundredths ? value / 100 : value;
    PlanLocal(cycle, [constant] { return constant; }, store);
}

// Stores into an int of the program, limited.
Store Into(int* target, int low = NONE.low, int high = NONE.high)
{
    return [target, low, high](int v) { *target = Clamp(v, low, high); };
}

void ResolveTimerPreset(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_T, n);
    if (!r)
        return;
    // The third byte of the cell lies apart from the other two in the record. No reference limit
    // is needed, as Into holds both sorts of value to 0 to 9999; a referenced counter at 12000
    // gives 9999.
    PlanPreset(cycle, p, Gather(r, 2, 3, 6), 1, TRUE, NONE, Into(&p.m_SimTimers[n - 1].preset, 0, 9999));
}

void ResolveCounterPreset(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_C, n);
    SimCounterState& c = p.m_SimCounters[n - 1];
    // Mode 8 works with an on level, an off level and a gate time, and leaves c.preset untouched;
    // the other modes write c.preset alone.
    if (RecordMode(r) == 8) {
        PlanPreset(cycle, p, Gather(r, 2, 3, 6), 1, FALSE, NONE, Into(&c.onLevel, 0));
        PlanPreset(cycle, p, Gather(r, 4, 5, 7), 1, FALSE, NONE, Into(&c.offLevel, 0));
        // The third byte of the gate is not in the record but in m_CounterParams, at index 351 for
        // counter 1.
        const CellBytes gate = { { r[8], r[9], p.m_CounterParams[350 + n] } };
        PlanPreset(cycle, p, gate, 1, TRUE, NONE, Into(&c.gate, 0, 9999));
    } else {
        PlanPreset(cycle, p, Gather(r, 2, 3, 8), 1, FALSE, NONE, Into(&c.preset, 0));
    }
}

void ResolveRampPresets(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_AR, n);
    SimRampState& s = p.m_SimRamp[n - 1];
    // The order must match the record, where each value takes three bytes from byte 2 on: level1
    // is at 2 to 4 and rate at 14 to 16. Gain and offset follow at 17 and 20.
    int* levels[5] = { &s.level1, &s.level2, &s.level3, &s.level4, &s.rate };
    for (int k = 0; k < 5; ++k)
        PlanPreset(cycle, p, Gather(r, 2 + 3 * k, 3 + 3 * k, 4 + 3 * k), 2, FALSE, { -65534, 65535 }, Into(levels[k]));
    // The scale of the gain depends on the mode: a cell value of 250 becomes 2.5 in mode 1 and
    // 25.0 in the others.
    float* gain = &s.gain;
    if (RecordMode(r) == 1) {
        // Only a reference is limited (to 10.00); a constant stands as set.
        PlanPreset(cycle, p, Gather(r, 17, 18, 19), 2, FALSE, { 0, 1000 }, [gain](int v) { *gain = v / 100.0f; });
    } else {
        PlanPreset(cycle, p, Gather(r, 17, 18, 19), 2, FALSE, NONE, [gain](int v) { *gain = v / 10.0f; });
    }
    PlanPreset(cycle, p, Gather(r, 20, 21, 22), 2, FALSE, { -10000, 10000 }, Into(&s.offset));
}

void ResolvePwmPresets(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_P, n);
    SimPwmState& w = p.m_SimPwm[n - 1];
    const int mode = RecordMode(r);
    // Modes 1 and 3 hold up to eight sets of six bytes, period first and then width. Selection 3
    // starts at byte 14, with the width at 17; 0 falls back to the first set and anything above 8
    // uses the eighth. The selection is read while planning, so a later change counts from the
    // next planned cycle.
    const int set = (mode == 1 || mode == 3) && w.selection > 0 ? w.selection : 1;
    const int at = mode == 1 || mode == 3 ? 2 + 6 * (std::min(set, 8) - 1) : 2;
    PlanPreset(cycle, p, Gather(r, at, at + 1, at + 2), 1, FALSE, NONE, Into(&w.period));
    PlanPreset(cycle, p, Gather(r, at + 3, at + 4, at + 5), 1, FALSE, NONE, Into(&w.width));
}

void ResolveSmallPresets(CMonitorCycle& cycle, CLadderProgram& p, char prefix, char letter, int n)
{
    const BYTE* r = nullptr;
    // Captures r by reference, so it reads the record that the matching branch below has just
    // looked up. It must not be called while r is still null.
    auto cell = [&](int first) { return Gather(r, first, first + 1, first + 2); };
    auto preset = [&](CellBytes bytes, int form, BOOL hundredths, Limit refs, Store store) {
        PlanPreset(cycle, p, bytes, form, hundredths, refs, std::move(store));
    };
    // The record is looked up only when the letter matches. If there is none, the remaining
    // branches do not match either and nothing is planned.
    if (letter == 'G' && (r = p.BlockRecord(BLOCK_G, n))) {
        SimCompareState& g = p.m_SimCompares[n - 1];
        preset(Gather(r, 2, 3, 8), 1, TRUE, { 0, 9999 }, Into(&g.c));
        preset(GatherPair(r, 6, 4), 2, FALSE, { 0, 9999 }, Into(&g.a));
        preset(GatherPair(r, 7, 5), 2, FALSE, { 0, 9999 }, Into(&g.b));
    } else if (letter == 'F' && (r = p.BlockRecord(BLOCK_F, n))) {
        preset(cell(2), 1, TRUE, { 0, 9999 }, Into(&p.m_SimFilters[n - 1].input));
        preset(cell(5), 1, TRUE, { 0, 9999 }, Into(&p.m_SimFilters[n - 1].period));
    } else if ((letter == 'S' || letter == 'D') && (r = p.BlockRecord(letter == 'S' ? BLOCK_AS : BLOCK_MD, n))) {
        // Both kinds have the same record layout and state type, so only the record and the array
        // differ.
        SimArithState& s = letter == 'S' ? p.m_SimAddSub[n - 1] : p.m_SimMulDiv[n - 1];
        preset(cell(1), 2, FALSE, WORD, Into(&s.a));
        preset(cell(4), 2, FALSE, WORD, Into(&s.b));
        preset(cell(7), 2, FALSE, WORD, Into(&s.c));
    } else if (letter == 'I' && (r = p.BlockRecord(BLOCK_PI, n))) {
        SimPidState& s = p.m_SimPid[n - 1];
        preset(cell(2), 2, FALSE, WORD, Into(&s.sv));
        preset(cell(5), 2, FALSE, WORD, Into(&s.pv));
        // These four start at byte 8, three bytes apart. Their references are held to at least 1,
        // so a failed read stores 1.
        int* times[4] = { &s.ts, &s.kp, &s.ti, &s.td };
        for (int k = 0; k < 4; ++k)
            preset(cell(8 + 3 * k), 2, FALSE, { 1, 32767 }, Into(times[k]));
    } else if (letter == 'X' && (r = p.BlockRecord(BLOCK_MX, n))) {
        SimMuxState& s = p.m_SimMux[n - 1];
        int* values[4] = { &s.value1, &s.value2, &s.value3, &s.value4 };
        for (int k = 0; k < 4; ++k)
            preset(cell(2 + 3 * k), 2, FALSE, WORD, Into(values[k]));
    } else if (letter == 'R' && prefix == 'D' && (r = p.BlockRecord(BLOCK_DR, n))) {
        // Register type 0 limits a reference to the unsigned 16-bit range, any other type to the
        // signed one.
        const Limit type = p.m_nRegisterType == 0 ? Limit{ 0, 65535 } : WORD;
        preset(cell(1), 2, FALSE, type, Into(&p.m_SimRegisters[n - 1].preset));
    } else if (letter == 'U' && (r = p.BlockRecord(BLOCK_MU, n))) {
        SimMuState& s = p.m_SimMu[n - 1];
        preset(cell(2), 2, FALSE, { 0, 65535 }, Into(&s.p1));
        preset(cell(5), 2, FALSE, NONE, Into(&s.p2));
        const int number = r[8] * 100 + BcdToInt(r[9]);
        // The number is worked out while planning but stored in its turn with the other steps.
        PlanLocal(cycle, [number] { return number; }, Into(&s.number));
    }
}

// Sends a coil to the planner of its block kind. R needs the prefix to tell AR from DR. A T, C, P
// or AR number out of range also reaches the last branch, matches nothing there and plans nothing.
void ResolveCoilPresets(CMonitorCycle& cycle, CLadderProgram& p, char prefix, char letter, int n)
{
    if (letter == 'T' && n >= 1 && n <= SIM_TIMER_COUNT) {
        ResolveTimerPreset(cycle, p, n);
        // A mode 7 timer works with the next one, so that preset is planned too, unless this is
        // the last timer.
        if (RecordMode(p.BlockRecord(BLOCK_T, n)) == 7 && n < SIM_TIMER_COUNT)
            ResolveTimerPreset(cycle, p, n + 1);
    } else if (letter == 'C' && n >= 1 && n <= SIM_COUNTER_COUNT) {
        ResolveCounterPreset(cycle, p, n);
    } else if (letter == 'R' && prefix == 'A' && n >= 1 && n <= SIM_SMALL_COUNT) {
        ResolveRampPresets(cycle, p, n);
    } else if (letter == 'P' && n >= 1 && n <= SIM_PWM_COUNT) {
        ResolvePwmPresets(cycle, p, n);
    } else {
        ResolveSmallPresets(cycle, p, prefix, letter, n);
    }
}

} // namespace

void CLadderProgram::PlanBlockPresets(CMonitorCycle& cycle)
{
    if (!m_bLinked)
        return;
    // Both ends are clipped, so a view reaching past the program does not index lines outside it.
    const int end = std::min(VisibleLineEnd(*this), m_nLineCapacity);
    for (int line = std::max(0, FirstVisibleLine(*this)); line < end; ++line) {
        const char* coil = CoilCell(*this, line);
        // Skips a line without a coil letter or with a blank number.
        if (coil[1] == 0 || (coil[2] == ' ' && coil[3] == ' '))
            continue;
        // The number is two hex digits, so "1F" gives 31. Repeats are not filtered here: a block
        // on two visible lines is planned twice.
        ResolveCoilPresets(cycle, *this, coil[0], coil[1], HexDigitValue(coil[2]) * 16 + HexDigitValue(coil[3]));
    }
}

// Runs a cycle of its own that holds the preset steps alone. All steps must be planned before the
// exchange, and the presets change only when the replies are applied.
void CLadderProgram::ResolveBlockPresets()
{
    CMonitorCycle cycle(*this);
    PlanBlockPresets(cycle);
    cycle.Exchange();
    cycle.ApplyLinkOutcome(*this);
    cycle.ApplyReplies();
}
