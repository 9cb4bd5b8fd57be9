// Vertical-link codes expand into the link attributes and link characters of
// the ladder text exactly as the sixteen-row table gives them; network mapping
// operand texts convert both ways.
#include "ladder/RelayImageHelpers.h"

#include "link/OperandKind.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const int W = 16;
const int BYTES = 10000;
// Differs from the link characters 3, 5 and 13, so any write shows. The attributes start at 9 for
// the same reason, because 0 is a value the expansion writes.
const char UNTOUCHED = 'u';

// A link character sits one byte to the right of its attribute's offset. Line k is k * W bytes
// further on, and k = -1 reaches the line above the group.
struct Buffers {
    std::vector<char> text = std::vector<char>(BYTES, UNTOUCHED);
    std::vector<char> attr = std::vector<char>(BYTES, 9);
    char Link(int offset, int k) const { return text[offset + 1 + k * W]; }
    char Attr(int offset, int k) const { return attr[offset + k * W]; }
};

struct CodeRow {
    char code;
    char attrs[4];
    char links[5]; // line -1 .. 3; 'u' untouched
};

const CodeRow kCodes[] = {
    {'0', {0, 0, 0, 0}, {'u', 'u', 'u', 'u', 'u'}},
    {'1', {0, 0, 0, 3}, {'u', 'u', 'u', 3, 13}},
    {'2', {0, 0, 3, 0}, {'u', 'u', 3, 13, 'u'}},
    {'3', {0, 0, 3, 3}, {'u', 'u', 3, 5, 13}},
    {'4', {0, 3, 0, 0}, {'u', 3, 13, 'u', 'u'}},
    {'5', {0, 3, 0, 3}, {'u', 3, 13, 3, 13}},
    {'6', {0, 3, 3, 0}, {'u', 3, 5, 13, 'u'}},
    {'7', {0, 3, 3, 3}, {'u', 3, 5, 5, 13}},
    {'8', {3, 0, 0, 0}, {3, 13, 'u', 'u', 'u'}},
    {'9', {3, 0, 0, 3}, {3, 13, 'u', 3, 13}},
    {'A', {3, 0, 3, 0}, {3, 13, 3, 13, 'u'}},
    {'B', {3, 0, 3, 3}, {3, 13, 3, 5, 13}},
    {'C', {3, 3, 0, 0}, {3, 5, 13, 'u', 'u'}},
    {'D', {3, 3, 0, 3}, {3, 5, 13, 3, 13}},
    {'E', {3, 3, 3, 0}, {3, 5, 5, 13, 'u'}},
    {'F', {3, 3, 3, 3}, {3, 5, 5, 5, 13}},
};

TEST(VerticalLinks, EveryCodeExpandsAsTabled)
{
    // The second group is used because the codes from 8 up write to the line above, which the
    // first group does not have.
    const int offset = 4 * W + 4 * 1 + 2; // second group, contact column 1
    for (const CodeRow& row : kCodes) {
        Buffers b;
        ExpandVerticalLinkCode(row.code, offset, b.text.data(), b.attr.data(), W, BYTES);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(row.attrs[k], b.Attr(offset, k)) << row.code << " line " << k;
            EXPECT_EQ(row.links[k + 1], b.Link(offset, k)) << row.code << " line " << k;
        }
        EXPECT_EQ(row.links[0], b.Link(offset, -1)) << row.code << " line above";
    }
}

TEST(VerticalLinks, LinkEndingAboveTheGroupContinues)
{
    Buffers b;
    const int first = 2;
    ExpandVerticalLinkCode('1', first, b.text.data(), b.attr.data(), W, BYTES);
    EXPECT_EQ(13, b.Link(first, 3));
    // Code 8 starts its link on the last line of the previous group, where code 1 left a 13. The
    // two join into 5, so groups must be expanded from top to bottom for this result.
    ExpandVerticalLinkCode('8', first + 4 * W, b.text.data(), b.attr.data(), W, BYTES);
    EXPECT_EQ(5, b.Link(first, 3));
    EXPECT_EQ(13, b.Link(first + 4 * W, 0));
}

