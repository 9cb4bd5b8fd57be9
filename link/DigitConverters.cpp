// Digit conversions of operand numbers, packed BCD bytes and coil cells.
#include "link/DigitConverters.h"

#include "platform/CString.h"

// 'A' gives 0 + 10 = 10 and 'Z' 25 + 10 = 35. As unknown characters give 0 too, a caller cannot
// tell them from '0'.
int Base36DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 0;
}

// The letter decides, and the prefix matters for G, R and S only: 'L' with 'G' gives 40, any other
// prefix 10.
int CoilCodeFromText(char prefix, char letter)
{
    switch (letter) {
    case 'C': return 8;
    case 'D': return 21;
    case 'F': return 35;
    case 'G': return prefix == 'L' ? 40 : 10;
    case 'H': return 12;
    case 'I': return 22;
    case 'L': return 14;
    case 'M': return 6;
    case 'N': return 26;
    case 'P': return 13;
    case 'Q': return 4;
    case 'R': return prefix == 'A' ? 24 : prefix == 'D' ? 31 : 9;
    case 'S': return prefix == 'A' ? 20 : 32;
    case 'T': return 7;
    case 'U': return 34;
    case 'X': return 23;
    case 'Y': return 5;
    default: return -1;
    }
}
