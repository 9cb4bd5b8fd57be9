// HMI/Text screens into LCD glyph codes: text rows, the preset, mask and
// inline forms of the fields, glyph escapes, and the bounds of damaged
// screens (cells past 64, glyph indices outside their tables).
#include "ladder/CLadderProgram.h"
#include "ladder/HmiRender.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Renders HMI screens of a real program and compares the glyph cells as plain text. A test writes
// codes into a screen with Put and settings into a block with Record, runs BuildHmiGlyphs, then
// reads rows back through Cells. Program and glyphs stay in the fixture between the steps of a
// test, so tests that draw again clear the glyphs where old cells could be mistaken for new ones.
// GoogleTest builds a new fixture for each test.
class HmiRenderTest : public ::testing::Test {
protected:
    HmiRenderTest() : p(new CLadderProgram) { ClearHmiGlyphs(glyphs); }

    // Writes bytes into screen s from cell `at`.
    void Put(int s, int at, const std::string& bytes)
    {
        // Nothing is clipped here: the position plus the length of the bytes must stay inside the
        // screen's codes.
        std::memcpy(p->m_HmiScreens[s].codes + at, bytes.data(), bytes.size());
    }
    // Skips the record's leading byte, so the offsets used by the tests count from the byte after
    // it.
    BYTE* Record(EBlockTable table, int n) { return p->BlockRecord(table, n) + 1; }

    // The glyph cells as characters: '^' and 'v' for the arrows, '@' for
    // a glyph marker, '?' for any other code.
    std::string Cells(int s, int from, int count) const
    {
        std::string text;
        for (int c = from; c < from + count; ++c) {
            const int code = glyphs[s][c];
            if (code >= LCD_GLYPH_BLANK && code <= 126 + LCD_GLYPH_OFFSET)
                text += char(code - LCD_GLYPH_OFFSET);
            else if (code == LCD_GLYPH_UP_ARROW || code == LCD_GLYPH_DOWN_ARROW)
                text += code == LCD_GLYPH_UP_ARROW ? '^' : 'v';
            else if (code == LCD_GLYPH_WIDE_BUILTIN || code == LCD_GLYPH_WIDE_USER)
                text += '@';
            else
                text += '?';
        }
        return text;
    }
    std::string Build()
    {
        BuildHmiGlyphs(*p, glyphs);
        return Cells(0, 0, 16);
    }

    std::unique_ptr<CLadderProgram> p;
    HmiGlyphScreens glyphs;
};

// A field is one of these markers, the block letter, two digits, a blank and a display form:
// marker plus "T01 1" is timer 1 in form 1.
const std::string kPreset = std::string(1, char(240));
const std::string kMask = std::string(1, char(241));
const std::string kInline = std::string(1, char(242));

TEST_F(HmiRenderTest, TextRowsGoThroughTheCharacterMap)
{
    Put(0, 0, "HELLO 123 ABC:XY");
    Put(0, 16, std::string(1, char(243)) + "SECOND ROW TEXT");
    BuildHmiGlyphs(*p, glyphs);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(p->m_CharMap[BYTE(p->m_HmiScreens[0].codes[c])], glyphs[0][c]);
    EXPECT_EQ(LCD_GLYPH_BLANK, glyphs[0][16]);
    EXPECT_EQ(p->m_CharMap[BYTE('S')], glyphs[0][17]);
}

// The low half of the mode byte places the decimal point and picks the unit: 0x12 0x34 reads
// 12.34, 123.4 or 1234. A first byte such as 0xD5 is a reference, shown as V05 without a point
// whatever the time base.
TEST_F(HmiRenderTest, TimerPresetsByTimeBaseAndReference)
{
    struct Row {
        BYTE mode, b1, b2;
        const char* shown;
    };
    const Row rows[] = {
        {0x11, 0x12, 0x34, " T01=12.34Sec   "},
        {0x12, 0x12, 0x34, " T01=123.4Sec   "},
        {0x13, 0x12, 0x34, " T01=1234 Sec   "},
        {0x14, 0x12, 0x34, " T01=1234 Min   "},
        {0x11, 0xD5, 0x00, " T01= V05 Sec   "},
        {0x12, 0xD5, 0x00, " T01= V05 Sec   "},
        {0x11, 0xE0, 0x00, " T01= T10 Sec   "},
    };
    for (const Row& row : rows) {
        ClearHmiGlyphs(glyphs);
        BYTE* t = Record(BLOCK_T, 1);
        t[0] = row.mode, t[1] = row.b1, t[2] = row.b2;
        Put(0, 0, kPreset + "T01 1          ");
        EXPECT_EQ(row.shown, Build()) << std::hex << int(row.mode) << " " << int(row.b1);
    }
}

TEST_F(HmiRenderTest, MasksAndInlineFields)
{
    Record(BLOCK_T, 1)[0] = 0x13;
    Put(0, 0, kMask + "T01 1          ");
    // This text is two cells longer than a row; its last blanks fall into cells 32 and 33, so the
    // mask field for that row has to be written afterwards.
    Put(0, 16, "AB" + kInline + "T01 1XYZ       ");
    Put(0, 32, kMask + "A02 1          ");
    BuildHmiGlyphs(*p, glyphs);
    EXPECT_EQ(" T01=#### Sec   ", Cells(0, 0, 16));
    EXPECT_EQ("AB#T01# XYZ     ", Cells(0, 16, 16));
    EXPECT_EQ(" A02=#.##V      ", Cells(0, 32, 16));
}

