// The PARAMETER item's field rules: which step of the one field editor the
// cell under the cursor takes per kind, mode and sub-page, and SEL's switch
// of a value field's parameter source.
#include "panel_ladder/ParamPageRules.h"

#include "panel_ladder/CellFieldStep.h"
#include "panel/PanelWeekdays.h"

#include <algorithm>
#include <cstring>

namespace {

int At(int line, int column) { return LCD_COLUMNS * line + column; }

enum FieldRule : int {
    FR_DIGIT_OR_OPERAND, // digits while column 4 is one, else the reference's number
    FR_TIME_UNIT,
    FR_COMPARE_VALUE,    // digits around the dot at column 6, else the number
    FR_CAPPED,           // sign at 4, digits 5-9 kept at most 32767
    FR_SIGNED,           // the six cells 4-9 within the row's bounds
    FR_POINTED,          // six cells: the sign, then digits around a dot
    FR_DIGIT,
    FR_WEEKDAY,
    FR_HOUR,
    FR_MINUTE,
    FR_MONTH,
    FR_DAY,
    FR_HEX,
    FR_HEX_0_7,
    FR_OPERAND,          // the number at columns 6-7
    FR_MU_ADDRESS,       // the number of a DR reference, else hexadecimal digits
};

// One field: the kind, the modes, the sub-page (0 either), the line and
// columns the cursor selects it by, the rule, and what the rule needs.
struct FieldRow {
    char prefix;
    char letter;
    int modeLow, modeHigh;
    int subPage;
    int line, first, last;
    int rule;
    int low, high;   // FR_SIGNED bounds
    int dot;         // FR_POINTED: the dot's column
    bool operand;    // column 7 or 8 with column 9 blank steps a reference's number
};

const FieldRow kFields[] = {
    {' ', 'T', 1, 15, 0, 2, 4, 8, FR_DIGIT_OR_OPERAND, 0, 0, 0, false},
    {' ', 'T', 1, 15, 0, 2, 9, 9, FR_TIME_UNIT, 0, 0, 0, false},
    {' ', 'C', 8, 8, 0, 1, 4, 8, FR_DIGIT_OR_OPERAND, 0, 0, 0, false},
    {' ', 'C', 1, 15, 0, 2, 4, 9, FR_DIGIT_OR_OPERAND, 0, 0, 0, false},
    {' ', 'C', 8, 8, 0, 3, 4, 9, FR_DIGIT_OR_OPERAND, 0, 0, 0, false},
    {' ', 'G', 1, 3, 0, 2, 4, 8, FR_COMPARE_VALUE, 0, 0, 0, false},
    {' ', 'G', 1, 15, 0, 1, 4, 8, FR_COMPARE_VALUE, 0, 0, 0, false},
    {' ', 'G', 1, 15, 0, 3, 4, 8, FR_COMPARE_VALUE, 0, 0, 0, false},
    {'A', 'S', 0, 15, 0, 1, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'A', 'S', 0, 15, 0, 2, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'A', 'S', 0, 15, 0, 3, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'M', 'D', 0, 15, 0, 1, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'M', 'D', 0, 15, 0, 2, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'M', 'D', 0, 15, 0, 3, 4, 9, FR_CAPPED, 0, 0, 0, true},
    {'P', 'I', 0, 15, 1, 1, 4, 9, FR_SIGNED, -32768, 32767, 0, true},
    {'P', 'I', 0, 15, 1, 2, 4, 9, FR_SIGNED, -32768, 32767, 0, true},
    {'P', 'I', 0, 15, 0, 3, 4, 10, FR_POINTED, 0, 65535, 8, true},
    {'P', 'I', 0, 15, 2, 1, 4, 9, FR_SIGNED, 0, 65535, 0, true},
    {'P', 'I', 0, 15, 2, 2, 4, 10, FR_POINTED, 0, 65535, 9, true},
    {'M', 'X', 0, 15, 0, 1, 4, 9, FR_SIGNED, -32768, 32767, 0, true},
    {'M', 'X', 0, 15, 0, 2, 4, 9, FR_SIGNED, -32768, 32767, 0, true},
    // The ramp: every value 0-32767; the second sheet's gain (mode 1) is
    // dd.dd, its time (mode 2) dddd.d.
    {'A', 'R', 1, 1, 2, 2, 5, 9, FR_DIGIT, 0, 0, 0, true},
    {'A', 'R', 2, 2, 2, 3, 4, 10, FR_POINTED, 0, 32767, 9, true},
    {'A', 'R', 0, 15, 0, 0, 4, 9, FR_SIGNED, 0, 32767, 0, true},
    {'A', 'R', 0, 15, 0, 1, 4, 9, FR_SIGNED, 0, 32767, 0, true},
    {'A', 'R', 0, 15, 0, 2, 4, 9, FR_SIGNED, 0, 32767, 0, true},
    {'A', 'R', 0, 15, 0, 3, 4, 9, FR_SIGNED, 0, 32767, 0, true},
    {' ', 'R', 1, 2, 0, 2, 5, 5, FR_WEEKDAY, 0, 0, 0, false},
    {' ', 'R', 1, 2, 0, 2, 8, 8, FR_HOUR, 0, 0, 0, false},
    {' ', 'R', 1, 2, 0, 2, 11, 11, FR_MINUTE, 0, 0, 0, false},
    {' ', 'R', 1, 2, 0, 3, 5, 5, FR_WEEKDAY, 0, 0, 0, false},
    {' ', 'R', 1, 2, 0, 3, 8, 8, FR_HOUR, 0, 0, 0, false},
    {' ', 'R', 1, 2, 0, 3, 11, 11, FR_MINUTE, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 2, 4, 5, FR_DIGIT, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 2, 8, 8, FR_MONTH, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 2, 11, 11, FR_DAY, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 3, 4, 5, FR_DIGIT, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 3, 8, 8, FR_MONTH, 0, 0, 0, false},
    {' ', 'R', 3, 3, 0, 3, 11, 11, FR_DAY, 0, 0, 0, false},
    {' ', 'R', 4, 4, 0, 3, 3, 3, FR_WEEKDAY, 0, 0, 0, false},
    {' ', 'R', 4, 4, 0, 3, 6, 6, FR_HOUR, 0, 0, 0, false},
    {' ', 'R', 4, 4, 0, 3, 9, 9, FR_MINUTE, 0, 0, 0, false},
    {' ', 'R', 4, 4, 0, 3, 12, 12, FR_MINUTE, 0, 0, 0, false},
    {'M', 'U', 0, 15, 0, 1, 4, 4, FR_HEX_0_7, 0, 0, 0, false},
    {'M', 'U', 0, 15, 0, 1, 5, 5, FR_HEX, 0, 0, 0, false},
    {'M', 'U', 0, 15, 0, 2, 4, 7, FR_MU_ADDRESS, 0, 0, 0, false},
    {'M', 'U', 0, 15, 0, 3, 6, 7, FR_OPERAND, 0, 0, 0, false},
};

bool SameKind(char rowPrefix, char rowLetter, const ParamRef& ref)
{
    if (rowLetter != ref.letter)
        return false;
    // Only R names two kinds here: the ramp with the prefix A.
    return rowLetter != 'R' || (rowPrefix == 'A') == (ref.prefix == 'A');
}

const FieldRow* FindField(const ParamRef& ref, int cursor)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    const int sheet = ref.subPage2 ? 2 : 1;
    for (const FieldRow& row : kFields)
        if (SameKind(row.prefix, row.letter, ref) && ref.mode >= row.modeLow && ref.mode <= row.modeHigh
            && (row.subPage == 0 || row.subPage == sheet) && row.line == line && column >= row.first
            && column <= row.last)
            return &row;
    return nullptr;
}

