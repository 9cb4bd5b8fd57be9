// SEL on a cell of the LCD ladder display: starting an edit of the cell and
// cycling what a contact, link or coil element shows. The display shows one
// ladder line an LCD line: three contact elements of four cells (the
// operand's letter and two digits, then the link to the next element) and
// the coil element in columns 12-15. Only the cells change; the LCD
// editor's OK writes them into the program.
#pragma once

#include "panel/CPanelLcd.h"

struct LadderCellSel {
    int editState;   // PANEL_EDIT_NONE browsing, PANEL_EDIT_LADDER_CELL editing
    bool linkEdited; // a link cell was cycled since the display was drawn
    bool redraw;     // out: the display must be drawn again from the program
};

// SEL with the cursor on `cell` (store line n shows ladder line n). Changes
// the cells and the state as the cell's kind says; FALSE when SEL does
// nothing there.
bool PanelSelOnLadderCell(CPanelLcd& lcd, int cell, LadderCellSel& sel);
