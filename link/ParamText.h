// The text a user sees for a three-byte block parameter cell: a constant of
// 4, 5 or 6 digits or a reference to another block, channel or register.
// The block boxes, the panel pages and the printed listings all read cells
// through these two functions, so one cell reads the same everywhere.
#pragma once

#include "platform/CString.h"

// The display text of cell[0..2] in encoding 1 (short references by the
// first byte) or 2 (the kind in the high nibble of the first byte), filled to
// the width by encoding 1's rules. Any other width or encoding gives the
// documented fallbacks, mostly an empty text.
CString FormatParam(const BYTE* cell, int width, int encoding);

// The two-character prefix of a parameter source kind (" F", " V", ...
// "NQ"); two blanks for any value outside 1-15.
CString GetParamSourcePrefix(int source);
