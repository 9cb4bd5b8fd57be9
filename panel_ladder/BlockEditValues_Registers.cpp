// The held values of the I/O link, shift register, PWM, Modbus, HMI and
// data register pages.
#include "panel_ladder/BlockEditValueKinds.h"

#include "link/DigitConverters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// ---- the HMI block: the mode, 1 or 2 ----

BlockFields HmiFields(const BlockValueContext& c)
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

BlockFields ModbusAddress(const BlockValueContext& c, bool reference, int value)
{
    if (reference)
        return RegisterReferenceFields(c.base + MU_ADDRESS, value);
    return {PanelHexField(c.base + MU_ADDRESS, 4, value)};
}

BlockFields ModbusFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    PanelField mode = PanelDigitsField(c.base + MU_MODE, 1, r[1] >> 4, 5);
    mode.low = 1;
    BlockFields fields = {mode, PanelHexField(c.base + MU_SLAVE, 2, (r[8] * 100 + BcdToInt(r[9])) & 0xFF)};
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
        PutByte(out, 9, BcdByte(value(MU_SLAVE) % 100));
    } else if (p >= MU_ADDRESS && p <= MU_ADDRESS + 3 && HoldsReference(held, c.base + MU_ADDRESS)) {
        PutByte(out, 2, 0x80);
        PutByte(out, 3, value(MU_ADDRESS + 2));
        PutByte(out, 4, 0);
    } else if (p >= MU_ADDRESS && p <= MU_ADDRESS + 3) {
        const int v = value(MU_ADDRESS);
        PutByte(out, 2, v / 10000);
        PutByte(out, 3, BcdByte(v % 10000 / 100));
        PutByte(out, 4, BcdByte(v % 100));
    } else if (p == MU_REGISTER || p == MU_REGISTER + 1) {
        PutByte(out, 5, 0x80);
        PutByte(out, 6, value(MU_REGISTER));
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

BlockFields LinkFields(const BlockValueContext& c)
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
        PutByte(out, 4, BcdByte(at(L_WORD)));
    }
}


// ---- the shift register ----

// The bit count L1 C2 (byte 1), the pulse input L2 C0-C2 (bytes 4 and 5),
// the first output L2 C4-C6 (bytes 2 and 3) and the last C8-C10.
enum : int { S_COUNT = 18, S_INPUT = 32, S_KIND = 36, S_START = 37, S_LAST_KIND = 40, S_END = 41 };
const char* const kShiftKinds = "QNMY";

int ShiftCapacity(char letter) { return letter == 'Q' ? 8 : letter == 'Y' ? 12 : 63; }

BlockFields ShiftFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    BlockFields fields = {PanelDigitsField(c.base + S_COUNT, 1, r[1])};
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
BlockFields PwmValues(const BlockValueContext& c, int pair)
{
    BlockFields fields;
    for (int first : {P_VALUE2, P_VALUE3})
        Append(fields, ValueFields(PwmForm(c, first), c.record + PwmCellOf(c, pair, first)));
    return fields;
}

BlockFields PwmFields(const BlockValueContext& c)
{
    const unsigned char* r = c.record;
    PanelField mode = PanelDigitsField(c.base + P_MODE, 1, c.ref.mode, 2);
    mode.low = 1;
    BlockFields fields = {mode};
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


// ---- the data register page ----

// The value L2 C5-C10: the sign, then five digits (signed or not as the
// station's registers are), or a reference C6-C9; bytes 1-3.
SignedForm RegisterForm(const BlockValueContext& c)
{
    const bool signedValues = c.station->SignedRegisters();
    return {c.base + 2 * LCD_COLUMNS + 1, kPlainGroup, signedValues ? -32768 : 0, signedValues ? 32767 : 65535};
}

bool OnRegisterValue(int p) { return p >= 2 * LCD_COLUMNS + 5 && p <= 2 * LCD_COLUMNS + 10; }

BlockFields RegisterFields(const BlockValueContext& c) { return SignedValueFields(RegisterForm(c), c.record + 1); }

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

} // namespace

std::vector<BlockValueKind> RegisterValueKinds()
{
    return {
        {' ', 'L', LinkFields, LinkStep, NoSel, LinkCommit},
        {' ', 'S', ShiftFields, ShiftStep, ShiftSel, ShiftCommit},
        {' ', 'P', PwmFields, PwmStep, PwmSel, PwmCommit},
        {'M', 'U', ModbusFields, ModbusStep, ModbusSel, ModbusCommit},
        {' ', 'H', HmiFields, HmiStep, NoSel, HmiCommit},
        {' ', 0, RegisterFields, RegisterStep, RegisterSel, RegisterCommit},
    };
}
