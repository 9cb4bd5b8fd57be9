// The station's LCD character map, the user glyph conversions between the
// PC's rows and the controller's column hex text, and the menu glyphs read
// from the glyph font file.
#include "link/AppGlobals.h"
#include "link/CProgramBase.h"
#include "link/LcdCharMap.h"
#include "link/MenuGlyphs.h"
#include "platform/CFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

// Checks the glyph numbers of the LCD characters, the conversion of user glyphs between the PC's
// row bytes and column hex text, and the menu glyphs cut from a font file. The map tests compare
// LcdCharGlyph with the table CProgramBase builds from it, and the hex tests use single dots and a
// round trip. The menu tests write a synthetic font, point g_pGlyphFontFile at it and only then
// construct a CProgramBase, whose construction fills the shared g_MenuGlyphs; the pointer is
// cleared before the local file goes away.
TEST(LcdCharMap, GlyphCodeOfEveryRangeAndCharacterSet)
{
    struct Case {
        int c;
        int charSet;
        int glyph;
    };
    // Ranges are shifted by different amounts: 'A' is 65 + 247 = 312, while 123 gives 123 + 384 =
    // 507. Code 200 depends on the set, 685 in set 0 and 723 in set 1. Codes without a glyph, and
    // values outside a byte such as -1 and 256, give 279, the glyph of the space.
    const Case cases[] = {
        {'A', 0, 312}, {' ', 0, 279}, {16, 0, 263}, {122, 0, 369}, {123, 0, 507},
        {127, 0, 511}, {128, 0, 375}, {159, 0, 406}, {160, 0, 423}, {161, 0, 646},
        {178, 0, 663}, {179, 0, 664}, {200, 1, 723}, {200, 0, 685}, {216, 1, 739},
        {216, 2, 701}, {217, 0, 487}, {228, 0, 498}, {232, 0, 499}, {239, 0, 506},
        {248, 0, 800}, {252, 0, 804}, {241, 0, 139}, {244, 0, 471}, {245, 0, 470},
        {246, 0, 475}, {247, 0, 483}, {253, 0, 473}, {0, 0, 279}, {15, 0, 279},
        {229, 0, 279}, {231, 0, 279}, {240, 0, 279}, {242, 0, 279}, {243, 0, 279},
        {254, 0, 279}, {255, 0, 279}, {-1, 0, 279}, {256, 0, 279},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.glyph, LcdCharGlyph(c.c, c.charSet)) << c.c << " set " << c.charSet;
}

TEST(LcdCharMap, BuildCharMapFollowsTheCharacterSet)
{
    CProgramBase p;
    p.BuildCharMap();
    EXPECT_EQ(312, p.m_CharMap['A']);
    EXPECT_EQ(685, p.m_CharMap[200]);
    p.m_nCharSet = 1;
    // Changing m_nCharSet leaves the table as it was; it has to be built again to follow the new
    // set.
    p.BuildCharMap();
    EXPECT_EQ(723, p.m_CharMap[200]);
    EXPECT_EQ(279, p.m_CharMap[255]);
}

TEST(GlyphHex, TopLeftDotIsBitZeroOfTheFirstColumn)
{
    BYTE glyph[GLYPH_BYTES] = {};
    // The PC's rows keep the leftmost dot in the high bit, the hex text keeps a column's top dot
    // in bit 0, so 0x80 becomes "01".
    glyph[0] = 0x80;
    char hex[GLYPH_HEX_CHARS + 1] = {};
    CProgramBase::GlyphToHex(glyph, hex);
    EXPECT_EQ("01" + std::string(62, '0'), hex);

    // The bottom right dot: lower half, right block, last column, bit 7.
    BYTE back[GLYPH_BYTES];
    std::string bottomRight = std::string(62, '0') + "80";
    CProgramBase::HexToGlyph(bottomRight.c_str(), back);
    for (int i = 0; i < GLYPH_BYTES - 1; ++i)
        EXPECT_EQ(0, back[i]) << i;
    EXPECT_EQ(0x01, back[31]);
}

TEST(GlyphHex, ConversionsAreExactInverses)
{
    BYTE glyph[GLYPH_BYTES];
    // 37 is odd, so the 32 values all differ modulo 256 (11, 48, 85 and so on) and two swapped
    // bytes would be noticed.
    for (int i = 0; i < GLYPH_BYTES; ++i)
        glyph[i] = BYTE(i * 37 + 11);
    char hex[GLYPH_HEX_CHARS + 1] = {};
    CProgramBase::GlyphToHex(glyph, hex);
    for (int i = 0; i < GLYPH_HEX_CHARS; ++i)
        EXPECT_TRUE(std::strchr("0123456789ABCDEF", hex[i])) << i;
    BYTE back[GLYPH_BYTES];
    CProgramBase::HexToGlyph(hex, back);
    EXPECT_EQ(0, std::memcmp(glyph, back, GLYPH_BYTES));
}

