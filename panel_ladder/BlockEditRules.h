// The LCD editors' block pages: the block a page shows, and the move tables
// between the fields per kind and mode, read on the page as the program
// draws it (the held values shown over it during an edit). The fields'
// values are held in BlockEditValues.h. Positions are page positions
// p = 16 x line + column from the page's first cell (the top of the store
// on the function block item, the first ladder line shown when the page
// stands over the ladder display).
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/IPanelStation.h"

#include <vector>

enum : int {
    BLOCK_KIND_POS = 45,  // the kind letter, L2 C13
    BLOCK_PREFIX_POS = 44,
    BLOCK_SUBPAGE_POS = 63,
};

// A block page's cells from its first cell.
struct BlockPageCells {
    CPanelLcd& lcd;
    int base;

    int Get(int p) const { return lcd.Cell(base + p); }
    void Put(int p, int glyph) { lcd.Put(base + p, glyph); }
    char Char(int p) const { return LcdGlyphToChar(Get(p)); }
    bool IsDigit(int p) const { return IsDigitGlyph(Get(p)); }
};

// The block a page shows, as the station's state names it.
struct BlockRef {
    char prefix; // ' ' the one-letter kinds
    char letter; // ' ' the data register page
    int number;
    int mode;    // the mode digit where the kind shows it, else -1
    int sheet;   // the page mark of PI and AR: 1 or 2
    bool registerPage;
};
// The shown block (`m_nShownBlock*`, `m_bShownBlockSheet2`), its mode from
// its record.
BlockRef ShownBlockRef(const CPanelState& s, const IPanelStation& station);
// Where the kind shows its mode digit, -1 none.
int BlockModePos(const BlockRef& ref);

// Up (-1) and Down (+1) in a page shown: the new position, or -1 when the
// table names no move; `otherSheet` when the rule shows the AR block's
// other page first.
int BlockBrowseTarget(const BlockPageCells& page, const BlockRef& ref, int p, int direction, bool item2,
                      bool& otherSheet);
// The settling move a browse rule names, applied to the new position.
int SettleBlockCursor(const BlockPageCells& page, int p, int settle);
// Off blanks, points and lower-case letters towards the middle of the line
// (the kind letter's cell stays).
int SkipToEditableBlockCell(const BlockPageCells& page, int p);
// Left (-1) and Right (+1) on a page: the new position, or -1 when no rule
// moves the cursor.
int BlockWalkTarget(const BlockPageCells& page, const BlockRef& ref, int p, int direction, bool browsing, bool item2,
                    bool signedRegisters);
