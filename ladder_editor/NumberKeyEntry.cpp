// Two-key number entry: a number beyond the list falls back to its second
// digit, so the selection is always an item that exists.
#include "ladder_editor/NumberKeyEntry.h"

namespace {

const int kKeypad0 = 0x60;
const int kKeypad9 = 0x69;

} // namespace

int KeyToHexDigit(int key)
{
    const int low = key & 0xFF;
    if (low >= '0' && low <= '9')
        return low - '0';
    if (low >= kKeypad0 && low <= kKeypad9)
        return low - kKeypad0;
    if (low >= 'A' && low <= 'F')
        return low - 'A' + 10;
    return -1;
}

int FirstDigitItem(int key)
{
    if ((key & 0xFF) == '0')
        return -1;
    const int digit = KeyToHexDigit(key);
    if (digit < 0)
        return -1;
    return digit > 0 ? digit - 1 : 0;
}

int SecondDigitItem(int firstKey, int key, int highest)
{
    const int first = KeyToHexDigit(firstKey);
    const int second = KeyToHexDigit(key);
    const int value = (first < 0 ? 0 : first) * 16 + second;
    if (value > highest)
        return second > 0 && second <= highest ? second - 1 : 0;
    return value > 0 ? value - 1 : 0;
}