// In counter mode 8, form 2 shows bytes 1, 2 and 5 with an up arrow (00 12 34 gives 001234), and
// form 3 shows bytes 3, 4 and 6 with a down arrow.
TEST_F(HmiRenderTest, CounterModeEightArrowsAndClockFields)
{
    BYTE* c = Record(BLOCK_C, 2);
    c[0] = 0x80, c[1] = 0x00, c[2] = 0x12, c[5] = 0x34;
    Put(0, 0, kPreset + "C02 2          ");
    EXPECT_EQ(" C02=001234^    ", Build());
    Put(0, 0, kPreset + "C02 3          ");
    c[3] = 0x00, c[4] = 0x00, c[6] = 0x07;
    EXPECT_EQ(" C02=000007v    ", Build());

    ClearHmiGlyphs(glyphs);
    BYTE* r = Record(BLOCK_R, 1);
    const BYTE clock[7] = {0x10, 1, 5, 0x08, 0x30, 0x17, 0x45};
    std::memcpy(r, clock, sizeof clock);
    Put(0, 0, kPreset + "R01 1          ");
    Put(0, 48, "LASTROWTEXT     ");
    BuildHmiGlyphs(*p, glyphs);
    EXPECT_EQ(" R01=MO-FR      ", Cells(0, 0, 16));
    EXPECT_EQ("     08:30ON    ", Cells(0, 16, 16));
    EXPECT_EQ("     17:45OFF   ", Cells(0, 32, 16));
    // Form 1 of a clock takes the whole screen, so the text stored in the fourth row is blanked.
    EXPECT_EQ(std::string(16, ' '), Cells(0, 48, 16));

    ClearHmiGlyphs(glyphs);
    // Form 2 drops the block name and leaves the fourth row, still stored from above, visible.
    Put(0, 0, kPreset + "R01 2          ");
    BuildHmiGlyphs(*p, glyphs);
    EXPECT_EQ("    =MO-FR      ", Cells(0, 0, 16));
    EXPECT_EQ("LASTROWTEXT     ", Cells(0, 48, 16));
}

TEST_F(HmiRenderTest, RegisterAndAnalogOutputValues)
{
    BYTE* d = Record(BLOCK_DR, 3);
    d[0] = 0x10, d[1] = 0x01, d[2] = 0x23;
    int out[HMI_VALUE_CELLS] = {};
    RenderHmiValue(*p, 'D', 3, 1, out);
    EXPECT_EQ('-' + LCD_GLYPH_OFFSET, out[0]);
    EXPECT_EQ('3' + LCD_GLYPH_OFFSET, out[5]);
    BYTE* o = Record(BLOCK_AQ, 1);
    o[0] = 0x00, o[1] = 0x02, o[2] = 0x50;
    RenderHmiValue(*p, 'O', 1, 1, out);
    EXPECT_EQ('0' + LCD_GLYPH_OFFSET, out[0]);
    EXPECT_EQ('2' + LCD_GLYPH_OFFSET, out[1]);
    EXPECT_EQ('V' + LCD_GLYPH_OFFSET, out[4]);
    // The sevens are a sentinel: an unknown letter and a timer number outside the table must both
    // return without writing.
    int untouched[HMI_VALUE_CELLS] = {7, 7, 7};
    RenderHmiValue(*p, 'Q', 1, 1, untouched);
    RenderHmiValue(*p, 'T', 40, 1, untouched);
    EXPECT_EQ(7, untouched[0]);
}

TEST_F(HmiRenderTest, GlyphEscapesAndDamagedScreensStayInBounds)
{
    const std::string builtin = std::string(1, char(255));
    const std::string user = std::string(1, char(254));
    // The first two pairs are valid. User glyph bytes count from 5, so 7 is index 2, while 4 and
    // 70 fall outside, as does built-in 200; those three pairs become blanks.
    Put(0, 0, builtin + char(5) + user + char(7) + builtin + char(200) + user + char(4) + user +
                  char(70) + "       ");
    // Escapes and fields at the very end of the screen reach past cell 63.
    Put(0, 48, "              " + kInline + "T");
    // A clock in form 1 needs rows below its own, and here it starts in the last one.
    Put(1, 48, kPreset + "R01 1          ");
    // The escape sits in cell 63 with no index byte after it, and is drawn as a blank.
    Put(2, 48, "               " + builtin);
    Put(3, 0, kPreset + "T99 1          ");
    Record(BLOCK_R, 1)[0] = 0x10;
    BuildHmiGlyphs(*p, glyphs);
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, glyphs[0][0]);
    EXPECT_EQ(5, glyphs[0][1]);
    EXPECT_EQ(LCD_GLYPH_WIDE_USER, glyphs[0][2]);
    EXPECT_EQ(2, glyphs[0][3]);
    EXPECT_EQ("@?@?      ", Cells(0, 0, 10));
    EXPECT_EQ("#T", Cells(0, 62, 2));
    EXPECT_EQ(" R01=", Cells(1, 48, 5));
    EXPECT_EQ(LCD_GLYPH_BLANK, glyphs[2][63]);
    EXPECT_EQ(" T99=           ", Cells(3, 0, 16));
}

} // namespace
