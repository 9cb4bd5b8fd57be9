// User glyphs from typed text: GB2312 pairs read from the glyph font into
// the current cell and the ones after it, bounded lookups, clearing, and the
// Big5 table with its short and missing cases.
#include "hmi/ChineseGlyphInput.h"
#include "link/AppGlobals.h"
#include "platform/CFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A font file of `rows` GB2312 rows whose glyph at position k holds k in its
// first two bytes and 0x5A in its last.
std::string FakeFont(const std::string& dir, int rows)
{
    std::string bytes;
    for (int k = 0; k < rows * 94; ++k) {
        std::string glyph(32, '\0');
        glyph[0] = char(k >> 8);
        glyph[1] = char(k & 0xFF);
        glyph[31] = 0x5A;
        bytes += glyph;
    }
    WriteFileBytes(dir + "/CHS16.FON", bytes);
    return dir + "/CHS16.FON";
}

class ChineseGlyphInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTestDir("ChineseGlyphInput");
        ASSERT_TRUE(font.Open(FakeFont(dir, 2).c_str(), CFile::modeRead));
        g_pGlyphFontFile = &font;
    }
    void TearDown() override { g_pGlyphFontFile = nullptr; }

    int Position(const UserGlyphTable& t, int cell) const { return t[cell][0] << 8 | t[cell][1]; }

    std::string dir;
    CFile font;
    UserGlyphTable glyphs = {};
};

TEST_F(ChineseGlyphInputTest, PairsFillCellsFromTheCurrentOneAndWrap)
{
    int cell = 58;
    // Row A1 cell A2 (position 1), a letter that adds nothing, row A2 cell A1 (94), row A1 cell FE (93).
    const CString text("\xA1\xA2" "a" "\xA2\xA1" "\xA1\xFE");
    EXPECT_EQ(3, AddTextGlyphs(text, glyphs, cell));
    EXPECT_EQ(1, Position(glyphs, 58));
    EXPECT_EQ(94, Position(glyphs, 59));
    EXPECT_EQ(93, Position(glyphs, 0));
    EXPECT_EQ(0x5A, glyphs[0][31]);
    EXPECT_EQ(1, cell);
}

TEST_F(ChineseGlyphInputTest, OnlyWholePairsInsideTheFontAreTaken)
{
    int cell = 10;
    // A bad second byte, a row past the two in the file, a trailing lead byte.
    const CString text("\xB0\x41" "\xA3\xA1" "\xA1");
    EXPECT_EQ(0, AddTextGlyphs(text, glyphs, cell));
    EXPECT_EQ(10, cell);
    for (const auto& g : glyphs)
        for (BYTE b : g)
            ASSERT_EQ(0, b);
}

TEST_F(ChineseGlyphInputTest, ClearEmptiesTheCellAndStepsOn)
{
    glyphs[59][4] = 9;
    int cell = 59;
    ClearGlyphCell(glyphs, cell);
    EXPECT_EQ(0, glyphs[59][4]);
    EXPECT_EQ(0, cell);
}

TEST_F(ChineseGlyphInputTest, Big5TextIsPairedFromItsFirstByteThroughTheTable)
{
    std::string table(B2G_TABLE_BYTES, '\0');
    auto map = [&table](int big5, int gb) {
        table[size_t(2 * big5)] = char(gb >> 8);
        table[size_t(2 * big5 + 1)] = char(gb & 0xFF);
    };
    map(0xA440, 0xD2BB);
    map(0x41A4, 0xB0A1); // the letter 'A' with the next lead byte
    WriteFileBytes(dir + "/b2g.dat", table);
    CString text("\xA4\x40");
    EXPECT_EQ(BIG5_TABLE_READ, ConvertBig5ToGb((dir + "/b2g.dat").c_str(), text));
    EXPECT_EQ(CString("\xD2\xBB"), text);
    CString mixed("A\xA4\x40");
    ConvertBig5ToGb((dir + "/b2g.dat").c_str(), mixed);
    EXPECT_EQ(CString("\xB0\xA1"), mixed) << "the unmapped pair 0x40.. ends the text";

    WriteFileBytes(dir + "/short.dat", table.substr(0, 2 * 0xA440 + 2));
    CString cut("\xA4\x40\xA4\x41");
    EXPECT_EQ(BIG5_TABLE_SHORT, ConvertBig5ToGb((dir + "/short.dat").c_str(), cut));
    EXPECT_EQ(CString("\xD2\xBB"), cut);

    CString kept("\xA4\x40");
    EXPECT_EQ(BIG5_TABLE_MISSING, ConvertBig5ToGb((dir + "/none.dat").c_str(), kept));
    EXPECT_EQ(CString("\xA4\x40"), kept) << "a missing table leaves the text for the user";
}

} // namespace
