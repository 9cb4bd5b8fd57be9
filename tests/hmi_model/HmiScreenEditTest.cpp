// The typing engine over a ladder program's field forms: palette writes and
// the cursor, the removal rules around glyphs, fields and phone rows, field
// insertion, the phone check of OK, decoding with bounded glyph indices,
// and the keys that type.
#include "hmi/HmiScreenEdit.h"
#include "hmi/LadderHmiForms.h"
#include "ladder/CLadderProgram.h"
#include "ladder/HmiRender.h"
#include "link/LcdGlyph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Exercises the typing engine directly, without a dialog. The fixture joins a ladder program, its
// field forms and a palette into an editor of 31 screens; tests place the cursor, type, click the
// palette or insert a field, and read the result back from the shown screen. Codes are what is
// stored and glyphs are what is drawn, and the two are checked separately because DecodeScreens
// can change the glyphs while the codes stay. Writing happens at the cursor and moves it, so the
// order of calls matters.
int G(char c)
{
    return BYTE(c) + LCD_GLYPH_OFFSET;
}

class HmiScreenEditTest : public ::testing::Test {
protected:
    HmiScreenEditTest()
        : program(std::make_unique<CLadderProgram>()), forms(*program), edit(31, palette, forms)
    {
    }

    // The codes of cells [from, from + n) of the shown screen as text.
    std::string Codes(int from, int n) const
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char(edit.Code(from + i));
        return s;
    }

    void Type(const char* text)
    {
        for (int i = 0; text[i]; ++i)
            edit.TypeChar(BYTE(text[i]));
    }

    // A Chinese glyph (built-in index 5) at the cursor.
    void PutChinese(int cell)
    {
        // The built-in charset is chosen only for this click and then set back, so a later palette
        // click by the test offers characters again.
        edit.MoveCursor(cell);
        edit.m_nCharset = HMI_CHARSET_CHINESE;
        ASSERT_TRUE(edit.ClickPalette(3));
        edit.m_nCharset = HMI_CHARSET_MULTILANG;
    }

    // The width counts the lead code and the fillers: T05 with width 5 and one filler is stored as
    // \xF2, T, 0, 5, #. A cursor that reaches `wrapAt` after the field goes to 0.
    static HmiFieldRequest Inline(char letter, int number, int width, int fillers, int wrapAt = 64)
    {
        return HmiFieldRequest::InlineField(letter, number, width, fillers, wrapAt);
    }

    // A field of several rows repeats its text on each line with the selector counting up from the
    // one given.
    static HmiFieldRequest Row(BYTE code, char letter, int number, int selector, int rows = 1)
    {
        return HmiFieldRequest::RowField(code, letter, number, selector, rows);
    }

    // Members are built in this order, and it matters: the forms need the program, and the editor
    // takes the palette and the forms.
    std::unique_ptr<CLadderProgram> program;
    CHmiPalette palette;
    CLadderHmiForms forms;
    CHmiScreenEdit edit;
};

TEST_F(HmiScreenEditTest, PaletteTableRowsAndReplacementGlyphs)
{
    struct Row { int k; BYTE code; int glyph; };
    // In these rows the code is the entry plus 32 up to entry 196 (228), and the entry plus 35
    // from 197 (232) to 203 (238). That gap is why code 230 falls back to the blank glyph below.
    // The entries from 204 on have codes of their own.
    const Row rows[] = {
        {0, 0x20, 279}, {33, 'A', 312}, {90, 'z', 369}, {91, 123, 507}, {95, 127, 511}, {96, 128, 375},
        {128, 160, 413}, {184, 216, 469}, {185, 217, 487}, {196, 228, 498}, {197, 232, 499}, {203, 238, 505},
        {204, 0x10, 263}, {205, 0x11, 264}, {206, 0xF8, 800}, {210, 0xFC, 804}, {211, 0xF4, 471},
        {212, 0xF5, 470}, {213, 0xFD, 473}, {214, 0xF6, 475},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.code, palette.MultiCode(r.k)) << r.k;
        EXPECT_EQ(r.glyph, palette.MultiGlyph(r.k)) << r.k;
    }
    HmiPaletteOptions linked;
    linked.bNewGlyphs = TRUE;
    const CHmiPalette newer(linked);
    EXPECT_EQ(646, newer.MultiGlyph(129));
    EXPECT_EQ(663, newer.MultiGlyph(146));
    EXPECT_EQ(664, newer.MultiGlyph(147));
    EXPECT_EQ(160 + 1, newer.MultiCode(129)) << "codes never change";
    linked.bExtraLanguage = TRUE;
    EXPECT_EQ(739, CHmiPalette(linked).MultiGlyph(184));
    EXPECT_TRUE(IsNewGlyphVersion("V1.28"));
    EXPECT_FALSE(IsNewGlyphVersion("V1.27"));
    // A version with a letter among its digits does not count as new.
    EXPECT_FALSE(IsNewGlyphVersion("V1.2x"));
    EXPECT_EQ(LCD_GLYPH_BLANK, palette.GlyphForCode(230)) << "no entry has code 230";
}

