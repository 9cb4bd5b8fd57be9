// Reply digit helpers shared by the Link, Write and Read commands.
#include "ladder/image/ReplyDigits.h"

#include "ladder/OperandNames.h"

int UpperHexDigitValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

float VersionDigitsToFloat(char d, char e, char f)
{
    const float head = HexDigitValue(d) + HexDigitValue(e) * 0.1f;
    if (f >= 'A')
        return head + 0.09f + (HexDigitValue(f) - 9) * 0.001f;
    return head + HexDigitValue(f) * 0.01f;
}