bool Edit(CPanelLcd& lcd, const PanelField& f, int cursor, int delta) { return StepFieldInCells(lcd, f, cursor, delta); }

bool OperandStep(CPanelLcd& lcd, int cursor, int first, int delta)
{
    char letters[3];
    CellText(lcd, first - 2, 2, letters);
    return Edit(lcd, PanelOperandNumberField(first, OperandNumberLimit(letters), 0), cursor, delta);
}

bool DigitStep(CPanelLcd& lcd, int cursor, int delta, int high = 9)
{
    return Edit(lcd, PanelDigitsField(cursor, 1, 0, high), cursor, delta);
}

bool NumberStep(CPanelLcd& lcd, int cursor, int first, int low, int high, int delta)
{
    return Edit(lcd, PanelNumberField(first, low, high, 0), cursor, delta);
}

int TwoDigits(const CPanelLcd& lcd, int first) { return 10 * CellDigit(lcd, first) + CellDigit(lcd, first + 1); }

int MonthLength(int month, int year)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The time unit cycle of a timer's preset: minutes, seconds without a dot,
// the dot before the last digit, before the last two; Down goes this way.
void StepTimeUnit(CPanelLcd& lcd, int delta)
{
    const int line = At(2, 0);
    int digits[4], n = 0;
    for (int c = 4; c <= 8 && n < 4; ++c)
        if (lcd.Cell(line + c) != LCD_GLYPH_DOT)
            digits[n++] = lcd.Cell(line + c);
    while (n < 4)
        digits[n++] = LCD_GLYPH_BLANK;
    const bool minutes = LcdGlyphToChar(lcd.Cell(line + 9)) == 'M';
    const int dot = lcd.Cell(line + 6) == LCD_GLYPH_DOT ? 6 : lcd.Cell(line + 7) == LCD_GLYPH_DOT ? 7 : 0;
    // 0 minutes, 1 seconds, 2 the dot at 7, 3 the dot at 6.
    int state = minutes ? 0 : dot == 7 ? 2 : dot == 6 ? 3 : 1;
    state = (state + (delta < 0 ? 1 : 3)) % 4;
    const int dotColumn = state == 2 ? 7 : state == 3 ? 6 : 0;
    for (int c = 4, i = 0; c <= 8; ++c)
        lcd.Put(line + c, c == dotColumn ? LCD_GLYPH_DOT : i < 4 ? digits[i++] : LCD_GLYPH_BLANK);
    LcdWriter(lcd, line).Text(0, 9, state == 0 ? "Min" : "Sec");
}

