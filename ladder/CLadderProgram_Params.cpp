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
#include <cstdint>
#include <cstring>

namespace {

// AQ sources may refer to AQ outputs; a chain this deep is a loop.
const int MAX_AQ_DEPTH = 8;

// Looks up a run-time record by its one-based number. The count N comes from the array itself, so
// the limit follows the table's size, and 0 or a number past the end gives null, which the callers
// read as 0.
template <typename T, int N>
const T* At(const T (&records)[N], int number)
{
    return number >= 1 && number <= N ? &records[number - 1] : nullptr;
}

// An input in volts, as the decimal value it was set to: inputs arrive in
// hundredths, and their float form lies just below values like 5.12.
double AnalogInput(const CLadderProgram& p, int n)
{
    // The array is indexed by the input number itself, 1 to 12. Five decimals are enough to turn
    // the float nearest 5.12 back into the double 5.12.
    return n >= 1 && n <= 12 ? std::round(double(p.m_AnalogValues[n]) * 1e5) / 1e5 : 0.0;
}

int RegisterLimit(const CLadderProgram& p, int v)
{
    // Values saturate and do not wrap: 70000 becomes 65535 in type 0 and 32767 in type 1. Other
    // types pass the value unchanged.
    if (p.m_nRegisterType == 0)
        return Clamp(v, 0, 65535);
    if (p.m_nRegisterType == 1)
        return Clamp(v, -32768, 32767);
    return v;
}

} // namespace

// Declared outside the unnamed namespace because the definition further down has external linkage;
// a declaration inside would name a different function.
int AnalogInputHundredths(const CLadderProgram& p, int n);

namespace {

// Decodes the two cell forms. Nibble takes the source from the high nibble of the first byte,
// Preset from the range the first byte falls in, and both end in BlockValue, ScaledInput or the
// analog inputs. The program is held by plain reference because ScaledInput also stores its result
// there.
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
    // Gain has three BCD digits and offset two, with a nonzero high nibble of byte 3 as its minus
    // sign. Gain 150, offset 25 and an input of 2.00 give (150 * 2 + 25) * 100 = 32500.
    const int gain = (cal[1] & 0x0F) * 100 + BcdToInt(cal[2]);
    const int offset = (cal[3] >> 4) ? -BcdToInt(cal[4]) : BcdToInt(cal[4]);
    const double x = (gain * AnalogInput(m_p, n) + offset) * 100.0;
    // The small push away from zero keeps a product that lands just under a whole number from
    // losing one when truncated.
    const int v = TruncToInt(x + (x >= 0 ? 1e-7 : -1e-7));
    // The stored copy is limited to six digits, while the caller gets v and applies its own
    // limits.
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
    // The first four analog channels belong to this source; the AQ values follow from index 4, as
    // Wide reads them.
    case PSRC_AT: return n >= 1 && n <= 4 ? p.m_AnalogChannels[n - 1].value : 0;
    case PSRC_DR: return n >= 1 && n <= SIM_REGISTER_COUNT ? p.m_RegisterValues[n - 1] : 0;
    case PSRC_AS: arith = At(p.m_SimAddSub, n); return arith ? arith->output : 0;
    case PSRC_MD: arith = At(p.m_SimMulDiv, n); return arith ? arith->output : 0;
    case PSRC_PI: return At(p.m_SimPid, n) ? At(p.m_SimPid, n)->output : 0;
    case PSRC_MX: return At(p.m_SimMux, n) ? At(p.m_SimMux, n)->output : 0;
    case PSRC_AR: return At(p.m_SimRamp, n) ? At(p.m_SimRamp, n)->output : 0;
    // Reached from first byte F1 in Nibble and from selector 11 in Wide, since a single nibble
    // cannot hold 16.
    case 16: return At(p.m_SimFilters, n) ? At(p.m_SimFilters, n)->output : 0;
    default: return 0;
    }
}

int CellEvaluator::AqOutput(int n, int depth)
{
    const BYTE* record = m_p.BlockRecord(BLOCK_AQ, n);
    // The depth stops AQ cells that name each other. Starting from depth 0, eight records are
    // followed and the ninth step reads 0.
    if (!record || depth >= MAX_AQ_DEPTH)
        return 0;
    return Nibble(record + 1, depth + 1);
}

