#include "panel/PanelFieldEditor.h"

#include <algorithm>
#include <cctype>
#include <cstring>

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

int PanelFieldEditor::IndexOf(int cursor) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].cell == cursor)
            return int(i);
    return -1;
}

int PanelFieldEditor::Step(int cursor, int direction) const
{
    const int i = IndexOf(cursor);
    if (i < 0)
        return cursor;
    const int next = i + (direction < 0 ? -1 : 1);
    return next >= 0 && next < int(m_fields.size()) ? m_fields[size_t(next)].cell : cursor;
}

bool PanelFieldEditor::Change(CPanelLcd& lcd, int cursor, int delta) const
{
    const int i = IndexOf(cursor);
    if (i < 0)
        return false;
    const PanelField& f = m_fields[size_t(i)];
    const int glyph = lcd.Cell(f.cell);
    switch (f.kind) {
    case PANEL_FIELD_SIGN:
        lcd.Put(f.cell, glyph == LCD_GLYPH_DASH ? LCD_GLYPH_BLANK : LCD_GLYPH_DASH);
        return true;
    case PANEL_FIELD_POINT:
        lcd.Put(f.cell, glyph == LCD_GLYPH_DOT ? LCD_GLYPH_BLANK : LCD_GLYPH_DOT);
        return true;
    case PANEL_FIELD_SIGN_CELL:
        lcd.Put(f.cell, glyph == LCD_GLYPH_MINUS_SIGN ? LCD_GLYPH_BLANK : LCD_GLYPH_MINUS_SIGN);
        return true;
    case PANEL_FIELD_CAPPED_DIGIT: StepCappedDigit(lcd, f, delta); return true;
    case PANEL_FIELD_SIGNED_DIGIT: StepSignedDigit(lcd, f, delta); return true;
    case PANEL_FIELD_OPERAND_NUMBER: StepOperandNumber(lcd, f, delta); return true;
    case PANEL_FIELD_NUMBER: StepNumber(lcd, f, delta); return true;
    default: {
        const int high = f.kind == PANEL_FIELD_HEX_DIGIT ? 15 : f.high;
        const int span = high - f.low + 1;
        int v = LcdDigitValue(glyph);
        v = v < f.low || v > high ? f.low : f.low + ((v - f.low + delta) % span + span) % span;
        lcd.Put(f.cell, LcdHexDigitGlyph(v));
        return true;
    }
    }
}

long PanelFieldEditor::Value(const CPanelLcd& lcd) const
{
    long value = 0;
    bool negative = false;
    for (const PanelField& f : m_fields) {
        if (f.kind == PANEL_FIELD_SIGN) {
            negative = lcd.Cell(f.cell) == LCD_GLYPH_DASH;
        } else if (f.kind != PANEL_FIELD_POINT) {
            const int base = f.kind == PANEL_FIELD_HEX_DIGIT ? 16 : 10;
            const int d = LcdDigitValue(lcd.Cell(f.cell));
            value = value * base + (d < 0 ? 0 : d);
        }
    }
    return negative ? -value : value;
}

namespace {

int Digit(const CPanelLcd& lcd, int cell)
{
    const int d = LcdDigitValue(lcd.Cell(cell));
    return d >= 0 && d <= 9 ? d : 0;
}

// The digits of cells [first, first + count) as one decimal number.
int Digits(const CPanelLcd& lcd, int first, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i)
        v = 10 * v + Digit(lcd, first + i);
    return v;
}

// The greatest digit a column of a five-digit value may take so that the
// value stays at most 32767 (the digits before it as they stand).
int CappedTop(const CPanelLcd& lcd, int first, int index)
{
    static const int limit[5] = {3, 2, 7, 6, 7};
    for (int i = 0; i < index; ++i)
        if (Digit(lcd, first + i) != limit[i])
            return 9;
    const int rest = Digits(lcd, first + index + 1, 4 - index);
    static const int restLimit[5] = {2767, 767, 67, 7, 0};
    return rest <= restLimit[index] ? limit[index] : limit[index] - 1;
}

} // namespace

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

void PanelFieldEditor::StepCappedDigit(CPanelLcd& lcd, const PanelField& f, int delta)
{
    const int index = f.cell - f.first;
    const int top = CappedTop(lcd, f.first, index);
    int d = Digit(lcd, f.cell) + (delta > 0 ? 1 : -1);
    d = d > top ? 0 : d < 0 ? top : d;
    lcd.Put(f.cell, DigitGlyph(d));
}

void PanelFieldEditor::StepSignedDigit(CPanelLcd& lcd, const PanelField& f, int delta)
{
    int index = -1;
    for (int i = 0; i < 6; ++i)
        if (f.group[i] == f.cell)
            index = i;
    if (index < 0)
        return;
    if (index == 0) {
        if (f.low < 0)
            lcd.Put(f.cell, lcd.Cell(f.cell) == LCD_GLYPH_MINUS_SIGN ? LCD_GLYPH_BLANK : LCD_GLYPH_MINUS_SIGN);
        return;
    }
    const bool negative = lcd.Cell(f.group[0]) == LCD_GLYPH_MINUS_SIGN;
    auto value = [&](int digit) {
        int v = 0;
        for (int i = 1; i < 6; ++i)
            v = 10 * v + (i == index ? digit : Digit(lcd, f.group[i]));
        return negative ? -v : v;
    };
    auto within = [&](int digit) { return value(digit) >= f.low && value(digit) <= f.high; };
    int d = Digit(lcd, f.cell);
    if (delta > 0) {
        d = d == 9 ? 0 : d + 1;
        if (!within(d))
            d = 0;
    } else {
        // Down tries each lower digit (0 wraps to 9) until one is within the
        // bounds; when none is, the digit becomes 0.
        int tried = 0;
        do {
            d = d == 0 ? 9 : d - 1;
        } while (!within(d) && ++tried < 10);
        if (!within(d))
            d = 0;
    }
    lcd.Put(f.cell, DigitGlyph(d));
}

void PanelFieldEditor::StepOperandNumber(CPanelLcd& lcd, const PanelField& f, int delta)
{
    const int high = f.high > 0 ? f.high : 0x99;
    const bool decimal = f.high <= 0;
    const int base = decimal ? 10 : 16;
    const int hi = LcdDigitValue(lcd.Cell(f.first)), lo = LcdDigitValue(lcd.Cell(f.first + 1));
    int v = base * (hi < 0 ? 0 : hi) + (lo < 0 ? 0 : lo);
    const int step = f.cell == f.first ? base : 1;
    const int low = decimal ? 0 : 1;
    v += delta > 0 ? step : -step;
    if (v > high)
        v = step == 1 ? low : std::max(low, v % base);
    else if (v < low)
        v = step == 1 ? high : std::min(high, (high / base) * base + (v + base) % base);
    lcd.Put(f.first, LcdHexDigitGlyph(v / base));
    lcd.Put(f.first + 1, LcdHexDigitGlyph(v % base));
}

void PanelFieldEditor::StepNumber(CPanelLcd& lcd, const PanelField& f, int delta)
{
    int v = Digits(lcd, f.first, 2) + (delta > 0 ? 1 : -1);
    v = v > f.high ? f.low : v < f.low ? f.high : v;
    lcd.Put(f.first, DigitGlyph(v / 10));
    lcd.Put(f.first + 1, DigitGlyph(v % 10));
}
