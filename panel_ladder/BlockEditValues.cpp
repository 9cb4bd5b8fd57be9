// The block pages' held values: the kinds' rows, each with the fields its
// page loads from the record, its steps, SEL's switches and OK's record
// bytes.
#include "panel_ladder/BlockEditValues.h"

#include "link/DigitConverters.h"
#include "panel_ladder/BlockEditValueForms.h"
#include "panel/PanelWeekdays.h"
#include "panel_ladder/ParamPageRules.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

typedef std::vector<PanelField> Fields;

int Bcd2(int v) { return (v / 10 % 10) << 4 | v % 10; }

// The columns of the signed values' cells: the sign, then five digits (-1
// a cell the page does not show; a point between the digits).
const int kPlainGroup[6] = {4, 5, 6, 7, 8, 9};
const int kGainGroup[6] = {-1, -1, 5, 6, 8, 9};
const int kRampTimeGroup[6] = {-1, 5, 6, 7, 8, 10};
const int kDotAt9Group[6] = {4, 5, 6, 7, 8, 10};
const int kDotAt8Group[6] = {4, 5, 6, 7, 9, 10};

void PutCode(Edits& out, int a, int b, int c, int code)
{
    PutByte(out, a, code >> 16);
    PutByte(out, b, code >> 8);
    PutByte(out, c, code);
}

ValueForm Form(const BlockValueContext& c, int p, const char* constant) { return {c.base + p, constant}; }

bool HasField(const PanelFieldEditor& held, const BlockValueContext& c, int p) { return held.FieldAt(c.base + p); }

void Append(Fields& to, const Fields& more) { to.insert(to.end(), more.begin(), more.end()); }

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

// ---- the timer ----

// The mode L0 C4, the time base L1 C2 (modes 1-6), the preset L2 C4-C8 in
// the time base's form with its unit L2 C9-C11, the second input L3 C0-C2
// (modes 2-4 and 6).
enum : int { T_MODE = 4, T_BASE = 18, T_PRESET = 36, T_UNIT = 41, T_INPUT = 48 };

const char* TimerForm(int base) { return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 "; }
bool TimerInput(const BlockValueContext& c) { return c.ref.mode > 1 && c.ref.mode != 5; }

// The preset as stored, in the form of time base `base`, and its unit.
Fields TimerPreset(const BlockValueContext& c, int base)
{
    const unsigned char* r = c.record;
    const unsigned char preset[3] = {r[2], r[3], r[6]};
    Fields fields = ValueFields(Form(c, T_PRESET, TimerForm(base)), preset);
    const bool seconds = r[2] >= 0xA0 ? base >= 1 && base <= 3 : base != 4;
    fields.push_back(FixedText(c.base + T_UNIT, seconds ? "Sec" : "Min"));
    return fields;
}

Fields TimerFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + T_MODE, 1, c.ref.mode, 6)};
    if (c.ref.mode == 0)
        return fields;
    PanelField base = PanelDigitsField(c.base + T_BASE, 1, r[1] & 0x0F, 4);
    base.low = 1;
    fields.push_back(base);
    Append(fields, TimerPreset(c, r[1] & 0x0F));
    if (TimerInput(c))
        Append(fields, OperandFields(c.base + T_INPUT, r[4], r[5]));
    return fields;
}

ValueForm TimerPresetForm(const PanelFieldEditor& held, const BlockValueContext& c)
{
    return Form(c, T_PRESET, TimerForm(int(held.FieldValue(c.base + T_BASE))));
}

bool TimerStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    if (!HasField(held, c, p))
        return false;
    if (p == T_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (p == T_BASE) {
        // The stored preset shown again in the new base's form: the digits
        // stepped before go.
        held.Change(c.base + p, delta);
        ReplaceFields(held, c.base + T_PRESET, 8, TimerPreset(c, int(held.FieldValue(c.base + p))));
        return true;
    }
    if (p == T_INPUT)
        return StepOperandLetter(held, c.base + p, delta);
    if (p > T_INPUT && p <= T_INPUT + 2)
        return StepOperandNumber(held, c.base + T_INPUT, c.base + p, delta);
    return p >= T_PRESET && p <= T_PRESET + 4 && StepValue(held, TimerPresetForm(held, c), c.base + p, delta);
}

int TimerSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p >= T_INPUT && p <= T_INPUT + 2 && HasField(held, c, T_INPUT)) {
        CycleOperandInput(held, c.base + T_INPUT);
        return OperandIsLow(held, c.base + T_INPUT) ? T_INPUT + 2 : p;
    }
    if (p < T_PRESET || p > T_PRESET + 4 || !HasField(held, c, T_PRESET))
        return p;
    // A reference puts the cursor on its number.
    return StepValueSource(held, TimerPresetForm(held, c)) ? T_PRESET + 3 : T_PRESET;
}

void TimerCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p == T_BASE && HasField(held, c, p))
        PutByte(out, 1, (c.record[1] & 0xF0) | int(held.FieldValue(c.base + p)));
    else if (p >= T_PRESET && p <= T_PRESET + 4 && HasField(held, c, T_PRESET))
        PutCode(out, 2, 3, 6, ValueCode(held, TimerPresetForm(held, c)));
    else if (p >= T_INPUT && p <= T_INPUT + 2 && HasField(held, c, T_INPUT))
        CommitOperand(out, held, c.base + T_INPUT, 4);
}

// ---- the clock switch ----

// The mode L1 C2 (0-4). Modes 1 and 2: the weekdays on L0 C5-C6 and
// C8-C9 (bytes 2 and 3, Sunday stored as 7), the on and off times hh:mm on
// lines 2 and 3 (bytes 4-7). Mode 3: two two-digit years on L0 (bytes 2
// and 3), the dates mm.dd on lines 2 and 3 within the month of each line's
// year. Mode 4: the weekday on L0 C8-C9, the time on line 2, the seconds
// on L3 C8-C9 (byte 7).
enum : int { R_MODE = 18, R_DAY1 = 5, R_DAY2 = 8, R_ON = 37, R_OFF = 53 };

std::vector<std::vector<int>> WeekdayChoices(int language)
{
    std::vector<std::vector<int>> choices;
    for (int d = 0; d < 7; ++d) {
        CPanelLcd scratch;
        LcdPutWeekdayAbbrev(scratch, language, d, 0, 1);
        choices.push_back({scratch.Cell(0), scratch.Cell(1)});
    }
    return choices;
}

