// V and A reach channels 1-8, AT and AQ 1-4, B the blocks 1-499; a B of 0
// is taken as 001.
#include "fbd_dialogs/SourceNumber.h"

#include <algorithm>
#include <cstdlib>

// Checks typed operand numbers and brings them into the form the source field shows.
// ValidateSourceNumber turns the text to upper case, tests its characters, reads the number,
// checks its range and formats it again. This list is indexed by kind.
const char* const kSourceKindNames[SOURCE_KINDS] = {"N", "V", "A", "AT", "AQ", "B"};

namespace {

// Lower-case hexadecimal digits fail, so the text must be in upper case already. An empty text
// passes.
BOOL IsSourceText(const CString& text, BOOL decimalOnly)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (!(c >= '0' && c <= '9') && (decimalOnly || !(c >= 'A' && c <= 'F')))
            return FALSE;
    }
    return TRUE;
}

} // namespace

int SourceNumberValue(const CString& text, int kind)
{
    if (kind == SOURCE_KIND_B)
        return std::atoi(text.GetString());
    int value = 0;
    for (int i = 0; i < text.GetLength() && i < 2; ++i)
        value = value * 16 + std::max(0, HexDigitValue(text[i]));
    return value;
}

CString SourceNumberText(int kind, int number)
{
    CString text;
    text.Format(kind == SOURCE_KIND_B ? "%.3d" : "%.2X", number);
    return text;
}

BOOL ValidateSourceNumber(CString text, int kind, CString& shown)
{
    text.MakeUpper();
    if (!IsSourceText(text, kind == SOURCE_KIND_B))
        return FALSE;
    // A constant is shown as typed, without range check or padding.
    if (kind == SOURCE_KIND_N) {
        shown = text;
        return TRUE;
    }
    int value = SourceNumberValue(text, kind);
    const int largest = kind == SOURCE_KIND_B ? 499 : kind <= 2 ? 8 : 4;
    // An empty text also reads as 0: for B it becomes 001, for the channel kinds it is refused
    // below.
    if (kind == SOURCE_KIND_B && value == 0)
        value = 1;
    if (value < 1 || value > largest)
        return FALSE;
    shown = SourceNumberText(kind, value);
    return TRUE;
}