TEST_F(HmiScreenEditTest, ChinesePaletteSkipsGlyphsTwoAndThreeAndABrandRenumbersFour)
{
    // Entries 0 and 1 map to themselves and later ones are shifted by two: 2 gives 4 and 62 gives
    // 64.
    EXPECT_EQ(1, CHmiPalette::ChineseGlyph(1));
    EXPECT_EQ(4, CHmiPalette::ChineseGlyph(2));
    EXPECT_EQ(64, palette.ChineseCode(62));
    HmiPaletteOptions brand;
    brand.bRenumberedBrand = TRUE;
    const CHmiPalette renumbered(brand);
    CHmiScreenEdit e(31, renumbered, forms);
    e.m_nCharset = HMI_CHARSET_CHINESE;
    ASSERT_TRUE(e.ClickPalette(62));
    EXPECT_EQ(HMI_CODE_CHINESE_GLYPH, e.Code(0));
    EXPECT_EQ(87, e.Code(1));
    EXPECT_EQ(64, e.Glyph(1)) << "the glyph shown on insertion";
    // Insertion stores 87 but draws glyph 64; decoding looks only at the stored code, so the drawn
    // glyph becomes 87.
    e.DecodeScreens();
    EXPECT_EQ(87, e.Glyph(1)) << "the glyph of the stored code once decoded";
}

TEST_F(HmiScreenEditTest, PaletteWritesMoveTheCursorAndWrap)
{
    edit.MoveCursor(63);
    // The character entries start at the blank, code 32, so 'A' is entry 33.
    ASSERT_TRUE(edit.ClickPalette('A' - 32));
    EXPECT_EQ('A', edit.Code(63));
    EXPECT_EQ(312, edit.Glyph(63));
    EXPECT_EQ(0, edit.m_nCursor);
    EXPECT_TRUE(edit.m_bModified);

    // A two-cell glyph does not fit in column 15: nothing written, the
    // cursor still moves on.
    edit.MoveCursor(15);
    edit.m_nCharset = HMI_CHARSET_CHINESE;
    ASSERT_TRUE(edit.ClickPalette(0));
    EXPECT_EQ(0x20, edit.Code(15));
    EXPECT_EQ(16, edit.m_nCursor);

    edit.m_nCharset = HMI_CHARSET_USERGLYPH;
    edit.MoveCursor(20);
    // User glyph codes start at 5, so the last entry, 59, is stored as 64 and entry 60 is refused.
    ASSERT_TRUE(edit.ClickPalette(59));
    EXPECT_EQ(HMI_CODE_USER_GLYPH, edit.Code(20));
    EXPECT_EQ(64, edit.Code(21));
    EXPECT_EQ(LCD_GLYPH_WIDE_USER, edit.Glyph(20));
    EXPECT_EQ(59, edit.Glyph(21));
    EXPECT_EQ(22, edit.m_nCursor);
    EXPECT_FALSE(edit.ClickPalette(60)) << "past the user palette";
}

TEST_F(HmiScreenEditTest, TypingOverAGlyphOrARowFieldRemovesItWhole)
{
    PutChinese(4);
    // The cursor is on the second half of the glyph in cells 4 and 5; cell 4 has to be cleared
    // too, or half a pair would remain.
    edit.MoveCursor(5);
    Type("x");
    EXPECT_EQ("  x ", Codes(3, 4)) << "both cells of the glyph went";

    edit.MoveCursor(16);
    edit.InsertRowField(Row(HMI_CODE_VALUE_ROW, 'T', 1, 1));
    ASSERT_EQ(HMI_CODE_VALUE_ROW, edit.Code(16));
    edit.MoveCursor(20);
    Type("Q");
    EXPECT_EQ(std::string(4, ' ') + "Q" + std::string(11, ' '), Codes(16, 16));
    EXPECT_EQ(G('Q'), edit.Glyph(20));
}