int MonthLength(int month, int year)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The two numbers of a line from its C5 and C8: the record's BCD bytes.
void TwoNumbers(Fields& fields, const BlockValueContext& c, int first, int a, int b, int lowA, int highA, int lowB,
                int highB)
{
    fields.push_back(PanelNumberField(c.base + first, lowA, highA, BcdToInt(c.record[a])));
    fields.push_back(PanelNumberField(c.base + first + 3, lowB, highB, BcdToInt(c.record[b])));
}

Fields ClockFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    const int mode = c.ref.mode;
    Fields fields = {PanelDigitsField(c.base + R_MODE, 1, mode, 4)};
    if (mode == 1 || mode == 2)
        fields.push_back(PanelChoiceField(c.base + R_DAY1, WeekdayChoices(c.language), r[2] % 7));
    if (mode == 1 || mode == 2 || mode == 4)
        fields.push_back(PanelChoiceField(c.base + R_DAY2, WeekdayChoices(c.language), r[3] % 7));
    if (mode == 3) {
        fields.push_back(PanelDigitsField(c.base + R_DAY1, 2, BcdToInt(r[2])));
        fields.push_back(PanelDigitsField(c.base + R_DAY2, 2, BcdToInt(r[3])));
        TwoNumbers(fields, c, R_ON, 4, 5, 1, 12, 1, 31);
        TwoNumbers(fields, c, R_OFF, 6, 7, 1, 12, 1, 31);
    } else if (mode >= 1 && mode <= 4) {
        TwoNumbers(fields, c, R_ON, 4, 5, 0, 23, 0, 59);
        if (mode == 4)
            fields.push_back(PanelNumberField(c.base + R_OFF + 3, 0, 59, BcdToInt(r[7])));
        else
            TwoNumbers(fields, c, R_OFF, 6, 7, 0, 23, 0, 59);
    }
    return fields;
}

// A date's day within its month: the month before it on the line, the
// year on line 0 (line 2 the first, line 3 the second).
int DayLimit(const PanelFieldEditor& held, const BlockValueContext& c, int dayCell)
{
    const int month = int(held.FieldValue(dayCell - 3));
    const int year = int(held.FieldValue(c.base + (dayCell - c.base < R_OFF ? R_DAY1 : R_DAY2)));
    return MonthLength(month, year);
}

bool StepDate(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta)
{
    const int cell = c.base + p;
    const bool month = p == R_ON + 1 || p == R_OFF + 1;
    if (month) {
        held.Change(cell - 1, delta);
        // The day follows the month's length.
        const int length = DayLimit(held, c, cell + 2);
        if (held.FieldValue(cell + 2) > length)
            held.SetFieldValue(cell + 2, length);
        return true;
    }
    if (PanelField* day = held.FieldAt(cell))
        day->high = DayLimit(held, c, cell - 1);
    return held.Change(cell - 1, delta);
}

bool ClockStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    const int mode = c.ref.mode;
    if (!HasField(held, c, p))
        return false;
    if (p == R_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (mode == 3 && p >= R_DAY1 && p <= R_DAY2 + 1)
        return held.Change(c.base + p, delta);
    if (p == R_DAY1 + 1 || p == R_DAY2 + 1)
        return held.Change(c.base + p, delta);
    const bool second = p == R_ON + 1 || p == R_ON + 4 || p == R_OFF + 1 || p == R_OFF + 4;
    if (!second)
        return false;
    return mode == 3 ? StepDate(held, c, p, delta) : held.Change(c.base + p, delta);
}

void ClockCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const auto bcd = [&](int at) { return Bcd2(int(held.FieldValue(c.base + at))); };
    const int mode = c.ref.mode;
    if (mode == 3 && (p == 5 || p == 6 || p == 8 || p == 9)) {
        PutByte(out, 2, bcd(R_DAY1));
        PutByte(out, 3, bcd(R_DAY2));
    } else if (mode != 3 && (p == R_DAY1 + 1 || p == R_DAY2 + 1) && HasField(held, c, p)) {
        const int day = int(held.FieldValue(c.base + p));
        PutByte(out, p == R_DAY1 + 1 ? 2 : 3, day == 0 ? 7 : day);
    } else if (p == R_ON + 1 || p == R_ON + 4) {
        PutByte(out, 4, bcd(R_ON));
        PutByte(out, 5, bcd(R_ON + 3));
    } else if (p == R_OFF + 1 || p == R_OFF + 4) {
        if (mode != 4) // mode 4's line 3 shows the seconds only
            PutByte(out, 6, bcd(R_OFF));
        PutByte(out, 7, bcd(R_OFF + 3));
    }
}

// ---- the counter ----

// Modes 1-7: the count input L1 C0-C2 (mode 7: I01 or I02, its digit a
// choice), the preset L2 C5-C10, the reset input L3 C0-C2. Mode 8: the
// input choice, the interval L1 C5-C9 (dd.dd), the on and off levels on
// L2 and L3 C5-C10.
enum : int { C_MODE = 4, C_INPUT = 16, C_CHOICE = 18, C_INTERVAL = 21, C_PRESET = 37, C_OFF = 53, C_RESET = 48 };
const char* const kSixDigits = "000000";
const char* const kInterval = "00.00";

// A mode past 8 shows the page of mode 8 and stores what it shows.
bool Interval(const BlockValueContext& c) { return c.ref.mode >= 8; }
bool ChoiceInput(const BlockValueContext& c) { return c.ref.mode >= 7; }

Fields CounterFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + C_MODE, 1, c.ref.mode, 8)};
    if (c.ref.mode == 0)
        return fields;
    if (ChoiceInput(c))
        fields.push_back(PanelDigitsField(c.base + C_CHOICE, 1, r[1] & 0x0F));
    else
        Append(fields, OperandFields(c.base + C_INPUT, r[4], r[5]));
    if (!Interval(c)) {
        const unsigned char preset[3] = {r[2], r[3], r[8]};
        Append(fields, ValueFields(Form(c, C_PRESET, kSixDigits), preset));
        Append(fields, OperandFields(c.base + C_RESET, r[6], r[7]));
        return fields;
    }
    const int low = c.station->StoredParameter({c.table, c.ref.number, PARAM_FIELD_COUNTER_INTERVAL_LOW, 0});
    const unsigned char interval[3] = {r[8], r[9], static_cast<unsigned char>(low < 0 ? 0 : low)};
    const unsigned char on[3] = {r[2], r[3], r[6]}, off[3] = {r[4], r[5], r[7]};
    Append(fields, ValueFields(Form(c, C_INTERVAL, kInterval), interval));
    Append(fields, ValueFields(Form(c, C_PRESET, kSixDigits), on));
    Append(fields, ValueFields(Form(c, C_OFF, kSixDigits), off));
    return fields;
}

