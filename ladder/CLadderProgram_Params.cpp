// Evaluation of block parameter cells during simulation: constants, and
// references to analog inputs, other blocks' current values and registers,
// gathered per block kind into the run-time records with their limits.
// Every number taken from a cell is range-checked: a reference to a block
// the tables do not hold reads 0.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "link/OperandKind.h"

#include <algorithm>
#include <cmath>

namespace {

// AQ sources may refer to AQ outputs; a chain this deep is a loop.
const int MAX_AQ_DEPTH = 8;

template <typename T, int N>
const T* At(const T (&records)[N], int number)
{
    return number >= 1 && number <= N ? &records[number - 1] : nullptr;
}

// An input in volts, as the decimal value it was set to: inputs arrive in
// hundredths, and their float form lies just below values like 5.12.
double AnalogInput(const CLadderProgram& p, int n)
{
    return n >= 1 && n <= 12 ? std::round(double(p.m_AnalogValues[n]) * 1e5) / 1e5 : 0.0;
}

int RegisterLimit(const CLadderProgram& p, int v)
{
    if (p.m_nRegisterType == 0)
        return Clamp(v, 0, 65535);
    if (p.m_nRegisterType == 1)
        return Clamp(v, -32768, 32767);
    return v;
}

} // namespace

int AnalogInputHundredths(const CLadderProgram& p, int n);

namespace {

class CellEvaluator {
public:
    explicit CellEvaluator(CLadderProgram& p) : m_p(p) {}