int CellEvaluator::Nibble(const BYTE* cell, int depth)
{
    // The order of the tests matters: a high nibble F is always a reference, then FF in the last
    // byte marks a four-digit constant (12 34 FF is 1234), and only then does the high nibble
    // choose between signs and sources. F0 and F1 stand for sources 15 and 16, so F1 03 reads
    // filter 3.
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
    // The high nibble is the sign and five digits follow: 01 23 45 is 12345 and 11 23 45 is
    // -12345.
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
    // Used for cells starting with A0: the second byte selects the kind and the third is the block
    // number.
    const int n = cell[2];
    switch (cell[1]) {
    case 1: return BlockValue(PSRC_AT, n);
    case 2:
        if (n < 1 || n > SIM_AQ_COUNT)
            return 0;
        // Scales 0 to 4095 onto 0 to 1000, rounding to nearest: 2048 gives 500.12, which becomes
        // 500.
        return TruncToInt(m_p.m_AnalogChannels[4 + n - 1].value * 1000.0 / 4095.0 + 0.5);
    // Unlike the register source in BlockValue, this one is limited to the range of the register
    // type.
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
    // Up to DF the low nibble is the block number itself; from E0 on 16 is added, so E3 is timer
    // 19 and F0 counter 16.
    const int low = b0 & 0x0F;
    int v = 0;
    // A0 must be tested before the zero-number case below, which would otherwise turn its selector
    // cells into 0. B0, C0 and D0 name block 0 and do read 0. A constant is decoded only for two
    // or three digit pairs; another count gives 0.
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
    // Only the upper end is limited. A reference may still give a negative value, so callers that
    // need a lower bound clamp it themselves.
    const int top = digits == 2 ? 9999 : 999999;
    return v > top ? top : v;
}

} // namespace

int ScaledAnalogValue(CLadderProgram& p, int n)
{
    // Called for its side effect as well: the monitor runs it after reading the inputs to refresh
    // the stored scaled values.
    return CellEvaluator(p).ScaledInput(n);
}

int AnalogInputHundredths(const CLadderProgram& p, int n)
{
    if (n < 1 || n > 12)
        return 0;
    // The float's bit pattern is the memo key, so an unchanged input costs one comparison and no
    // rounding.
    std::uint32_t bits;
    std::memcpy(&bits, &p.m_AnalogValues[n], sizeof bits);
    // Bit 32 is set in each key, so even an input of 0.0, whose bits are all zero, differs from an
    // entry whose key is 0.
    const std::uint64_t key = std::uint64_t(1) << 32 | bits;
    LadderScanPlan::AnalogMemo& memo = p.m_ScanPlan.analogInputs;
    if (memo.key[n] != key) {
        memo.key[n] = key;
        // The 0.1 makes up for products just under a whole number, such as 2.3 * 100, without
        // rounding up: 5.128 still gives 512.
        memo.hundredths[n] = TruncToInt(AnalogInput(p, n) * 100.0 + 0.1);
    }
    return memo.hundredths[n];
}

namespace {

// Most cells hold constants: those are read here, as Nibble and Preset
// read them, without setting up the evaluator a reference needs; inline,
// as each scan reads some thousand cells.
inline int ParamValue(CLadderProgram& p, const BYTE* cell)
{
    const BYTE b0 = cell[0];
    // Same order as in Nibble, so both give the same result. Negative constants without the FF
    // mark go on to the evaluator.
    if ((b0 >> 4) != 0xF && cell[2] == 0xFF)
        return BcdToInt(b0) * 100 + BcdToInt(cell[1]);
    if ((b0 >> 4) == 0)
        return (b0 & 0x0F) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
    return CellEvaluator(p).Nibble(cell, 0);
}

inline int PresetValue(CLadderProgram& p, const BYTE* cell, int digits)
{
    // The limits repeat those at the end of Preset; change them together, or constants and
    // references would be capped differently.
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
    // The second argument is not used, because the cell's own bytes tell how many digits it has.
    return ParamValue(*this, cell);
}

int CLadderProgram::EvaluatePresetCell(const BYTE* cell, int digits)
{
    return PresetValue(*this, cell, digits);
}

namespace {

// Resolves one block's parameter cells into its run-time record, noting
// each field it writes and whether any cell named more than a constant:
// a block of constants is kept in the scan plan's cache.
class BlockResolver {
public:
    BlockResolver(CLadderProgram& p, LadderParamEntry* keep) : p(p), m_keep(keep)
    {
        // Emptying the entry first means a block that later turns out to depend on other values
        // leaves an entry StoreKept refuses.
        if (keep)
            keep->bytes = keep->fields = 0;
    }