// The value whose cells hold p, with its constant's form; FALSE for none.
bool CounterValueAt(const BlockValueContext& c, int p, ValueForm& form)
{
    if (p >= C_PRESET && p <= C_PRESET + 5)
        form = Form(c, C_PRESET, kSixDigits);
    else if (Interval(c) && p >= C_INTERVAL && p <= C_INTERVAL + 4)
        form = Form(c, C_INTERVAL, kInterval);
    else if (Interval(c) && p >= C_OFF && p <= C_OFF + 5)
        form = Form(c, C_OFF, kSixDigits);
    else
        return false;
    return true;
}

// The input operand whose cells hold p: its first position, -1 none.
int CounterOperandAt(const BlockValueContext& c, int p)
{
    if (p >= C_INPUT && p <= C_INPUT + 2 && !ChoiceInput(c))
        return C_INPUT;
    if (p >= C_RESET && p <= C_RESET + 2 && !Interval(c))
        return C_RESET;
    return -1;
}

bool CounterStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    ValueForm form{};
    const int operand = CounterOperandAt(c, p);
    if (!HasField(held, c, p))
        return false;
    if (p == C_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (p == C_CHOICE && ChoiceInput(c))
        return StepOneOrTwo(held, c.base + p);
    if (operand >= 0 && p == operand)
        return StepOperandLetter(held, c.base + p, delta);
    if (operand >= 0)
        return StepOperandNumber(held, c.base + operand, c.base + p, delta);
    return CounterValueAt(c, p, form) && StepValue(held, form, c.base + p, delta);
}

int CounterSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    ValueForm form{};
    const int operand = CounterOperandAt(c, p);
    if (operand >= 0 && HasField(held, c, operand)) {
        CycleOperandInput(held, c.base + operand);
        return p;
    }
    // The preset's SEL reaches the cell after its digits too.
    const int at = p == C_PRESET + 6 ? C_PRESET : p;
    if (!CounterValueAt(c, at, form) || !HasField(held, c, form.cell - c.base))
        return p;
    return StepValueSource(held, form) ? p : form.cell - c.base;
}

void CounterCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    ValueForm form{};
    const int operand = CounterOperandAt(c, p);
    if (p >= C_INPUT && p <= C_INPUT + 2 && ChoiceInput(c)) {
        PutByte(out, 1, (c.record[1] & 0xF0) | (held.FieldValue(c.base + C_CHOICE) == 1 ? 1 : 2));
    } else if (operand >= 0) {
        CommitOperand(out, held, c.base + operand, operand == C_INPUT ? 4 : 6);
    } else if (CounterValueAt(c, p, form)) {
        const int code = ValueCode(held, form);
        if (form.cell - c.base == C_INTERVAL)
            PutCode(out, 8, 9, PARAM_FIELD_COUNTER_INTERVAL_LOW, code);
        else if (form.cell - c.base == C_PRESET)
            PutCode(out, 2, 3, Interval(c) ? 6 : 8, code);
        else
            PutCode(out, 4, 5, 7, code);
    }
}

// ---- the comparator ----

// The mode L0 C4 (0-7); the inputs on lines 1 and 2 (mode 3 at most)
// C5-C9, dd.dd or a reference (bytes 6/4 and 7/5); the compare value L3
// C5-C9 (bytes 2, 3 and 8).
enum : int { G_MODE = 4, G_INPUT1 = 21, G_INPUT2 = 37, G_VALUE = 53 };
const char* const kVolts = "00.00";

bool ComparatorInput2(const BlockValueContext& c) { return c.ref.mode <= 3; }

Fields ComparatorFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + G_MODE, 1, c.ref.mode, 7)};
    if (c.ref.mode == 0)
        return fields;
    const unsigned char value[3] = {r[2], r[3], r[8]};
    Append(fields, ValueFields(Form(c, G_VALUE, kVolts), value));
    Append(fields, WideValueFields(Form(c, G_INPUT1, kVolts), r[6], r[4]));
    if (ComparatorInput2(c))
        Append(fields, WideValueFields(Form(c, G_INPUT2, kVolts), r[7], r[5]));
    return fields;
}

// The value whose cells hold p: its first position, -1 none.
int ComparatorValueAt(const BlockValueContext& c, int p)
{
    for (int first : {G_INPUT1, G_INPUT2, G_VALUE})
        if (p >= first && p <= first + 4 && (first != G_INPUT2 || ComparatorInput2(c)))
            return first;
    return -1;
}

bool ComparatorStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    const int first = ComparatorValueAt(c, p);
    if (!HasField(held, c, p))
        return false;
    if (p == G_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    return first >= 0 && StepValue(held, Form(c, first, kVolts), c.base + p, delta);
}

int ComparatorSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int first = ComparatorValueAt(c, p);
    if (first < 0 || !HasField(held, c, first))
        return p;
    if (first != G_VALUE)
        return StepValueSource(held, Form(c, first, kVolts)) ? p : first;
    // The compare value takes every operand kind, the network kinds and F
    // on the HX5 series.
    const int last = c.series3 ? VALUE_KIND_F : VALUE_KIND_AR;
    return StepValueSource(held, Form(c, first, kVolts), last) ? first + 3 : first;
}

void ComparatorInputCommit(Edits& out, const PanelFieldEditor& held, const ValueForm& form, int high, int low)
{
    const int source = ValueSourceOf(held, form);
    if (source < 0) {
        const long v = held.FieldValue(form.cell);
        PutByte(out, high, Bcd2(int(v / 100)));
        PutByte(out, low, Bcd2(int(v % 100)));
    } else if (source != BLANK_KIND) {
        PutByte(out, high, 0xF0 + ParamSourceKind(source));
        PutByte(out, low, int(held.FieldValue(form.cell + 2)));
    }
}

// The compare value: a constant keeps byte 8; V, A, T and C name
// themselves in byte 2 (T and C keep byte 3); the other kinds 0xA0, the
// kind and the number in byte 8.
void ComparatorValueCommit(Edits& out, const PanelFieldEditor& held, const ValueForm& form)
{
    const int source = ValueSourceOf(held, form), code = ValueCode(held, form);
    if (source == BLANK_KIND)
        return;
    PutByte(out, 2, code >> 16);
    if (source != 2 && source != 3)
        PutByte(out, 3, code >> 8);
    if (source >= 4)
        PutByte(out, 8, code);
}

void ComparatorCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int first = ComparatorValueAt(c, p);
    if (first == G_INPUT1 && HasField(held, c, first))
        ComparatorInputCommit(out, held, Form(c, first, kVolts), 6, 4);
    else if (first == G_INPUT2 && HasField(held, c, first))
        ComparatorInputCommit(out, held, Form(c, first, kVolts), 7, 5);
    else if (first == G_VALUE && HasField(held, c, first))
        ComparatorValueCommit(out, held, Form(c, first, kVolts));
}

// ---- the filter ----

// The mode L0 C4 (0-4), the time base L1 C2 (modes 1 and 2, 1-3), the
// parameters L2 and L3 (mode 2) C5-C8: four digits or a reference (bytes
// 2-4 and 5-7).
enum : int { F_MODE = 4, F_BASE = 18, F_VALUE1 = 37, F_VALUE2 = 53 };
const char* const kFourDigits = "0000";

bool FilterBase(const BlockValueContext& c) { return c.ref.mode == 1 || c.ref.mode == 2; }

Fields FilterFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + F_MODE, 1, c.ref.mode, 4)};
    if (c.ref.mode < 1 || c.ref.mode > 15)
        return fields;
    if (FilterBase(c)) {
        PanelField base = PanelDigitsField(c.base + F_BASE, 1, r[1] & 0x0F, 3);
        base.low = 1;
        fields.push_back(base);
    }
    Append(fields, ValueFields(Form(c, F_VALUE1, kFourDigits), r + 2));
    if (c.ref.mode == 2)
        Append(fields, ValueFields(Form(c, F_VALUE2, kFourDigits), r + 5));
    return fields;
}

int FilterValueAt(int p)
{
    return p >= F_VALUE1 && p <= F_VALUE1 + 3 ? F_VALUE1 : p >= F_VALUE2 && p <= F_VALUE2 + 3 ? F_VALUE2 : -1;
}

bool FilterStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    const int first = FilterValueAt(p);
    if (!HasField(held, c, p))
        return false;
    if (p == F_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (p == F_BASE)
        return held.Change(c.base + p, delta);
    return first >= 0 && StepValue(held, Form(c, first, kFourDigits), c.base + p, delta);
}

void FilterCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int first = FilterValueAt(p);
    if (p == F_BASE && HasField(held, c, p)) {
        PutByte(out, 1, (c.record[1] & 0xF0) | int(held.FieldValue(c.base + p)));
    } else if (first >= 0 && HasField(held, c, first)) {
        const int k = first == F_VALUE1 ? 2 : 5;
        PutCode(out, k, k + 1, k + 2, ValueCode(held, Form(c, first, kFourDigits)));
    }
}

// ---- the I/O link ----

// The mode L0 C4 (1 or 2, byte 1's low nibble), the point count L1 C2
// (byte 1's high nibble), the start operand L1 C4-C6 (bytes 2 and 3) and
// its end C8-C9, the first W word L3 C5-C6 (byte 4) and the last C8-C9.
enum : int { L_MODE = 4, L_COUNT = 18, L_KIND = 20, L_START = 21, L_END = 24, L_WORD = 53, L_WORD_END = 56 };
const char* const kLinkKinds = "INMYQX";

int Wrap(int value, int low, int high) { return value > high ? low : value < low ? high : value; }

// A letter choice of a cycle's letters, and the loaded letter when it is
// none of them (last).
PanelField LetterChoice(int cell, const char* cycle, char loaded)
{
    std::string letters = cycle;
    const char* at = loaded ? std::strchr(cycle, loaded) : nullptr;
    if (!at)
        letters += loaded ? loaded : ' ';
    std::vector<std::string> texts;
    for (char l : letters)
        texts.push_back(std::string(1, l));
    return PanelChoiceField(cell, PanelChoiceTexts(texts), at ? int(at - cycle) : int(letters.size()) - 1);
}

// The held letter of a choice made by LetterChoice.
char HeldLetter(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f ? LcdGlyphToChar(f->choices[size_t(f->value)][0]) : ' ';
}

// The letter after (delta +1) or before the held one in its cycle; FALSE
// for a letter off the cycle.
bool StepLetter(PanelFieldEditor& held, int cell, const char* cycle, int delta)
{
    const char* at = std::strchr(cycle, HeldLetter(held, cell));
    if (!at || !*at)
        return false;
    const int n = int(std::strlen(cycle));
    held.SetFieldValue(cell, (int(at - cycle) + (delta > 0 ? 1 : n - 1)) % n);
    return true;
}

int LinkCapacity(char letter) { return letter == 'Q' ? 8 : letter == 'M' || letter == 'N' ? 63 : 12; }

Fields LinkFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    const int count = r[1] >> 4;
    PanelField mode = PanelDigitsField(c.base + L_MODE, 1, c.ref.mode, 2);
    mode.low = 1;
    const int word = c.ref.mode == 1 ? 8 * (c.station->StationNumber() % 8) + 1 : BcdToInt(r[4]);
    PanelField end = PanelHexField(c.base + L_END, 2, (r[3] + count - 1) & 0xFF);
    PanelField wordEnd = PanelNumberField(c.base + L_WORD_END, 0, 99, word + count - 1);
    end.stop = wordEnd.stop = false;
    return {mode, PanelDigitsField(c.base + L_COUNT, 1, count), LetterChoice(c.base + L_KIND, kLinkKinds, char(r[2])),
            PanelHexField(c.base + L_START, 2, r[3]), end, PanelNumberField(c.base + L_WORD, 0, 99, word), wordEnd};
}

// The start number stepped on its high (p C5) or low digit: M and N by
// sixteen on the high digit, within the points the count leaves.
int LinkStart(char letter, int s, int n, int p, int delta)
{
    const int greatest = LinkCapacity(letter) + 1 - n;
    if (letter != 'M' && letter != 'N')
        return Wrap(s + delta, 1, greatest < 1 ? 1 : greatest);
    if (p == L_START && delta > 0)
        s = s + 16 > greatest ? 1 : s + 16;
    else if (p == L_START)
        s = s - 16 >= 1 ? s - 16 : 0x30 + s % 16;
    else if (s / 16 == 0)
        s = Wrap(s + delta, 1, 15);
    else
        s = (s & 0xF0) | ((s + delta) & 0x0F);
    return std::max(1, std::min(s, greatest));
}

