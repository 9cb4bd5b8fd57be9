/*
 * Lets a cursor walk over the editable fields of an LCD page and step their values. The builder
 * functions describe a field by its cells, kind, range and value, and PanelFieldCells turns such a
 * description back into cells; lookup, cursor movement and most drawing rest on that mapping.
 * Change alters only the stored value, so Render or RenderField must follow before the LCD shows
 * it. The order of the fields matters: it is the cursor's path, the order in which Value joins
 * digits, and what ties an operand source to the number right after it.
 */
#include "panel/PanelFieldEditor.h"

#include <algorithm>
#include <cctype>
#include <cstring>

// The result -1 keeps a cell without a digit apart from the digit 0. Of the letters only the
// capitals A to F count, as 10 to 15.
int LcdDigitValue(int glyph)
{
    if (IsDigitGlyph(glyph))
        return glyph - LCD_GLYPH_DIGIT0;
    if (glyph >= LCD_GLYPH_LETTER_A && glyph < LCD_GLYPH_LETTER_A + 6)
        return 10 + glyph - LCD_GLYPH_LETTER_A;
    return -1;
}

int LcdHexDigitGlyph(int value)
{
    return value >= 10 && value <= 15 ? LCD_GLYPH_LETTER_A + value - 10 : DigitGlyph(value);
}

// The limits are plain values although the LCD shows them in hexadecimal: 0x1F is 31. The result 0
// for unknown letters is not an empty range: StepOperandNumber and Base take it as a decimal
// number from 0 to 99.
int OperandNumberLimit(const char* letters)
{
    struct Row {
        const char* kind;
        int high;
    };
    static const Row rows[] = {
        {"AT", 4}, {"AQ", 4}, {"AS", 0x1F}, {"MD", 0x1F}, {"NI", 0x1F}, {"PI", 0x0F}, {"MX", 0x0F},
        {"AR", 0x0F}, {"NQ", 0x0F}, {"DR", 0xF0}, {"I", 0x0C}, {"X", 0x0C}, {"Y", 0x0C}, {"Q", 8},
        {"A", 8}, {"V", 8}, {"L", 8}, {"Z", 4}, {"P", 2}, {"T", 0x1F}, {"C", 0x1F}, {"R", 0x1F},
        {"G", 0x1F}, {"H", 0x1F}, {"F", 0x1F}, {"M", 0x3F}, {"N", 0x3F},
    };
    // Blanks are dropped and letters raised before the comparison, so " t" finds T. The whole key
    // must match, which keeps T apart from AT.
    char key[3] = {0, 0, 0};
    int n = 0;
    for (const char* c = letters; *c && n < 2; ++c)
        if (*c != ' ')
            key[n++] = char(std::toupper(static_cast<unsigned char>(*c)));
    for (const Row& row : rows)
        if (std::strcmp(row.kind, key) == 0)
            return row.high;
    return 0;
}

// ---- descriptors ----

PanelField PanelDigitsField(int cell, int width, long value, int high)
{
    PanelField f;
    f.cell = cell;
    f.width = width;
    f.high = high;
    f.value = value;
    return f;
}

// For digits that do not stand side by side, as around a dot. A group[0] of 0 or more makes
// PanelFieldCells use the group instead of a run from `cell`; it holds six cells, and further ones
// are dropped.
PanelField PanelDigitCellsField(const std::vector<int>& cells, long value)
{
    PanelField f = PanelDigitsField(cells.empty() ? 0 : cells.front(), int(cells.size()), value);
    for (size_t i = 0; i < cells.size() && i < 6; ++i)
        f.group[i] = cells[i];
    return f;
}

PanelField PanelHexField(int cell, int width, long value)
{
    PanelField f = PanelDigitsField(cell, width, value, 15);
    f.kind = PANEL_FIELD_HEX_DIGIT;
    return f;
}

// `kind` should be one of the three on-off kinds, which Change toggles whichever way the key goes.
PanelField PanelFlagField(int cell, int kind, bool set)
{
    PanelField f;
    f.cell = cell;
    f.kind = kind;
    f.value = set ? 1 : 0;
    return f;
}

PanelField PanelCappedField(int cell, long value)
{
    PanelField f = PanelDigitsField(cell, 5, value);
    f.kind = PANEL_FIELD_CAPPED_DIGIT;
    return f;
}

