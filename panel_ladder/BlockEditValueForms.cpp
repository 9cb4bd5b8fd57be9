/*
 * Turns the record bytes of operands, switchable values, signed values and error coils into fields
 * over page cells, steps those fields, and encodes them as record bytes again. The
 * PanelFieldEditor passed in holds all the state: whether a value stands as a constant, a
 * reference, Low or Nop is read from the kind or width of one of its fields, so the steps ask that
 * before they touch a value. A change of form goes through ReplaceFields, which rebuilds the
 * editor, while a change within a form edits a field in place. Decoding and encoding share the
 * order of the letter and kind tables, so both sides must change together.
 */
#include "panel_ladder/BlockEditValueForms.h"

#include "link/DigitConverters.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

bool StepOneOrTwo(PanelFieldEditor& held, int cell)
{
    return held.SetFieldValue(cell, held.FieldValue(cell) == 1 ? 2 : 1);
}

// Only the digit under the cursor moves, with no carry into its neighbours: the difference between
// new and old digit is added at that digit's weight. With high 7, a 7 stepped up gives (7 + 1) % 8
// = 0 and a 0 stepped down gives (0 + 7) % 8 = 7. A last digit of A with high 9 turns 0x3A into
// 0x30, whichever way it is stepped.
bool StepHexDigitWithin(PanelFieldEditor& held, int cell, int high, int delta)
{
    const PanelField* f = held.FieldAt(cell);
    if (!f)
        return false;
    const int cells = int(PanelFieldCells(*f).size()), position = held.PositionOf(cell);
    // The weight is 16 for each cell to the right of the cursor: 1 on the last cell, 256 on the
    // first of three.
    long weight = 1;
    for (int i = position + 1; i < cells; ++i)
        weight *= 16;
    const int digit = int(f->value / weight % 16);
    const int next = digit > high ? 0 : (digit + (delta > 0 ? 1 : high)) % (high + 1);
    return held.SetFieldValue(cell, f->value + (next - digit) * weight);
}

std::vector<PanelField> RegisterReferenceFields(int cell, int number)
{
    PanelField letters = PanelOperandSourceField(cell, {"DR"}, 0);
    // The letters have a single choice, so the cursor passes over them to the number.
    letters.stop = false;
    return {letters, PanelOperandNumberField(cell + 2, OperandNumberLimit("DR"), number)};
}

bool HoldsReference(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_OPERAND_SOURCE;
}

// A field with even one cell in the range is dropped whole, including its cells outside the range.
// The new fields take the place of the first one dropped, or go to the end when none was, so the
// order of the others stays. A PanelField pointer obtained from `held` before the call must not be
// used after it.
void ReplaceFields(PanelFieldEditor& held, int first, int count, const std::vector<PanelField>& fields)
{
    std::vector<PanelField> kept;
    long at = -1;
    for (const PanelField& f : held.Fields()) {
        const std::vector<int> cells = PanelFieldCells(f);
        const bool inside =
            std::any_of(cells.begin(), cells.end(), [&](int c) { return c >= first && c < first + count; });
        if (inside && at < 0)
            at = long(kept.size());
        if (!inside)
            kept.push_back(f);
    }
    kept.insert(at < 0 ? kept.end() : kept.begin() + at, fields.begin(), fields.end());
    // Read before the assignment, which replaces the whole editor and its cursor with it.
    const int cursor = held.Cursor();
    held = PanelFieldEditor(kept);
    held.SetCursor(cursor);
}

PanelField FixedText(int cell, const char* text)
{
    PanelField f = PanelChoiceField(cell, PanelChoiceTexts({text}), 0);
    f.stop = false;
    return f;
}

PanelField BlankCells(int cell, int width)
{
    PanelField f = PanelChoiceField(cell, {std::vector<int>(size_t(width), LCD_GLYPH_BLANK)}, 0);
    f.stop = false;
    return f;
}