PanelField SignedGroup(int cursor, const FieldRow& row)
{
    const int line = cursor / LCD_COLUMNS * LCD_COLUMNS;
    int group[6];
    for (int i = 0, c = 4; i < 6; ++i, ++c) {
        if (row.rule == FR_POINTED && c == row.dot)
            ++c;
        group[i] = line + c;
    }
    return PanelSignedField(group, row.low, row.high, 0);
}

bool StepRule(CPanelLcd& lcd, const FieldRow& row, int cursor, int delta, int language)
{
    const int line = cursor / LCD_COLUMNS * LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    const bool reference = row.operand && (column == 7 || column == 8) && lcd.Cell(line + 9) == LCD_GLYPH_BLANK;
    if (reference)
        return OperandStep(lcd, cursor, line + 7, delta);
    switch (row.rule) {
    case FR_DIGIT_OR_OPERAND:
        if (IsDigitCell(lcd, line + 4) && lcd.Cell(cursor) != LCD_GLYPH_DOT)
            return DigitStep(lcd, cursor, delta);
        return (column == 6 || column == 7) && OperandStep(lcd, cursor, line + 6, delta);
    case FR_TIME_UNIT: StepTimeUnit(lcd, delta); return true;
    case FR_COMPARE_VALUE:
        if (IsDigitCell(lcd, line + 4))
            return column != 6 && DigitStep(lcd, cursor, delta);
        return (column == 6 || column == 7) && OperandStep(lcd, cursor, line + 6, delta);
    case FR_CAPPED:
        return Edit(lcd, column == 4 ? PanelFlagField(cursor, PANEL_FIELD_SIGN_CELL, false) : PanelCappedField(line + 5, 0),
                    cursor, delta);
    case FR_SIGNED: case FR_POINTED:
        return column != row.dot && Edit(lcd, SignedGroup(cursor, row), cursor, delta);
    case FR_DIGIT: return lcd.Cell(cursor) != LCD_GLYPH_DOT && DigitStep(lcd, cursor, delta);
    case FR_WEEKDAY: {
        int day = ParseWeekday(lcd, cursor - 1, language);
        day = ((day < 0 ? 0 : day) + (delta > 0 ? 1 : 6)) % 7;
        LcdPutWeekdayAbbrev(lcd, language, day, cursor - 1, cursor);
        return true;
    }
    case FR_HOUR: return NumberStep(lcd, cursor, cursor - 1, 0, 23, delta);
    case FR_MINUTE: return NumberStep(lcd, cursor, cursor - 1, 0, 59, delta);
    case FR_MONTH: {
        NumberStep(lcd, cursor, cursor - 1, 1, 12, delta);
        const int length = MonthLength(TwoDigits(lcd, cursor - 1), TwoDigits(lcd, line + 4));
        if (TwoDigits(lcd, cursor + 2) > length)
            NumberStep(lcd, cursor + 3, cursor + 2, length, length, 1);
        return true;
    }
    case FR_DAY:
        return NumberStep(lcd, cursor, cursor - 1, 1, MonthLength(TwoDigits(lcd, cursor - 4), TwoDigits(lcd, line + 4)),
                          delta);
    case FR_HEX: return Edit(lcd, PanelHexField(cursor, 1, 0), cursor, delta);
    case FR_HEX_0_7: return DigitStep(lcd, cursor, delta, 7);
    case FR_OPERAND: return OperandStep(lcd, cursor, line + 6, delta);
    case FR_MU_ADDRESS:
        if (LcdGlyphToChar(lcd.Cell(line + 5)) == 'R')
            return (column == 6 || column == 7) && OperandStep(lcd, cursor, line + 6, delta);
        return Edit(lcd, PanelHexField(cursor, 1, 0), cursor, delta);
    default: return false;
    }
}

// ---- SEL: the parameter source of a value field ----

