// Decoding of an uploaded preset source code.
#include "fbd/SourceText.h"

#include "ladder/OperandNames.h"

namespace {

int ReadNumber(const CString& text, int first, int digits, int base)
{
    int value = 0;
    for (int i = first; i < first + digits; ++i) {
        const int digit = HexDigitValue(text.GetAt(i));
        // The base check makes a hex letter end a decimal number: "1B12A" gives 12. With no valid
        // digit the result is 0.
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

ESourceKind ParseSourceCode(const CString& text, int& number)
{
    if (text.GetAt(0) != '1')
        return SOURCE_CONSTANT;
    const char kind = text.GetAt(1);
    if (kind == 'B') {
        number = ReadNumber(text, 2, 3, 10);
        return SOURCE_B;
    }
    // Any letter other than A, B or V keeps this kind, yet `number` is still overwritten below.
    ESourceKind result = SOURCE_CONSTANT;
    int first = 2;
    if (kind == 'A') {
        const char second = text.GetAt(2);
        // Q and T are not hex digits, so they cannot be mistaken for the start of a plain A
        // number: "1A12" gives 18, and so does "1AQ12", read one column later.
        result = second == 'Q' ? SOURCE_AQ : second == 'T' ? SOURCE_AT : SOURCE_A;
        first = result == SOURCE_A ? 2 : 3;
    } else if (kind == 'V') {
        result = SOURCE_V;
    }
    number = ReadNumber(text, first, 2, 16);
    return result;
}