namespace {

// The positions in this string are the stored choice values, and kCycleLength must equal its
// length: LOWER and OFF_CYCLE are worked out from it.
const char kLetterCycle[] = "IGRCTNMYQZX";
const int kCycleLength = 11;
// The letter choices: the cycle in upper case, then in lower case, then a
// letter off the cycle as loaded (upper, then lower case).
enum : int { LOWER = kCycleLength, OFF_CYCLE = 2 * kCycleLength };

// The cast matters for bytes of 0x80 and up: toupper and tolower are undefined for a negative
// char.
char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Gives 24 choices in the order LetterIndex counts on: 0-10 upper case, 11-21 lower case, 22 and
// 23 the loaded letter in both cases. The last two are there even when the loaded letter is on the
// cycle.
std::vector<std::vector<int>> LetterChoices(char offCycle)
{
    std::vector<std::vector<int>> choices;
    for (int i = 0; i < kCycleLength; ++i)
        choices.push_back({CharToLcdGlyph(kLetterCycle[i])});
    for (int i = 0; i < kCycleLength; ++i)
        choices.push_back({CharToLcdGlyph(Lower(kLetterCycle[i]))});
    choices.push_back({CharToLcdGlyph(Upper(offCycle))});
    choices.push_back({CharToLcdGlyph(Lower(offCycle))});
    return choices;
}

// The choice value of a loaded letter: 'G' is 1, 'g' is 1 + 11 = 12, 'A' is off the cycle and
// gives 22, 'a' gives 23.
int LetterIndex(char c)
{
    // A zero byte is kept from strchr, which would find the string's terminator and return a
    // position past the cycle.
    const char* at = c ? std::strchr(kLetterCycle, Upper(c)) : nullptr;
    if (!at)
        return std::isupper(static_cast<unsigned char>(c)) ? OFF_CYCLE : OFF_CYCLE + 1;
    return int(at - kLetterCycle) + (std::islower(static_cast<unsigned char>(c)) ? LOWER : 0);
}

char LetterOf(const PanelField& f) { return LcdGlyphToChar(f.choices[size_t(f.value)][0]); }

// One choice of three cells; OperandIsLow knows it by that width, as an operand's letter takes one
// cell.
PanelField LowField(int cell) { return PanelChoiceField(cell, PanelChoiceTexts({"Low"}), 0); }

PanelField FixedGlyphs(int cell, const std::vector<int>& glyphs)
{
    PanelField f = PanelChoiceField(cell, {glyphs}, 0);
    f.stop = false;
    return f;
}

} // namespace

std::vector<PanelField> OperandFields(int cell, unsigned char letter, unsigned char number)
{
    // The number byte alone decides for Low; the letter byte is not looked at.
    if (number == 'o')
        return {LowField(cell)};
    const char c = char(letter);
    // The limit is looked up by the upper-case letter, so a negated operand has the same number
    // range as the plain one.
    const char letters[2] = {Upper(c), 0};
    return {PanelChoiceField(cell, LetterChoices(c), LetterIndex(c)),
            PanelOperandNumberField(cell + 1, OperandNumberLimit(letters), number)};
}

bool OperandIsLow(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_CHOICE && f->width == 3;
}

bool StepOperandLetter(PanelFieldEditor& held, int cell, int delta)
{
    const PanelField* f = held.FieldAt(cell);
    // Choices from OFF_CYCLE up have no neighbours in the cycle, and the modulo below would carry
    // them onto an unrelated letter.
    if (!f || OperandIsLow(held, cell) || f->value >= OFF_CYCLE)
        return false;
    // The start of the letter's case, 0 or 11, so that stepping wraps within it: 'x' is 21, block
    // 11, next (10 + 1) % 11 = 0, which gives 11, 'i'.
    const int block = int(f->value) / kCycleLength * kCycleLength;
    const int next = (int(f->value) - block + (delta > 0 ? 1 : kCycleLength - 1)) % kCycleLength;
    held.SetFieldValue(cell, block + next);
    const char letters[2] = {kLetterCycle[next], 0};
    // The number's range depends on the letter, so the limit is renewed and the number set to 1,
    // lest a number valid for the old letter exceed the new limit.
    if (PanelField* number = held.FieldAt(cell + 1)) {
        number->high = OperandNumberLimit(letters);
        number->value = 1;
    }
    return true;
}

bool StepOperandNumber(PanelFieldEditor& held, int operandCell, int cell, int delta)
{
    return !OperandIsLow(held, operandCell) && held.Change(cell, delta);
}

