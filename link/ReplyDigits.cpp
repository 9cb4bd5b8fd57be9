// Reply digit helpers shared by the Link, Write and Read commands.
#include "link/ReplyDigits.h"

namespace {

bool IsUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int DigitOf(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

} // namespace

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
    if (!IsUpperHex(d) || !IsUpperHex(e) || !IsUpperHex(f))
        return 0.0f;
    const float head = DigitOf(d) + DigitOf(e) * 0.1f;
    if (f >= 'A')
        return head + 0.09f + (DigitOf(f) - 9) * 0.001f;
    return head + DigitOf(f) * 0.01f;
}
