// The glyph codes of the emulated controller LCD. A cell of the 4 x 16 panel
// display holds the resource id of the bitmap drawn in it, so writing text
// into cells needs one conversion from characters to those ids.
#pragma once

typedef int LcdGlyphCode;

enum : int {
    LCD_GLYPH_OFFSET = 247,
    LCD_GLYPH_BLANK = ' ' + LCD_GLYPH_OFFSET,
};

// The cell code of a character: the character plus LCD_GLYPH_OFFSET for the
// characters with a glyph of their own, the blank glyph for every other one
// (bytes of Chinese characters included).
LcdGlyphCode CharToLcdGlyph(char ch);
