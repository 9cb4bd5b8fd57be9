// The block pages' held values: the kinds' rows, each with the fields its
// page loads from the record, its steps, SEL's switches and OK's record
// bytes.
#include "panel_ladder/BlockEditValues.h"

#include "link/DigitConverters.h"
#include "panel_ladder/BlockEditValueForms.h"

namespace {

typedef std::vector<PanelField> Fields;

int Bcd2(int v) { return (v / 10 % 10) << 4 | v % 10; }

// ---- the HMI block: the mode, 1 or 2 ----

Fields HmiFields(const BlockValueContext& c)
{
    return {PanelDigitsField(c.base + 4, 1, c.record[1] >> 4)};
}

bool HmiStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int, bool&)
{
    return p == 4 && StepOneOrTwo(held, c.base + p);
}

void HmiCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p == 4)
        PutByte(out, 1, held.FieldValue(c.base + 4) == 1 ? 0x10 : 0x20);
}

// ---- the Modbus block ----

// The slave ID L1 C7-C8 (stored as hundreds and two BCD digits), the
// address L2 C5-C8 (four hexadecimal digits or a DR), the data register
// L3 C7-C8; the mode L0 C4 (1-5) is a setting stored as it stands.
enum : int { MU_MODE = 4, MU_SLAVE = 23, MU_ADDRESS = 37, MU_REGISTER = 55 };

Fields ModbusAddress(const BlockValueContext& c, bool reference, int value)
{
    if (reference)
        return RegisterReferenceFields(c.base + MU_ADDRESS, value);
    return {PanelHexField(c.base + MU_ADDRESS, 4, value)};
}

Fields ModbusFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    PanelField mode = PanelDigitsField(c.base + MU_MODE, 1, r[1] >> 4, 5);
    mode.low = 1;
    Fields fields = {mode, PanelHexField(c.base + MU_SLAVE, 2, (r[8] * 100 + BcdToInt(r[9])) & 0xFF)};
    const bool reference = r[2] == 0x80;
    const int address = (r[2] * 10000 + BcdToInt(r[3]) * 100 + BcdToInt(r[4])) & 0xFFFF;
    for (const PanelField& f : ModbusAddress(c, reference, reference ? r[3] : address))
        fields.push_back(f);
    fields.push_back(PanelOperandNumberField(c.base + MU_REGISTER, OperandNumberLimit("DR"), r[6]));
    return fields;
}

bool ModbusStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    if (p == MU_SLAVE)
        return StepHexDigitWithin(held, c.base + p, 7, delta); // the high digit 0-7
    if (p == MU_MODE || p == MU_SLAVE + 1 || (p >= MU_ADDRESS + 2 && p <= MU_ADDRESS + 3) || p == MU_REGISTER
        || p == MU_REGISTER + 1)
        return held.Change(c.base + p, delta);
    // The address's first two cells: its digits, not a register's letters.
    return p >= MU_ADDRESS && p <= MU_ADDRESS + 1 && !HoldsReference(held, c.base + MU_ADDRESS)
           && held.Change(c.base + p, delta);
}

int ModbusSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p < MU_ADDRESS || p > MU_ADDRESS + 3)
        return p;
    const bool toRegister = !HoldsReference(held, c.base + MU_ADDRESS);
    ReplaceFields(held, c.base + MU_ADDRESS, 4, ModbusAddress(c, toRegister, 1));
    return toRegister && p < MU_ADDRESS + 2 ? MU_ADDRESS + 2 : p;
}

void ModbusCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const auto value = [&](int at) { return int(held.FieldValue(c.base + at)); };
    if (p == MU_MODE) {
        PutByte(out, 1, value(MU_MODE) << 4 | (c.record[1] & 0x0F));
    } else if (p == MU_SLAVE || p == MU_SLAVE + 1) {
        PutByte(out, 8, value(MU_SLAVE) / 100);
        PutByte(out, 9, Bcd2(value(MU_SLAVE) % 100));
    } else if (p >= MU_ADDRESS && p <= MU_ADDRESS + 3 && HoldsReference(held, c.base + MU_ADDRESS)) {
        PutByte(out, 2, 0x80);
        PutByte(out, 3, value(MU_ADDRESS + 2));
        PutByte(out, 4, 0);
    } else if (p >= MU_ADDRESS && p <= MU_ADDRESS + 3) {
        const int v = value(MU_ADDRESS);
        PutByte(out, 2, v / 10000);
        PutByte(out, 3, Bcd2(v % 10000 / 100));
        PutByte(out, 4, Bcd2(v % 100));
    } else if (p == MU_REGISTER || p == MU_REGISTER + 1) {
        PutByte(out, 5, 0x80);
        PutByte(out, 6, value(MU_REGISTER));
    }
}

// ---- the kinds ----

int NoSel(PanelFieldEditor&, const BlockValueContext&, int p) { return p; }

struct ValueKind {
    char prefix; // ' ' the one-letter kinds
    char letter;
    Fields (*load)(const BlockValueContext&);
    bool (*step)(PanelFieldEditor&, const BlockValueContext&, int, int, bool&);
    int (*sel)(PanelFieldEditor&, const BlockValueContext&, int);
    void (*commit)(Edits&, const PanelFieldEditor&, const BlockValueContext&, int);
};

const ValueKind kKinds[] = {
    {' ', 'H', HmiFields, HmiStep, NoSel, HmiCommit},
    {'M', 'U', ModbusFields, ModbusStep, ModbusSel, ModbusCommit},
};

const ValueKind* KindOf(const BlockRef& ref)
{
    if (ref.registerPage)
        return nullptr;
    for (const ValueKind& k : kKinds)
        if (k.letter == ref.letter && (k.prefix == ' ' ? ref.prefix == ' ' : ref.prefix == k.prefix))
            return &k;
    return nullptr;
}

} // namespace

bool BlockHoldsValues(const BlockRef& ref) { return KindOf(ref) != nullptr; }

std::vector<PanelField> LoadBlockValues(const BlockValueContext& c)
{
    const ValueKind* k = KindOf(c.ref);
    return k && c.record ? k->load(c) : Fields();
}

bool StepBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    modeChanged = false;
    const ValueKind* k = KindOf(c.ref);
    return k && k->step(held, c, p, delta, modeChanged);
}

int SelBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const ValueKind* k = KindOf(c.ref);
    return k ? k->sel(held, c, p) : p;
}

std::vector<PanelEdit> CommitBlockValue(const PanelFieldEditor& held, const BlockValueContext& c, int p, int& mode)
{
    Edits out;
    mode = -1;
    const ValueKind* k = KindOf(c.ref);
    if (!k || !c.record)
        return out;
    const int modePos = BlockModePos(c.ref);
    if (modePos >= 0 && p == modePos)
        mode = int(held.FieldValue(c.base + p));
    else
        k->commit(out, held, c, p);
    return out;
}
