// The source code of a preset read back from a controller: "1" then the
// source letters and its number ("1V0A", "1AQ12", "1B123"). Shared by the
// LG and PWM blocks, which number the same kinds differently.
#pragma once

#include "platform/CString.h"

// Source kinds in the order of the block dialogs' list "N", "V", "A", "AT",
// "AQ", "B".
enum ESourceKind : int {
    SOURCE_CONSTANT = 0,
    SOURCE_V = 1,
    SOURCE_A = 2,
    SOURCE_AT = 3,
    SOURCE_AQ = 4,
    SOURCE_B = 5,
};

// The kind of a code beginning with "1" and its number: B numbers are three
// decimal digits, the others two hexadecimal digits (reading stops at the
// first non-digit). A code not beginning with "1" gives SOURCE_CONSTANT and
// leaves `number` unchanged.
ESourceKind ParseSourceCode(const CString& text, int& number);