TEST_F(HmiScreenEditTest, PhoneRowsTakeOnlyAsciiFromThePaletteAndGoWhenTypedOver)
{
    edit.AddPhoneNumber("12345");
    EXPECT_EQ(std::string("\xF3") + "12345" + std::string(10, ' '), Codes(0, 16));
    EXPECT_EQ(16, edit.m_nCursor);
    EXPECT_EQ(G('1'), edit.Glyph(1));

    // Cell 20 is on row 1, so the limit holds for the whole screen and not just for the phone row.
    // Entry 90 is 'z', code 122, the last one accepted; entry 91 is code 123.
    edit.MoveCursor(20);
    EXPECT_TRUE(edit.ClickPalette(90));
    EXPECT_EQ('z', edit.Code(20));
    EXPECT_FALSE(edit.ClickPalette(91));
    edit.m_nCharset = HMI_CHARSET_CHINESE;
    EXPECT_FALSE(edit.ClickPalette(0));
    edit.m_nCharset = HMI_CHARSET_MULTILANG;

    edit.MoveCursor(3);
    Type("a");
    EXPECT_EQ("   a" + std::string(12, ' '), Codes(0, 16)) << "the phone row went";
}

TEST_F(HmiScreenEditTest, PhoneNumberReplacesAClockPresetOnRowZero)
{
    // The preset covers rows 0 to 2. Replacing its first row removes the other two as well, which
    // leaves 6 phone cells and 58 blanks.
    edit.InsertRowField(Row(HMI_CODE_PRESET_ROW, 'R', 1, 1, 3));
    ASSERT_EQ(std::string("\xF0R01 1"), Codes(0, 6));
    edit.AddPhoneNumber("12345");
    EXPECT_EQ(std::string("\xF3") + "12345" + std::string(58, ' '), Codes(0, 64));
    EXPECT_EQ(16, edit.m_nCursor);
}

TEST_F(HmiScreenEditTest, InlineFieldsClearTheRowsOthersAndHalfGlyphs)
{
    edit.MoveCursor(16);
    edit.InsertInlineField(Inline('M', 2, 4, 0));
    EXPECT_EQ(20, edit.m_nCursor);
    PutChinese(23);
    edit.MoveCursor(19);
    // The new field covers cells 19 to 23. It meets the M field (16 to 19) on its last cell and
    // the glyph (23 and 24) on its first, so cells 16 to 18 and 24 must be blanked.
    edit.InsertInlineField(Inline('T', 5, 5, 1));
    EXPECT_EQ(std::string("   \xF2T05#") + std::string(8, ' '), Codes(16, 16))
        << "the M field went, the glyph whose first half the field ended on went";
    EXPECT_EQ(24, edit.m_nCursor);
    EXPECT_EQ(LCD_GLYPH_PLACEHOLDER, edit.Glyph(19));
    EXPECT_EQ(G('T'), edit.Glyph(20));

    // 55 + 5 = 60 reaches this field's wrap point, while the T field below wraps at 59 + 5 = 64.
    edit.MoveCursor(55);
    edit.InsertInlineField(Inline('A', 1, 5, 1, 60));
    EXPECT_EQ(0, edit.m_nCursor) << "Ai and AT fields wrap from 60";
    edit.MoveCursor(59);
    edit.InsertInlineField(Inline('T', 1, 5, 1));
    EXPECT_EQ(0, edit.m_nCursor);
}

TEST_F(HmiScreenEditTest, ClockPresetTakesThreeRowsFromRowOneOnly)
{
    // Cell 40 is on row 2, where only two rows are left. From cell 20, on row 1, the three rows
    // just fit and the cursor wraps to 0.
    edit.MoveCursor(40);
    edit.InsertRowField(Row(HMI_CODE_PRESET_ROW, 'R', 1, 1, 3));
    EXPECT_EQ(std::string(64, ' '), Codes(0, 64)) << "row 2 has no room";
    edit.MoveCursor(20);
    edit.InsertRowField(Row(HMI_CODE_PRESET_ROW, 'R', 1, 1, 3));
    EXPECT_EQ(std::string("\xF0R01 1"), Codes(16, 6));
    EXPECT_EQ(std::string("\xF0R01 2"), Codes(32, 6));
    EXPECT_EQ(std::string("\xF0R01 3"), Codes(48, 6));
    EXPECT_EQ(0, edit.m_nCursor);
    // Typing on any of its rows removes all three.
    edit.MoveCursor(50);
    Type("k");
    EXPECT_EQ(std::string(34, ' ') + "k" + std::string(13, ' '), Codes(16, 48));
}