// Negating keeps the number, but passing through Low loses letter and number: I05, i05, Low, I01.
// A letter off the cycle is likewise negated once and then gives way to Low.
void CycleOperandInput(PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    if (!f)
        return;
    // Low must be ruled out first: its choice value is 0, which would otherwise pass for an
    // upper-case 'I'.
    const bool upper = !OperandIsLow(held, cell) && (f->value < LOWER || f->value == OFF_CYCLE);
    if (upper) {
        held.SetFieldValue(cell, f->value + (f->value == OFF_CYCLE ? 1 : LOWER));
        return;
    }
    if (OperandIsLow(held, cell))
        ReplaceFields(held, cell, 3, OperandFields(cell, 'I', 1));
    else
        ReplaceFields(held, cell, 3, {LowField(cell)});
}

void CommitOperand(Edits& out, const PanelFieldEditor& held, int cell, int k)
{
    if (OperandIsLow(held, cell)) {
        PutByte(out, k, 'L');
        PutByte(out, k + 1, 'o');
        return;
    }
    const PanelField* f = held.FieldAt(cell);
    if (!f)
        return;
    // The case of the stored letter carries the negation, so no separate flag is written.
    PutByte(out, k, LetterOf(*f));
    PutByte(out, k + 1, int(held.FieldValue(cell + 1)));
}

// ---- values SEL switches ----

namespace {

// The reference kinds SEL steps through, then those a record may hold.
const char* const kSources[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR",
                                "NI", "NQ", " F", "  "};
// These numbers are positions in kSources. Decoding and encoding do arithmetic on them, so a kind
// inserted or moved there changes the stored codes.
const int kSelSources = 12;
const int kSourceF = 14;
const int kSourceCount = int(sizeof kSources / sizeof kSources[0]);
// The long references' kind bytes (0xA0 first): AT 1 ... AR 8, NI 9, NQ 10, F 11.
int LongKind(int source) { return source - 3; }

// At least four cells, since a reference needs two letters and two digits even where the constant
// is shorter. The text is read for a capped form too, so `constant` must be set there as well.
int FormLength(const ValueForm& form) { return std::max(4, int(std::strlen(form.constant))); }

int DigitCount(const ValueForm& form)
{
    return int(std::count(form.constant, form.constant + std::strlen(form.constant), '0'));
}

// All digits make one field even with a point between them: "00.00" at cell 20 gives digits on 20,
// 21, 23 and 24 and a fixed point on 22.
std::vector<PanelField> ConstantFields(const ValueForm& form, long value)
{
    if (form.capped)
        return {PanelCappedField(form.cell, value)};
    std::vector<PanelField> fields;
    std::vector<int> digits;
    for (int i = 0; form.constant[i]; ++i) {
        if (form.constant[i] == '0')
            digits.push_back(form.cell + i);
        else
            fields.push_back(FixedGlyphs(form.cell + i, {form.constant[i] == '.' ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK}));
    }
    fields.insert(fields.begin(), PanelDigitCellsField(digits, value));
    return fields;
}

std::vector<PanelField> ReferenceFields(const ValueForm& form, int source, int number)
{
    std::vector<std::string> kinds(kSources, kSources + kSourceCount);
    PanelField letters = PanelOperandSourceField(form.cell, kinds, source);
    letters.stop = false;
    const int high = OperandNumberLimit(kSources[source]);
    std::vector<PanelField> fields = {letters, PanelOperandNumberField(form.cell + 2, high, number)};
    // The cells a longer constant used are blanked, or the page drawn beneath would show through
    // beside the reference.
    if (FormLength(form) > 4)
        fields.push_back(BlankCells(form.cell + 4, FormLength(form) - 4));
    return fields;
}

// The reference of a cell's first byte (encoding 1): its source and number.
bool ShortReference(const unsigned char cell[3], int& source, int& number)
{
    // Expects a first byte of 0xA0 or more. 0xA0 itself means a long reference, with kind and
    // number in the next two bytes: A0 03 05 is source 6, DR, number 5. A kind outside 1-11 is
    // refused.
    const int b0 = cell[0], n = b0 & 0x0F;
    if (b0 == 0xA0) {
        source = cell[1] >= 1 && cell[1] <= 11 ? cell[1] + 3 : -1;
        number = cell[2];
        return source >= 0;
    }
    // The ranges are tested in rising order, each relying on the ones before. T and C have a
    // second range for numbers from 16: 0xB3 is T 3, while 0xE3 is T with 0x10 + 3 = 19.
    source = b0 <= 0xB0 ? 1 : b0 <= 0xC0 ? 2 : b0 <= 0xD0 ? 3 : b0 <= 0xDF ? 0 : b0 <= 0xEF ? 2 : 3;
    number = b0 >= 0xE0 ? 0x10 + n : n;
    return true;
}

bool HoldsSource(const PanelFieldEditor& held, const ValueForm& form, int& source)
{
    const PanelField* f = held.FieldAt(form.cell);
    if (!f || f->kind != PANEL_FIELD_OPERAND_SOURCE)
        return false;
    source = int(f->value);
    return true;
}

} // namespace

