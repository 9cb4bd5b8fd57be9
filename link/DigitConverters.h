// The digit conversions shared by the ladder model, the views, the panel, the
// relay replies and the printing: one definition each, reachable from every
// model folder.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// HexDigitValue and HexDigitChar, the hexadecimal digit each way, live in
// platform/CString.h.

// A packed BCD byte: high nibble x 10 + low nibble, nibbles unchecked
// (0x99 gives 99, 0xFF gives 165).
inline int BcdToInt(BYTE b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

// '0'-'9' 0-9, 'A'-'Z' 10-35, every other byte 0 (lower case included).
int Base36DigitValue(char c);

// The element code of a coil cell from its prefix (action) character and its
// letter: "AS" 20, "MD" 21, "PI" 22, "MX" 23, "AR" 24, "DR" 31, "MU" 34,
// "LG" 40, a plain Q 4 ...; -1 for a letter that names no coil kind.
int CoilCodeFromText(char prefix, char letter);