bool LinkStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    const auto at = [&](int q) { return int(held.FieldValue(c.base + q)); };
    const char letter = HeldLetter(held, c.base + L_KIND);
    const int n = at(L_COUNT), s = at(L_START);
    if (p == L_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (p == L_COUNT) {
        const int most = std::min(8, LinkCapacity(letter) + 1 - s);
        held.SetFieldValue(c.base + p, Wrap(n + delta, 1, most < 1 ? 1 : most));
    } else if (p == L_KIND) {
        if (!StepLetter(held, c.base + p, kLinkKinds, delta))
            return false;
        held.SetFieldValue(c.base + L_START, 1);
    } else if (p == L_WORD + 1) {
        held.SetFieldValue(c.base + L_WORD, Wrap(at(L_WORD) + 8 * delta, 1, 57));
    } else if (p == L_START || p == L_START + 1) {
        held.SetFieldValue(c.base + L_START, LinkStart(letter, s, n, p, delta));
    } else {
        return false;
    }
    // The ends follow the count, the start and the first word.
    held.SetFieldValue(c.base + L_END, (at(L_START) + at(L_COUNT) - 1) & 0xFF);
    held.SetFieldValue(c.base + L_WORD_END, at(L_WORD) + at(L_COUNT) - 1);
    return true;
}

void LinkCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const auto at = [&](int q) { return int(held.FieldValue(c.base + q)); };
    if (p == L_COUNT) {
        PutByte(out, 1, at(L_COUNT) << 4 | (c.record[1] & 0x0F));
    } else if (p >= L_KIND && p <= L_START + 1) {
        PutByte(out, 2, HeldLetter(held, c.base + L_KIND));
        PutByte(out, 3, at(L_START));
    } else if (p == L_WORD + 1) {
        PutByte(out, 4, Bcd2(at(L_WORD)));
    }
}

// ---- the shift register ----

// The bit count L1 C2 (byte 1), the pulse input L2 C0-C2 (bytes 4 and 5),
// the first output L2 C4-C6 (bytes 2 and 3) and the last C8-C10.
enum : int { S_COUNT = 18, S_INPUT = 32, S_KIND = 36, S_START = 37, S_LAST_KIND = 40, S_END = 41 };
const char* const kShiftKinds = "QNMY";

int ShiftCapacity(char letter) { return letter == 'Q' ? 8 : letter == 'Y' ? 12 : 63; }

Fields ShiftFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + S_COUNT, 1, r[1])};
    Append(fields, OperandFields(c.base + S_INPUT, r[4], r[5]));
    PanelField lastKind = LetterChoice(c.base + S_LAST_KIND, kShiftKinds, char(r[2]));
    PanelField end = PanelHexField(c.base + S_END, 2, (r[3] + r[1] - 1) & 0xFF);
    lastKind.stop = end.stop = false;
    Append(fields, {LetterChoice(c.base + S_KIND, kShiftKinds, char(r[2])), PanelHexField(c.base + S_START, 2, r[3]),
                    lastKind, end});
    return fields;
}

bool ShiftStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    const auto at = [&](int q) { return int(held.FieldValue(c.base + q)); };
    const int cap = ShiftCapacity(HeldLetter(held, c.base + S_KIND));
    int n = at(S_COUNT), s = at(S_START);
    if (p == S_INPUT)
        return StepOperandLetter(held, c.base + p, delta);
    if (p == S_INPUT + 1 || p == S_INPUT + 2)
        return StepOperandNumber(held, c.base + S_INPUT, c.base + p, delta);
    if (p == S_COUNT) {
        const int most = std::min(8, cap + 1 - s);
        n = Wrap(n + delta, 1, most < 1 ? 1 : most);
        held.SetFieldValue(c.base + p, n);
    } else if (p == S_KIND) {
        if (!StepLetter(held, c.base + p, kShiftKinds, delta))
            return false;
        held.SetFieldValue(c.base + S_LAST_KIND, held.FieldValue(c.base + p));
        s = 1;
    } else if (p == S_START || p == S_START + 1) {
        s = Wrap(s + delta * (p == S_START ? 16 : 1), 1, cap);
        if (s + n - 1 > cap)
            s = 1;
    } else {
        return false;
    }
    held.SetFieldValue(c.base + S_START, s);
    held.SetFieldValue(c.base + S_END, (s + n - 1) & 0xFF);
    return true;
}

int ShiftSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p >= S_INPUT && p <= S_INPUT + 2)
        CycleOperandInput(held, c.base + S_INPUT);
    return p;
}

void ShiftCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p == S_COUNT) {
        PutByte(out, 1, int(held.FieldValue(c.base + p)));
    } else if (p >= S_INPUT && p <= S_INPUT + 2) {
        CommitOperand(out, held, c.base + S_INPUT, 4);
    } else if (p >= S_KIND && p <= S_START + 1) {
        PutByte(out, 2, HeldLetter(held, c.base + S_KIND));
        PutByte(out, 3, int(held.FieldValue(c.base + S_START)));
    }
}

// ---- the PWM block ----

// The mode L0 C4 (1 or 2). Mode 1: the shown pair L0 C11 (1-8, byte 1's
// low nibble), the three inputs L1-L3 C0-C2 (bytes 50, 52, 54), the pair's
// first value on L3 and its second on L2 (C5-C9: five digits at most 32767
// or a reference). The other modes show pair 1, its first value on L2.
enum : int { P_MODE = 4, P_PAIR = 11, P_VALUE2 = 37, P_VALUE3 = 53 };

int PwmPair(const PanelFieldEditor& held, const BlockValueContext& c)
{
    const PanelField* f = held.FieldAt(c.base + P_PAIR);
    return f && f->value >= 1 && f->value <= 8 ? int(f->value) : 1;
}

// The record cell a value line shows for pair `pair`.
int PwmCellOf(const BlockValueContext& c, int pair, int first)
{
    const bool firstCell = c.ref.mode == 1 ? first == P_VALUE3 : first == P_VALUE2;
    return 2 + 6 * (pair - 1) + (firstCell ? 0 : 3);
}

ValueForm PwmForm(const BlockValueContext& c, int first) { return {c.base + first, "00000", true}; }

// The pair's two values as stored.
Fields PwmValues(const BlockValueContext& c, int pair)
{
    Fields fields;
    for (int first : {P_VALUE2, P_VALUE3})
        Append(fields, ValueFields(PwmForm(c, first), c.record + PwmCellOf(c, pair, first)));
    return fields;
}

