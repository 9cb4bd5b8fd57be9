// The status screen pages and the HMI/Text screens on the LCD, and the value
// texts they share.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/PanelStation.h"
#include "panel/ScaledValue.h"

namespace {

using StatusScreenTest = PanelFixture;
using HmiScreenTest = PanelFixture;

TEST(PanelTextTest, FixedDecimalsGlyphCharsAndScaledValues)
{
    // The first number is the least count of digits before the point, and the sign comes on top:
    // -5.2 with 4 gives -0005.2. Further decimals are cut, not rounded, so 2.996 gives 2.99. The
    // float nearest to 7.2 is slightly smaller than 7.2, yet the result must not be cut to -7.1.
    struct { float v; int digits, decimals; const char* text; } fixed[] = {
        {3.14159f, 1, 2, "3.14"}, {0.5f, 2, 2, "00.50"}, {-7.2f, 1, 1, "-7.2"},
        {2.996f, 1, 2, "2.99"}, {-5.2f, 4, 1, "-0005.2"}, {12.0f, 1, 0, "12"},
    };
    for (const auto& row : fixed)
        EXPECT_EQ(CString(row.text), FormatFixedDecimals(row.v, row.digits, row.decimals)) << row.v;

    // Digits and letters are runs of glyphs that start at 295, 312 and 344, so 312 + 25 = 337 is
    // Z. Glyph 305, one past the 9, is in none of these runs and reads as a blank.
    struct { int glyph; char ch; } chars[] = {
        {293, '.'}, {295, '0'}, {304, '9'}, {312, 'A'}, {337, 'Z'}, {344, 'a'}, {369, 'z'},
        {292, '-'}, {942, '-'}, {279, ' '}, {305, ' '}, {277, ' '}, {1216, ' '},
    };
    for (const auto& row : chars)
        EXPECT_EQ(row.ch, LcdGlyphToChar(row.glyph)) << row.glyph;

    // Placeholders need placeholder set and live off: the output row with both gives ######, while
    // the counters, set but live, give digits. The point is not among the cells, so 3.25 reads
    // 0325. Registers and temperatures have a sign cell in front, blank for a positive value. The
    // unknown kind 99 gives zeros whatever the value.
    struct { int kind, sub; bool placeholder, live; float value; const char* digits; } scaled[] = {
        {SCALED_TIMER, 2, false, false, 1234.f, "1234"},
        {SCALED_COUNTER, 1, true, true, 42.f, "000042"},
        {SCALED_COUNTER, 8, true, true, 42.f, "0042"},
        {SCALED_REGISTER, 1, true, true, -1234.f, "-01234"},
        {SCALED_TEMPERATURE, 1, true, true, 215.f, " 00215"},
        {SCALED_ANALOG, 1, true, true, 3.25f, "0325"},
        {SCALED_OUTPUT, 1, true, false, 500.f, "######"},
        {SCALED_OUTPUT, 1, false, false, 500.f, "0500"},
        {99, 0, false, true, 7.f, "0000"},
    };
    for (const auto& row : scaled) {
        int out[SCALED_VALUE_CELLS];
        LcdPutScaledValue(row.kind, row.sub, row.placeholder, row.live, out, row.value);
        std::string text;
        // Blanks are kept up to the expected length, which preserves a leading sign cell as in "
        // 00215", and dropped after it; the compare covers that many cells.
        for (int g : out)
            if (g != LCD_GLYPH_BLANK || text.size() < std::string(row.digits).size())
                text += g == LCD_GLYPH_PLACEHOLDER ? '#' : g == LCD_GLYPH_BLANK ? ' ' : LcdGlyphToChar(g);
        EXPECT_EQ(row.digits, text.substr(0, std::string(row.digits).size())) << row.kind << " " << row.value;
    }
}

TEST_F(StatusScreenTest, PageZeroShowsStatesRunStateAndTheClock)
{
    // Status bits count from 0, so offset 1 is I02. In the expected lines a ? stands for a cell
    // without a plain character, among them the inverted digits; the check on cell 3 tells which
    // digit it was.
    p->m_StatusImage[STATUS_I + 1] = 1;
    p->m_StatusImage[STATUS_Q] = 1;
    p->m_StatusImage[STATUS_Z] = 1;
    panel.LcdShowStatusScreen();
    EXPECT_EQ("I.1?3456789ABC  ", Line(0)) << "I02 on: inverted";
    EXPECT_EQ("Z.1234        ? ", Line(1)) << "keys off: never inverted";
    EXPECT_EQ("Q.?2345678      ", Line(2));
    EXPECT_EQ("STOP Fri. 14 07 ", Line(3));
    EXPECT_EQ(45, Cursor());
    EXPECT_EQ(DigitGlyph(2) - LCD_GLYPH_INVERT_DELTA, lcd.Cell(3));

    p->m_nSysSetting12 = 1;
    p->m_bMonitoring = 1;
    p->m_bLinked = 1;
    // The fourth to sixth numbers are weekday, hour and minute: 3, 9 and 5 give Wed. 09 05.
    RelayClockTime = {25, 12, 24, 3, 9, 5, 0};
    panel.LcdShowStatusScreen();
    EXPECT_EQ("Z.?234        ? ", Line(1)) << "keys on: Z01 inverted";
    EXPECT_EQ(LCD_GLYPH_CHECK, lcd.Cell(Cell(1, 14)));
    EXPECT_EQ("RUN  Wed. 09 05 ", Line(3)) << "a monitored station: RUN and the controller's clock";
}

TEST_F(StatusScreenTest, PagesBySeries)
{
    // Analog values are indexed from 1, so entry 1 is A01, and entry 9 is AT01. The M bits count
    // from 0 and their numbers are hexadecimal: M1A is the 26th, at offset 25.
    p->m_AnalogValues[1] = 3.25f;
    p->m_AnalogValues[9] = -5.2f;
    p->m_StatusImage[STATUS_M + 0x1A - 1] = 1;
    struct { int series, page; const char* line0; } rows[] = {
        {0, 1, "X.12345678ABC   "}, // X09-X0B as A-C in columns 10-12
        {0, 2, "M0. 123456789   "},
        {0, 14, " A01=03.25V     "},
        {0, 16, " AT01=-0005.2?C "},
        {1, 10, " A01=03.25V     "}, // HX4: index 10 is page 14
        {1, 4, "N0. 123456789   "},
        {1, 14, "                "}, // beyond the HX4 pages
    };
    for (const auto& row : rows) {
        p->m_nSeries = row.series;
        p->m_nPanelStatusPage = row.page;
        panel.LcdShowStatusScreen();
        EXPECT_EQ(row.line0, Line(0)) << row.series << "/" << row.page;
    }
    p->m_nSeries = 0;
    p->m_nPanelStatusPage = 2;
    panel.LcdShowStatusScreen();
    EXPECT_EQ(" 1.?BCDEF       ", Line(3)) << "M1A on";
    EXPECT_EQ(LCD_GLYPH_LETTER_A - LCD_GLYPH_INVERT_DELTA, lcd.Cell(Cell(3, 3)));
}

TEST_F(StatusScreenTest, ExpansionGroupsAttachedAndReported)
{
    p->m_nPanelStatusPage = 1;
    // Two groups give two marks, in columns 4 and 5, and column 6 must stay blank. The setting is
    // kept for the second drawing, where the reported flag changes the glyph but not the count.
    p->m_nSysSetting6 = 2;
    panel.LcdShowStatusScreen();
    EXPECT_EQ(LCD_GLYPH_EXPANSION_UNIT, lcd.Cell(Cell(2, 4)));
    EXPECT_EQ(LCD_GLYPH_EXPANSION_UNIT, lcd.Cell(Cell(2, 5)));
    EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(Cell(2, 6)));
    p->m_bExpansionCountKnown = TRUE; // the controller reported its groups
    panel.LcdShowStatusScreen();
    EXPECT_EQ(LCD_GLYPH_REPORTED_UNIT, lcd.Cell(Cell(2, 4)));
    EXPECT_EQ(LCD_GLYPH_REPORTED_UNIT, lcd.Cell(Cell(2, 5)));
    EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(Cell(2, 6)));
}

