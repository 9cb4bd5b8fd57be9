/*
 * Builds status screen rows by writing glyphs into the LCD cells and passing each operand's glyph
 * through StatusStateGlyph, which picks the normal or inverted form from the status image. The row
 * functions keep no state between calls. Callers pass the slot of an operand group's first member,
 * and the analog rows take their values from a separate array.
 */
#include "panel/StatusRows.h"

#include "link/CProgramBase.h"

// A slot outside the image counts as OFF and keeps the plain glyph.
int StatusStateGlyph(const int* image, int slot, int glyph, bool invertable)
{
    return invertable && slot >= 0 && slot < STATUS_IMAGE_SIZE && image[slot] ? glyph - LCD_GLYPH_INVERT_DELTA
                                                                               : glyph;
}

namespace {

// The glyph of operand digit k (1-15) of a row: 1-9, then A-F.
int RowDigitGlyph(int k)
{
    return k < 10 ? DigitGlyph(k) : LCD_GLYPH_LETTER_A + k - 10;
}

} // namespace

void StatusStateRow(CPanelLcd& lcd, const int* image, int line, char letter, int slot, int count, bool invert)
{
    LcdWriter w(lcd, 0);
    w.Char(line, 0, letter);
    w.Glyph(line, 1, LCD_GLYPH_DOT);
    // k is the operand's number, so its state is one slot lower: k = 12 reads slot + 11 and shows
    // C in column 13.
    for (int k = 1; k <= count; ++k)
        w.Glyph(line, 1 + k, StatusStateGlyph(image, slot + k - 1, RowDigitGlyph(k), invert));
}

void StatusExpansionRow(CPanelLcd& lcd, const int* image, int line, char letter, int slot)
{
    LcdWriter w(lcd, 0);
    w.Char(line, 0, letter);
    w.Glyph(line, 1, LCD_GLYPH_DOT);
    for (int k = 0; k < 11; ++k) {
        // Letters start after 8 here, not after 9 as in RowDigitGlyph, so the ninth state is A.
        const int glyph = k < 8 ? DigitGlyph(k + 1) : LCD_GLYPH_LETTER_A + k - 8;
        w.Glyph(line, 2 + k, StatusStateGlyph(image, slot + k, glyph));
    }
}

void StatusMarkerGrid(CPanelLcd& lcd, const int* image, char letter, int slot, int high)
{
    LcdWriter w(lcd, 0);
    w.Char(0, 0, letter);
    for (int line = 0; line < LCD_LINES; ++line) {
        const int digit = high + (line >= 2 ? 1 : 0);
        w.Glyph(line, 1, DigitGlyph(digit));
        w.Glyph(line, 2, LCD_GLYPH_DOT);
        const bool letters = line % 2 == 1;
        for (int k = 0; k < (letters ? 6 : 10); ++k) {
            const int number = 16 * digit + (letters ? 10 + k : k);
            // Number 0 would read the slot before the group's first; its column is left unwritten.
            if (number == 0)
                continue;
            const int glyph = letters ? LCD_GLYPH_LETTER_A + k : DigitGlyph(k);
            w.Glyph(line, 3 + k, StatusStateGlyph(image, slot + number - 1, glyph));
        }
    }
}

CString StatusAnalogText(float value)
{
    CString t = FormatFixedDecimals(value, 1, 2);
    // A point at index 1 means a single character before it; 12.50 has it at index 2 and stays as
    // it is.
    if (t.Find('.') == 1)
        t = "0" + t;
    return t;
}

void StatusAnalogRows(CPanelLcd& lcd, const float* values, int first, bool current, float maxMilliamps)
{
    LcdWriter w(lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        const int channel = first + line;
        w.Text(line, 1, "A0");
        w.Glyph(line, 3, DigitGlyph(channel));
        w.Glyph(line, 4, LCD_GLYPH_SEPARATOR);
        float value = values[channel];
        if (current) {
            // Dividing by 0.25 turns 5 V into 20 mA. The cap comes after this, since maxMilliamps
            // is in the converted unit.
            value /= 0.25f;
            if (maxMilliamps > 0 && value > maxMilliamps)
                value = maxMilliamps;
        }
        // The value has columns 5 to 9, five cells as in 03.25, and the unit follows at column 10.
        w.Text(line, 5, StatusAnalogText(value), 0, 5);
        w.Text(line, 10, current ? "mA" : "V");
    }
}
