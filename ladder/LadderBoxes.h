// Shared pieces of the function-block box painters: the row a box belongs
// to, and the text helpers the box kinds have in common.
#pragma once

#include "ladder/LadderLines.h"
#include "ladder/LadderPainter.h"

struct CLadderPainter::BoxRow {
    int row;            // display row
    int y0;             // 62 x row: the base of every y offset
    int number;         // block number from the coil's two digits
    char prefix;
    char letter;
    const char* digits; // the two digit characters as stored
    int shift;          // 0, or the three-contact shift of every x offset
    CPen* outline;
    CPen* bracket;
};

CString BoxFormat(const char* format, int value);
// "Low" for an unconnected input (stored 'L', 'o'), else the operand in the
// format; a letter byte no editor writes shows as a blank.
CString OperandLabel(BYTE letter, BYTE number, const char* format = "%c%.2X");
// Inserts a point at an index of a text (0 = before the first character).
CString WithPointAt(const CString& text, int index);
// A text of exactly five characters gets one leading blank.
CString BlankFive(const CString& text);
// The cell of record bytes b(i0), b(i1), b(i2), as the tables number them.
CellBytes BoxCell(const BYTE* record, int i0, int i1, int i2);
CString BoxParam(const BYTE* record, int i0, int i1, int i2, int width, int encoding);
