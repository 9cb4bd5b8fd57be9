// Character to LCD glyph code: the one conversion every panel page, HMI
// screen and view uses when it writes text into LCD cells.
#include "link/LcdGlyph.h"

#include "platform/CString.h"

namespace {

// The panel's bitmap set has glyphs for digits, letters of both cases and a
// few punctuation marks used in times, dates and menus.
bool HasOwnGlyph(char ch)
{
    if (ch >= '0' && ch <= '9')
        return true;
    if (ch >= 'A' && ch <= 'Z')
        return true;
    if (ch >= 'a' && ch <= 'z')
        return true;
    switch (ch) {
    case '-':
    case '.':
    case '/':
    case ':':
    case '<':
    case '>':
        return true;
    default:
        return false;
    }
}

} // namespace

LcdGlyphCode CharToLcdGlyph(char ch)
{
    return HasOwnGlyph(ch) ? LcdGlyphCode(ch) + LCD_GLYPH_OFFSET : LCD_GLYPH_BLANK;
}

int DigitGlyph(int digit)
{
    return LCD_GLYPH_DIGIT0 + (digit < 0 ? 0 : digit > 9 ? 9 : digit);
}

LcdGlyphCode HexDigitGlyph(int value)
{
    return CharToLcdGlyph(HexDigitChar(value & 15));
}
