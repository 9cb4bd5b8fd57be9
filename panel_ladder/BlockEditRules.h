// The key rules of the LCD editors' block pages as data: the move tables
// between the fields per kind and mode, the step each field cell takes
// while edited, SEL's switch of a field, and the record bytes OK stores.
// Positions are page positions p = 16 x line + column from the page's
// first cell (the top of the store on the function block item, the first
// ladder line shown when the page stands over the ladder display).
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
// The header of a page shown, read back (the page a kind choice put back).
BlockRef ReadBlockRef(const BlockPageCells& page);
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

// Up (+1) or Down (-1) on a field cell; `modeChanged` set when the step
// changed the block's mode digit. FALSE when the cell is no field.
bool StepBlockField(BlockPageCells& page, const BlockRef& ref, const unsigned char* record, int p, int delta,
                    int language, bool signedRegisters, bool& modeChanged);
// SEL on a field: the cell's source or input switched; the new position
// (a reference's number when the source became one).
int SelBlockField(BlockPageCells& page, const BlockRef& ref, const unsigned char* record, int p, bool series3);

// A timer's preset drawn again from its stored cell for a new time base
// (the digits edited before are replaced), the unit label with it.
void RedrawTimerPreset(BlockPageCells& page, const unsigned char* record, int base);
// A PWM block's two values of pair `pair` (1-8) drawn from its record on
// lines 3 (the first) and 2, as the page of mode 1 shows them.
void RedrawPwmPair(BlockPageCells& page, const unsigned char* record, int pair);

// OK on a field: the record bytes it stores (table and number filled in by
// the caller); `mode` set (else -1) when the field is the mode digit, whose
// change goes through the station's mode change.
std::vector<PanelEdit> CommitBlockField(const BlockPageCells& page, const BlockRef& ref, const unsigned char* record,
                                        int p, int language, int& mode);
