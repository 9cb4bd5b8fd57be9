// Reply digit helpers shared by the Link, Write and Read commands.
#include "link/ReplyDigits.h"

#include "platform/CString.h"

int UpperHexDigitValue(char c)
{
    return HexDigitValue(c, 0, true);
}

// Any character counts: a lower-case digit as its upper-case twin, one
// that is no hexadecimal digit as -1, so a blank lowers the version by a
// step rather than making it 0. A letter in the third place ranks above
// every digit there.
float VersionDigitsToFloat(char d, char e, char f)
{
    double version = double(HexDigitValue(d)) + HexDigitValue(e) * 0.1;
    if (static_cast<unsigned char>(f) < 'A')
        version += HexDigitValue(f) * 0.01;
    else
        version += 0.09 + (HexDigitValue(f) - 9) * 0.001;
    return float(version);
}
