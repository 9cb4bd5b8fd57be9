// The key rules of the PARAMETER item's pages as data: where the cursor
// stops per kind and mode, the typed fields a value is held in while it is
// edited, which parameter source SEL switches, and which record bytes OK
// stores from the held values. The page class (PanelPage_Parameter) reads
// them; the steps themselves are the one field editor's.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelFieldEditor.h"
#include "panel/IPanelStation.h"

#include <vector>

enum : int {
    PARAM_SUBPAGE_CELL = 63, // 296 sub-page 1 shown, 297 sub-page 2
    PARAM_KIND_CELL = 13,    // the kind letter: the cursor's home
    PARAM_NUMBER_CELL = 15,  // the low digit of the number
};

// The block a parameter page shows, as the station's state names it.
struct ParamRef {
    char prefix; // ' ' for the one-letter kinds
    char letter;
    int number;
    int mode;      // the high nibble of the record's byte 1 (0 without one)
    bool subPage2; // a two-sheet kind's second sheet
};
ParamRef ShownParamRef(const CPanelState& s, const IPanelStation& station);

// The record byte a counter's interval keeps its third byte in: beyond the
// ten of the record, the counter's extra byte of the table.
enum : int { PARAM_FIELD_COUNTER_INTERVAL_LOW = 350 };

// ---- browsing (a page shown) ----
enum ParamWalk : int { PARAM_WALK_NONE, PARAM_WALK_SKIP, PARAM_WALK_TIMER };
struct ParamBrowseRow {
    char prefix; // ' ' one-letter kinds
    char letter;
    int modeLow, modeHigh;
    int stops[4]; // cells, the kind cell first; 0 ends
    bool keepColumn; // between two value lines the column stays
    bool upSameOrder;
    int walk;
};
const ParamBrowseRow* FindBrowseRow(const ParamRef& ref);
// The cell Down (+1) or Up (-1) moves the cursor to on a page of one sheet;
// `cursor` when the row names no move from it.
int BrowseTarget(const ParamBrowseRow& row, int cursor, int direction);
// The settling walk after a move: along the line towards its middle over
// cells the walk passes; bounded to the line, the target kept when no cell
// stops it.
int SettleCursor(const CPanelLcd& lcd, int cell, int walk, bool down);

// ---- field editing ----
// A field edit holds the page's values as typed fields of the one field
// editor, loaded from the stored record when the edit starts; the keys step
// them and OK turns them into record bytes. Nothing is read from the cells.
// The fields of the shown block's page: `beside` the cell a block keeps
// beside its record (a counter's interval), null for none.
std::vector<PanelField> LoadParamFields(const ParamRef& ref, const unsigned char* record,
                                        const unsigned char* beside, int language);
// The held values shown: each value's cells blanked, then the fields drawn.
void RenderParamFields(CPanelLcd& lcd, const ParamRef& ref, const PanelFieldEditor& held);
// Up (+1) or Down (-1) on the field under the cursor; FALSE when the cell
// belongs to no field a key steps.
bool StepParamField(PanelFieldEditor& held, const ParamRef& ref, int cursor, int delta);
// SEL on a value: switches its parameter source (a constant, then the
// references " V" " A" " T" " C" AT AQ DR AS MD PI MX AR numbered 01, then
// the constant 0 again) and returns the cell the cursor goes to.
int SelParamField(PanelFieldEditor& held, const ParamRef& ref, int cursor);
// The number's low digit when the cursor stands on a reference's letters.
int ReferenceNumberCell(const PanelFieldEditor& held, int cursor);

// ---- OK ----
// The record bytes the value under the cursor stores (table and number
// filled in by the caller); empty when the cell belongs to no value.
std::vector<PanelEdit> CommitParamField(const PanelFieldEditor& held, const ParamRef& ref,
                                        const unsigned char* record, int cursor);

// The parameter source of the value field of `width` cells at `start`
// switched to the next, in the cells (the block editor's pages): a
// constant, then the references as above, then the constant again in the
// form `constant` gives ('0' digits, '.'). TRUE when it shows a reference.
bool StepParamSource(CPanelLcd& lcd, int start, int width, const char* constant);

// ---- readers of cells (the block editor's pages) ----
int CellDigit(const CPanelLcd& lcd, int cell); // 0-15, -1
int BcdPairOf(const CPanelLcd& lcd, int a, int b);
bool IsDigitCell(const CPanelLcd& lcd, int cell);
// The characters of cells [first, first + count) read back.
void CellText(const CPanelLcd& lcd, int first, int count, char* out);
// The three bytes of a packed parameter cell read from the cells: a number
// of four (type 4, dd.dd over five cells) or six digits, or a reference.
int ParseOperandRef(const CPanelLcd& lcd, int first, int type);

// ---- Left and Right ----
// The cell Left (-1) or Right (+1) moves the cursor to while a page is
// browsed or a field edited; -1 when no rule moves it.
int ParamWalkTarget(CPanelLcd& lcd, const ParamRef& ref, int cursor, int direction, bool editing);