PanelField PanelSignedField(const int group[6], int low, int high, long value)
{
    PanelField f;
    f.kind = PANEL_FIELD_SIGNED_DIGIT;
    std::copy(group, group + 6, f.group);
    // PanelFieldCells reads the kind and the group, so both are set before this call. At least one
    // group entry must be 0 or more, or front() has nothing to return.
    f.cell = PanelFieldCells(f).front();
    f.low = low;
    f.high = high;
    f.value = value;
    // The sign is kept apart from the value because a value of 0 cannot carry one.
    f.minus = value < 0;
    return f;
}

// A `high` above 0 makes the number hexadecimal and at least 1; 0 or less makes it decimal.
PanelField PanelOperandNumberField(int cell, int high, int value)
{
    PanelField f = PanelDigitsField(cell, 2, value, high);
    f.kind = PANEL_FIELD_OPERAND_NUMBER;
    return f;
}

// Unlike a digit field it steps as a whole: either cell moves the number by one, between `low` and
// `high`.
PanelField PanelNumberField(int cell, int low, int high, int value)
{
    PanelField f = PanelDigitsField(cell, 2, value, high);
    f.kind = PANEL_FIELD_NUMBER;
    f.low = low;
    return f;
}

std::vector<std::vector<int>> PanelChoiceTexts(const std::vector<std::string>& texts)
{
    std::vector<std::vector<int>> choices;
    for (const std::string& text : texts) {
        std::vector<int> glyphs;
        for (char c : text)
            glyphs.push_back(CharToLcdGlyph(c));
        choices.push_back(glyphs);
    }
    return choices;
}

PanelField PanelChoiceField(int cell, std::vector<std::vector<int>> choices, int index)
{
    PanelField f;
    f.kind = PANEL_FIELD_CHOICE;
    f.cell = cell;
    f.width = 0;
    // The field is as wide as its longest text, so that drawing a shorter choice also blanks the
    // rest of a longer one.
    for (const auto& c : choices)
        f.width = std::max(f.width, int(c.size()));
    f.choices = std::move(choices);
    f.value = index;
    return f;
}

PanelField PanelOperandSourceField(int cell, const std::vector<std::string>& kinds, int index)
{
    PanelField f = PanelChoiceField(cell, PanelChoiceTexts(kinds), index);
    // This kind makes StepSource reset the number field that follows.
    f.kind = PANEL_FIELD_OPERAND_SOURCE;
    return f;
}

// ---- the cells of a field ----

namespace {

bool IsChoice(const PanelField& f) { return f.kind == PANEL_FIELD_CHOICE || f.kind == PANEL_FIELD_OPERAND_SOURCE; }

// An operand number changes its base with its limit, so a new source can turn the same field from
// hexadecimal to decimal.
int Base(const PanelField& f)
{
    return f.kind == PANEL_FIELD_HEX_DIGIT || (f.kind == PANEL_FIELD_OPERAND_NUMBER && f.high > 0) ? 16 : 10;
}

long Power(int base, int exponent)
{
    long p = 1;
    while (exponent-- > 0)
        p *= base;
    return p;
}

// The digit at `position` (0 the most significant) of a `width`-digit value.
int DigitOf(long value, int base, int width, int position)
{
    // With value 1234, width 4 and position 1 this is 1234 / 100 % 10, which is 2.
    return int(value / Power(base, width - 1 - position) % base);
}

long WithDigit(long value, int base, int width, int position, int digit)
{
    const long p = Power(base, width - 1 - position);
    // Takes the old digit out and puts the new one in: digit 7 at position 1 of 1234 gives 1234 -
    // 200 + 700 = 1734.
    return value - (value / p % base) * p + digit * p;
}

// The digits of a value's magnitude written into cells.
void PutDigits(CPanelLcd& lcd, const std::vector<int>& cells, long magnitude, int base)
{
    // A value too long for its cells loses its leading digits: 123 in two cells shows 23.
    const int n = int(cells.size());
    for (int i = 0; i < n; ++i)
        lcd.Put(cells[size_t(i)], LcdHexDigitGlyph(DigitOf(magnitude, base, n, i)));
}

// A signed value: the sign in group[0], the five digits in group[1..5]; a
// digit without a cell (-1) is a leading digit the page does not show.
void RenderSigned(CPanelLcd& lcd, const PanelField& f)
{
    if (f.group[0] >= 0)
        lcd.Put(f.group[0], f.minus || f.value < 0 ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
    const long magnitude = f.value < 0 ? -f.value : f.value;
    // Each group entry keeps its decimal place, so a hidden leading digit does not shift the
    // others.
    for (int i = 1; i < 6; ++i)
        if (f.group[i] >= 0)
            lcd.Put(f.group[i], DigitGlyph(DigitOf(magnitude, 10, 5, i - 1)));
}

} // namespace

std::vector<int> PanelFieldCells(const PanelField& f)
{
    std::vector<int> cells;
    const bool spread = f.kind == PANEL_FIELD_DIGIT && f.group[0] >= 0;
    if (f.kind == PANEL_FIELD_SIGNED_DIGIT || spread) {
        for (int g : f.group)
            if (g >= 0)
                cells.push_back(g);
        return cells;
    }
    int width = f.width;
    if (f.kind == PANEL_FIELD_CAPPED_DIGIT)
        width = 5;
    else if (f.kind == PANEL_FIELD_OPERAND_NUMBER || f.kind == PANEL_FIELD_NUMBER)
        width = 2;
    else if (f.kind == PANEL_FIELD_SIGN || f.kind == PANEL_FIELD_POINT || f.kind == PANEL_FIELD_SIGN_CELL)
        width = 1;
    // At least one cell results even for width 0, as with an empty choice list, so front() holds
    // for these kinds.
    for (int i = 0; i < std::max(width, 1); ++i)
        cells.push_back(f.cell + i);
    return cells;
}

// ---- the session ----

int PanelFieldEditor::IndexOf(int cell) const
{
    // Where fields overlap, the first in the list wins.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const std::vector<int> cells = PanelFieldCells(m_fields[i]);
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            return int(i);
    }
    return -1;
}