Fields PwmFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    PanelField mode = PanelDigitsField(c.base + P_MODE, 1, c.ref.mode, 2);
    mode.low = 1;
    Fields fields = {mode};
    const int pair = r[1] & 0x0F;
    if (c.ref.mode == 1) {
        PanelField shown = PanelDigitsField(c.base + P_PAIR, 1, pair, 8);
        shown.low = 1;
        fields.push_back(shown);
        for (int line = 1; line <= 3; ++line)
            Append(fields, OperandFields(c.base + line * LCD_COLUMNS, r[48 + 2 * line], r[49 + 2 * line]));
    }
    if (c.ref.mode != 1 || (pair >= 1 && pair <= 8))
        Append(fields, PwmValues(c, c.ref.mode == 1 ? pair : 1));
    return fields;
}

// The input whose cells hold p (mode 1): its first position, -1 none.
int PwmInputAt(const BlockValueContext& c, int p)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    return c.ref.mode == 1 && line >= 1 && column <= 2 ? line * LCD_COLUMNS : -1;
}

int PwmValueAt(int p)
{
    return p >= P_VALUE2 && p <= P_VALUE2 + 4 ? P_VALUE2 : p >= P_VALUE3 && p <= P_VALUE3 + 4 ? P_VALUE3 : -1;
}

bool PwmStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    const int input = PwmInputAt(c, p), value = PwmValueAt(p);
    if (!HasField(held, c, p))
        return false;
    if (p == P_MODE)
        return (modeChanged = held.Change(c.base + p, delta));
    if (p == P_PAIR) {
        // The new pair's values as stored: the digits stepped before go.
        held.Change(c.base + p, delta);
        ReplaceFields(held, c.base + P_VALUE2, 5, {});
        ReplaceFields(held, c.base + P_VALUE3, 5, PwmValues(c, PwmPair(held, c)));
        return true;
    }
    if (input >= 0 && p == input)
        return StepOperandLetter(held, c.base + p, delta);
    if (input >= 0)
        return StepOperandNumber(held, c.base + input, c.base + p, delta);
    return value >= 0 && StepValue(held, PwmForm(c, value), c.base + p, delta);
}

int PwmSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int input = PwmInputAt(c, p), value = PwmValueAt(p);
    if (input >= 0 && HasField(held, c, input)) {
        // The letter to edit next; on Low its number cell.
        const bool wasLow = OperandIsLow(held, c.base + input);
        CycleOperandInput(held, c.base + input);
        return wasLow ? input : OperandIsLow(held, c.base + input) ? input + 1 : p;
    }
    if (value < 0 || !HasField(held, c, value))
        return p;
    return StepValueSource(held, PwmForm(c, value)) ? p : value;
}

void PwmCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int input = PwmInputAt(c, p), value = PwmValueAt(p);
    if (p == P_PAIR && HasField(held, c, p)) {
        PutByte(out, 1, (c.record[1] & 0xF0) | PwmPair(held, c));
    } else if (input >= 0 && HasField(held, c, input)) {
        CommitOperand(out, held, c.base + input, 48 + 2 * (input / LCD_COLUMNS));
    } else if (value >= 0 && HasField(held, c, value)) {
        const ValueForm form = PwmForm(c, value);
        const int source = ValueSourceOf(held, form), code = ValueCode(held, form);
        const int k = PwmCellOf(c, PwmPair(held, c), value);
        if (source == BLANK_KIND)
            return;
        // V, A, T and C name themselves in the first byte alone.
        PutByte(out, k, code >> 16);
        if (source < 0 || source >= 4) {
            PutByte(out, k + 1, code >> 8);
            PutByte(out, k + 2, code);
        }
    }
}

// ---- LG ----

// The preset L2 C5-C9 (a minus sign moves the digits to C6-C10), bytes
// 2-4; SEL anywhere steps its source.
const int kLogPositive[6] = {-1, 5, 6, 7, 8, 9};
const int kLogNegative[6] = {5, 6, 7, 8, 9, 10};

SignedForm LogForm(const BlockValueContext& c, bool negative)
{
    return {c.base + 2 * LCD_COLUMNS, negative ? kLogNegative : kLogPositive, -99999, 99999};
}

Fields LogFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    const bool negative = r[2] >> 4 == 1 && ((r[2] & 0x0F) || r[3] || r[4]);
    return SignedValueFields(LogForm(c, negative), r + 2);
}

bool LogStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    return p >= 2 * LCD_COLUMNS + 5 && p <= 2 * LCD_COLUMNS + 10 && StepSignedValue(held, LogForm(c, false), c.base + p, delta);
}

int LogSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    StepSignedSource(held, LogForm(c, false));
    return p;
}

void LogCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int)
{
    CommitSignedValue(out, held, LogForm(c, false), 2);
}

// ---- the data register page ----

// The value L2 C5-C10: the sign, then five digits (signed or not as the
// station's registers are), or a reference C6-C9; bytes 1-3.
SignedForm RegisterForm(const BlockValueContext& c)
{
    const bool signedValues = c.station->SignedRegisters();
    return {c.base + 2 * LCD_COLUMNS + 1, kPlainGroup, signedValues ? -32768 : 0, signedValues ? 32767 : 65535};
}

bool OnRegisterValue(int p) { return p >= 2 * LCD_COLUMNS + 5 && p <= 2 * LCD_COLUMNS + 10; }

Fields RegisterFields(const BlockValueContext& c) { return SignedValueFields(RegisterForm(c), c.record + 1); }

bool RegisterStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    return OnRegisterValue(p) && StepSignedValue(held, RegisterForm(c), c.base + p, delta);
}

int RegisterSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    StepSignedSource(held, RegisterForm(c));
    return p;
}

void RegisterCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (OnRegisterValue(p))
        CommitSignedValue(out, held, RegisterForm(c), 1);
}

// ---- AS and MD ----

// V1-V3 on lines 1-3 (C4 the sign, C5-C9), record bytes 1, 4 and 7; the
// error coil L1 C12-C14, bytes 10 and 11.
enum : int { COIL = 28 };

SignedForm ArithLine(const BlockValueContext& c, int line) { return {c.base + line * LCD_COLUMNS, nullptr, 0, 0}; }

// The line whose value's cells hold p (C4-C9 of lines 1-3), 0 none.
int ArithLineAt(int p)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    return line >= 1 && column >= 4 && column <= 9 ? line : 0;
}

Fields ArithFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = CoilFields(c.base + COIL, r[10], r[11]);
    for (int line = 1; line <= 3; ++line)
        Append(fields, SignedValueFields(ArithLine(c, line), r + 3 * line - 2));
    return fields;
}

