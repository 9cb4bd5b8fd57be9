// Values, analog channels and characters as LCD glyph cells, read back as
// text ('#' the placeholder, '=' the separator; every glyph is its
// character + 247), including values too wide for their layout and
// roundings that reach the next range.
#include "fbd/CFBDProgram.h"
#include "fbd/sim/FbdLcdGlyphs.h"
#include "tests/fbd_model/FbdSimFixture.h"

#include <string>

namespace {

// Converts element values, analog channels and single digits to LCD glyph codes and compares the
// result with the text an operator would see. The table tests hand a cell array to
// ValueToGlyphDigits or AnalogToGlyphDigits, and Read subtracts 247 from the cells, showing '?'
// for a code outside 247 to 374. Raw cells are checked where text says too little: cells that must
// stay untouched and the on/off state of a named element.
std::string Read(const int* cells, int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += cells[k] >= 247 && cells[k] < 247 + 128 ? char(cells[k] - 247) : '?';
    return text;
}

} // namespace

TEST(FbdLcdGlyphsTest, ValuesInTheLayoutOfTheirType)
{
    // The mode sets the decimals: a timer at 12.34 shows hundredths in mode 0 (1234), tenths in
    // mode 1 (0123) and whole units in mode 2 (0012). 123.45 would need 12345 and saturates at
    // 9999. A data register spends its first cell on the sign, so it stops at 99999 where a
    // counter reaches 999999.
    const struct {
        int type, mode;
        float value;
        int count;
        const char* shown;
    } rows[] = {
        { ELEM_TIMER, 0, 12.34f, 4, "1234" },     { ELEM_TIMER, 1, 12.34f, 4, "0123" },
        { ELEM_TIMER, 2, 12.34f, 4, "0012" },     { ELEM_TIMER, 0, 123.45f, 4, "9999" },
        { ELEM_DR, 0, -123, 6, "-00123" },        { ELEM_DR, 0, 45, 6, " 00045" },
        { ELEM_DR, 0, 123456, 6, " 99999" },      { ELEM_COUNTER, 0, 123456, 6, "123456" },
        { ELEM_COUNTER, 0, 1234567, 6, "999999" }, { ELEM_COUNTER, 8, 1.5f, 4, "0150" },
        { ELEM_ANALOG_COMPARE, 0, 2.5f, 4, "0250" }, { ELEM_AQ, 0, -5, 4, "0000" },
        { ELEM_AT, 0, -235, 6, "-00235" },        { ELEM_OR, 0, 7, 4, "0000" },
    };
    CFBDProgram p;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        int cells[LCD_DIGIT_CELLS] = { 0, 0, 0, 0, 7, 7 };
        ValueToGlyphDigits(p, row.type, row.mode, 0, cells, row.value);
        EXPECT_EQ(row.shown, Read(cells, row.count));
        if (row.count == 4) {
            EXPECT_EQ(7, cells[4]); // four-cell layouts leave the rest
        }
    }
}

TEST(FbdLcdGlyphsTest, MaskedValuesArePlaceholdersOnlyWhenNotLive)
{
    CFBDProgram p;
    int cells[LCD_DIGIT_CELLS] = {};
    ValueToGlyphDigits(p, ELEM_COUNTER, 0, 1, cells, 123456);
    EXPECT_EQ("######", Read(cells, 6));
    // Monitoring lifts the mask: the same call with the same mask argument now gives the digits.
    p.m_bMonitoring = 1;
    ValueToGlyphDigits(p, ELEM_COUNTER, 0, 1, cells, 123456);
    EXPECT_EQ("123456", Read(cells, 6));
}

// Channel 1 with gain 10 and offset 0, by input volts.
TEST(FbdLcdGlyphsTest, ScaledAnalogChannel)
{
    // The shown value is volts * gain + offset, and its layout is picked after rounding: 0.9996 V
    // * 10 = 9.996 rounds to 10.00, which no longer fits "0.00" and shows as "10.0". A minus sign
    // costs a cell, so -200 stops at "-099".
    const struct {
        float volts;
        int gain, offset;
        const char* shown;
    } rows[] = {
        { 0.5f, 10, 0, "5.00" },  { 1.0f, 10, 0, "10.0" },  { 2.5f, 10, 0, "25.0" },   { 12.3f, 10, 0, "0123" },
        { 100, 10, 0, "1000" },   { 1200, 10, 0, "9999" },  { -0.567f, 10, 0, "-5.7" }, { -5.67f, 10, 0, "-057" },
        { 0.9996f, 10, 0, "10.0" }, { 9.996f, 10, 0, "0100" }, { 99.996f, 10, 0, "1000" },
        { 10, 1, 0, "10.0" },     { 0, 1, 100, "0100" },    { -20, 10, 0, "-099" },    { -0.9997f, 10, 0, "-010" },
    };
    CFBDProgram p;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.volts);
        p.m_nAnalogGain[1] = row.gain;
        p.m_nAnalogOffset[1] = row.offset;
        p.m_fAiValue[1] = row.volts;
        int cells[LCD_DIGIT_CELLS] = {};
        AnalogToGlyphDigits(p, "A", 1, cells);
        EXPECT_EQ(row.shown, Read(cells, 4));
    }
}

TEST_F(FbdSimTest, AnalogStateOfANamedElementAndItsChecks)
{
    Add(ELEM_MARKER, "M01").m_nValue = 5;
    Add(ELEM_ANALOG_COMPARE, "B001");
    // The 9 proves that the state 1 is really written to the first cell.
    int cells[LCD_DIGIT_CELLS] = { 9, 9 };
    AnalogToGlyphDigits(p, "M01", 0, cells);
    EXPECT_EQ(1, cells[0]);
    AnalogToGlyphDigits(p, "M02", 0, cells);
    EXPECT_EQ(1, cells[0]);
    EXPECT_TRUE(HasAnalogComparator(p));
    EXPECT_TRUE(ElementOfTypeExists(p, "M01", ELEM_MARKER));
    EXPECT_FALSE(ElementOfTypeExists(p, "M01", ELEM_NMARKER));
}

TEST(FbdLcdGlyphsTest, DigitAndCharacterCodes)
{
    EXPECT_EQ('B', DigitToChar(11));
    EXPECT_EQ('7', DigitToChar(7));
    EXPECT_EQ('\0', DigitToChar(-1));
    EXPECT_EQ(295, CharToGlyph('0'));
    EXPECT_EQ(312, CharToGlyph('A'));
    // Where char is signed, 0xB0 is negative; the sum 423 needs it taken as unsigned.
    EXPECT_EQ(247 + 0xB0, CharToGlyph(char(0xB0)));
    // Digits outside 0 to 9 are limited: 12 gives the glyph of '9' (304), -3 that of '0' (295).
    EXPECT_EQ(304, DigitGlyph(12));
    EXPECT_EQ(295, DigitGlyph(-3));
}
