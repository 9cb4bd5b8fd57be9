// The glyph codes of the emulated controller LCD. A cell of the 4 x 16 panel
// display holds the resource id of the bitmap drawn in it, so writing text
// into cells needs one conversion from characters to those ids. This is the
// one name set of the codes: the panel pages, the HMI renderers of both
// station kinds, the editors' preview and printing all use these names.
#pragma once

typedef int LcdGlyphCode;

enum : int {
    LCD_GLYPH_OFFSET = 247,
    LCD_GLYPH_BLANK = ' ' + LCD_GLYPH_OFFSET,
    LCD_GLYPH_MINUS_SIGN = 138,   // sign cell of a negative value; shift range dash
    LCD_GLYPH_KEYS_OFF = 139,     // status page 0: the arrow keys are not inputs
    LCD_GLYPH_INVERT_DELTA = 55,  // an ON state: the glyph's code minus this
    LCD_GLYPH_OUTPUT_MARK = 277,
    LCD_GLYPH_PLACEHOLDER = '#' + LCD_GLYPH_OFFSET, // 282: a value that is not available
    LCD_GLYPH_STAR = 289,
    LCD_GLYPH_PLUS = '+' + LCD_GLYPH_OFFSET,        // 290: sign of a positive offset
    LCD_GLYPH_DASH = '-' + LCD_GLYPH_OFFSET,        // 292
    LCD_GLYPH_DOT = '.' + LCD_GLYPH_OFFSET,         // 293
    LCD_GLYPH_SLASH = '/' + LCD_GLYPH_OFFSET,       // 294
    LCD_GLYPH_DIGIT0 = '0' + LCD_GLYPH_OFFSET,      // 295; digit d is 295 + d
    LCD_GLYPH_COLON = 305,
    LCD_GLYPH_SEPARATOR = '=' + LCD_GLYPH_OFFSET,   // 308: after a channel name
    LCD_GLYPH_CURSOR = 309,
    LCD_GLYPH_KEY_MARK = '?' + LCD_GLYPH_OFFSET,    // 310: after "ESC" and "OK" on the confirmations
    LCD_GLYPH_LETTER_A = 312,
    // Letters that stand for a setting's value: remote I/O none, master,
    // slave; data registers signed, unsigned.
    LCD_GLYPH_LETTER_M = 'M' + LCD_GLYPH_OFFSET,    // 324
    LCD_GLYPH_LETTER_N = 'N' + LCD_GLYPH_OFFSET,    // 325
    LCD_GLYPH_LETTER_S = 'S' + LCD_GLYPH_OFFSET,    // 330
    LCD_GLYPH_LETTER_U = 'U' + LCD_GLYPH_OFFSET,    // 332
    LCD_GLYPH_VOLT = 333,
    LCD_GLYPH_CROSS = 'x' + LCD_GLYPH_OFFSET,       // 367: a setting off; no password stored
    LCD_GLYPH_EDGE = 371,
    LCD_GLYPH_INPUT_CORNER = 372,
    LCD_GLYPH_RAMP_CORNER = 373,
    LCD_GLYPH_INPUT_MARK = 407,
    LCD_GLYPH_BOTTOM_LEFT = 472,
    LCD_GLYPH_BOTTOM_RIGHT = 474,
    LCD_GLYPH_TOP_RIGHT = 476,
    LCD_GLYPH_TOP_LEFT = 477,
    LCD_GLYPH_RANGE_ARROW = 480,
    LCD_GLYPH_CHECK = 482,        // the chosen answer or language; a password stored; the arrow keys are inputs
    LCD_GLYPH_UP_ARROW = 496,     // also a counter's direction mark: counting up; a set coil
    LCD_GLYPH_DOWN_ARROW = 497,   // a reset coil
    LCD_GLYPH_CHECK_WIDE = 498,   // a setting on; an item refused for its password
    LCD_GLYPH_SOLID = 506,        // the blink-on phase of the cursor
    LCD_GLYPH_CYRILLIC_FIRST = 664, // А; the 33 capitals up to 696
    LCD_GLYPH_CYRILLIC_LAST = 696,
    LCD_GLYPH_COIL = 771,           // a normal coil
    LCD_GLYPH_VLINK_THROUGH = 772,  // from above, going on down; the first of the link pieces 772-774
    LCD_GLYPH_VLINK_DOWN = 773,     // starts here, going down
    LCD_GLYPH_VLINK_UP = 774,       // comes from above, ends here
    LCD_GLYPH_HLINK = 942,
    LCD_GLYPH_VLINK_THROUGH_ON = 943,
    LCD_GLYPH_VLINK_DOWN_ON = 944,
    LCD_GLYPH_VLINK_UP_ON = 945,
    LCD_GLYPH_REPORTED_UNIT = 968,  // an expansion group the controller reports
    LCD_GLYPH_EXPANSION_UNIT = 969, // an expansion group set as attached
    LCD_GLYPH_DEGREE = 970,
    LCD_GLYPH_PAGE1 = LCD_GLYPH_DIGIT0 + 1,
    LCD_GLYPH_PAGE2 = LCD_GLYPH_DIGIT0 + 2,
    LCD_GLYPH_WIDE_USER = 1210,    // next cell: index in the station's glyphs (0-59)
    LCD_GLYPH_WIDE_BUILTIN = 1216, // next cell: index in the built-in table (0-127)
    LCD_BUILTIN_WIDE_GLYPHS = 128,
    LCD_USER_WIDE_GLYPHS = 60,
};

// The glyph of a decimal digit, limited to 0-9.
int DigitGlyph(int digit);
inline bool IsDigitGlyph(int g) { return g >= LCD_GLYPH_DIGIT0 && g <= LCD_GLYPH_DIGIT0 + 9; }
// The index after a wide-glyph marker is one of its table's; anything else
// draws blank.
inline bool IsWideGlyphIndex(int marker, int index)
{
    const int count = marker == LCD_GLYPH_WIDE_BUILTIN ? LCD_BUILTIN_WIDE_GLYPHS
                      : marker == LCD_GLYPH_WIDE_USER  ? LCD_USER_WIDE_GLYPHS : 0;
    return index >= 0 && index < count;
}

// The cell code of a character: the character plus LCD_GLYPH_OFFSET for the
// characters with a glyph of their own, the blank glyph for every other one
// (bytes of Chinese characters included).
LcdGlyphCode CharToLcdGlyph(char ch);
// The glyph of the hexadecimal digit of the value's low four bits.
LcdGlyphCode HexDigitGlyph(int value);
