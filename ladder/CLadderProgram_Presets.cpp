// The presets of the monitored blocks on the visible lines, worked out
// from their parameter records; a reference reads the referenced block's
// live value from the controller (or computes an analog input) first.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderMonitorRead.h"
#include "link/OperandKind.h"
#include "link/RelayCommandTable.h"

#include <algorithm>

namespace {

struct Limit {
    int low;
    int high;
};

const Limit NONE = { -2147483647 - 1, 2147483647 };
const Limit WORD = { -32768, 32767 };

// One preset cell: a reference is read and limited, a constant taken as it
// is (divided by 100 where the block shows hundredths).
int PresetOf(CLadderProgram& p, CellBytes cell, int form, BOOL constantHundredths, Limit refs)
{
    int value = 0;
    const int kind = CLadderProgram::DecodeParam(cell.data(), value, form);
    if (kind > 0)
        return Clamp(p.GetReferencedValue(kind, value), refs.low, refs.high);
    return constantHundredths ? value / 100 : value;
}

void ResolveTimerPreset(CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_T, n);
    if (!r)
        return;
    p.m_SimTimers[n - 1].preset = Clamp(PresetOf(p, Gather(r, 2, 3, 6), 1, TRUE, NONE), 0, 9999);
}

void ResolveCounterPreset(CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_C, n);
    SimCounterState& c = p.m_SimCounters[n - 1];
    if (RecordMode(r) == 8) {
        c.onLevel = std::max(0, PresetOf(p, Gather(r, 2, 3, 6), 1, FALSE, NONE));
        c.offLevel = std::max(0, PresetOf(p, Gather(r, 4, 5, 7), 1, FALSE, NONE));
        const CellBytes gate = { { r[8], r[9], p.m_CounterParams[350 + n] } };
        c.gate = Clamp(PresetOf(p, gate, 1, TRUE, NONE), 0, 9999);
    } else {
        c.preset = std::max(0, PresetOf(p, Gather(r, 2, 3, 8), 1, FALSE, NONE));
    }
}

void ResolveRampPresets(CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_AR, n);
    SimRampState& s = p.m_SimRamp[n - 1];
    int* levels[5] = { &s.level1, &s.level2, &s.level3, &s.level4, &s.rate };
    for (int k = 0; k < 5; ++k)
        *levels[k] = PresetOf(p, Gather(r, 2 + 3 * k, 3 + 3 * k, 4 + 3 * k), 2, FALSE, { -65534, 65535 });
    if (RecordMode(r) == 1) {
        // Only a reference is limited (to 10.00); a constant stands as set.
        s.gain = PresetOf(p, Gather(r, 17, 18, 19), 2, FALSE, { 0, 1000 }) / 100.0f;
    } else {
        s.gain = PresetOf(p, Gather(r, 17, 18, 19), 2, FALSE, NONE) / 10.0f;
    }
    s.offset = PresetOf(p, Gather(r, 20, 21, 22), 2, FALSE, { -10000, 10000 });
}

void ResolvePwmPresets(CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_P, n);
    SimPwmState& w = p.m_SimPwm[n - 1];
    const int mode = RecordMode(r);
    const int set = (mode == 1 || mode == 3) && w.selection > 0 ? w.selection : 1;
    const int at = mode == 1 || mode == 3 ? 2 + 6 * (std::min(set, 8) - 1) : 2;
    w.period = PresetOf(p, Gather(r, at, at + 1, at + 2), 1, FALSE, NONE);
    w.width = PresetOf(p, Gather(r, at + 3, at + 4, at + 5), 1, FALSE, NONE);
}

void ResolveSmallPresets(CLadderProgram& p, char prefix, char letter, int n)
{
    const BYTE* r = nullptr;
    auto cell = [&](int first) { return Gather(r, first, first + 1, first + 2); };
    if (letter == 'G' && (r = p.BlockRecord(BLOCK_G, n))) {
        SimCompareState& g = p.m_SimCompares[n - 1];
        g.c = PresetOf(p, Gather(r, 2, 3, 8), 1, TRUE, { 0, 9999 });
        g.a = PresetOf(p, GatherPair(r, 6, 4), 2, FALSE, { 0, 9999 });
        g.b = PresetOf(p, GatherPair(r, 7, 5), 2, FALSE, { 0, 9999 });
    } else if (letter == 'F' && (r = p.BlockRecord(BLOCK_F, n))) {
        p.m_SimFilters[n - 1].input = PresetOf(p, cell(2), 1, TRUE, { 0, 9999 });
        p.m_SimFilters[n - 1].period = PresetOf(p, cell(5), 1, TRUE, { 0, 9999 });
    } else if ((letter == 'S' || letter == 'D') && (r = p.BlockRecord(letter == 'S' ? BLOCK_AS : BLOCK_MD, n))) {
        SimArithState& s = letter == 'S' ? p.m_SimAddSub[n - 1] : p.m_SimMulDiv[n - 1];
        s.a = PresetOf(p, cell(1), 2, FALSE, WORD);
        s.b = PresetOf(p, cell(4), 2, FALSE, WORD);
        s.c = PresetOf(p, cell(7), 2, FALSE, WORD);
    } else if (letter == 'I' && (r = p.BlockRecord(BLOCK_PI, n))) {
        SimPidState& s = p.m_SimPid[n - 1];
        s.sv = PresetOf(p, cell(2), 2, FALSE, WORD);
        s.pv = PresetOf(p, cell(5), 2, FALSE, WORD);
        int* times[4] = { &s.ts, &s.kp, &s.ti, &s.td };
        for (int k = 0; k < 4; ++k)
            *times[k] = PresetOf(p, cell(8 + 3 * k), 2, FALSE, { 1, 32767 });
    } else if (letter == 'X' && (r = p.BlockRecord(BLOCK_MX, n))) {
        SimMuxState& s = p.m_SimMux[n - 1];
        int* values[4] = { &s.value1, &s.value2, &s.value3, &s.value4 };
        for (int k = 0; k < 4; ++k)
            *values[k] = PresetOf(p, cell(2 + 3 * k), 2, FALSE, WORD);
    } else if (letter == 'R' && prefix == 'D' && (r = p.BlockRecord(BLOCK_DR, n))) {
        const Limit type = p.m_nRegisterType == 0 ? Limit{ 0, 65535 } : WORD;
        p.m_SimRegisters[n - 1].preset = PresetOf(p, cell(1), 2, FALSE, type);
    } else if (letter == 'U' && (r = p.BlockRecord(BLOCK_MU, n))) {
        SimMuState& s = p.m_SimMu[n - 1];
        s.p1 = PresetOf(p, cell(2), 2, FALSE, { 0, 65535 });
        s.p2 = PresetOf(p, cell(5), 2, FALSE, NONE);
        s.number = r[8] * 100 + BcdToInt(r[9]);
    }
}

