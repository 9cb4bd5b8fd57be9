// Operand notation helpers shared by the ladder model, the link replies and
// the dialogs.
#include "ladder/OperandNames.h"

const char* const HX4ContactLetters = "IXZQYMNTCRGixzqymntcrg";
const char* const HX5ContactLetters = "IXZQYMNJKTCRGFixzqymnjktcrgf";

const char* const OperandSourceNames[OPERAND_SOURCE_NAME_COUNT] = {
    "N", "V", "A", "T", "C", "AT", "AQ", "DR",
    "AS", "MD", "PI", "MX", "AR", "NI", "NQ", "F",
};

int OperandNumber(char high, char low)
{
    return 16 * HexDigitValue(high) + HexDigitValue(low);
}

CString OperandNumberText(int index)
{
    CString text;
    text.Format("%X", index + 1);
    if (text.GetLength() == 1)
        text = "0" + text;
    return text;
}
