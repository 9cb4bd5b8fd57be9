// Field previews of a ladder program's blocks, checked as the text the LCD
// would show: timer presets by time base, references, data registers,
// analog outputs, counters of mode 8, and the inline widths.
#include "hmi/LadderHmiForms.h"
#include "ladder/CLadderProgram.h"
#include "link/LcdGlyph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks what the field preview draws by writing a few bytes into a block's record and comparing
// the drawn cells with plain text. Preview puts one field code on an empty screen, has the forms
// render it and turns the glyphs back into characters. The forms read the same program whose
// records Record hands out, so a byte changed between two previews shows in the second.
class LadderHmiFormsTest : public ::testing::Test {
protected:
    LadderHmiFormsTest() : program(std::make_unique<CLadderProgram>()), forms(*program) {}

    // The preview of a field stored at cell 0 as LCD text ('~' for a glyph
    // without a character, '^' 'v' for the arrows), `n` cells from `from`.
    std::string Preview(BYTE code, char letter, int number, int selector, int from, int n)
    {
        HmiCodeScreen codes;
        codes.fill(0x20);
        codes[0] = code;
        HmiGlyphScreen glyphs;
        glyphs.fill(LCD_GLYPH_BLANK);
        forms.Render(codes, letter, number, selector, 0, glyphs);
        std::string s;
        for (int i = from; i < from + n; ++i) {
            const int g = glyphs[size_t(i)];
            // Glyphs 279 to 373 are the 95 printable characters and go back to them by the offset.
            // Apart from the two arrows, other glyphs become '~', as in the "~C" of the AT unit
            // below.
            s += g == 496 ? '^' : g == 497 ? 'v' : g >= 279 && g < 279 + 95 ? char(g - LCD_GLYPH_OFFSET) : '~';
        }
        return s;
    }

    BYTE* Record(EBlockTable table, int number) { return program->BlockRecord(table, number); }

    // Declared before forms: members are built in this order, and forms takes *program.
    std::unique_ptr<CLadderProgram> program;
    CLadderHmiForms forms;
};

TEST_F(LadderHmiFormsTest, TimerPresetsByTimeBase)
{
    struct Row { BYTE base; const char* text; };
    const Row rows[] = {{1, "T01=12.34Sec"}, {2, "T01=123.4Sec"}, {3, "T01=1234 Sec"}, {4, "T01=1234 Min"}};
    for (const Row& r : rows) {
        BYTE* t = Record(BLOCK_T, 1);
        // The low nibble is the time base. The digits 1234 stay and the point moves, from 12.34 at
        // base 1 to 1234 at bases 3 and 4.
        t[1] = BYTE(0x10 | r.base);
        t[2] = 0x12;
        t[3] = 0x34;
        EXPECT_EQ(r.text, Preview(HMI_CODE_PRESET_ROW, 'T', 1, 1, 1, 12)) << int(r.base);
    }
    BYTE* t = Record(BLOCK_T, 1);
    t[1] = 0x11;
    // 0xA3 makes the preset a reference to A03. The text is joined from cells 1-4, 5-8 and 10-12,
    // leaving out cell 9 between number and unit.
    t[2] = 0xA3;
    EXPECT_EQ("T01= A03Sec", Preview(HMI_CODE_PRESET_ROW, 'T', 1, 1, 1, 4) + Preview(HMI_CODE_PRESET_ROW, 'T', 1, 1, 5, 4) +
                                 Preview(HMI_CODE_PRESET_ROW, 'T', 1, 1, 10, 3));
    EXPECT_EQ("T01=##.##Sec", Preview(HMI_CODE_VALUE_ROW, 'T', 1, 1, 1, 12));
}

TEST_F(LadderHmiFormsTest, RegistersOutputsAndTemperatures)
{
    BYTE* d = Record(BLOCK_DR, 1);
    // High nibble 1 is the minus sign and low nibble 1 the first of five digits, so 0x11 0x23 0x45
    // reads -12345.
    d[1] = 0x11;
    d[2] = 0x23;
    d[3] = 0x45;
    EXPECT_EQ("DR01=-12345", Preview(HMI_CODE_PRESET_ROW, 'D', 1, 1, 1, 11));
    d[1] = 0x01;
    EXPECT_EQ("DR01= 12345", Preview(HMI_CODE_PRESET_ROW, 'D', 1, 1, 1, 11));
    EXPECT_EQ("#DR01#", Preview(HMI_CODE_INLINE, 'D', 1, 1, 0, 6));
    EXPECT_EQ("AQ02=##.##V ", Preview(HMI_CODE_VALUE_ROW, 'O', 2, 1, 1, 12));
    EXPECT_EQ("#AQ02#", Preview(HMI_CODE_INLINE, 'O', 2, 1, 0, 6));
    EXPECT_EQ("AT03=#####.#~C", Preview(HMI_CODE_VALUE_ROW, 'W', 3, 1, 1, 14));
    EXPECT_EQ("#AT03##", Preview(HMI_CODE_INLINE, 'W', 3, 1, 0, 7));
    EXPECT_EQ("A01=##.##V", Preview(HMI_CODE_VALUE_ROW, 'A', 1, 1, 1, 10));
    EXPECT_EQ("#A01#", Preview(HMI_CODE_INLINE, 'A', 1, 1, 0, 5));
}

TEST_F(LadderHmiFormsTest, CountersOfModeEightShowArrowsAndANarrowInlineField)
{
    BYTE* c = Record(BLOCK_C, 2);
    // High nibble 8 is the mode. The inline field then takes 4 cells where mode 1 takes 6, so
    // cells 4 and 5 of its preview stay blank.
    c[1] = 0x80;
    EXPECT_EQ('^', Preview(HMI_CODE_PRESET_ROW, 'C', 2, 2, 11, 1)[0]);
    EXPECT_EQ('v', Preview(HMI_CODE_PRESET_ROW, 'C', 2, 3, 11, 1)[0]);
    EXPECT_EQ(4, forms.InlineWidth('C', 2));
    EXPECT_EQ("#C02  ", Preview(HMI_CODE_INLINE, 'C', 2, 1, 0, 6));
    c[1] = 0x10;
    EXPECT_EQ(6, forms.InlineWidth('C', 2));
    EXPECT_EQ("#C02##", Preview(HMI_CODE_INLINE, 'C', 2, 1, 0, 6));
    struct Width { char letter; int width; };
    for (const Width w : {Width{'T', 5}, Width{'D', 6}, Width{'A', 5}, Width{'W', 7}, Width{'O', 6}, Width{'M', 4}})
        EXPECT_EQ(w.width, forms.InlineWidth(w.letter, 1)) << w.letter;
}

} // namespace