std::vector<PanelField> ValueFields(const ValueForm& form, const unsigned char cell[3])
{
    int source = -1, number = 0;
    if (cell[0] >= 0xA0 && ShortReference(cell, source, number))
        return ReferenceFields(form, source, number);
    // Four-digit forms take the first two bytes, other forms the low digits of all three. Bytes 12
    // 34 56 give 1234 for four digits and 123456 % 100000 = 23456 for five. A reference that could
    // not be read shows as the constant 0.
    const long value4 = BcdToInt(cell[0] < 0xA0 ? cell[0] : 0) * 100 + BcdToInt(cell[1]);
    const long value6 = value4 * 100 + BcdToInt(cell[2]);
    const int digits = DigitCount(form);
    long power = 1;
    for (int i = 0; i < digits; ++i)
        power *= 10;
    return ConstantFields(form, cell[0] >= 0xA0 ? 0 : digits == 4 ? value4 : value6 % power);
}

bool StepValueSource(PanelFieldEditor& held, const ValueForm& form, int last)
{
    int source = -1;
    const bool reference = HoldsSource(held, form, source);
    // A kind past the cycle's last (one a record may hold) starts it again.
    const int next = !reference || (source > last && last < kSelSources) ? 0 : source + 1;
    // With `last` 11, AR gives the constant back, while NI, past it, starts again at V. With
    // `last` 14 the blank kind 15 makes `next` 16, beyond the table, so that too ends in the
    // constant.
    if (reference && (source == last || next >= VALUE_KINDS)) {
        ReplaceFields(held, form.cell, FormLength(form), ConstantFields(form, 0));
        return false;
    }
    ReplaceFields(held, form.cell, FormLength(form), ReferenceFields(form, next, 1));
    return true;
}

int ValueSourceOf(const PanelFieldEditor& held, const ValueForm& form)
{
    int source = -1;
    return HoldsSource(held, form, source) ? source : -1;
}

// WideValueFields reverses this from the low four bits of the source byte: DR is 6 here and 8
// there, and 0xF8 leads back to 8 - 2 = 6.
int ParamSourceKind(int source) { return source == kSourceF ? 1 : source == BLANK_KIND ? 0 : source + 2; }

std::vector<PanelField> WideValueFields(const ValueForm& form, unsigned char source, unsigned char number)
{
    // Two BCD digits reach at most 0x99, so a higher byte can only name a reference.
    if (source <= 0x9F)
        return ConstantFields(form, BcdToInt(source) * 100 + BcdToInt(number));
    const int kind = source & 0x0F;
    return ReferenceFields(form, kind == 1 ? kSourceF : kind == 0 ? BLANK_KIND : kind - 2, number);
}

bool StepValue(PanelFieldEditor& held, const ValueForm& form, int cell, int delta)
{
    int source = -1;
    // Under a reference only its two number cells respond; the letters change through
    // StepValueSource.
    if (HoldsSource(held, form, source))
        return (cell == form.cell + 2 || cell == form.cell + 3) && held.Change(cell, delta);
    const PanelField* f = held.FieldAt(cell);
    return f && (f->kind == PANEL_FIELD_DIGIT || f->kind == PANEL_FIELD_CAPPED_DIGIT) && held.Change(cell, delta);
}