void ResolveCoilPresets(CLadderProgram& p, char prefix, char letter, int n)
{
    if (letter == 'T' && n >= 1 && n <= SIM_TIMER_COUNT) {
        ResolveTimerPreset(p, n);
        if (RecordMode(p.BlockRecord(BLOCK_T, n)) == 7 && n < SIM_TIMER_COUNT)
            ResolveTimerPreset(p, n + 1);
    } else if (letter == 'C' && n >= 1 && n <= SIM_COUNTER_COUNT) {
        ResolveCounterPreset(p, n);
    } else if (letter == 'R' && prefix == 'A' && n >= 1 && n <= SIM_SMALL_COUNT) {
        ResolveRampPresets(p, n);
    } else if (letter == 'P' && n >= 1 && n <= SIM_PWM_COUNT) {
        ResolvePwmPresets(p, n);
    } else {
        ResolveSmallPresets(p, prefix, letter, n);
    }
}

// Reads one block value by request; FALSE when nothing usable came back.
BOOL ReadValue(CLadderProgram& p, const char* letters, const std::string& data, int command, int pos,
               int digits, BOOL isSigned, int& value)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, letters, data, command, reply);
    if (result == EXCHANGE_FAILED || result == EXCHANGE_SKIP)
        return FALSE;
    value = ReplyDecimal(reply, pos, digits, isSigned);
    return TRUE;
}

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

} // namespace

void CLadderProgram::ResolveBlockPresets()
{
    CLiveValuesLock live;
    const int end = std::min(VisibleLineEnd(*this), m_nLineCapacity);
    for (int line = std::max(0, FirstVisibleLine(*this)); line < end; ++line) {
        if (!m_bLinked)
            return;
        const char* coil = CoilCell(*this, line);
        if (coil[1] == 0 || (coil[2] == ' ' && coil[3] == ' '))
            continue;
        ResolveCoilPresets(*this, coil[0], coil[1], HexDigitValue(coil[2]) * 16 + HexDigitValue(coil[3]));
    }
}

int CLadderProgram::GetReferencedValue(int kind, int number)
{
    if (number < 1)
        return 0;
    int value = 0;
    switch (kind) {
    case OPKIND_T:
        if (number > SIM_TIMER_COUNT || !ReadValue(*this, "BRT", HexNumber(number), CMD_BRT, 11, 4, FALSE, value))
            return 0;
        m_SimTimers[number - 1].current = value;
        if (RecordMode(BlockRecord(BLOCK_T, number)) == 7 && number < SIM_TIMER_COUNT) {
            int next = 0;
            if (ReadValue(*this, "BRT", HexNumber(number + 1), CMD_BRT, 11, 4, FALSE, next))
                m_SimTimers[number].current = next;
        }
        return value;
    case OPKIND_C:
        if (number > SIM_COUNTER_COUNT || !ReadValue(*this, "BRC", HexNumber(number), CMD_BRC, 10, 6, FALSE, value))
            return 0;
        return m_SimCounters[number - 1].current = value;
    case OPKIND_F:
        if (number > SIM_FILTER_COUNT || !ReadValue(*this, "BRF", HexNumber(number), CMD_BRT, 11, 4, FALSE, value))
            return 0;
        return m_SimFilters[number - 1].output = value;
    case OPKIND_V: return ScaledAnalogValue(*this, number);
    case OPKIND_A: return AnalogInputHundredths(*this, number);
    default:
        break;
    }
    int* target = HrTarget(*this, kind, number);
    if (!target || !ReadValue(*this, HrLetters(kind), HexNumber(number) + "01", CMD_HR_ONE, 14, 5,
                              kind != OPKIND_AQ, value))
        return 0;
    *target = value;
    if (kind == OPKIND_AT)
        m_AnalogValues[8 + number] = float(value / 100.0);
    return value;
}
