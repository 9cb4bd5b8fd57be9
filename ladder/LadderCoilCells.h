// The coil cell of a program line as the editors read and write it: the
// element kind shown by its action character and letter, the cell written
// back from a kind, action and number, and the parameter table of a kind.
#pragma once

#include "platform/Types.h"

enum : int { COIL_KIND_EMPTY = 25 };

// The element kind (EOperandKind values) of a coil cell [action, letter,
// high digit, low digit]; COIL_KIND_EMPTY for a blank letter, 0 for a
// letter that names no kind.
int CoilKindOfCell(const char* cell);

// Writes the coil cell of a kind; FALSE (and nothing written) for a kind
// that has no coil. S is always S01; DR, MU and LG carry two hex digits.
BOOL WriteCoilCell(char* cell, int kind, int action, int number);

// The block table (EBlockTable) that holds a kind's parameters, -1 for none.
int BlockTableOfKind(int kind);