TEST_F(HmiScreenEditTest, PhoneScreensAllowOnlyAsciiAndFieldCodes)
{
    struct Case { int screen; BYTE code; int bad; };
    // The last number is the index of the screen to be refused, or -1. Code 122 passes and 123
    // does not, the field codes 240 to 242 pass, and screen 20 is outside the range asked about.
    const Case cases[] = {
        {2, 123, 2}, {2, 122, -1}, {2, 240, -1}, {2, 241, -1}, {2, 242, -1},
        {2, HMI_CODE_CHINESE_GLYPH, 2}, {20, HMI_CODE_CHINESE_GLYPH, -1},
    };
    for (const Case& c : cases) {
        CHmiScreenEdit e(31, palette, forms);
        e.SetScreen(c.screen);
        e.AddPhoneNumber("1");
        // The code is set directly because the palette refuses such entries once the screen has a
        // phone row.
        e.m_codes[size_t(c.screen)][33] = c.code;
        EXPECT_EQ(c.bad, e.FirstBadPhoneScreen(20)) << c.screen << " " << int(c.code);
    }
}

TEST_F(HmiScreenEditTest, DecodingBoundsGlyphIndicesAndResumesAfterFields)
{
    HmiCodeScreen& s = edit.m_codes[0];
    // Pairs of 255 carry a built-in index as it is, and pairs of 254 a user index plus 5: 4 would
    // mean -1 and turns blank, 64 gives 59.
    const BYTE row0[] = {255, 200, 255, 90, 254, 4, 254, 64, 0x20, 'A', 255};
    std::copy(std::begin(row0), std::end(row0), s.begin());
    s[15] = 255;
    // The letter O is drawn as the two characters AQ, so from cell 18 on the glyphs run one cell
    // ahead of the codes. Decoding must resume at cell 22 for the X to be drawn as itself.
    const BYTE row1[] = {242, 'O', '0', '1', '#', ' ', 'X'};
    std::copy(std::begin(row1), std::end(row1), s.begin() + 16);
    edit.DecodeScreens();
    EXPECT_EQ(LCD_GLYPH_BLANK, edit.Glyph(0)) << "built-in index 200";
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, edit.Glyph(2));
    EXPECT_EQ(90, edit.Glyph(3));
    EXPECT_EQ(LCD_GLYPH_BLANK, edit.Glyph(4)) << "user index -1";
    EXPECT_EQ(LCD_GLYPH_WIDE_USER, edit.Glyph(6));
    EXPECT_EQ(59, edit.Glyph(7));
    EXPECT_EQ(G('A'), edit.Glyph(9));
    EXPECT_EQ(LCD_GLYPH_BLANK, edit.Glyph(15)) << "a pair cannot start in column 15";
    EXPECT_EQ(LCD_GLYPH_PLACEHOLDER, edit.Glyph(16));
    EXPECT_EQ(G('A'), edit.Glyph(17));
    EXPECT_EQ(G('Q'), edit.Glyph(18));
    EXPECT_EQ(G('X'), edit.Glyph(22)) << "the character right after the AQ field";
    EXPECT_EQ(200, s[1]) << "codes stay as stored";
}

TEST(HmiKeyCharacterTest, KeysTypeTheirCharacterUnderShift)
{
    struct Row { UINT vk; BOOL shift; BOOL caps; int ch; };
    // Caps lock and Shift cancel each other for letters. Numpad keys give digits even under Shift,
    // and Enter, Escape and the period key return -1.
    const Row rows[] = {
        {'1', TRUE, FALSE, '!'}, {'0', TRUE, FALSE, ')'}, {'7', FALSE, FALSE, '7'},
        {'A', FALSE, FALSE, 'a'}, {'A', TRUE, FALSE, 'A'}, {'A', FALSE, TRUE, 'A'}, {'A', TRUE, TRUE, 'a'},
        {0x60, FALSE, FALSE, '0'}, {0x69, TRUE, FALSE, '9'}, {0x20, FALSE, FALSE, ' '},
        {0x0D, FALSE, FALSE, -1}, {0x1B, FALSE, FALSE, -1}, {0xBE, FALSE, FALSE, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.ch, HmiKeyCharacter(r.vk, r.shift, r.caps)) << r.vk << " " << r.shift;
}

} // namespace