const char* const kSources[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const int kSourceCount = int(sizeof kSources / sizeof kSources[0]);

// A value field SEL switches: the line, the columns that select it, the
// first cell of the field, its width, and the constant's form.
struct SourceRow {
    char prefix;
    char letter;
    int subPage;
    int line, first, last;
    int start, width;
    const char* constant; // digits as '0', the dot as '.'; null: by the time base
    bool blankSign;       // column 4 is the sign cell: blank it
};

const SourceRow kSourceRows[] = {
    {' ', 'T', 0, 2, 4, 8, 4, 5, nullptr, false},
    {' ', 'C', 0, 1, 4, 8, 4, 5, "00.00", false},
    {' ', 'C', 0, 2, 4, 10, 4, 6, "000000", false},
    {' ', 'C', 0, 3, 4, 9, 4, 6, "000000", false},
    {' ', 'G', 0, 1, 4, 8, 4, 5, "00.00", false},
    {' ', 'G', 0, 2, 4, 8, 4, 5, "00.00", false},
    {' ', 'G', 0, 3, 4, 8, 4, 5, "00.00", false},
    {'A', 'S', 0, 1, 4, 9, 5, 5, "00000", true},
    {'A', 'S', 0, 2, 4, 9, 5, 5, "00000", true},
    {'A', 'S', 0, 3, 4, 9, 5, 5, "00000", true},
    {'M', 'D', 0, 1, 4, 9, 5, 5, "00000", true},
    {'M', 'D', 0, 2, 4, 9, 5, 5, "00000", true},
    {'M', 'D', 0, 3, 4, 9, 5, 5, "00000", true},
    {'P', 'I', 1, 1, 4, 9, 5, 5, "00000", true},
    {'P', 'I', 1, 2, 4, 9, 5, 5, "00000", true},
    {'P', 'I', 0, 3, 4, 10, 5, 6, "000.00", true},
    {'P', 'I', 2, 1, 4, 9, 5, 5, "00000", true},
    {'P', 'I', 2, 2, 4, 10, 5, 6, "0000.0", true},
    {'M', 'X', 0, 1, 4, 9, 5, 5, "00000", true},
    {'M', 'X', 0, 2, 4, 9, 5, 5, "00000", true},
    {'A', 'R', 0, 0, 4, 9, 5, 5, "00000", true},
    {'A', 'R', 0, 1, 4, 9, 5, 5, "00000", true},
    {'A', 'R', 0, 2, 4, 9, 5, 5, "00000", true},
    {'A', 'R', 0, 3, 4, 10, 5, 6, "00000", true},
};

int SourceIndex(const CPanelLcd& lcd, int start)
{
    char t[3];
    CellText(lcd, start, 2, t);
    for (int i = 0; i < kSourceCount; ++i)
        if (std::strncmp(t, kSources[i], 2) == 0)
            return i;
    return -1; // a constant
}

const char* TimerConstant(const unsigned char* record)
{
    const int base = record ? record[1] & 0x0F : 0;
    return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 ";
}

} // namespace

bool StepParamSource(CPanelLcd& lcd, int start, int width, const char* constant)
{
    const int next = SourceIndex(lcd, start) + 1; // a constant (-1) goes to the first source
    const int cells = std::max(width, int(std::strlen(constant)));
    for (int i = 0; i < cells; ++i)
        lcd.Put(start + i, LCD_GLYPH_BLANK);
    LcdWriter w(lcd, start);
    if (next < kSourceCount) {
        w.Text(0, 0, kSources[next]);
        w.Text(0, 2, "01");
        return true;
    }
    w.Text(0, 0, constant);
    return false;
}

bool StepParamField(CPanelLcd& lcd, const ParamRef& ref, int cursor, int delta, int language)
{
    const FieldRow* row = FindField(ref, cursor);
    return row && StepRule(lcd, *row, cursor, delta, language);
}

int SelParamField(CPanelLcd& lcd, const ParamRef& ref, const unsigned char* record, int cursor)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (ref.letter == 'U' && line == 2 && column >= 4 && column <= 7) {
        // The address: a constant of four hexadecimal digits or a DR.
        const bool toRegister = LcdGlyphToChar(lcd.Cell(At(2, 4))) != 'D';
        LcdWriter(lcd, 0).Text(2, 4, toRegister ? "DR01" : "0001");
        return toRegister && column < 6 ? At(2, 6) : cursor;
    }
    const int sheet = ref.subPage2 ? 2 : 1;
    for (const SourceRow& row : kSourceRows) {
        if (!SameKind(row.prefix, row.letter, ref) || (row.subPage && row.subPage != sheet) || row.line != line
            || column < row.first || column > row.last)
            continue;
        const char* constant = row.constant ? row.constant : TimerConstant(record);
        if (row.blankSign)
            lcd.Put(At(line, 4), LCD_GLYPH_BLANK);
        const int start = At(line, row.start);
        return StepParamSource(lcd, start, row.width, constant) ? cursor : start;
    }
    return cursor;
}
