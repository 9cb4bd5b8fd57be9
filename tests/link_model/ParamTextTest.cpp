// Parameter cell texts and the digit converters: constants of each width in
// both encodings, short and long references, the filling rules of encoding 1
// and the fallbacks of unknown kinds, widths and encodings.
#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <gtest/gtest.h>

namespace {

// Feeds raw parameter cells through FormatParam and compares the display text, then checks the
// prefix lookup and the digit converters by themselves. The cases sit in one table that a single
// loop walks, so a new width or encoding needs just another row. Blanks in the expected texts
// count.
struct ParamRow {
    BYTE cell[3];
    int width;
    int encoding;
    const char* text;
};

// In encoding 1 the high nibble picks letter and first digit: 0xBF is T0F and 0xE5 is T15. 0xA0
// starts a long reference instead, with kind and number in the next two bytes. In encoding 2 the
// high nibble is the sign of a constant (0x11 0x23 is -0123) or the source of a reference (0x60
// 0x1A is AT1A).
const ParamRow kParamRows[] = {
    // encoding 1: constants
    {{0x12, 0x34, 0x99}, 4, 1, "1234"},
    {{0x12, 0x34, 0x56}, 6, 1, "123456"},
    {{0x00, 0x01, 0x02}, 5, 1, "00102"},
    {{0x00, 0x01, 0x02}, 3, 1, ""},
    // encoding 1: short references and their filling
    {{0xBF, 0, 0}, 4, 1, " T0F"},
    {{0xBF, 0, 0}, 6, 1, " T0F  "},
    {{0xBF, 0, 0}, 5, 1, "T0F"},
    {{0xE5, 0, 0}, 4, 1, " T15"},
    {{0xF0, 0, 0}, 4, 1, " C10"},
    {{0xA3, 0, 0}, 4, 1, " A03"},
    {{0xC1, 0, 0}, 4, 1, " C01"},
    {{0xD2, 0, 0}, 4, 1, " V02"},
    // encoding 1: long references
    {{0xA0, 1, 0x05}, 4, 1, "AT05"},
    {{0xA0, 1, 0x05}, 5, 1, "AT05"},
    {{0xA0, 1, 0x05}, 6, 1, "AT05  "},
    {{0xA0, 11, 0x03}, 4, 1, " F03"},
    {{0xA0, 11, 0x03}, 5, 1, " F03"},
    {{0xA0, 11, 0x03}, 6, 1, " F03  "},
    {{0xA0, 0, 0}, 4, 1, "0000"},
    {{0xA0, 12, 0}, 6, 1, "000000"},
    {{0xA0, 12, 0}, 5, 1, ""},
    // encoding 2
    {{0x01, 0x23, 0}, 4, 2, "0123"},
    {{0x11, 0x23, 0}, 4, 2, "-0123"},
    {{0x19, 0x99, 0x99}, 5, 2, "-99999"},
    {{0x19, 0x99, 0x99}, 6, 2, "-099999"},
    {{0x01, 0x23, 0x45}, 7, 2, ""},
    {{0xF1, 0x02, 0}, 5, 2, " F02"},
    {{0xF0, 0x02, 0}, 5, 2, "NQ02"},
    {{0x60, 0x1A, 0}, 5, 2, "AT1A"},
    {{0x20, 0x05, 0}, 5, 2, " V05"},
    {{0x80, 0xF0, 0}, 5, 2, "DRF0"},
    // unknown encoding
    {{0x12, 0x34, 0x56}, 4, 3, ""},
};

TEST(ParamText, TextOfEveryEncodingWidthAndKind)
{
    for (const ParamRow& row : kParamRows) {
        EXPECT_EQ(CString(row.text), FormatParam(row.cell, row.width, row.encoding))
            << std::hex << int(row.cell[0]) << " " << int(row.cell[1]) << " width " << std::dec
            << row.width << " encoding " << row.encoding;
    }
}

TEST(ParamText, SourcePrefixes)
{
    EXPECT_EQ(CString(" F"), GetParamSourcePrefix(1));
    EXPECT_EQ(CString(" C"), GetParamSourcePrefix(5));
    EXPECT_EQ(CString("AT"), GetParamSourcePrefix(6));
    EXPECT_EQ(CString("NQ"), GetParamSourcePrefix(15));
    EXPECT_EQ(CString("  "), GetParamSourcePrefix(0));
    EXPECT_EQ(CString("  "), GetParamSourcePrefix(16));
    EXPECT_EQ(CString("  "), GetParamSourcePrefix(-3));
}

TEST(DigitConverters, Tables)
{
    EXPECT_EQ(0, Base36DigitValue('a'));
    EXPECT_EQ(35, Base36DigitValue('Z'));
    EXPECT_EQ(0, Base36DigitValue('/'));
    EXPECT_EQ(9, Base36DigitValue('9'));
    // Negative where char is signed, so it must not serve as a table index.
    EXPECT_EQ(0, Base36DigitValue(char(0xC1)));
    EXPECT_EQ(45, BcdToInt(0x45));
    // Nibbles above 9 are not refused: 15 * 10 + 15 = 165.
    EXPECT_EQ(165, BcdToInt(0xFF));
    EXPECT_EQ('9', HexDigitChar(9));
    EXPECT_EQ('A', HexDigitChar(10));
    EXPECT_EQ('G', HexDigitChar(16));
    struct Coil {
        char prefix, letter;
        int code;
    };
    // Prefix and letter decide together: R alone is 9, AR is 24 and DR is 31. A pair without a
    // code, such as blank and K, gives -1.
    const Coil coils[] = {
        {' ', 'Q', 4}, {'L', 'G', 40}, {'A', 'G', 10}, {'A', 'R', 24}, {'D', 'R', 31},
        {' ', 'R', 9}, {'A', 'S', 20}, {' ', 'S', 32}, {' ', 'K', -1}, {'M', 'U', 34},
        {'P', 'I', 22}, {'M', 'X', 23}, {'M', 'D', 21},
    };
    for (const Coil& c : coils)
        EXPECT_EQ(c.code, CoilCodeFromText(c.prefix, c.letter)) << c.prefix << c.letter;
}

} // namespace
