// Block values, analog channels, digits and characters of an FBD station as
// the relay's LCD cells show them (one glyph code a cell), for the HMI
// screens and the front panel. A digit that would not fit its cell (a value
// wider than its layout, a rounding that carries into the next range) never
// yields a code outside the digit glyphs.
#pragma once

#include "link/LcdGlyph.h"
#include "platform/CString.h"

class CFBDProgram;

enum : int { LCD_DIGIT_CELLS = 6 };

BOOL HasAnalogComparator(const CFBDProgram& p);
BOOL ElementOfTypeExists(const CFBDProgram& p, const CString& name, int type);

// The value in the layout of the element type: a counter six digits (four
// for its gate time, mode 8), a data register or temperature a sign and five
// digits, every other type four digits; timers by their time unit (mode).
// With `mask` 1 while neither simulating nor monitoring, six placeholders.
void ValueToGlyphDigits(const CFBDProgram& p, int type, int mode, int mask, int cells[LCD_DIGIT_CELLS],
                        float value);
// With the name "A": four cells of the scaled value of analog channel
// `channel` (1-8), with a point where it falls; with any other name, the
// on/off state (1 or 0) of the last element of that name in cell 0.
void AnalogToGlyphDigits(const CFBDProgram& p, const CString& name, int channel,
                         int cells[LCD_DIGIT_CELLS]);
// The hexadecimal digit character of v (0 for a negative v).
char DigitToChar(int v);
// Every character code (as an unsigned byte) plus 247.
int CharToGlyph(int ch);
