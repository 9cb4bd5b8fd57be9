/*
 * Steps a field whose only stored value is what its cells show. The cells are first read back into
 * a number according to the field's kind, then a temporary PanelFieldEditor holding just that
 * field applies the step and renders the result. Nothing is kept between calls, so the cells must
 * show the current value each time.
 */
#include "panel_ladder/CellFieldStep.h"

namespace {

// A cell's decimal digit; anything else counts as 0.
int DecimalAt(const CPanelLcd& lcd, int cell)
{
    const int d = LcdDigitValue(lcd.Cell(cell));
    return d >= 0 && d <= 9 ? d : 0;
}

// A negative group[0] means the field has no sign cell and counts as positive.
bool SignShown(const CPanelLcd& lcd, const PanelField& f)
{
    return f.group[0] >= 0 && lcd.Cell(f.group[0]) == LCD_GLYPH_MINUS_SIGN;
}

long ValueInCells(const CPanelLcd& lcd, const PanelField& f)
{
    const std::vector<int> cells = PanelFieldCells(f);
    switch (f.kind) {
    case PANEL_FIELD_SIGN: return lcd.Cell(f.cell) == LCD_GLYPH_DASH;
    case PANEL_FIELD_POINT: return lcd.Cell(f.cell) == LCD_GLYPH_DOT;
    case PANEL_FIELD_SIGN_CELL: return lcd.Cell(f.cell) == LCD_GLYPH_MINUS_SIGN;
    // group[0] is the sign and entries 1 to 5 the digits, highest first. A missing digit cell
    // still takes its place as 0, so minus, 0, 0, 1, 2, 5 reads as -125.
    case PANEL_FIELD_SIGNED_DIGIT: {
        long v = 0;
        for (int i = 1; i < 6; ++i)
            v = 10 * v + (f.group[i] < 0 ? 0 : DecimalAt(lcd, f.group[i]));
        return SignShown(lcd, f) ? -v : v;
    }
    // An operand number is decimal when high is 0 or less and hexadecimal otherwise: cells 1 and 0
    // read as 10 or 16.
    case PANEL_FIELD_HEX_DIGIT: case PANEL_FIELD_OPERAND_NUMBER: {
        const long base = f.kind == PANEL_FIELD_OPERAND_NUMBER && f.high <= 0 ? 10 : 16;
        long v = 0;
        for (int cell : cells) {
            const int d = LcdDigitValue(lcd.Cell(cell));
            v = base * v + (d < 0 ? 0 : d);
        }
        return v;
    }
    default: {
        long v = 0;
        for (int cell : cells)
            v = 10 * v + DecimalAt(lcd, cell);
        return v;
    }
    }
}

} // namespace

bool StepFieldInCells(CPanelLcd& lcd, PanelField f, int cursor, int delta)
{
    f.value = ValueInCells(lcd, f);
    // The sign is passed separately because a minus in front of zero digits is lost in the value.
    f.minus = f.kind == PANEL_FIELD_SIGNED_DIGIT && SignShown(lcd, f);
    const bool single = (f.kind == PANEL_FIELD_DIGIT || f.kind == PANEL_FIELD_HEX_DIGIT) && f.width == 1;
    if (single) {
        // A cell that shows no digit of the field's range takes its lowest.
        const int d = LcdDigitValue(lcd.Cell(f.cell));
        const int high = f.kind == PANEL_FIELD_HEX_DIGIT ? 15 : f.high;
        // The step is dropped here, so Up and Down both give the lowest digit.
        if (f.cell == cursor && (d < f.low || d > high)) {
            lcd.Put(f.cell, LcdHexDigitGlyph(f.low));
            return true;
        }
    }
    PanelFieldEditor editor({f});
    if (!editor.Change(cursor, delta))
        return false;
    editor.Render(lcd);
    return true;
}
