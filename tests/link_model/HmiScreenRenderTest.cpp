// The one HMI screen renderer with a small station description: text rows
// through the character map, two-cell glyphs at the row's end and with
// indices outside their tables, inline fields limited to their row, the rows
// a whole-row field takes, the phone row, and damaged screens in bounds.
#include "link/HmiScreenRender.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A station whose character map shows every byte as itself, whose inline
// fields write "<letter>" over eight cells and whose whole-row fields write
// "=" at their label and take `rowsTaken` rows.
class HmiScreenRenderTest : public ::testing::Test {
protected:
    HmiScreenRenderTest()
    {
        codes.fill(' ');
        cells.fill(0);
        for (int b = 0; b < 256; ++b)
            charMap[b] = b + LCD_GLYPH_OFFSET;
        kind.charMap = charMap;
        kind.inlineField = [](const HmiCells& c, const HmiField& f) {
            c.Fill(f.cell, f.cell + 7, CharToLcdGlyph(f.letter));
            return 8;
        };
        kind.rowField = [this](const HmiCells& c, const HmiField& f) {
            c.Label(f.cell + 1, std::string(1, f.letter).c_str(), f.hi, f.lo);
            return rowsTaken;
        };
        kind.phoneRow = [](const HmiCells& c, const BYTE* screen, int row) { PutHmiPhoneDigits(c, screen, row); };
    }
    void Row(int r, const std::string& bytes)
    {
        for (size_t k = 0; k < bytes.size() && k < 16; ++k)
            codes[16 * r + k] = BYTE(bytes[k]);
    }
    // Row r of the cells as characters: '@' a wide marker, '#' a wide
    // index, '?' a cell nothing wrote.
    std::string Text(int r) const
    {
        std::string text;
        for (int c = 16 * r; c < 16 * r + 16; ++c) {
            const int g = cells[c];
            const bool marker = g == LCD_GLYPH_WIDE_BUILTIN || g == LCD_GLYPH_WIDE_USER;
            text += marker ? '@' : g == 0 ? '?' : g < LCD_GLYPH_OFFSET ? '#' : char(g - LCD_GLYPH_OFFSET);
        }
        return text;
    }
    void Render() { RenderHmiScreenCodes(codes.data(), kind, cells.data()); }

    std::array<BYTE, HMI_SCREEN_CELLS> codes;
    std::array<int, HMI_SCREEN_CELLS> cells;
    int charMap[256];
    int rowsTaken = 1;
    HmiStationKind kind;
};

const std::string kWide(1, char(HMI_CODE_CHINESE_GLYPH));
const std::string kUser(1, char(HMI_CODE_USER_GLYPH));
const std::string kInline(1, char(HMI_CODE_INLINE));
const std::string kPreset(1, char(HMI_CODE_PRESET_ROW));

TEST_F(HmiScreenRenderTest, TwoCellGlyphsShowOnlyWithRoomAndAKnownIndex)
{
    struct Case {
        std::string row;
        std::string shown;
        int index; // the index cell 1 holds, -1 for none
    } cases[] = {
        {kWide + char(7) + "ab", "@#ab            ", 7},
        {kWide + char(127), "@#              ", 127},
        {kWide + char(128) + "x", "  x             ", -1},
        {kUser + char(5 + 59), "@#              ", 59},
        {kUser + char(5 + 60), "                ", -1},
        {kUser + char(4), "                ", -1},
        {std::string(15, 'z') + kWide, "zzzzzzzzzzzzzzz ", -1},
    };
    for (const Case& c : cases) {
        codes.fill(' ');
        Row(0, c.row);
        Row(1, "next");
        Render();
        EXPECT_EQ(c.shown, Text(0)) << c.row;
        EXPECT_EQ("next            ", Text(1)) << "a glyph never reaches the next row";
        if (c.index >= 0) {
            EXPECT_EQ(c.index, cells[1]);
        }
    }
}

TEST_F(HmiScreenRenderTest, InlineFieldsStayInTheirRowAndTakeTheirCodes)
{
    Row(0, "ab" + kInline + "Q01xyzwv!");
    Row(1, "0123456789" + kInline + "R02");
    Row(2, kPreset + "T05 1");
    Render();
    EXPECT_EQ("abQQQQQQQQv!    ", Text(0)) << "the text goes on after the codes the field takes";
    EXPECT_EQ("0123456789RRRRRR", Text(1));
    EXPECT_EQ("?T05=???????????", Text(2)) << "cut at its row: the next row starts clean";
}

TEST_F(HmiScreenRenderTest, WholeRowFieldsTakeTheRowsTheyClaim)
{
    Row(0, kPreset + "R01 1");
    Row(1, "one");
    Row(2, "two");
    Row(3, "three");
    rowsTaken = 3;
    Render();
    EXPECT_EQ("?R01=???????????", Text(0));
    EXPECT_EQ(std::string(16, '?'), Text(1));
    EXPECT_EQ(std::string(16, '?'), Text(2));
    EXPECT_EQ("three           ", Text(3));
    cells.fill(0);
    rowsTaken = HMI_SCREEN_ROWS;
    Render();
    EXPECT_EQ(std::string(16, '?'), Text(3)) << "the rest of the screen";
}

TEST_F(HmiScreenRenderTest, PhoneRowAndDamagedScreens)
{
    Row(0, std::string(1, char(HMI_CODE_PHONE_ROW)) + "0123456789");
    Row(3, std::string(15, ' ') + kInline);
    Render();
    EXPECT_EQ("?0123456789     ", Text(0));
    EXPECT_EQ(std::string(15, ' ') + " ", Text(3)) << "a field at the screen's end reads zeros past it";
    HmiCells all(cells.data());
    all.Put(-1, 1);
    all.Put(HMI_SCREEN_CELLS, 1);
    all.Head(60, "AQ", '0', '1', 3);
    EXPECT_EQ("#AQ0", Text(3).substr(12));
}

} // namespace