std::vector<int> PanelFieldEditor::Stops() const
{
    std::vector<int> stops;
    for (const PanelField& f : m_fields) {
        const std::vector<int> cells = PanelFieldCells(f);
        // A field that is no stop is passed over by the cursor, yet FieldAt and SetFieldValue
        // still find it.
        if (!f.stop)
            continue;
        // A choice changes as a whole, so the cursor stops only on its first cell.
        if (IsChoice(f))
            stops.push_back(cells.front());
        else
            stops.insert(stops.end(), cells.begin(), cells.end());
    }
    return stops;
}

int PanelFieldEditor::FirstCell(int fallback) const
{
    const std::vector<int> stops = Stops();
    return stops.empty() ? fallback : stops.front();
}

int PanelFieldEditor::Step(int cursor, int direction) const
{
    const std::vector<int> stops = Stops();
    const auto at = std::find(stops.begin(), stops.end(), cursor);
    // A cursor that stands on no stop stays where it is; FirstCell gives it a place to start.
    // Neither end of the list wraps round.
    if (at == stops.end())
        return cursor;
    const long next = (at - stops.begin()) + (direction < 0 ? -1 : 1);
    return next >= 0 && next < long(stops.size()) ? stops[size_t(next)] : cursor;
}

bool PanelFieldEditor::Move(int direction)
{
    const int next = Step(m_cursor, direction);
    const bool moved = next != m_cursor;
    m_cursor = next;
    return moved;
}

// The pointer leads into m_fields and holds only while that list keeps its elements in place.
const PanelField* PanelFieldEditor::FieldAt(int cell) const
{
    const int i = IndexOf(cell);
    return i < 0 ? nullptr : &m_fields[size_t(i)];
}

PanelField* PanelFieldEditor::FieldAt(int cell)
{
    const int i = IndexOf(cell);
    return i < 0 ? nullptr : &m_fields[size_t(i)];
}

int PanelFieldEditor::PositionOf(int cell) const
{
    const PanelField* f = FieldAt(cell);
    if (!f)
        return -1;
    // For a signed field the position is the index in the group, 0 the sign and 1 to 5 the digits.
    // Counting only the visible cells would give a wrong decimal place when leading digits are
    // hidden.
    if (f->kind == PANEL_FIELD_SIGNED_DIGIT)
        return int(std::find(f->group, f->group + 6, cell) - f->group);
    const std::vector<int> cells = PanelFieldCells(*f);
    return int(std::find(cells.begin(), cells.end(), cell) - cells.begin());
}

long PanelFieldEditor::FieldValue(int cell) const
{
    const PanelField* f = FieldAt(cell);
    return f ? f->value : 0;
}