TEST(VerticalLinks, FirstGroupWritesNothingAboveTheFirstLine)
{
    Buffers b;
    const int offset = 6; // first group, column 1
    ExpandVerticalLinkCode('8', offset, b.text.data(), b.attr.data(), W, BYTES);
    EXPECT_EQ(3, b.Attr(offset, 0));
    EXPECT_EQ(13, b.Link(offset, 0));
    int changed = 0;
    for (char c : b.text)
        changed += c != UNTOUCHED;
    EXPECT_EQ(1, changed);
}

TEST(VerticalLinks, CodeOneOverwritesAnEndInsideTheGroup)
{
    Buffers b;
    const int offset = 4 * W + 2;
    // A 13 already inside the group is not joined to 5, unlike one on the line above: code 1
    // writes its own 3 over it.
    b.text[offset + 1 + 2 * W] = 13;
    ExpandVerticalLinkCode('1', offset, b.text.data(), b.attr.data(), W, BYTES);
    EXPECT_EQ(3, b.Link(offset, 2));
}

TEST(VerticalLinks, InvalidCodesAndOffsetsChangeNothing)
{
    // Lower-case digits are refused as well, and so is a byte that is negative where char is
    // signed.
    const char codes[] = {'a', 'f', 'G', ' ', char(0xB1)};
    for (char code : codes) {
        Buffers b;
        ExpandVerticalLinkCode(code, 4 * W + 2, b.text.data(), b.attr.data(), W, BYTES);
        EXPECT_EQ(std::vector<char>(BYTES, UNTOUCHED), b.text) << int(code);
        EXPECT_EQ(std::vector<char>(BYTES, 9), b.attr) << int(code);
    }
    Buffers b;
    // Only two of the four lines fit before the end of the buffer. The code is then dropped whole,
    // with nothing written for the lines that would fit.
    ExpandVerticalLinkCode('F', BYTES - 2 * W, b.text.data(), b.attr.data(), W, BYTES);
    ExpandVerticalLinkCode('F', -5, b.text.data(), b.attr.data(), W, BYTES);
    EXPECT_EQ(std::vector<char>(BYTES, UNTOUCHED), b.text);
}

TEST(VerticalLinks, FiveContactLinesUseTheirWidth)
{
    std::vector<char> text(BYTES, ' '), attr(BYTES, 0);
    const int offset = 4 * 24 + 8 + 2;
    ExpandVerticalLinkCode('F', offset, text.data(), attr.data(), 24, BYTES);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(3, attr[offset + k * 24]);
    EXPECT_EQ(13, text[offset + 1 + 3 * 24]);
    EXPECT_EQ(3, text[offset + 1 - 24]);
}

TEST(NetworkOperandTexts, FormatAndParse)
{
    // One-letter kinds get a trailing 0 after the two hexadecimal digits, so 5 becomes I050 and 63
    // becomes N3F0, while two-letter kinds fill all four places. A kind without a text gives
    // "0000".
    EXPECT_EQ(CString("I050"), FormatOperandAddress(OPKIND_I, 5));
    EXPECT_EQ(CString("DR0A"), FormatOperandAddress(OPKIND_DR, 10));
    EXPECT_EQ(CString("LG0F"), FormatOperandAddress(OPKIND_LG, 15));
    EXPECT_EQ(CString("N3F0"), FormatOperandAddress(OPKIND_N, 63));
    EXPECT_EQ(CString("0000"), FormatOperandAddress(OPKIND_X, 5));
    EXPECT_EQ(0x3F, HexPairToByte(' ', 'M', '3', 'F'));
    // Parsing is not the inverse of formatting: the prefix X reads as OPKIND_M, and LG reads as
    // OPKIND_T although OPKIND_LG is written as LG.
    EXPECT_EQ(OPKIND_M, OperandKindFromPrefix(' ', 'X'));
    EXPECT_EQ(OPKIND_N, OperandKindFromPrefix(' ', 'N'));
    EXPECT_EQ(OPKIND_Q, OperandKindFromPrefix(' ', 'Q'));
    EXPECT_EQ(OPKIND_T, OperandKindFromPrefix('L', 'G'));
    EXPECT_EQ(OPKIND_DR, OperandKindFromPrefix('D', 'R'));
}

} // namespace
