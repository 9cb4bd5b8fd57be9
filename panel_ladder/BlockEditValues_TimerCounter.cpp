// The held values of the timer, counter and clock switch pages.
#include "panel_ladder/BlockEditValueKinds.h"

#include "link/DigitConverters.h"
#include "panel/PanelWeekdays.h"
#include "panel_ladder/ParamPageRules.h"

namespace {

// ---- the timer ----

// The mode L0 C4, the time base L1 C2 (modes 1-6), the preset L2 C4-C8 in
// the time base's form with its unit L2 C9-C11, the second input L3 C0-C2
// (modes 2-4 and 6).
enum : int { T_MODE = 4, T_BASE = 18, T_PRESET = 36, T_UNIT = 41, T_INPUT = 48 };

const char* TimerForm(int base) { return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 "; }
bool TimerInput(const BlockValueContext& c) { return c.ref.mode > 1 && c.ref.mode != 5; }

// The preset as stored, in the form of time base `base`, and its unit.
BlockFields TimerPreset(const BlockValueContext& c, int base)
{
    const unsigned char* r = c.record;
    const unsigned char preset[3] = {r[2], r[3], r[6]};
    BlockFields fields = ValueFields(Form(c, T_PRESET, TimerForm(base)), preset);
    const bool seconds = r[2] >= 0xA0 ? base >= 1 && base <= 3 : base != 4;
    fields.push_back(FixedText(c.base + T_UNIT, seconds ? "Sec" : "Min"));
    return fields;
}

BlockFields TimerFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + T_MODE, 1, c.ref.mode, 6)};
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

int MonthLength(int month, int year)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The two numbers of a line from its C5 and C8: the record's BCD bytes.
void TwoNumbers(BlockFields& fields, const BlockValueContext& c, int first, int a, int b, int lowA, int highA, int lowB,
                int highB)
{
    fields.push_back(PanelNumberField(c.base + first, lowA, highA, BcdToInt(c.record[a])));
    fields.push_back(PanelNumberField(c.base + first + 3, lowB, highB, BcdToInt(c.record[b])));
}

BlockFields ClockFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    const int mode = c.ref.mode;
    BlockFields fields = {PanelDigitsField(c.base + R_MODE, 1, mode, 4)};
    if (mode == 1 || mode == 2)
        fields.push_back(PanelChoiceField(c.base + R_DAY1, PanelWeekdayAbbrevChoices(c.language), r[2] % 7));
    if (mode == 1 || mode == 2 || mode == 4)
        fields.push_back(PanelChoiceField(c.base + R_DAY2, PanelWeekdayAbbrevChoices(c.language), r[3] % 7));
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
    const auto bcd = [&](int at) { return BcdByte(int(held.FieldValue(c.base + at))); };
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

BlockFields CounterFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + C_MODE, 1, c.ref.mode, 8)};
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
    unsigned char beside[3] = {0, 0, 0};
    c.station->BlockCellBeside(0, 'C', c.ref.number, beside);
    const unsigned char interval[3] = {r[8], r[9], beside[2]};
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

} // namespace

std::vector<BlockValueKind> TimerCounterValueKinds()
{
    return {
        {' ', 'T', TimerFields, TimerStep, TimerSel, TimerCommit},
        {' ', 'R', ClockFields, ClockStep, NoSel, ClockCommit},
        {' ', 'C', CounterFields, CounterStep, CounterSel, CounterCommit},
    };
}