// The output mode that Analog Output Set stores decides the unit: a current
// output shows mA, four times the volt value, on page 17 and in the HMI
// field, its preset and its live value alike.
TEST_F(StatusScreenTest, CurrentOutputsShowMilliamperes)
{
    SetRecord(BLOCK_AQ, 2, {0x00, 0x00, 0x05, 0x00});  // constant 0500
    std::memcpy(p->m_HmiScreens[0].codes, "\xF0O02 1          ", 16);
    // Modes 1 and 3 are the current outputs: the preset 0500 is 5.00 V * 4 = 20.00 mA, and the
    // live 2.50 V * 4 = 10.00 mA.
    struct { int mode; const char* page; const char* field; const char* live; } rows[] = {
        {0, " AQ02=05.00V    ", " AQ02=05.00V    ", " AQ02=02.50V    "},
        {1, " AQ02=20.00mA   ", " AQ02=20.00mA   ", " AQ02=10.00mA   "},
        {2, " AQ02=05.00V    ", " AQ02=05.00V    ", " AQ02=02.50V    "},
        {3, " AQ02=20.00mA   ", " AQ02=20.00mA   ", " AQ02=10.00mA   "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        // The row before ended in live mode, which would replace the stored preset that the first
        // two checks expect.
        p->m_bSimulating = 0;
        p->m_AqMode[1] = row.mode;
        p->m_nPanelStatusPage = 17;
        panel.LcdShowStatusScreen();
        EXPECT_EQ(row.page, Line(1));
        panel.LcdShowHmiScreen(1);
        EXPECT_EQ(row.field, Line(0));
        Live();
        p->m_AqMonitorValues[1] = 2.5f;
        panel.LcdShowStatusScreen();
        EXPECT_EQ(row.live, Line(1));
        panel.LcdShowHmiScreen(1);
        EXPECT_EQ(row.live, Line(0));
    }
}

TEST_F(StatusScreenTest, TheActiveHmiScreenTakesTheStatusScreen)
{
    std::memcpy(p->m_HmiScreens[2].codes, "THIRD SCREEN    ", 16);
    std::memcpy(p->m_HmiScreens[0].codes, "FIRST SCREEN    ", 16);
    p->m_StatusImage[STATUS_H + 2] = 1;
    EXPECT_TRUE(UpdateActiveHmiScreens(*p)); // what the simulation tick does, repainting on TRUE
    panel.LcdShowStatusScreen();
    EXPECT_EQ("THIRD SCREEN    ", Line(0)) << "the active screen, not screen 1";
    EXPECT_FALSE(UpdateActiveHmiScreens(*p)) << "nothing changed";

    // H03 off and H01 on in one scan: the count stays, the screen changes.
    p->m_StatusImage[STATUS_H + 2] = 0;
    p->m_StatusImage[STATUS_H] = 1;
    EXPECT_TRUE(UpdateActiveHmiScreens(*p));
    panel.LcdShowStatusScreen();
    EXPECT_EQ("FIRST SCREEN    ", Line(0));
}

TEST_F(HmiScreenTest, FieldsShowPlaceholdersUntilTheStationRuns)
{
    auto put = [&](int line, const char* bytes, int n) { std::memcpy(p->m_HmiScreens[0].codes + 16 * line, bytes, n); };
    put(0, "\xF1T01 1          ", 16);
    put(1, "\xF0T01 1          ", 16);
    // The literal is split because D is a hexadecimal digit: written as one, the escape would run
    // on into D03. T and M are not hexadecimal digits, so the fields that begin with them need no
    // split.
    put(2, "\xF1" "D03 1          ", 16);
    put(3, "A\xF2" "A01 \xF2M01      ", 16);
    SetRecord(BLOCK_T, 1, {0x81, 0x12, 0x12, 0x34, 'L', 'o', 0});
    // The F1 fields show current values and so wait for the station to run, while F0 shows the
    // preset, which the record can supply: time base 2 turns 1234 into 123.4. The placeholder
    // already has its point where the time base puts it.
    panel.LcdShowHmiScreen(1);
    EXPECT_EQ(" T01=###.#Sec   ", Line(0));
    EXPECT_EQ(" T01=123.4Sec   ", Line(1)) << "the stored preset";
    EXPECT_EQ(" DR03=######    ", Line(2));
    EXPECT_EQ("A#A01##M01      ", Line(3));

    Live();
    p->m_SimTimers[0].current = 56;
    p->m_SimTimers[0].preset = 1234;
    // Registers and simulated timers are indexed from 0, so entry 2 is DR03, but analog values
    // from 1, so entry 1 is A01.
    p->m_RegisterValues[2] = -1234;
    p->m_AnalogValues[1] = 12.5f;
    p->m_StatusImage[STATUS_M] = 1;
    panel.LcdShowHmiScreen(1);
    EXPECT_EQ(" T01=005.6Sec   ", Line(0));
    EXPECT_EQ(" T01=123.4Sec   ", Line(1)) << "the resolved preset with time base 2";
    EXPECT_EQ(" DR03=-01234    ", Line(2));
    EXPECT_EQ("A12.50ON        ", Line(3).substr(0, 8) + "        ") << Line(3);
    // The analog value fills columns 1 to 5, so the M01 field starts in column 6, the cell marked
    // here.
    EXPECT_EQ(1, p->m_HmiBitFieldCells[Cell(3, 6)]);
}

TEST_F(HmiScreenTest, InlineAnalogValuesByMagnitude)
{
    std::memcpy(p->m_HmiScreens[0].codes, "\xF2" "A01            ", 16);
    Live();
    // The field has five cells, and decimals give way as the number grows: two in 12.50, one in
    // 250.0 and none in 1500, which is filled up with a blank. A minus sign takes a cell too, so
    // -2.5 keeps one decimal.
    struct { float volts; const char* text; } rows[] = {
        {12.5f, "12.50"}, {250.0f, "250.0"}, {1500.0f, "1500 "}, {-2.5f, "-02.5"},
    };
    for (const auto& row : rows) {
        p->m_AnalogValues[1] = row.volts;
        panel.LcdShowHmiScreen(1);
        EXPECT_EQ(row.text, Line(0).substr(0, 5)) << row.volts;
    }
}

TEST_F(HmiScreenTest, AnEditedLineKeepsItsDigitsAndWideGlyphsPassThrough)
{
    std::memcpy(p->m_HmiScreens[0].codes, "\xF1" "D01 1          ", 16);
    std::memcpy(p->m_HmiScreens[0].codes + 16, "\xF1" "D02 1          ", 16);
    std::memcpy(p->m_HmiScreens[0].codes + 32, "\xFF\x05\xFE\x07           ", 16);
    Live();
    p->m_RegisterValues[0] = 1;
    p->m_RegisterValues[1] = 2;
    panel.LcdShowHmiScreen(1);
    lcd.Put(Cell(1, 10), DigitGlyph(9)); // a digit being typed on line 1: 00092
    p->m_bPanelHmiFieldEditing = 1;
    p->m_nPanelCursor = Cell(1, 10);
    p->m_RegisterValues[0] = 3;
    p->m_RegisterValues[1] = 4;
    panel.LcdShowHmiScreen(1);
    EXPECT_EQ(" DR01= 00003    ", Line(0));
    EXPECT_EQ(" DR02= 00092    ", Line(1)) << "the edited line keeps the typed digit";
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, lcd.Cell(Cell(2, 0)));
    EXPECT_EQ(5, lcd.Cell(Cell(2, 1)));
    EXPECT_EQ(LCD_GLYPH_WIDE_USER, lcd.Cell(Cell(2, 2)));
    EXPECT_EQ(2, lcd.Cell(Cell(2, 3)));
}

TEST_F(HmiScreenTest, ClockSwitchFieldsTakeTheirLines)
{
    std::memcpy(p->m_HmiScreens[0].codes, "LINE ZERO       ", 16);
    std::memcpy(p->m_HmiScreens[0].codes + 16, "\xF0R01 1          ", 16);
    std::memcpy(p->m_HmiScreens[0].codes + 48, "\xF1R02 1          ", 16);
    SetRecord(BLOCK_R, 1, {0x81, 0x10, 1, 5, 0x08, 0x30, 0x17, 0x45});
    SetRecord(BLOCK_R, 2, {0x82, 0x10});
    panel.LcdShowHmiScreen(1);
    EXPECT_EQ("LINE ZERO       ", Line(0));
    EXPECT_EQ(" R01=MO-FR      \n"
              "     08:30ON    \n"
              "     17:45OFF   ", Line(1) + "\n" + Line(2) + "\n" + Line(3))
        << "the preset field fills lines 1 to 3; the record's line 3 is not a field of its own";
    Live();
    panel.LcdShowHmiScreen(1);
    EXPECT_EQ(" R01=MO-FR      ", Line(1));
}

} // namespace