// The first record byte lies in bits 16-23, the second in 8-15, the third in 0-7. A four-digit
// 1234 gives 0x123400, leaving the third byte zero, and a six-digit 123456 gives 0x123456, as
// ValueFields reads them.
int ValueCode(const PanelFieldEditor& held, const ValueForm& form)
{
    int source = -1;
    if (!HoldsSource(held, form, source)) {
        const long v = held.FieldValue(form.cell);
        if (DigitCount(form) == 4)
            return BcdByte(v / 100) << 16 | BcdByte(v % 100) << 8;
        return BcdByte(v / 10000) << 16 | BcdByte(v / 100 % 100) << 8 | BcdByte(v % 100);
    }
    const int n = int(held.FieldValue(form.cell + 2));
    switch (source) {
    case 0: return (0xD0 + (n & 0x0F)) << 16;
    case 1: return (0xA0 + (n & 0x0F)) << 16;
    case 2: case 3: {
        // Reverses ShortReference: T 3 is 0xB0 + 3 = 0xB3, and T 19 is 0xB0 + 0x30 + 3 = 0xE3.
        const int base = source == 2 ? 0xB0 : 0xC0;
        return (n <= 15 ? base + n : base + 0x30 + (n & 0x0F)) << 16;
    }
    default: return 0xA0 << 16 | LongKind(source) << 8 | (n & 0xFF);
    }
}

// ---- signed values ----

namespace {

// The nibble form's kind of a reference source (V 2 ... NQ 15; F apart).
int NibbleKind(int source) { return source + 2; }

std::vector<PanelField> SignedConstantFields(const SignedForm& form, bool negative, long magnitude)
{
    if (!form.group)
        return {PanelFlagField(form.line + 4, PANEL_FIELD_SIGN_CELL, negative),
                PanelCappedField(form.line + 5, magnitude)};
    // Columns become page cells, while -1 stays -1 so that an absent cell is not mistaken for one
    // just before the line.
    int group[6];
    for (int i = 0; i < 6; ++i)
        group[i] = form.group[i] < 0 ? -1 : form.line + form.group[i];
    std::vector<PanelField> fields;
    if (group[0] < 0)
        fields.push_back(BlankCells(form.line + 4, 1));
    // A point stands on the column the digits pass over.
    for (int column = 5; column < form.group[5]; ++column)
        if (std::find(form.group, form.group + 6, column) == form.group + 6)
            fields.push_back(FixedGlyphs(form.line + column, {LCD_GLYPH_DOT}));
    PanelField f = PanelSignedField(group, form.low, form.high, negative ? -magnitude : magnitude);
    // The sign is set apart from the value because a value of zero cannot carry one.
    f.minus = negative;
    fields.push_back(f);
    return fields;
}

std::vector<PanelField> SignedReferenceFields(const SignedForm& form, int source, int number)
{
    std::vector<std::string> kinds(kSources, kSources + kSourceCount);
    PanelField letters = PanelOperandSourceField(form.line + 5, kinds, source);
    // Not a stop, so the cursor rests only on the number.
    letters.stop = false;
    // A form whose digits reach column 10 leaves it blank too.
    const bool wide = form.group && form.group[5] == 10;
    return {BlankCells(form.line + 4, 1), letters,
            PanelOperandNumberField(form.line + 7, OperandNumberLimit(kSources[source]), number),
            BlankCells(form.line + 9, wide ? 2 : 1)};
}

bool HoldsSignedReference(const PanelFieldEditor& held, const SignedForm& form, int& source)
{
    const PanelField* f = held.FieldAt(form.line + 5);
    if (!f || f->kind != PANEL_FIELD_OPERAND_SOURCE)
        return false;
    source = int(f->value);
    return true;
}

// The cells a signed value's forms take: C4-C10.
const int kSignedCells = 7;

} // namespace

std::vector<PanelField> SignedValueFields(const SignedForm& form, const unsigned char cell[3])
{
    // The high four bits tell the form: 0 a positive constant, 1 a negative one, more a reference.
    // Bytes 13 27 67 are -(3 x 10000 + 27 x 100 + 67) = -32767; 80 05 00 is kind 8, source 6, DR
    // 5. F does not fit the four-bit scheme and has 0xF1 to itself.
    const int kind = cell[0] >> 4;
    if (kind <= 1) {
        const long magnitude = (cell[0] & 0x0F) * 10000L + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
        return SignedConstantFields(form, kind == 1 && magnitude != 0, magnitude);
    }
    return SignedReferenceFields(form, cell[0] == 0xF1 ? kSourceF : kind - 2, cell[1]);
}