    int Nibble(const BYTE* cell, int depth);
    int Preset(const BYTE* cell, int digits);
    int BlockValue(int source, int n);
    int ScaledInput(int n);

private:
    int Wide(const BYTE* cell);
    int AqOutput(int n, int depth);
    CLadderProgram& m_p;
};

int CellEvaluator::ScaledInput(int n)
{
    const BYTE* cal = m_p.BlockRecord(BLOCK_AI_CAL, n);
    if (!cal || n > SIM_ANALOG_COUNT || n > 12)
        return 0;
    const int gain = (cal[1] & 0x0F) * 100 + BcdToInt(cal[2]);
    const int offset = (cal[3] >> 4) ? -BcdToInt(cal[4]) : BcdToInt(cal[4]);
    const double x = (gain * AnalogInput(m_p, n) + offset) * 100.0;
    const int v = TruncToInt(x + (x >= 0 ? 1e-7 : -1e-7));
    m_p.m_ScaledAnalogValues[n - 1] = Clamp(v, -999999, 999999);
    return v;
}

// The current value of a block named by its form-2 source kind.
int CellEvaluator::BlockValue(int source, int n)
{
    const CLadderProgram& p = m_p;
    const SimArithState* arith = nullptr;
    switch (source) {
    case PSRC_T: return At(p.m_SimTimers, n) ? At(p.m_SimTimers, n)->current : 0;
    case PSRC_C: return At(p.m_SimCounters, n) ? At(p.m_SimCounters, n)->current : 0;
    case PSRC_AT: return n >= 1 && n <= 4 ? p.m_AnalogChannels[n - 1].value : 0;
    case PSRC_DR: return n >= 1 && n <= SIM_REGISTER_COUNT ? p.m_RegisterValues[n - 1] : 0;
    case PSRC_AS: arith = At(p.m_SimAddSub, n); return arith ? arith->output : 0;
    case PSRC_MD: arith = At(p.m_SimMulDiv, n); return arith ? arith->output : 0;
    case PSRC_PI: return At(p.m_SimPid, n) ? At(p.m_SimPid, n)->output : 0;
    case PSRC_MX: return At(p.m_SimMux, n) ? At(p.m_SimMux, n)->output : 0;
    case PSRC_AR: return At(p.m_SimRamp, n) ? At(p.m_SimRamp, n)->output : 0;
    case 16: return At(p.m_SimFilters, n) ? At(p.m_SimFilters, n)->output : 0;
    default: return 0;
    }
}

int CellEvaluator::AqOutput(int n, int depth)
{
    const BYTE* record = m_p.BlockRecord(BLOCK_AQ, n);
    if (!record || depth >= MAX_AQ_DEPTH)
        return 0;
    return Nibble(record + 1, depth + 1);
}

int CellEvaluator::Nibble(const BYTE* cell, int depth)
{
    const BYTE b0 = cell[0], b1 = cell[1], b2 = cell[2];
    int k;
    if ((b0 >> 4) == 0xF)
        k = b0 == 0xF0 ? 15 : b0 == 0xF1 ? 16 : b0 & 0x0F;
    else if (b2 == 0xFF)
        return BcdToInt(b0) * 100 + BcdToInt(b1);
    else
        k = b0 >> 4;
    const int n = b1;
    switch (k) {
    case 0: return (b0 & 0x0F) * 10000 + BcdToInt(b1) * 100 + BcdToInt(b2);
    case 1: return -((b0 & 0x0F) * 10000 + BcdToInt(b1) * 100 + BcdToInt(b2));
    case PSRC_V: return ScaledInput(n);
    case PSRC_A: return AnalogInputHundredths(m_p, n);
    case PSRC_AQ: return AqOutput(n, depth);
    case PSRC_NI:
    case PSRC_NQ: return 0;
    default: return BlockValue(k, n);
    }
}

int CellEvaluator::Wide(const BYTE* cell)
{
    const int n = cell[2];
    switch (cell[1]) {
    case 1: return BlockValue(PSRC_AT, n);
    case 2:
        if (n < 1 || n > SIM_AQ_COUNT)
            return 0;
        return TruncToInt(m_p.m_AnalogChannels[4 + n - 1].value * 1000.0 / 4095.0 + 0.5);
    case 3: return n >= 1 && n <= SIM_REGISTER_COUNT ? RegisterLimit(m_p, m_p.m_RegisterValues[n - 1]) : 0;
    case 4: return BlockValue(PSRC_AS, n);
    case 5: return BlockValue(PSRC_MD, n);
    case 6: return BlockValue(PSRC_PI, n);
    case 7: return BlockValue(PSRC_MX, n);
    case 8: return BlockValue(PSRC_AR, n);
    case 11: return BlockValue(16, n);
    default: return 0;
    }
}

int CellEvaluator::Preset(const BYTE* cell, int digits)
{
    const BYTE b0 = cell[0];
    const int low = b0 & 0x0F;
    int v = 0;
    if (b0 < 0xA0)
        v = digits == 2 ? BcdToInt(b0) * 100 + BcdToInt(cell[1])
          : digits == 3 ? BcdToInt(b0) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]) : 0;
    else if (b0 == 0xA0)
        v = Wide(cell);
    else if (low == 0 && b0 < 0xE0)
        v = 0;
    else if (b0 < 0xB0)
        v = AnalogInputHundredths(m_p, low);
    else if (b0 < 0xC0)
        v = BlockValue(PSRC_T, low);
    else if (b0 < 0xD0)
        v = BlockValue(PSRC_C, low);
    else if (b0 < 0xE0)
        v = ScaledInput(low);
    else
        v = BlockValue(b0 < 0xF0 ? PSRC_T : PSRC_C, 16 + low);
    const int top = digits == 2 ? 9999 : 999999;
    return v > top ? top : v;
}

} // namespace

int ScaledAnalogValue(CLadderProgram& p, int n)
{
    return CellEvaluator(p).ScaledInput(n);
}

int AnalogInputHundredths(const CLadderProgram& p, int n)
{
    return TruncToInt(AnalogInput(p, n) * 100.0 + 0.1);
}