// The value is stored without a range check, and the sign flag is brought into line with it.
bool PanelFieldEditor::SetFieldValue(int cell, long value)
{
    const int i = IndexOf(cell);
    if (i < 0)
        return false;
    m_fields[size_t(i)].value = value;
    m_fields[size_t(i)].minus = value < 0;
    return true;
}

long PanelFieldEditor::Value() const
{
    long value = 0;
    bool negative = false;
    for (const PanelField& f : m_fields) {
        if (f.kind == PANEL_FIELD_SIGN || f.kind == PANEL_FIELD_SIGN_CELL)
            negative = f.value != 0;
        else if (f.kind != PANEL_FIELD_POINT && !IsChoice(f))
            value = value * Power(Base(f), int(PanelFieldCells(f).size())) + f.value;
    }
    return negative ? -value : value;
}

void PanelFieldEditor::Render(CPanelLcd& lcd) const
{
    for (const PanelField& f : m_fields)
        RenderOne(lcd, f);
}

void PanelFieldEditor::RenderField(CPanelLcd& lcd, int cell) const
{
    if (const PanelField* f = FieldAt(cell))
        RenderOne(lcd, *f);
}

void PanelFieldEditor::RenderOne(CPanelLcd& lcd, const PanelField& f)
{
    const std::vector<int> cells = PanelFieldCells(f);
    switch (f.kind) {
    case PANEL_FIELD_SIGN: lcd.Put(f.cell, f.value ? LCD_GLYPH_DASH : LCD_GLYPH_BLANK); break;
    case PANEL_FIELD_POINT: lcd.Put(f.cell, f.value ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK); break;
    case PANEL_FIELD_SIGN_CELL: lcd.Put(f.cell, f.value ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK); break;
    case PANEL_FIELD_SIGNED_DIGIT: RenderSigned(lcd, f); break;
    case PANEL_FIELD_CHOICE: case PANEL_FIELD_OPERAND_SOURCE: {
        // An index outside the list shows blanks instead of reading past the choices.
        const bool known = f.value >= 0 && f.value < long(f.choices.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool shown = known && i < f.choices[size_t(f.value)].size();
            lcd.Put(cells[i], shown ? f.choices[size_t(f.value)][i] : LCD_GLYPH_BLANK);
        }
        break;
    }
    default: PutDigits(lcd, cells, f.value, Base(f)); break;
    }
}

// TRUE means only that a field stands under the cursor; its value may be unchanged, as when the
// sign of a field without negative values is stepped.
bool PanelFieldEditor::Change(int cursor, int delta)
{
    const int i = IndexOf(cursor);
    if (i < 0)
        return false;
    PanelField& f = m_fields[size_t(i)];
    const int position = PositionOf(cursor);
    switch (f.kind) {
    case PANEL_FIELD_SIGN: case PANEL_FIELD_POINT: case PANEL_FIELD_SIGN_CELL: f.value = f.value ? 0 : 1; break;
    case PANEL_FIELD_CAPPED_DIGIT: StepCapped(f, position, delta); break;
    case PANEL_FIELD_SIGNED_DIGIT: StepSigned(f, position, delta); break;
    case PANEL_FIELD_OPERAND_NUMBER: StepOperandNumber(f, position, delta); break;
    case PANEL_FIELD_NUMBER: {
        const long v = f.value + (delta > 0 ? 1 : -1);
        f.value = v > f.high ? f.low : v < f.low ? f.high : v;
        break;
    }
    case PANEL_FIELD_CHOICE: case PANEL_FIELD_OPERAND_SOURCE: StepSource(size_t(i), delta); break;
    default: StepDigits(f, position, delta); break;
    }
    return true;
}

void PanelFieldEditor::StepDigits(PanelField& f, int position, int delta)
{
    const int base = Base(f), width = int(PanelFieldCells(f).size());
    const int high = f.kind == PANEL_FIELD_HEX_DIGIT ? 15 : f.high;
    const int span = high - f.low + 1;
    int d = DigitOf(f.value, base, width, position);
    // The second remainder is needed because % keeps the sign in C++: 0 stepped down in 0 to 9
    // gives -1, then 9. A digit outside the range starts again at `low`.
    d = d < f.low || d > high ? f.low : f.low + ((d - f.low + delta) % span + span) % span;
    f.value = WithDigit(f.value, base, width, position, d);
}

