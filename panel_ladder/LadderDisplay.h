// The LCD ladder display of a ladder station: program line L on store line
// L (cell 16 L + c shows text byte 16 L + c), the transient header with the
// RUN or STOP state and a line number, the contact links recoloured by the
// last scan, and the five-contact notices (only the three-contact layout
// can be shown). Builders only: the ladder editor's page places the cursor.
#pragma once

#include "panel/CPanelLcd.h"

class IPanelLadderProgram;

// The store lines the display shows: the station's lines, as many as the
// store holds.
int LadderDisplayLines(const IPanelLadderProgram& p, const CPanelLcd& lcd);

// Every line into the store, grown to hold them (or the one-line
// five-contact notice).
void LcdShowLadderProgram(IPanelLadderProgram& p, CPanelLcd& lcd);
// The glyph the display draws at `cell` from the program (its line alone).
int LadderProgramGlyph(IPanelLadderProgram& p, const CPanelLcd& lcd, int cell);
// A coil's text: the first letter a two-letter kind shows in the mark cell
// (0 for a one-letter kind), and the glyph of a one-letter kind's mark.
char LadderCoilPrefix(char mark, char letter);
int LadderCoilMarkGlyph(char mark);
// The two-line notice shown on entering a five-contact program.
void LcdShowFiveContactNotice(CPanelLcd& lcd);
// The header in the fourth visible line: RUN or STOP and line + 1.
void LcdShowLadderHeader(CPanelLcd& lcd, bool running, int line);
// Contact cells in their energised glyphs where the last scan passed power
// (live), else in their plain glyphs; coils and other cells untouched.
void LcdMarkEnergisedLadderCells(IPanelLadderProgram& p, CPanelLcd& lcd, bool live);