namespace {

// Most cells hold constants: those are read here, as Nibble and Preset
// read them, without setting up the evaluator a reference needs; inline,
// as each scan reads some thousand cells.
inline int ParamValue(CLadderProgram& p, const BYTE* cell)
{
    const BYTE b0 = cell[0];
    if ((b0 >> 4) != 0xF && cell[2] == 0xFF)
        return BcdToInt(b0) * 100 + BcdToInt(cell[1]);
    if ((b0 >> 4) == 0)
        return (b0 & 0x0F) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
    return CellEvaluator(p).Nibble(cell, 0);
}

inline int PresetValue(CLadderProgram& p, const BYTE* cell, int digits)
{
    const BYTE b0 = cell[0];
    if (b0 < 0xA0 && digits == 2)
        return std::min(BcdToInt(b0) * 100 + BcdToInt(cell[1]), 9999);
    if (b0 < 0xA0 && digits == 3)
        return std::min(BcdToInt(b0) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]), 999999);
    return CellEvaluator(p).Preset(cell, digits);
}

} // namespace

int CLadderProgram::EvaluateParam(const BYTE* cell, int)
{
    return ParamValue(*this, cell);
}

int CLadderProgram::EvaluatePresetCell(const BYTE* cell, int digits)
{
    return PresetValue(*this, cell, digits);
}

namespace {

int SelectedPwmSet(const CLadderProgram& p, const BYTE* r)
{
    int k = 1;
    for (int s = 0; s < 3; ++s)
        if (p.GetOperandState(char(r[50 + 2 * s]), r[51 + 2 * s] - 1))
            k += 1 << s;
    return k;
}

void ResolveTimer(CLadderProgram& p, int n, const BYTE* r)
{
    SimTimerState& t = p.m_SimTimers[n];
    t.preset = Clamp(PresetValue(p, Gather(r, 2, 3, 6).data(), 2), 0, 9999);
    const int base = r[1] & 0x0F;
    t.presetUnits = base == 1 ? t.preset / 100.0f : base == 2 ? t.preset / 10.0f : float(t.preset);
}

void ResolveCounter(CLadderProgram& p, int n, const BYTE* r)
{
    SimCounterState& c = p.m_SimCounters[n];
    if (r[1] >= 0x80 && r[1] <= 0x8F) {
        c.onLevel = PresetValue(p, Gather(r, 2, 3, 6).data(), 3);
        c.offLevel = PresetValue(p, Gather(r, 4, 5, 7).data(), 3);
        c.preset = c.gate = PresetValue(p, Gather(r, 8, 9, 7).data(), 2);
    } else {
        c.preset = std::max(0, PresetValue(p, Gather(r, 2, 3, 8).data(), 3));
    }
}

void ResolveCompare(CLadderProgram& p, int n, const BYTE* r)
{
    SimCompareState& g = p.m_SimCompares[n];
    g.c = std::max(0, PresetValue(p, Gather(r, 2, 3, 8).data(), 2));
    g.a = Clamp(ParamValue(p, GatherPair(r, 6, 4).data()), 0, 9999);
    g.b = Clamp(ParamValue(p, GatherPair(r, 7, 5).data()), 0, 9999);
}

void ResolvePwm(CLadderProgram& p, int n, const BYTE* r)
{
    SimPwmState& w = p.m_SimPwm[n];
    const int mode = RecordMode(r);
    const int at = mode == 1 || mode == 3 ? 2 + 6 * (SelectedPwmSet(p, r) - 1) : 2;
    w.period = PresetValue(p, r + at, 3);
    w.width = PresetValue(p, r + at + 3, 3);
}

void ResolveArith(CLadderProgram& p, SimArithState& s, const BYTE* r)
{
    s.a = ParamValue(p, r + 1);
    s.b = ParamValue(p, r + 4);
    s.c = ParamValue(p, r + 7);
}

void ResolvePid(CLadderProgram& p, int n, const BYTE* r)
{
    SimPidState& s = p.m_SimPid[n];
    s.sv = Clamp(ParamValue(p, r + 2), -32768, 32767);
    s.pv = Clamp(ParamValue(p, r + 5), -32768, 32767);
    s.ts = Clamp(ParamValue(p, r + 8), 0, 9999);
    s.kp = Clamp(ParamValue(p, r + 11), 0, 9999);
    s.ti = Clamp(ParamValue(p, r + 14), 0, 9999);
    s.td = Clamp(ParamValue(p, r + 17), 0, 9999);
}

void ResolveMux(CLadderProgram& p, int n, const BYTE* r)
{
    SimMuxState& s = p.m_SimMux[n];
    int* values[4] = { &s.value1, &s.value2, &s.value3, &s.value4 };
    for (int k = 0; k < 4; ++k)
        *values[k] = Clamp(ParamValue(p, r + 2 + 3 * k), -32768, 32767);
}

void ResolveRamp(CLadderProgram& p, int n, const BYTE* r)
{
    SimRampState& s = p.m_SimRamp[n];
    int v[7];
    for (int k = 0; k < 7; ++k)
        v[k] = ParamValue(p, r + 2 + 3 * k);
    if (RecordMode(r) == 2) {
        s.level1 = v[0];
        s.level2 = v[1];
        s.level3 = v[2];
        s.level4 = v[3];
        s.rate = v[4];
        s.gain = v[5] / 10.0f;
        s.offset = 0;
        return;
    }
    s.level1 = Clamp(v[0], -10000, 20000);
    s.level2 = Clamp(v[1], -10000, 20000);
    s.level3 = Clamp(v[2], -10000, 20000);
    s.level4 = Clamp(v[3], 0, 20000);
    s.rate = Clamp(v[4], 1, 10000);
    s.gain = Clamp(v[5], 0, 1000) / 100.0f;
    s.offset = Clamp(v[6], -10000, 10000);
}

void ResolveMu(CLadderProgram& p, int n, const BYTE* r)
{
    SimMuState& s = p.m_SimMu[n];
    s.p1 = ParamValue(p, r + 2);
    s.p2 = ParamValue(p, r + 5);
    s.number = r[8] * 100 + (r[9] >> 4) * 10 + (r[9] & 0x0F);
}

void ResolveFilter(CLadderProgram& p, int n, const BYTE* r)
{
    SimFilterState& s = p.m_SimFilters[n];
    s.input = PresetValue(p, r + 2, 2);
    if (RecordMode(r) == 2)
        s.period = PresetValue(p, r + 5, 2);
}

} // namespace