void PanelFieldEditor::StepCapped(PanelField& f, int position, int delta)
{
    // The greatest digit this column may take so that the value stays at
    // most 32767, the other digits as they stand.
    static const int limit[5] = {3, 2, 7, 6, 7};
    // What may follow when the digit itself is at its limit, the tail of 32767 after that column.
    static const int restLimit[5] = {2767, 767, 67, 7, 0};
    int top = 9;
    bool atLimit = true;
    // The limit matters only while each digit before this one equals its own limit; after a
    // smaller one 9 is allowed.
    for (int i = 0; i < position; ++i)
        atLimit = atLimit && DigitOf(f.value, 10, 5, i) == limit[i];
    // With 22999 the rest 2999 is above 2767, so the first digit may reach only 2, and Up turns it
    // to 0.
    if (atLimit)
        top = f.value % Power(10, 4 - position) <= restLimit[position] ? limit[position] : limit[position] - 1;
    int d = DigitOf(f.value, 10, 5, position) + (delta > 0 ? 1 : -1);
    d = d > top ? 0 : d < 0 ? top : d;
    f.value = WithDigit(f.value, 10, 5, position, d);
}

void PanelFieldEditor::StepSigned(PanelField& f, int position, int delta)
{
    const bool negative = f.minus || f.value < 0;
    if (position == 0) {
        if (f.low < 0) {
            // Both change together. On 0 the flag alone holds the minus, so the sign can be set
            // before the digits.
            f.minus = !negative;
            f.value = -f.value;
        }
        return;
    }
    const long magnitude = f.value < 0 ? -f.value : f.value;
    const int index = position - 1;
    // Bounds are tested on the whole signed value, not on the digit alone.
    auto value = [&](int digit) {
        const long m = WithDigit(magnitude, 10, 5, index, digit);
        return negative ? -m : m;
    };
    auto within = [&](int digit) { return value(digit) >= f.low && value(digit) <= f.high; };
    int d = DigitOf(magnitude, 10, 5, index);
    if (delta > 0) {
        // Up tries just the next digit. With `high` 500 and value 450 the hundreds would give 550,
        // so they become 0 and the value 50.
        d = d == 9 ? 0 : d + 1;
        if (!within(d))
            d = 0;
    } else {
        // Down tries each lower digit (0 wraps to 9) until one is within the
        // bounds; when none is, the digit becomes 0.
        int tried = 0;
        // From 50 with the same bound, Down on the hundreds passes 9 to 5 and stops at 4, giving
        // 450. The count ends the search after all ten digits.
        do {
            d = d == 0 ? 9 : d - 1;
        } while (!within(d) && ++tried < 10);
        if (!within(d))
            d = 0;
    }
    f.value = value(d);
    f.minus = negative;
}

void PanelFieldEditor::StepOperandNumber(PanelField& f, int position, int delta)
{
    const bool decimal = f.high <= 0;
    const int high = decimal ? 99 : f.high;
    const int base = decimal ? 10 : 16;
    const int low = decimal ? 0 : 1;
    const int step = position == 0 ? base : 1;
    long v = f.value + (delta > 0 ? step : -step);
    // Past the top, a step of the high digit keeps the low one: 0x15 with limit 0x1F would be 0x25
    // and becomes 5. The lower bound turns 0x10 into 1 rather than 0.
    if (v > high)
        v = step == 1 ? low : std::max<long>(low, v % base);
    else if (v < low)
        v = step == 1 ? high : std::min<long>(high, (high / base) * base + (v + base) % base);
    f.value = v;
}

void PanelFieldEditor::StepSource(size_t index, int delta)
{
    PanelField& f = m_fields[index];
    const long n = long(f.choices.size());
    if (n == 0)
        return;
    f.value = ((f.value + (delta > 0 ? 1 : -1)) % n + n) % n;
    // Only the very next field can be the source's number; with another kind there, or none, the
    // source changes alone.
    if (f.kind != PANEL_FIELD_OPERAND_SOURCE || index + 1 >= m_fields.size())
        return;
    PanelField& number = m_fields[index + 1];
    if (number.kind != PANEL_FIELD_OPERAND_NUMBER)
        return;
    std::string letters;
    for (int g : f.choices[size_t(f.value)])
        letters += LcdGlyphToChar(g);
    // The new limit also decides the number's base. The value restarts at 1 because the old one
    // may exceed the new limit, as 0x1F would after a change from T to Q.
    number.high = OperandNumberLimit(letters.c_str());
    number.value = 1;
}