bool ArithStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    if (p == COIL + 1 || p == COIL + 2)
        return StepCoilNumber(held, c.base + COIL, c.base + p, delta);
    const int line = ArithLineAt(p);
    return line && StepSignedValue(held, ArithLine(c, line), c.base + p, delta);
}

int ArithSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p >= COIL && p <= COIL + 2) {
        CycleCoil(held, c.base + COIL);
        return p;
    }
    const int line = ArithLineAt(p);
    if (!line)
        return p;
    return StepSignedSource(held, ArithLine(c, line)) ? p : line * LCD_COLUMNS + 5;
}

void ArithCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int line = ArithLineAt(p);
    if (p >= COIL && p <= COIL + 2)
        CommitCoil(out, held, c.base + COIL, 10);
    else if (line)
        CommitSignedValue(out, held, ArithLine(c, line), 3 * line - 2);
}

// ---- AR ----

// The mode L0 C2 (1 or 2), the inputs L1 and L2 C0-C2 (bytes 23 and 25),
// the error coil (byte 27). Sheet 1: the levels on lines 1-3 (bytes 2, 5,
// 8). Sheet 2, mode 1: lines 0-3 bytes 11, 14, the gain dd.dd (17) and the
// offset (20); mode 2: lines 1-3 bytes 11, 14 and the time dddd.d (17).
enum : int { AR_MODE = 2, AR_INPUT1 = 16, AR_INPUT2 = 32, AR_COIL = 28 };

// The value of a line of the page shown: its form and record byte; FALSE
// for a line without one.
bool RampLine(const BlockValueContext& c, int line, SignedForm& form, int& k)
{
    const int first = c.base + line * LCD_COLUMNS;
    if (c.ref.sheet == 1) {
        const bool one = c.ref.mode == 1;
        form = {first, kPlainGroup, one ? -10000 : 0, one ? 20000 : 32767};
        k = 2 + 3 * (line - 1);
        return line >= 1;
    }
    if (c.ref.mode == 1) {
        static const int lows[4] = {0, 1, 0, -10000}, highs[4] = {20000, 10000, 1000, 10000};
        form = {first, line == 2 ? kGainGroup : kPlainGroup, lows[line], highs[line]};
        k = 11 + 3 * line;
        return true;
    }
    form = {first, line == 3 ? kRampTimeGroup : kPlainGroup, 0, 32767};
    k = 11 + 3 * (line - 1);
    return c.ref.mode == 2 && line >= 1;
}

// The line whose value's cells hold p (C4-C10), -1 none.
int RampLineAt(const BlockValueContext& c, int p, SignedForm& form, int& k)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    const int last = c.ref.sheet == 2 && c.ref.mode == 2 && line == 3 ? 10 : 9;
    return column >= 4 && column <= last && RampLine(c, line, form, k) ? line : -1;
}

Fields RampFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {PanelDigitsField(c.base + AR_MODE, 1, c.ref.mode)};
    Append(fields, OperandFields(c.base + AR_INPUT1, r[23], r[24]));
    Append(fields, OperandFields(c.base + AR_INPUT2, r[25], r[26]));
    Append(fields, CoilFields(c.base + AR_COIL, r[27], r[28]));
    SignedForm form{};
    int k = 0;
    for (int line = 0; line < LCD_LINES; ++line)
        if (RampLine(c, line, form, k))
            Append(fields, SignedValueFields(form, r + k));
    return fields;
}

// The input whose cells hold p: its first position, -1 none.
int RampInputAt(int p)
{
    return p >= AR_INPUT1 && p <= AR_INPUT1 + 2 ? AR_INPUT1 : p >= AR_INPUT2 && p <= AR_INPUT2 + 2 ? AR_INPUT2 : -1;
}

bool RampStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged)
{
    SignedForm form{};
    int k = 0;
    const int input = RampInputAt(p);
    if (p == AR_MODE)
        return (modeChanged = StepOneOrTwo(held, c.base + p));
    if (input >= 0 && p == input)
        return StepOperandLetter(held, c.base + p, delta);
    if (input >= 0)
        return StepOperandNumber(held, c.base + input, c.base + p, delta);
    if (p == AR_COIL + 1 || p == AR_COIL + 2)
        return StepCoilNumber(held, c.base + AR_COIL, c.base + p, delta);
    return RampLineAt(c, p, form, k) >= 0 && StepSignedValue(held, form, c.base + p, delta);
}

int RampSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    SignedForm form{};
    int k = 0;
    const int input = RampInputAt(p);
    if (input >= 0) {
        CycleOperandInput(held, c.base + input);
        return p;
    }
    if (p >= AR_COIL && p <= AR_COIL + 2) {
        CycleCoil(held, c.base + AR_COIL);
        return p;
    }
    const int line = RampLineAt(c, p, form, k);
    if (line < 0)
        return p;
    return StepSignedSource(held, form) ? p : line * LCD_COLUMNS + 5;
}

void RampCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    SignedForm form{};
    int k = 0;
    const int input = RampInputAt(p);
    if (input >= 0)
        CommitOperand(out, held, c.base + input, input == AR_INPUT1 ? 23 : 25);
    else if (p >= AR_COIL && p <= AR_COIL + 2)
        CommitCoil(out, held, c.base + AR_COIL, 27);
    else if (RampLineAt(c, p, form, k) >= 0)
        CommitSignedValue(out, held, form, k);
}

// ---- MX and PI ----

// The setting at L0 C2 (0-3), stored in byte 1's low nibble.
enum : int { SETTING = 2, MX_INPUT1 = 16, MX_INPUT2 = 32, PI_COIL = 28 };

PanelField Setting(const BlockValueContext& c) { return PanelDigitsField(c.base + SETTING, 1, c.record[1] & 0x0F, 3); }

void CommitSetting(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c)
{
    PutByte(out, 1, (c.record[1] & 0xF0) | int(held.FieldValue(c.base + SETTING)));
}

// MX: the four values on lines 0-3 (C4-C9, bytes 2, 5, 8, 11), the inputs
// L1 and L2 C0-C2 (bytes 14 and 16).
SignedForm MuxLine(const BlockValueContext& c, int line)
{
    return {c.base + line * LCD_COLUMNS, kPlainGroup, -32768, 32767};
}

int MuxLineAt(int p) { return p % LCD_COLUMNS >= 4 && p % LCD_COLUMNS <= 9 ? p / LCD_COLUMNS : -1; }
int MuxInputAt(int p)
{
    return p >= MX_INPUT1 && p <= MX_INPUT1 + 2 ? MX_INPUT1 : p >= MX_INPUT2 && p <= MX_INPUT2 + 2 ? MX_INPUT2 : -1;
}

