// The held values of the comparator, filter, AS, MD, MX, PI, AR and LG pages.
#include "panel_ladder/BlockEditValueKinds.h"

namespace {

// ---- the comparator ----

// The mode L0 C4 (0-7); the inputs on lines 1 and 2 (mode 3 at most)
// C5-C9, dd.dd or a reference (bytes 6/4 and 7/5); the compare value L3
// C5-C9 (bytes 2, 3 and 8).
enum : int { G_MODE = 4, G_INPUT1 = 21, G_INPUT2 = 37, G_VALUE = 53 };
const char* const kVolts = "00.00";

bool ComparatorInput2(const BlockValueContext& c) { return c.ref.mode <= 3; }

BlockFields ComparatorFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + G_MODE, 1, c.ref.mode, 7)};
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
        PutByte(out, high, BcdByte(int(v / 100)));
        PutByte(out, low, BcdByte(int(v % 100)));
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
    static const int kBytes[3] = {2, 3, 8};
    if (ValueSourceOf(held, form) != BLANK_KIND)
        PutCompareValue(out, kBytes, ValueCode(held, form));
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

BlockFields FilterFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + F_MODE, 1, c.ref.mode, 4)};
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

BlockFields ArithFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = CoilFields(c.base + COIL, r[10], r[11]);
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


// ---- the pages with an error coil and signed lines (AR, PI) ----

// The line whose value's cells hold p: its form and record byte; -1 none.
typedef int (*LineAt)(const BlockValueContext&, int p, SignedForm& form, int& k);

// SEL: the error coil's cycle, or the source of a line's value (on a
// constant the cursor goes to its first digit).
int SelCoilOrLine(PanelFieldEditor& held, const BlockValueContext& c, int p, int coil, LineAt lineAt)
{
    SignedForm form{};
    int k = 0;
    if (p >= coil && p <= coil + 2) {
        CycleCoil(held, c.base + coil);
        return p;
    }
    const int line = lineAt(c, p, form, k);
    if (line < 0)
        return p;
    return StepSignedSource(held, form) ? p : line * LCD_COLUMNS + 5;
}

struct CoilAt {
    int position;
    int byte;
};

void CommitCoilOrLine(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p, CoilAt coil,
                      LineAt lineAt)
{
    SignedForm form{};
    int k = 0;
    if (p >= coil.position && p <= coil.position + 2)
        CommitCoil(out, held, c.base + coil.position, coil.byte);
    else if (lineAt(c, p, form, k) >= 0)
        CommitSignedValue(out, held, form, k);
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

BlockFields RampFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + AR_MODE, 1, c.ref.mode)};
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
    const int input = RampInputAt(p);
    if (input < 0)
        return SelCoilOrLine(held, c, p, AR_COIL, RampLineAt);
    CycleOperandInput(held, c.base + input);
    return p;
}

void RampCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    const int input = RampInputAt(p);
    if (input >= 0)
        CommitOperand(out, held, c.base + input, input == AR_INPUT1 ? 23 : 25);
    else
        CommitCoilOrLine(out, held, c, p, {AR_COIL, 27}, RampLineAt);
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

BlockFields MuxFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {Setting(c)};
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

BlockFields PidFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {Setting(c)};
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
    return SelCoilOrLine(held, c, p, PI_COIL, PidLineAt);
}

void PidCommit(Edits& out, const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    if (p == SETTING)
        CommitSetting(out, held, c);
    else
        CommitCoilOrLine(out, held, c, p, {PI_COIL, 20}, PidLineAt);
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

BlockFields LogFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    const bool negative = r[2] >> 4 == 1 && ((r[2] & 0x0F) || r[3] || r[4]);
    return SignedValueFields(LogForm(c, negative), r + 2);
}

bool LogStep(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool&)
{
    const bool onValue = p >= 2 * LCD_COLUMNS + 5 && p <= 2 * LCD_COLUMNS + 10;
    return onValue && StepSignedValue(held, LogForm(c, false), c.base + p, delta);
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

} // namespace

std::vector<BlockValueKind> AnalogValueKinds()
{
    return {
        {' ', 'G', ComparatorFields, ComparatorStep, ComparatorSel, ComparatorCommit},
        {' ', 'F', FilterFields, FilterStep, NoSel, FilterCommit},
        {'A', 'S', ArithFields, ArithStep, ArithSel, ArithCommit},
        {'M', 'D', ArithFields, ArithStep, ArithSel, ArithCommit},
        {'A', 'R', RampFields, RampStep, RampSel, RampCommit},
        {'M', 'X', MuxFields, MuxStep, MuxSel, MuxCommit},
        {'P', 'I', PidFields, PidStep, PidSel, PidCommit},
        {'L', 'G', LogFields, LogStep, LogSel, LogCommit},
    };
}
