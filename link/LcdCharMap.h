// The LCD glyph code of every character code in a menu language's character
// set: the one table behind each station's character map.
#pragma once

enum : int {
    LCD_CHARSET_SECOND = 1, // the second glyph range of codes 179-216
};

// The glyph code of character code c (0-255); the blank glyph for codes
// without one and for any value outside 0-255.
int LcdCharGlyph(int c, int charSet);
