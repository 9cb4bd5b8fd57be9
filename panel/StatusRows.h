// The rows the status screens of both station kinds are made of: operand
// states as digits and letters (inverted while ON), the marker grids and
// the analog value text. They read the station's status image alone.
#pragma once

#include "panel/CPanelLcd.h"

// The glyph of a state: inverted while the image's slot is ON.
int StatusStateGlyph(const int* image, int slot, int glyph, bool invertable = true);
// Letter, dot, then `count` states from column 2 as 1-9, A-F.
void StatusStateRow(CPanelLcd& lcd, const int* image, int line, char letter, int slot, int count,
                    bool invert = true);
// Letter, dot, the digits 1-8 for the first eight states, then the letters
// A-C for the ninth to the eleventh in columns 10-12.
void StatusExpansionRow(CPanelLcd& lcd, const int* image, int line, char letter, int slot);
// Four lines of operands 16 x high .. 16 x (high + 1) + 15: each line its
// tens digit and a dot, the units as digits (even lines) or letters (odd);
// operand 00 does not exist.
void StatusMarkerGrid(CPanelLcd& lcd, const int* image, char letter, int slot, int high);
// Two decimals and at least two integer digits: 3.25 gives 03.25.
CString StatusAnalogText(float value);
// Four lines A0n=value of the analog inputs first..first + 3 (values
// indexed by channel), in volts, or in milliamperes, capped at `maxMilliamps`
// when above 0, where `current`.
void StatusAnalogRows(CPanelLcd& lcd, const float* values, int first, bool current, float maxMilliamps);