bool StepSignedSource(PanelFieldEditor& held, const SignedForm& form)
{
    int source = -1;
    const bool reference = HoldsSignedReference(held, form, source);
    // AR closes the cycle with the constant 0; NI, NQ, F and the blank kind, which only a record
    // brings in, go to V instead.
    if (reference && source == kSelSources - 1) {
        ReplaceFields(held, form.line + 4, kSignedCells, SignedConstantFields(form, false, 0));
        return false;
    }
    const int next = !reference || source >= kSelSources ? 0 : source + 1;
    ReplaceFields(held, form.line + 4, kSignedCells, SignedReferenceFields(form, next, 1));
    return true;
}

bool StepSignedValue(PanelFieldEditor& held, const SignedForm& form, int cell, int delta)
{
    int source = -1;
    if (HoldsSignedReference(held, form, source))
        return (cell == form.line + 7 || cell == form.line + 8) && held.Change(cell, delta);
    const PanelField* f = held.FieldAt(cell);
    // Points and blanks are choice fields, so this test keeps them from being stepped.
    return f && f->kind != PANEL_FIELD_CHOICE && held.Change(cell, delta);
}

void CommitSignedValue(Edits& out, const PanelFieldEditor& held, const SignedForm& form, int k)
{
    int source = -1;
    if (HoldsSignedReference(held, form, source)) {
        PutByte(out, k, source == kSourceF ? 0xF1 : NibbleKind(source) << 4);
        PutByte(out, k + 1, int(held.FieldValue(form.line + 7)));
        PutByte(out, k + 2, 0);
        return;
    }
    // The digits are found through C5, so a `group` has to include column 5; otherwise the value
    // would not be read from its field.
    const PanelField* digits = held.FieldAt(form.line + 5);
    const long value = digits ? digits->value : 0;
    const long magnitude = value < 0 ? -value : value;
    // With a group the sign belongs to the digits' field; without one it is the flag in C4 and the
    // digits hold only the magnitude. So -1234 is stored as 10 12 34 in both forms.
    const bool negative = form.group ? digits && (digits->minus || value < 0) : held.FieldValue(form.line + 4) != 0;
    // A minus sign on zero stores zero: the codec has one zero.
    PutByte(out, k, int(magnitude / 10000 % 16) + (negative && magnitude ? 0x10 : 0));
    PutByte(out, k + 1, BcdByte(magnitude / 100 % 100));
    PutByte(out, k + 2, BcdByte(magnitude % 100));
}

// ---- error coils ----

namespace {

PanelField NopField(int cell) { return PanelChoiceField(cell, PanelChoiceTexts({"Nop"}), 0); }

// The width of three tells Nop from the one-cell letter M or N.
bool IsNop(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_CHOICE && f->width == 3;
}

} // namespace

std::vector<PanelField> CoilFields(int cell, unsigned char kind, unsigned char number)
{
    if (kind == 0)
        return {NopField(cell)};
    // Any kind byte other than 0 and 1 shows as N, and both letters share M's number limit.
    PanelField letter = PanelChoiceField(cell, PanelChoiceTexts({"M", "N"}), kind == 1 ? 0 : 1);
    return {letter, PanelOperandNumberField(cell + 1, OperandNumberLimit("M"), number)};
}

void CycleCoil(PanelFieldEditor& held, int cell)
{
    // Nop is tested first because its choice value is 0, the same as M's. Each step starts the
    // number at 1 again or drops it.
    if (IsNop(held, cell))
        ReplaceFields(held, cell, 3, CoilFields(cell, 1, 1));
    else if (held.FieldValue(cell) == 0)
        ReplaceFields(held, cell, 3, CoilFields(cell, 2, 1));
    else
        ReplaceFields(held, cell, 3, {NopField(cell)});
}

bool StepCoilNumber(PanelFieldEditor& held, int coilCell, int cell, int delta)
{
    return !IsNop(held, coilCell) && held.Change(cell, delta);
}

void CommitCoil(Edits& out, const PanelFieldEditor& held, int cell, int k)
{
    // The same order matters here: without this test Nop would be stored as M.
    const bool nop = IsNop(held, cell);
    PutByte(out, k, nop ? 0 : held.FieldValue(cell) == 0 ? 1 : 2);
    PutByte(out, k + 1, nop ? 0 : int(held.FieldValue(cell + 1)));
}
