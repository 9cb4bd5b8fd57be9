// The LCD ladder display of a ladder station: program line L on store line
// L (cell 16 L + c shows text byte 16 L + c), the transient header with the
// RUN or STOP state and a line number, the contact links recoloured by the
// last scan, and the five-contact notices (only the three-contact layout
// can be shown). Builders only: the ladder editor's page places the cursor.
#pragma once

#include "panel/CPanelLcd.h"

class IPanelLadderProgram;

enum : int {
    LCD_GLYPH_COIL = 771,
    LCD_GLYPH_COIL_SET = 496,
    LCD_GLYPH_COIL_RESET = 497,
    LCD_GLYPH_VLINK_THROUGH = 772, // from above, going on down
    LCD_GLYPH_VLINK_DOWN = 773,    // starts here, going down
    LCD_GLYPH_VLINK_UP = 774,      // comes from above, ends here
    LCD_GLYPH_VLINK_THROUGH_ON = 943,
    LCD_GLYPH_VLINK_DOWN_ON = 944,
    LCD_GLYPH_VLINK_UP_ON = 945,
    LCD_GLYPH_KEY_MARK = 310, // after "ESC" and "OK" on the confirmations
};

// The store lines the display shows: the station's lines, as many as the
// store holds.
int LadderDisplayLines(const IPanelLadderProgram& p, const CPanelLcd& lcd);

// Every line into the store, grown to hold them (or the one-line
// five-contact notice).
void LcdShowLadderProgram(IPanelLadderProgram& p, CPanelLcd& lcd);
// The two-line notice shown on entering a five-contact program.
void LcdShowFiveContactNotice(CPanelLcd& lcd);
// The header in the fourth visible line: RUN or STOP and line + 1.
void LcdShowLadderHeader(CPanelLcd& lcd, bool running, int line);
// Contact cells in their energised glyphs where the last scan passed power
// (live), else in their plain glyphs; coils and other cells untouched.
void LcdMarkEnergisedLadderCells(IPanelLadderProgram& p, CPanelLcd& lcd, bool live);
