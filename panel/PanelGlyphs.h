// Glyph codes of the emulated LCD beyond the character glyphs of
// link/LcdGlyph.h: the marks, box pieces and signs the panel pages write.
#pragma once

#include "link/LcdGlyph.h"

constexpr int LCD_GLYPH_MINUS_SIGN = 138;   // sign cell of a negative value; shift range dash
constexpr int LCD_GLYPH_KEYS_OFF = 139;     // status page 0: the arrow keys are not inputs
constexpr int LCD_GLYPH_INVERT_DELTA = 55;  // an ON state: the glyph's code minus this
constexpr int LCD_GLYPH_OUTPUT_MARK = 277;
constexpr int LCD_GLYPH_PLACEHOLDER = 282;  // '#': a value that is not available
constexpr int LCD_GLYPH_STAR = 289;
constexpr int LCD_GLYPH_DASH = 292;
constexpr int LCD_GLYPH_DOT = 293;
constexpr int LCD_GLYPH_DIGIT0 = 295;
constexpr int LCD_GLYPH_COLON = 305;
constexpr int LCD_GLYPH_SEPARATOR = 308;
constexpr int LCD_GLYPH_CURSOR = 309;
constexpr int LCD_GLYPH_LETTER_A = 312;
constexpr int LCD_GLYPH_VOLT = 333;
constexpr int LCD_GLYPH_EDGE = 371;
constexpr int LCD_GLYPH_INPUT_CORNER = 372;
constexpr int LCD_GLYPH_RAMP_CORNER = 373;
constexpr int LCD_GLYPH_INPUT_MARK = 407;
constexpr int LCD_GLYPH_BOTTOM_LEFT = 472;
constexpr int LCD_GLYPH_BOTTOM_RIGHT = 474;
constexpr int LCD_GLYPH_TOP_RIGHT = 476;
constexpr int LCD_GLYPH_TOP_LEFT = 477;
constexpr int LCD_GLYPH_RANGE_ARROW = 480;
constexpr int LCD_GLYPH_KEYS_ON = 482;
constexpr int LCD_GLYPH_DIRECTION_EVEN = 496;
constexpr int LCD_GLYPH_DIRECTION_ODD = 497;
constexpr int LCD_GLYPH_SOLID = 506;
constexpr int LCD_GLYPH_CYRILLIC_FIRST = 664; // А; the 33 capitals up to 696
constexpr int LCD_GLYPH_CYRILLIC_LAST = 696;
constexpr int LCD_GLYPH_HLINK = 942;
constexpr int LCD_GLYPH_REPORTED_UNIT = 968;
constexpr int LCD_GLYPH_EXPANSION_UNIT = 969;
constexpr int LCD_GLYPH_DEGREE = 970;
constexpr int LCD_GLYPH_PAGE1 = LCD_GLYPH_DIGIT0 + 1;
constexpr int LCD_GLYPH_PAGE2 = LCD_GLYPH_DIGIT0 + 2;
constexpr int LCD_GLYPH_WIDE_BUILTIN = 1216; // next cell: index in the built-in table
constexpr int LCD_GLYPH_WIDE_USER = 1210;    // next cell: index in the station's glyphs

inline int DigitGlyph(int d) { return LCD_GLYPH_DIGIT0 + d; }
inline bool IsDigitGlyph(int g) { return g >= LCD_GLYPH_DIGIT0 && g <= LCD_GLYPH_DIGIT0 + 9; }