    int Param(const BYTE* cell)
    {
        const BYTE b0 = cell[0];
        // The same two tests as in ParamValue. Whatever falls through them counts as a reference
        // and keeps the block out of the cache.
        if (((b0 >> 4) != 0xF && cell[2] == 0xFF) || (b0 >> 4) == 0)
            return ParamValue(p, cell);
        Depends();
        return ParamValue(p, cell);
    }
    int Preset(const BYTE* cell, int digits)
    {
        // First bytes from A0 up are references whose value can change while the record stays the
        // same.
        if (cell[0] >= 0xA0 || (digits != 2 && digits != 3))
            Depends();
        return PresetValue(p, cell, digits);
    }
    // A value that reads more than the record's bytes: nothing of the block
    // is kept, so its fields are no longer noted.
    void Depends()
    {
        m_bConstant = FALSE;
        m_keep = nullptr;
    }

    template <typename T>
    void Put(T& field, T value)
    {
        // Int and float fields are kept alike as 32 raw bits, which is also what StoreKept copies
        // back.
        static_assert(sizeof(T) == sizeof(std::uint32_t), "kept fields are 32 bits");
        field = value;
        // The field is written in either case. A block with more fields than the entry holds is
        // simply not kept, since a partial replay would leave old values behind.
        if (!m_keep || m_keep->fields >= LadderParamEntry::MAX_FIELDS) {
            Depends();
            return;
        }
        LadderParamEntry::Field& kept = m_keep->kept[m_keep->fields++];
        // Stored relative to the program object, so the field has to lie inside it; StoreKept adds
        // the same base again.
        kept.offset = std::int32_t(reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&p));
        std::memcpy(&kept.value, &value, sizeof value);
    }

    // Keeps the record's bytes when every cell held a constant.
    void Keep(const BYTE* record, int bytes)
    {
        // Records under 8 bytes are left out because SameRecord compares whole eight-byte words.
        if (!m_keep || !m_bConstant || !m_keep->fields || bytes < 8 || bytes > LadderParamEntry::MAX_BYTES)
            return;
        std::memcpy(m_keep->record, record, size_t(bytes));
        // The byte count makes the entry valid, so Keep must run after the resolver has put its
        // fields. The register type is kept too, because RegisterLimit makes constants depend on
        // it.
        m_keep->bytes = BYTE(bytes);
        m_keep->registerType = p.m_nRegisterType;
    }

