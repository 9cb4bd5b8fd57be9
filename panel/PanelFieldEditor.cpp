#include "panel/PanelFieldEditor.h"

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