Fields MuxFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {Setting(c)};
    Append(fields, OperandFields(c.base + MX_INPUT1, r[14], r[15]));
    Append(fields, OperandFields(c.base + MX_INPUT2, r[16], r[17]));
    for (int line = 0; line < LCD_LINES; ++line)
        Append(fields, SignedValueFields(MuxLine(c, line), r + 2 + 3 * line));
    return fields;
}

bool MuxStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    const int input = MuxInputAt(p), line = MuxLineAt(p);
    if (p == SETTING)
        return held.Change(c.base + p, delta);
    if (input >= 0 && p == input)
        return StepOperandLetter(held, c.base + p, delta);
    if (input >= 0)
        return StepOperandNumber(held, c.base + input, c.base + p, delta);
    return line >= 0 && StepSignedValue(held, MuxLine(c, line), c.base + p, delta);
}

int MuxSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int input = MuxInputAt(p), line = MuxLineAt(p);
    if (input >= 0) {
        CycleOperandInput(held, c.base + input);
        return p;
    }
    if (line < 0)
        return p;
    return StepSignedSource(held, MuxLine(c, line)) ? p : line * LCD_COLUMNS + 5;
}

void MuxCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int input = MuxInputAt(p), line = MuxLineAt(p);
    if (p == SETTING)
        CommitSetting(out, held, c);
    else if (input >= 0)
        CommitOperand(out, held, c.base + input, input == MX_INPUT1 ? 14 : 16);
    else if (line >= 0)
        CommitSignedValue(out, held, MuxLine(c, line), 2 + 3 * line);
}

// PI, sheet 1: lines 1 and 2 signed (bytes 2 and 5), line 3 ddd.dd (8);
// sheet 2: line 1 (11), line 2 dddd.d (14), line 3 ddd.dd (17). The error
// coil bytes 20 and 21.
bool PidLine(const BlockValueContext& c, int line, SignedForm& form, int& k)
{
    const int first = c.base + line * LCD_COLUMNS;
    const bool sheet2 = c.ref.sheet == 2;
    if (line == 3) {
        form = {first, kDotAt8Group, 0, 65535};
        k = sheet2 ? 17 : 8;
    } else if (sheet2) {
        form = {first, line == 2 ? kDotAt9Group : kPlainGroup, 0, 65535};
        k = line == 1 ? 11 : 14;
    } else {
        form = {first, kPlainGroup, -32768, 32767};
        k = line == 1 ? 2 : 5;
    }
    return line >= 1;
}

int PidLineAt(const BlockValueContext& c, int p, SignedForm& form, int& k)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    const int last = line == 3 || (line == 2 && c.ref.sheet == 2) ? 10 : 9;
    return column >= 4 && column <= last && PidLine(c, line, form, k) ? line : -1;
}

Fields PidFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    Fields fields = {Setting(c)};
    Append(fields, CoilFields(c.base + PI_COIL, r[20], r[21]));
    SignedForm form{};
    int k = 0;
    for (int line = 1; line < LCD_LINES; ++line)
        if (PidLine(c, line, form, k))
            Append(fields, SignedValueFields(form, r + k));
    return fields;
}

bool PidStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    SignedForm form{};
    int k = 0;
    if (p == SETTING)
        return held.Change(c.base + p, delta);
    if (p == PI_COIL + 1 || p == PI_COIL + 2)
        return StepCoilNumber(held, c.base + PI_COIL, c.base + p, delta);
    return PidLineAt(c, p, form, k) >= 0 && StepSignedValue(held, form, c.base + p, delta);
}

int PidSel(PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    SignedForm form{};
    int k = 0;
    if (p >= PI_COIL && p <= PI_COIL + 2) {
        CycleCoil(held, c.base + PI_COIL);
        return p;
    }
    const int line = PidLineAt(c, p, form, k);
    if (line < 0)
        return p;
    return StepSignedSource(held, form) ? p : line * LCD_COLUMNS + 5;
}

void PidCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    SignedForm form{};
    int k = 0;
    if (p == SETTING)
        CommitSetting(out, held, c);
    else if (p >= PI_COIL && p <= PI_COIL + 2)
        CommitCoil(out, held, c.base + PI_COIL, 20);
    else if (PidLineAt(c, p, form, k) >= 0)
        CommitSignedValue(out, held, form, k);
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
    {' ', 'T', TimerFields, TimerStep, TimerSel, TimerCommit},
    {' ', 'R', ClockFields, ClockStep, NoSel, ClockCommit},
    {' ', 'G', ComparatorFields, ComparatorStep, ComparatorSel, ComparatorCommit},
    {' ', 'F', FilterFields, FilterStep, NoSel, FilterCommit},
    {' ', 'L', LinkFields, LinkStep, NoSel, LinkCommit},
    {' ', 'S', ShiftFields, ShiftStep, ShiftSel, ShiftCommit},
    {' ', 'P', PwmFields, PwmStep, PwmSel, PwmCommit},
    {'L', 'G', LogFields, LogStep, LogSel, LogCommit},
    {' ', 0, RegisterFields, RegisterStep, RegisterSel, RegisterCommit},
    {' ', 'C', CounterFields, CounterStep, CounterSel, CounterCommit},
    {' ', 'H', HmiFields, HmiStep, NoSel, HmiCommit},
    {'A', 'S', ArithFields, ArithStep, ArithSel, ArithCommit},
    {'M', 'D', ArithFields, ArithStep, ArithSel, ArithCommit},
    {'A', 'R', RampFields, RampStep, RampSel, RampCommit},
    {'M', 'X', MuxFields, MuxStep, MuxSel, MuxCommit},
    {'P', 'I', PidFields, PidStep, PidSel, PidCommit},
    {'M', 'U', ModbusFields, ModbusStep, ModbusSel, ModbusCommit},
};

// The prefix tells AS from S, AR from R and LG from G; the other letters
// name their kind alone. The data register page is the row without a
// letter.
bool SameKind(const ValueKind& k, const BlockRef& ref)
{
    if (ref.registerPage || !k.letter)
        return ref.registerPage && !k.letter;
    if (k.letter != ref.letter)
        return false;
    if (k.letter == 'R' || k.letter == 'S')
        return (k.prefix == 'A') == (ref.prefix == 'A');
    if (k.letter == 'G')
        return (k.prefix == 'L') == (ref.prefix == 'L');
    return true;
}

const ValueKind* KindOf(const BlockRef& ref)
{
    for (const ValueKind& k : kKinds)
        if (SameKind(k, ref))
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
