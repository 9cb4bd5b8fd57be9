// The parameter item's block pages drawn from a block's facts: its settings,
// the operand wired to a setting's input in place of the setting while the
// station is offline, and the live values while it runs. They write cells
// 0-63 only; the painter shows them.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelClock.h"
#include "panel_fbd/FbdParameterBlocks.h"

#include <string>

// The cell writes the block pages share; a write outside cells 0-63 is
// dropped.
void SheetPut(CPanelLcd& lcd, int cell, int glyph);
// The first `count` characters of text (all of them for -1) from cell.
void SheetText(CPanelLcd& lcd, int cell, const CString& text, int count = -1);
// The text with its last character in cell `last`.
void SheetRightTo(CPanelLcd& lcd, int last, const CString& text);
// A block number as two hexadecimal digits.
void SheetNumber(CPanelLcd& lcd, int cell, int number);
// A number or a stored text as two characters, "0" in front of one.
void SheetTwo(CPanelLcd& lcd, int cell, int value);
void SheetTwo(CPanelLcd& lcd, int cell, const CString& text);
// An operand code as a page shows it: " " when nothing usable is wired, a
// blank in front of a three-character code.
CString SheetCode(const CString& wired);
// A shown code over a setting's cells first..last (`width` cells), the rest
// of them blanked from the last backwards; `blankFirst` blanked before.
// Nothing for " ".
void SheetWindow(CPanelLcd& lcd, int first, int width, int last, const CString& code, int blankFirst);

// How a page writes a setting's value into its field's cells: the text and
// whether it starts on the field's first cell or ends on its last (a minus
// then standing before the field). The parameter keys hold an edit's
// digits by the same format, named by the field's row.
enum FbdFieldFormat : int {
    FBD_FIELD_WHOLE,       // a clock's weekday or two digits, held as the number
    FBD_FIELD_TIME,        // a timer's time in its base ("preset1": "base1")
    FBD_FIELD_COUNT,       // six digits
    FBD_FIELD_REAL,       // a real as dd.dd
    FBD_FIELD_PADDED,      // five digits, to the last cell
    FBD_FIELD_HUNDREDTHS,  // an integer in hundredths as ddd.dd, to the last cell
    FBD_FIELD_TENTHS,      // an integer in tenths as dddd.d, to the last cell
    FBD_FIELD_REAL_TO_LAST, // a real as dd.dd, to the last cell
    FBD_FIELD_REAL_TENTHS, // a real as dddd.d, to the last cell
    FBD_FIELD_HEX2,
    FBD_FIELD_HEX4,
    FBD_FIELD_YEAR,        // a clock's year: its text, two characters
};

// The characters the page writes for the setting over its field of
// `width` cells, the cell before the field first (a blank where the page
// writes nothing there); blanks for FBD_FIELD_WHOLE.
std::string FbdFieldCells(const FbdBlockFacts& b, FbdFieldFormat format, const char* key, int index, int width);

// One block page being written.
struct FbdSheetWriter {
    const FbdBlockFacts& b;
    CPanelLcd& lcd;
    bool live;    // simulating or monitoring: live values, no operands
    int cursor;   // the field being stepped, -1 none
    int pending;  // its value before it is stored, -1 none
    int page;     // a two-page block's page shown: 1 or 2
    PanelClockSource pcClock;
    int* moveCursor; // where the page puts the cursor

    void Put(int cell, int glyph) const { SheetPut(lcd, cell, glyph); }
    void Char(int cell, char ch) const { Put(cell, CharToLcdGlyph(ch)); }
    void Text(int cell, const CString& text, int count = -1) const { SheetText(lcd, cell, text, count); }
    void RightTo(int last, const CString& text) const { SheetRightTo(lcd, last, text); }
    void Number(int cell, int number) const { SheetNumber(lcd, cell, number); }
    void Two(int cell, int value) const { SheetTwo(lcd, cell, value); }
    void Two(int cell, const CString& text) const { SheetTwo(lcd, cell, text); }
    CString Code(int pin) const { return SheetCode(b.Code(pin)); }
    // Offline, the code wired to the pin over the setting's cells.
    void Window(int first, int width, int last, int pin, int blankFirst = -1) const;
    // The setting in its field first..last by the format; a text starting
    // on the first cell cut after `count` characters (-1: none).
    void Value(int first, int last, FbdFieldFormat format, const char* key, int index = 0, int count = -1) const;
    int Int(const char* key, int index = 0) const { return b.Int(key, index); }
    float Real(const char* key, int index = 0) const { return b.Real(key, index); }
};

// The block's parameter page into cells 0-63, blanked first (a block not
// found leaves them blank). `cursor` and `pending`: the cell of the field
// being stepped and the value it shows before it is stored (-1, -1: the
// stored settings); `page` the page of a two-page block. The cell the page
// puts the cursor on, -1 for none.
int FbdDrawBlockSheet(const FbdBlockFacts& b, CPanelLcd& lcd, int cursor, int pending, PanelClockSource pcClock,
                      int page);
// PID, MX and AR: their parameter page has two pages, the indicator in cell 63.
bool FbdTwoPageSheet(int sheet);

// A time stored in one time base shown in another: the digits stay, the
// point moves (bases 2 and 3 have none).
CString FbdFormatTimeValue(float value, int fromBase, int toBase);
// "SU" .. "SA" for 0-6, else empty.
CString WeekdayAbbrevEn(int weekday);
// "%.5d" of a value, the format of the value blocks.
CString Padded5(int value);

void ComparatorPage(const FbdSheetWriter& w);
void RegisterPage(const FbdSheetWriter& w);
void AddSubPage(const FbdSheetWriter& w);
void MulDivPage(const FbdSheetWriter& w);
void PidPage(const FbdSheetWriter& w);
void MultiplexerPage(const FbdSheetWriter& w);
void RampPage(const FbdSheetWriter& w);
void ModbusPage(const FbdSheetWriter& w);
