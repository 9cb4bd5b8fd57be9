// Reading values back from the LCD cells and stepping the operand fields
// in place, for the block pages, the LCD editor and the HMI field editor of
// both station kinds: parameter references and constants, weekdays, block
// numbers, contact letters, analog output values, and the skip of the
// cursor off cells that hold nothing to edit.
#pragma once

#include "panel/CPanelLcd.h"

// The parameter code (24 bits, the cell's first byte in bits 23-16) of the
// field from `first`: a constant (form 4: d d . d d, form 6: six digits;
// any other form gives 0 for a constant) or a reference (V, A, T, C and
// the two-letter kinds); 0 for anything else.
int LcdParseOperandRef(const CPanelLcd& lcd, int first, int form);
// The weekday (0-6) whose abbreviation in the menu language stands in the
// two cells; 0 when none does.
int LcdParseWeekday(const CPanelLcd& lcd, int language, int first, int second);

// Up or Down on the operand number under the cursor (its high or low hex
// digit), within the operand kind's range; `series3` the newer series'
// larger M and N areas. FALSE when the cursor is on no number.
bool StepOperandDigit(CPanelLcd& lcd, int cursor, bool series3, bool up);
// Up or Down on the block number after the block letter at `letterCell`
// (T01 ... DRF0), wrapping within the kind's count. FALSE for no block.
bool StepBlockNumber(CPanelLcd& lcd, int letterCell, bool up);
// A contact letter of the LCD editor through the cycle I G R C T N M Y Q Z
// X (Up forward), its case kept; the number becomes 01 unless it is L.
bool StepOperandLetter(CPanelLcd& lcd, int cursor, bool up);
// The digit under the cursor of an analog output value (columns 6, 7, 9,
// 10 as dd.dd) within 20.00 for a current output, 10.00 otherwise. FALSE
// when column 6 of the line holds no digit (a reference stands there).
bool StepOutputValue(CPanelLcd& lcd, int cursor, bool currentOutput, bool up);
// The cursor moved off blanks, dots and marks toward the middle of its
// line, never past the line's ends; cell 13 of a page (the block letter)
// stays.
int SkipToEditableCell(const CPanelLcd& lcd, int cursor);
