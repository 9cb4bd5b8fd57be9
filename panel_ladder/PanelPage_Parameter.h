// Entering the block pages: the PARAMETER item (the main menu's OK on its
// line) and a block's page in the LCD editors (the function block item, or
// OK on a block coil of the LCD ladder editor).
#pragma once

class CPanelMachine;

// The PARAMETER item: page T01, a page shown, the cursor on the kind.
void PanelEnterParameterPage(CPanelMachine& m);
// A block's page in an LCD editor: at the top of the store (the function
// block item) or over the four ladder lines shown (item 1, from a coil);
// a page shown, the cursor on the kind, the first sheet of a two-page kind.
void PanelOpenBlockPage(CPanelMachine& m, char prefix, char letter, int number, bool atTop);