void CLadderProgram::ResolveBlockParams(int kind, int index)
{
    const int n = index + 1;
    const BYTE* r = nullptr;
    switch (kind) {
    case OPKIND_T: if ((r = BlockRecord(BLOCK_T, n))) ResolveTimer(*this, index, r); break;
    case OPKIND_C: if ((r = BlockRecord(BLOCK_C, n))) ResolveCounter(*this, index, r); break;
    case OPKIND_G: if ((r = BlockRecord(BLOCK_G, n))) ResolveCompare(*this, index, r); break;
    case OPKIND_P: if ((r = BlockRecord(BLOCK_P, n))) ResolvePwm(*this, index, r); break;
    case OPKIND_AS: if ((r = BlockRecord(BLOCK_AS, n))) ResolveArith(*this, m_SimAddSub[index], r); break;
    case OPKIND_MD: if ((r = BlockRecord(BLOCK_MD, n))) ResolveArith(*this, m_SimMulDiv[index], r); break;
    case OPKIND_PI: if ((r = BlockRecord(BLOCK_PI, n))) ResolvePid(*this, index, r); break;
    case OPKIND_MX: if ((r = BlockRecord(BLOCK_MX, n))) ResolveMux(*this, index, r); break;
    case OPKIND_AR: if ((r = BlockRecord(BLOCK_AR, n))) ResolveRamp(*this, index, r); break;
    case OPKIND_MU: if ((r = BlockRecord(BLOCK_MU, n))) ResolveMu(*this, index, r); break;
    case OPKIND_F: if ((r = BlockRecord(BLOCK_F, n))) ResolveFilter(*this, index, r); break;
    case OPKIND_DR:
        if ((r = BlockRecord(BLOCK_DR, n)))
            m_SimRegisters[index].preset = RegisterLimit(*this, ParamValue(*this, r + 1));
        break;
    case OPKIND_LG:
        if ((r = BlockRecord(BLOCK_LG, n)))
            m_SimRegisters[SIM_REGISTER_COUNT + index].preset = Clamp(ParamValue(*this, r + 2), 0, 32767);
        break;
    default:
        break;
    }
}