TEST(GlyphHex, DigitValuesAndCharacters)
{
    EXPECT_EQ(0, CProgramBase::HexValue('0'));
    EXPECT_EQ(9, CProgramBase::HexValue('9'));
    EXPECT_EQ(15, CProgramBase::HexValue('F'));
    // Only upper-case digits count; a lower-case 'f' gives 0, just as 'G' does.
    EXPECT_EQ(0, CProgramBase::HexValue('f'));
    EXPECT_EQ(0, CProgramBase::HexValue('G'));
    // Characters below '0' are not turned into 0: 32 - 48 is -16, which as a byte is 240.
    EXPECT_EQ(BYTE(' ' - '0'), CProgramBase::HexValue(' '));
    EXPECT_EQ('A', CProgramBase::HexChar(10));
    EXPECT_EQ('7', CProgramBase::HexChar(7));
    EXPECT_EQ(0, CProgramBase::HexChar(16));
    EXPECT_EQ(0, CProgramBase::HexChar(-1));
}

namespace {

// A font file whose glyph at GB2312 position k holds k in its first two
// bytes, covering rows up to `rows`.
std::string WriteFakeFont(const std::string& dir, int rows)
{
    const std::string path = dir + "/CHS16.FON";
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < rows * 94; ++k) {
        char glyph[32] = {};
        glyph[0] = char(k >> 8);
        glyph[1] = char(k & 0xFF);
        out.write(glyph, 32);
    }
    return path;
}

} // namespace

TEST(MenuGlyphs, ReadFromTheFontFileByGb2312Position)
{
    const std::string path = WriteFakeFont(MakeTestDir("MenuGlyphs_Font"), 94);
    CFile font;
    ASSERT_TRUE(font.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
    g_pGlyphFontFile = &font;
    CProgramBase program;
    for (int i : {0, 77, 127}) {
        const WORD code = g_MenuGlyphChars[i / 16][i % 16];
        // A GB2312 row has 94 places and both code bytes start at 0xA1: 0xB0A1 would be 15 * 94 +
        // 0 = 1410, stored by the fake font as the bytes 0x05 and 0x82.
        const int k = (HIBYTE(code) - 0xA1) * 94 + (LOBYTE(code) - 0xA1);
        EXPECT_EQ(k, g_MenuGlyphs[i][0] << 8 | g_MenuGlyphs[i][1]) << i;
        EXPECT_EQ(i, MenuGlyphIndex(code));
    }
    EXPECT_EQ(-1, MenuGlyphIndex(0xA1A1));
    BYTE glyph[32] = {7};
    EXPECT_FALSE(ReadFontGlyph(0x41, 0xA1, glyph)) << "not a GB2312 row";
    // The 7 put in beforehand is still there, so a refused code leaves the caller's buffer alone.
    EXPECT_EQ(7, glyph[0]);
    g_pGlyphFontFile = nullptr;
}

TEST(MenuGlyphs, MissingOrShortFontLeavesTheGlyphsAsTheyWere)
{
    std::memset(g_MenuGlyphs, 0x5A, sizeof g_MenuGlyphs);
    g_pGlyphFontFile = nullptr;
    EXPECT_FALSE(LoadMenuGlyphs());
    // Twenty rows hold positions 0 to 1879, too few for the whole menu set.
    const std::string path = WriteFakeFont(MakeTestDir("MenuGlyphs_Short"), 20);
    CFile font;
    ASSERT_TRUE(font.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
    g_pGlyphFontFile = &font;
    CProgramBase program;
    EXPECT_FALSE(LoadMenuGlyphs());
    g_pGlyphFontFile = nullptr;
    // The fake glyphs are zero from their third byte on, so 0x5A at index 5 shows that no glyph
    // was replaced, not even one the short file does contain.
    for (int i = 0; i < MENU_GLYPH_COUNT; ++i)
        ASSERT_EQ(0x5A, g_MenuGlyphs[i][5]) << i;
}

TEST(MenuGlyphs, EveryMenuCharacterIsADistinctGb2312Character)
{
    for (int i = 0; i < MENU_GLYPH_COUNT; ++i) {
        const WORD code = g_MenuGlyphChars[i / 16][i % 16];
        EXPECT_GE(HIBYTE(code), 0xB0) << i; // the level-1 hanzi rows
        EXPECT_GE(LOBYTE(code), 0xA1) << i;
        // If a character stood twice, the lookup would return one index for both places and one of
        // the two comparisons would fail.
        EXPECT_EQ(i, MenuGlyphIndex(code)) << "duplicate at " << i;
    }
}
