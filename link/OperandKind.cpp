// Operand kind letters and selector codes; see OperandKind.h.
#include "link/OperandKind.h"

#include <cstring>

namespace {

// The order is the code: OperandSelectorCode returns position + 1, so inserting or moving a letter
// renumbers those after it. With J and K ahead of it here, T is 10; in the HX4 string it is 8.
const char kHx5SelectorLetters[] = "IXZQYMNJKTCRGFixzqymnjktcrgf";
const char kHx4SelectorLetters[] = "IXZQYMNTCRGixzqymntcrg";

struct KindLetters {
    int kind;
    const char* letters;
};

const KindLetters kKindLetters[] = {
    {OPKIND_I, "I"}, {OPKIND_X, "X"}, {OPKIND_Z, "Z"}, {OPKIND_Q, "Q"}, {OPKIND_Y, "Y"},
    {OPKIND_M, "M"}, {OPKIND_T, "T"}, {OPKIND_C, "C"}, {OPKIND_R, "R"}, {OPKIND_G, "G"},
    {OPKIND_D, "D"}, {OPKIND_H, "H"}, {OPKIND_P, "P"}, {OPKIND_L, "L"}, {OPKIND_AS, "AS"},
    {OPKIND_MD, "MD"}, {OPKIND_PI, "PI"}, {OPKIND_MX, "MX"}, {OPKIND_AR, "AR"},
    {OPKIND_N, "N"}, {OPKIND_V, "V"}, {OPKIND_A, "A"}, {OPKIND_AT, "AT"}, {OPKIND_AQ, "AQ"},
    {OPKIND_DR, "DR"}, {OPKIND_S, "S"}, {OPKIND_MU, "MU"}, {OPKIND_F, "F"}, {OPKIND_J, "J"},
    {OPKIND_K, "K"}, {OPKIND_NI, "NI"}, {OPKIND_NQ, "NQ"}, {OPKIND_LG, "LG"},
};

} // namespace

const char* OperandKindLetters(int kind)
{
    // Kinds in the gaps of the numbering (15-19, 25, 33) match no row and end at the empty string,
    // so the result is never null.
    for (const KindLetters& entry : kKindLetters) {
        if (entry.kind == kind)
            return entry.letters;
    }
    return "";
}

const char* OperandSelectorLetters(BOOL bSeries3)
{
    return bSeries3 ? kHx5SelectorLetters : kHx4SelectorLetters;
}

int OperandSelectorCode(int letter, BOOL bSeries3)
{
    const char ch = char(letter & 0xFF);
    // strchr also matches the terminating NUL, so without this test a letter whose low byte is 0
    // would get code 29 on HX5 instead of 0.
    if (ch == '\0')
        return 0;
    const char* letters = OperandSelectorLetters(bSeries3);
    const char* found = std::strchr(letters, ch);
    return found ? int(found - letters) + 1 : 0;
}