    CLadderProgram& p;

private:
    LadderParamEntry* m_keep;
    BOOL m_bConstant = TRUE;
};

inline std::uint64_t Word(const BYTE* bytes)
{
    // Copied because a record need not be aligned for a 64-bit read. The byte order is irrelevant
    // for a test of equality.
    std::uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

// Records are 8 to 30 bytes: the first and last eight, and the words
// between them that a longer record has.
inline BOOL SameRecord(const BYTE* a, const BYTE* b, int bytes)
{
    // The two words may overlap: for 13 bytes they start at 0 and 5. A 30-byte record is covered
    // from 0, 8, 16 and 22.
    std::uint64_t diff = (Word(a) ^ Word(b)) | (Word(a + bytes - 8) ^ Word(b + bytes - 8));
    if (bytes > 16)
        diff |= Word(a + 8) ^ Word(b + 8);
    if (bytes > 24)
        diff |= Word(a + 16) ^ Word(b + 16);
    return diff == 0;
}

// The kept fields again, when the record and register type are unchanged.
// An entry that holds bytes holds at least one field.
inline BOOL StoreKept(CLadderProgram& p, const LadderParamEntry& e, const BYTE* record)
{
    // The byte count is tested first, since SameRecord with a count of 0 would read before the
    // start of the record.
    if (!e.bytes || e.registerType != p.m_nRegisterType || !SameRecord(e.record, record, e.bytes))
        return FALSE;
    char* base = reinterpret_cast<char*>(&p);
    const LadderParamEntry::Field* field = e.kept;
    const LadderParamEntry::Field* const end = e.kept + e.fields;
    do {
        std::memcpy(base + field->offset, &field->value, sizeof field->value);
    } while (++field < end);
    return TRUE;
}

int SelectedPwmSet(const CLadderProgram& p, const BYTE* r)
{
    // The three operands form a binary number, first operand lowest, giving sets 1 to 8: first and
    // third on give 1 + 1 + 4 = 6. The record counts operands from 1, GetOperandState from 0.
    int k = 1;
    for (int s = 0; s < 3; ++s)
        if (p.GetOperandState(char(r[50 + 2 * s]), r[51 + 2 * s] - 1))
            k += 1 << s;
    return k;
}

void ResolveTimer(BlockResolver& b, int n, const BYTE* r)
{
    // Here and in the other resolvers n counts from 0, while the block numbers in cells count from
    // 1.
    SimTimerState& t = b.p.m_SimTimers[n];
    // The cell's third byte lies apart from the first two. With two digit pairs it matters only
    // for an A0 cell, where it is the block number.
    const int preset = Clamp(b.Preset(Gather(r, 2, 3, 6).data(), 2), 0, 9999);
    const int base = r[1] & 0x0F;
    b.Put(t.preset, preset);
    // A preset of 250 becomes 2.5 in base 1, 25.0 in base 2 and 250 in the others.
    b.Put(t.presetUnits, base == 1 ? preset / 100.0f : base == 2 ? preset / 10.0f : float(preset));
}

void ResolveCounter(BlockResolver& b, int n, const BYTE* r)
{
    SimCounterState& c = b.p.m_SimCounters[n];
    // This range of byte 1 has an on level, an off level and a gate in place of one preset. The
    // gate is stored as the preset too, and byte 7 is shared by the off-level and gate cells.
    if (r[1] >= 0x80 && r[1] <= 0x8F) {
        b.Put(c.onLevel, b.Preset(Gather(r, 2, 3, 6).data(), 3));
        b.Put(c.offLevel, b.Preset(Gather(r, 4, 5, 7).data(), 3));
        const int gate = b.Preset(Gather(r, 8, 9, 7).data(), 2);
        b.Put(c.preset, gate);
        b.Put(c.gate, gate);
    } else {
        b.Put(c.preset, std::max(0, b.Preset(Gather(r, 2, 3, 8).data(), 3)));
    }
}

void ResolveCompare(BlockResolver& b, int n, const BYTE* r)
{
    SimCompareState& g = b.p.m_SimCompares[n];
    // The raw preset may be negative when it is a reference, so it is raised to 0; the two
    // compared values are held to four digits.
    b.Put(g.c, std::max(0, b.Preset(Gather(r, 2, 3, 8).data(), 2)));
    b.Put(g.a, Clamp(b.Param(GatherPair(r, 6, 4).data()), 0, 9999));
    b.Put(g.b, Clamp(b.Param(GatherPair(r, 7, 5).data()), 0, 9999));
}

void ResolvePwm(BlockResolver& b, int n, const BYTE* r)
{
    SimPwmState& w = b.p.m_SimPwm[n];
    const int mode = RecordMode(r);
    // The set is chosen by live operand states, so the result may change although the record does
    // not. Without this call a block of constants would be cached and stay on its first set.
    b.Depends();
    // Each set takes six bytes, period then width: set 6 starts at byte 32, with its width at 35.
    // Modes other than 1 and 3 use the first set.
    const int at = mode == 1 || mode == 3 ? 2 + 6 * (SelectedPwmSet(b.p, r) - 1) : 2;
    b.Put(w.period, b.Preset(r + at, 3));
    b.Put(w.width, b.Preset(r + at + 3, 3));
}

void ResolveArith(BlockResolver& b, SimArithState& s, const BYTE* r)
{
    // These cells start right after the first byte, and their values are stored without limits.
    b.Put(s.a, b.Param(r + 1));
    b.Put(s.b, b.Param(r + 4));
    b.Put(s.c, b.Param(r + 7));
}

void ResolveAddSub(BlockResolver& b, int n, const BYTE* r) { ResolveArith(b, b.p.m_SimAddSub[n], r); }
void ResolveMulDiv(BlockResolver& b, int n, const BYTE* r) { ResolveArith(b, b.p.m_SimMulDiv[n], r); }

void ResolvePid(BlockResolver& b, int n, const BYTE* r)
{
    SimPidState& s = b.p.m_SimPid[n];
    // The first two values may be negative and are held to 16 bits; the four after them are held
    // to 0 to 9999.
    b.Put(s.sv, Clamp(b.Param(r + 2), -32768, 32767));
    b.Put(s.pv, Clamp(b.Param(r + 5), -32768, 32767));
    b.Put(s.ts, Clamp(b.Param(r + 8), 0, 9999));
    b.Put(s.kp, Clamp(b.Param(r + 11), 0, 9999));
    b.Put(s.ti, Clamp(b.Param(r + 14), 0, 9999));
    b.Put(s.td, Clamp(b.Param(r + 17), 0, 9999));
}

void ResolveMux(BlockResolver& b, int n, const BYTE* r)
{
    SimMuxState& s = b.p.m_SimMux[n];
    // The record's cells follow each other in the order of this list, three bytes each from byte
    // 2.
    int* values[4] = { &s.value1, &s.value2, &s.value3, &s.value4 };
    for (int k = 0; k < 4; ++k)
        b.Put(*values[k], Clamp(b.Param(r + 2 + 3 * k), -32768, 32767));
}

void ResolveRamp(BlockResolver& b, int n, const BYTE* r)
{
    SimRampState& s = b.p.m_SimRamp[n];
    int v[7];
    // All seven cells are decoded before the mode is looked at, so a reference in the last one
    // keeps a mode 2 block out of the cache although its value is not used.
    for (int k = 0; k < 7; ++k)
        v[k] = b.Param(r + 2 + 3 * k);
    // Mode 2 takes the levels and rate unlimited, reads the gain in tenths and clears the offset,
    // so no value from another mode remains. Elsewhere the gain is in hundredths: 250 is 25.0 here
    // and 2.5 below.
    if (RecordMode(r) == 2) {
        b.Put(s.level1, v[0]);
        b.Put(s.level2, v[1]);
        b.Put(s.level3, v[2]);
        b.Put(s.level4, v[3]);
        b.Put(s.rate, v[4]);
        b.Put(s.gain, v[5] / 10.0f);
        b.Put(s.offset, 0);
        return;
    }
    b.Put(s.level1, Clamp(v[0], -10000, 20000));
    b.Put(s.level2, Clamp(v[1], -10000, 20000));
    b.Put(s.level3, Clamp(v[2], -10000, 20000));
    b.Put(s.level4, Clamp(v[3], 0, 20000));
    // The lower limit is 1, so outside mode 2 the rate is never 0.
    b.Put(s.rate, Clamp(v[4], 1, 10000));
    b.Put(s.gain, Clamp(v[5], 0, 1000) / 100.0f);
    b.Put(s.offset, Clamp(v[6], -10000, 10000));
}

void ResolveMu(BlockResolver& b, int n, const BYTE* r)
{
    SimMuState& s = b.p.m_SimMu[n];
    b.Put(s.p1, b.Param(r + 2));
    b.Put(s.p2, b.Param(r + 5));
    // Byte 8 counts hundreds as a plain number and byte 9 holds two BCD digits: 1 and 23 hex give
    // 123.
    b.Put(s.number, r[8] * 100 + (r[9] >> 4) * 10 + (r[9] & 0x0F));
}

void ResolveFilter(BlockResolver& b, int n, const BYTE* r)
{
    SimFilterState& s = b.p.m_SimFilters[n];
    b.Put(s.input, b.Preset(r + 2, 2));
    // In the other modes the period field is not written and keeps what it held.
    if (RecordMode(r) == 2)
        b.Put(s.period, b.Preset(r + 5, 2));
}

void ResolveRegister(BlockResolver& b, int n, const BYTE* r)
{
    // The result depends on the program's register type as well as the cell, which is why a kept
    // entry is refused after the type changes.
    b.Put(b.p.m_SimRegisters[n].preset, RegisterLimit(b.p, b.Param(r + 1)));
}

void ResolveLog(BlockResolver& b, int n, const BYTE* r)
{
    // Log presets share the register array and lie behind its SIM_REGISTER_COUNT entries.
    b.Put(b.p.m_SimRegisters[SIM_REGISTER_COUNT + n].preset, Clamp(b.Param(r + 2), 0, 32767));
}

// One row per block kind with parameters: its table, its run-time record
// count, and the resolver.
struct ResolveRow {
    int kind;
    EBlockTable table;
    // Bounds the zero-based index in BlockCall and is also the number of cache slots reserved for
    // the kind.
    int count;
    void (*resolve)(BlockResolver&, int, const BYTE*);
};

const ResolveRow kResolveRows[] = {
    { OPKIND_T, BLOCK_T, SIM_TIMER_COUNT, ResolveTimer },
    { OPKIND_C, BLOCK_C, SIM_COUNTER_COUNT, ResolveCounter },
    { OPKIND_G, BLOCK_G, SIM_COMPARE_COUNT, ResolveCompare },
    { OPKIND_P, BLOCK_P, SIM_PWM_COUNT, ResolvePwm },
    { OPKIND_AS, BLOCK_AS, SIM_ARITH_COUNT, ResolveAddSub },
    { OPKIND_MD, BLOCK_MD, SIM_ARITH_COUNT, ResolveMulDiv },
    { OPKIND_PI, BLOCK_PI, SIM_SMALL_COUNT, ResolvePid },
    { OPKIND_MX, BLOCK_MX, SIM_SMALL_COUNT, ResolveMux },
    { OPKIND_AR, BLOCK_AR, SIM_SMALL_COUNT, ResolveRamp },
    { OPKIND_MU, BLOCK_MU, SIM_SMALL_COUNT, ResolveMu },
    { OPKIND_F, BLOCK_F, SIM_FILTER_COUNT, ResolveFilter },
    { OPKIND_DR, BLOCK_DR, SIM_REGISTER_COUNT, ResolveRegister },
    { OPKIND_LG, BLOCK_LG, SIM_SMALL_COUNT, ResolveLog },
};

// Each kind's row and the first cache slot of its blocks, by kind.
struct ResolveIndex {
    ResolveIndex()
    {
        for (const ResolveRow& row : kResolveRows) {
            rows[row.kind] = &row;
            // Slots are handed out in row order: timers start at 0, counters at SIM_TIMER_COUNT,
            // and so on, so no two blocks share one.
            firstSlot[row.kind] = slots;
            slots += row.count;
        }
    }
    // Kinds index these arrays directly and must stay below 64. A kind without parameters keeps a
    // null row, which the lookups test for.
    const ResolveRow* rows[64] = {};
    int firstSlot[64] = {};
    int slots = 0;
};

const ResolveIndex kResolveIndex;

} // namespace

namespace {

// A block met for the first time, or whose record changed or names more
// than constants: its cells are decoded. Apart from the kept path, which
// runs for most blocks of a scan and stays small enough to need no frame.
[[gnu::noinline]] void ResolveCells(CLadderProgram& p, const ResolveRow& row, const LadderBlockCall& block)
{
    // The order is fixed: the constructor empties the cache entry, the resolver writes and notes
    // the fields, and Keep marks the entry valid only if they all came from constants.
    BlockResolver b(p, block.kept);
    row.resolve(b, block.index, block.record);
    b.Keep(block.record, CLadderProgram::BlockRecordBytes(row.table));
}

} // namespace

LadderBlockCall CLadderProgram::BlockCall(int kind, EBlockTable table, int index)
{
    LadderBlockCall block;
    block.index = index;
    // The index counts from 0 and the record number from 1.
    block.record = BlockRecord(table, index + 1);
    const ResolveRow* row = kind >= 0 && kind < 64 ? kResolveIndex.rows[kind] : nullptr;
    // The cache slot is attached only when record, row, table and index all fit.
    // ResolveBlockParams takes the slot as its sign that the block can be resolved.
    if (block.record && row && row->table == table && index >= 0 && index < row->count)
        block.kept = &m_ScanPlan.params.At(kResolveIndex.firstSlot[kind] + index, kResolveIndex.slots);
    return block;
}

void CLadderProgram::ResolveBlockParams(int kind, int index)
{
    // Looks the table up by kind and then goes the same way as a caller that already holds the
    // block call.
    const ResolveRow* row = kind >= 0 && kind < 64 ? kResolveIndex.rows[kind] : nullptr;
    if (row)
        ResolveBlockParams(kind, BlockCall(kind, row->table, index));
}

void CLadderProgram::ResolveBlockParams(int kind, const LadderBlockCall& block)
{
    // A block without a slot is left alone and its fields keep their values. The kind must be the
    // one given to BlockCall, since the row is used here without another check.
    if (block.kept && !StoreKept(*this, *block.kept, block.record))
        ResolveCells(*this, *kResolveIndex.rows[kind], block);
}
