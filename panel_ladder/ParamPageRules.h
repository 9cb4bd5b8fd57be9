// The key rules of the PARAMETER item's pages as data: where the cursor
// stops per kind and mode, which step the cell under the cursor takes while
// a field is edited, which parameter source SEL switches, and which record
// bytes OK stores from the cells. The page class (PanelPage_Parameter) reads
// them; the steps themselves are the one field editor's.
#pragma once

#include "panel/CPanelLcd.h"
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
// The rules below work on the edit's held page (the stored drawing's cells
// the field editor holds), never on the LCD.
// Up (+1) or Down (-1) on the field cell under the cursor; FALSE when the
// cell belongs to no field.
bool StepParamField(CPanelLcd& lcd, const ParamRef& ref, int cursor, int delta, int language);
// SEL on a field: switches its parameter source (constant, then the
// references) and returns the cell the cursor goes to.
int SelParamField(CPanelLcd& lcd, const ParamRef& ref, const unsigned char* record, int cursor);

// The parameter source of the value field of `width` cells at `start`
// switched to the next: a constant, then the references " V" " A" " T" " C"
// AT AQ DR AS MD PI MX AR with the number 01, then the constant again in
// the form `constant` gives ('0' digits, '.'). TRUE when it shows a
// reference now.
bool StepParamSource(CPanelLcd& lcd, int start, int width, const char* constant);

// ---- OK ----
// The record bytes the field under the cursor stores (table and number
// filled in by the caller); empty when the cell belongs to no field.
std::vector<PanelEdit> CommitParamField(const CPanelLcd& lcd, const ParamRef& ref, const unsigned char* record,
                                        int cursor, int language);

// ---- shared readers of cells ----
int CellDigit(const CPanelLcd& lcd, int cell); // 0-15, -1
int BcdPairOf(const CPanelLcd& lcd, int a, int b);
bool IsDigitCell(const CPanelLcd& lcd, int cell);
// The characters of cells [first, first + count) read back.
void CellText(const CPanelLcd& lcd, int first, int count, char* out);
// The three bytes of a packed parameter cell read from the cells: a number
// of four (type 4, dd.dd over five cells) or six digits, or a reference.
int ParseOperandRef(const CPanelLcd& lcd, int first, int type);
// The weekday (0-6) whose abbreviation cells first, first + 1 show in the
// language; -1 for none.
int ParseWeekday(const CPanelLcd& lcd, int first, int language);

// ---- Left and Right ----
// The cell Left (-1) or Right (+1) moves the cursor to while a page is
// browsed or a field edited; -1 when no rule moves it.
int ParamWalkTarget(CPanelLcd& lcd, const ParamRef& ref, int cursor, int direction, bool editing);
