// Vertical-link expansion and network mapping operand texts of the relay
// image. The link bits of a code run from the group's line 0 (bit 3) to
// line 3 (bit 0); a set bit joins that line's cell to the cell above it.
#include "ladder/RelayImageHelpers.h"

#include "ladder/LadderLinks.h"
#include "ladder/OperandNames.h"
#include "link/OperandKind.h"

namespace {


// Spreads a one-digit vertical link code over four lines of ladder text, and converts operand
// kinds and numbers to and from short texts. VerticalLinkValue gives -1 for a character outside
// the digits and capital A to F, and ExpandVerticalLinkCode then changes nothing. The text
// conversions keep no state.
int VerticalLinkValue(char code)
{
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'F'))
        return HexDigitValue(code);
    return -1;
}

} // namespace

void ExpandVerticalLinkCode(char code, int offset, char* text, char* attributes,
                            int lineWidth, int textBytes)
{
    int value = VerticalLinkValue(code);
    if (value < 0 || offset < 0 || lineWidth <= 0 || offset + 3 * lineWidth + 1 >= textBytes)
        return;
    for (int k = 0; k < 4; ++k) {
        BOOL set = (value >> (3 - k)) & 1;
        int at = offset + k * lineWidth;
        if (!set) {
            attributes[at] = 0;
            continue;
        }
        attributes[at] = SEGMENT_UP;
        text[at + 1] = LINK_UP;
        if (k > 0) {
            BOOL aboveSet = (value >> (4 - k)) & 1;
            text[at + 1 - lineWidth] = aboveSet ? LINK_UP_DOWN : LINK_DOWN;
        } else if (offset >= lineWidth) {
            // This line belongs to the group above, whose bits are not in the code, so its text
            // tells whether it links up. That group must therefore be expanded first.
            char& above = text[at + 1 - lineWidth];
            above = above == LINK_UP ? LINK_UP_DOWN : LINK_DOWN;
        }
    }
}

CString FormatOperandAddress(int kind, int number)
{
    const char* format = nullptr;
    switch (kind) {
    case OPKIND_I: format = "I%.2X0"; break;
    case OPKIND_Q: format = "Q%.2X0"; break;
    case OPKIND_M: format = "M%.2X0"; break;
    case OPKIND_T: format = "T%.2X0"; break;
    case OPKIND_C: format = "C%.2X0"; break;
    case OPKIND_N: format = "N%.2X0"; break;
    case OPKIND_DR: format = "DR%.2X"; break;
    case OPKIND_LG: format = "LG%.2X"; break;
    default: return "0000";
    }
    CString text;
    text.Format(format, number);
    return text;
}

int HexPairToByte(char, char, char c2, char c3)
{
    return OperandNumber(c2, c3);
}

int OperandKindFromPrefix(char c0, char c1)
{
    // One-letter prefixes follow a blank. Two-letter ones are DR or else count as T.
    if (c0 != ' ')
        return (c0 == 'D' && c1 == 'R') ? OPKIND_DR : OPKIND_T;
    switch (c1) {
    case 'N': return OPKIND_N;
    case 'I': return OPKIND_I;
    case 'Q': return OPKIND_Q;
    case 'C': return OPKIND_C;
    case 'T': return OPKIND_T;
    default: return OPKIND_M;
    }
}
