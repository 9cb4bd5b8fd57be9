// The FBD station's clock page, summer time page and data register values,
// and a block page kept current through the panel machine while the station
// is simulated.
#include "tests/fbd_model/FbdSimFixture.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include "link/CRelayLink.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdClockPages.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"

#include <cstring>

namespace {

// Draws the station's clock, summer time and register pages straight into an LCD model and
// compares the lines; the last test goes through the panel machine with its ticks and keys
// instead. Within a test the pages are drawn one after another on the same display and program, so
// each step builds on the link, edit state and language the steps before it left. Those settings
// decide whether a value comes from the PC, the relay or the digits being typed.
class FbdClockPagesTest : public FbdSimTest {
protected:
    // The expected labels are the English ones, so the language is fixed before each test; the
    // clock test switches to Chinese as its last step.
    FbdClockPagesTest() { p.m_nMenuLanguage = PANEL_LANG_ENGLISH; }

    std::string Line(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(lcd.Cell(LCD_COLUMNS * l + c));
        return text;
    }
    std::string Page() const { return Line(0) + "\n" + Line(1) + "\n" + Line(2) + "\n" + Line(3); }

    CPanelLcd lcd{FBD_LCD_SHAPE};
};

TEST_F(FbdClockPagesTest, ClockPageByLinkAndEditState)
{
    // Offline the computer's clock, its weekday in full, even while a value
    // is being edited.
    p.m_nPanelEditState = PANEL_EDIT_VALUE;
    FbdShowRtcSetPage(p, lcd, FixedClock);
    EXPECT_EQ("SET RTC     Vx.x\n  2026.03.06    \n  Fri. 14 07    \n                ", Page());

    // Linked, not editing: the relay's clock, year 2000 + its two digits.
    p.m_bLinked = 1;
    p.m_nPanelEditState = PANEL_EDIT_NONE;
    std::strcpy(p.m_VersionLine, "3.7");
    // Each part differs from the PC clock, so a mixed-up source would show. Weekday 2 is the short
    // "Tu" here, where the PC clock gave "Fri.".
    RelayClockTime = RelayClock{24, 12, 31, 2, 23, 59, 0};
    FbdShowRtcSetPage(p, lcd, FixedClock);
    EXPECT_EQ("SET RTC     V3.7\n  2024.12.31    \n  Tu   23 59    \n                ", Page());

    // Linked and editing: the digits and clock fields the keys keep.
    p.m_nPanelEditState = PANEL_EDIT_VALUE;
    p.m_PanelDigits[19] = 0, p.m_PanelDigits[20] = 2, p.m_PanelDigits[21] = 7;
    p.m_nPanelRtcMonth = 4, p.m_nPanelRtcDay = 9, p.m_nPanelRtcWeekday = 6;
    p.m_nPanelRtcHour = 7, p.m_nPanelRtcMinute = 5;
    FbdShowRtcSetPage(p, lcd, FixedClock);
    EXPECT_EQ("  2027.04.09    ", Line(1));
    EXPECT_EQ("  Sa   07 05    ", Line(2));

    // Link and edit state are unchanged, so the version at the right end has to stay in its place
    // beside the Chinese heading.
    p.m_nMenuLanguage = PANEL_LANG_CHINESE;
    FbdShowRtcSetPage(p, lcd, FixedClock);
    EXPECT_EQ("@?@?@?@?    V3.7", Line(0)) << "four two-cell glyphs";
}

TEST_F(FbdClockPagesTest, SummerTimePageByMode)
{
    // One rule is five numbers: summer month, week and hour, then winter month and week. Here that
    // is M:03 W:05, H:02, M:10 W:05, and mode 1 reads the rule at index 0.
    p.m_DaylightRules[0][0] = 3, p.m_DaylightRules[0][1] = 5, p.m_DaylightRules[0][2] = 2;
    p.m_DaylightRules[0][3] = 10, p.m_DaylightRules[0][4] = 5;
    p.m_nPanelEditState = PANEL_EDIT_NONE;
    p.m_nDaylightSaving = 1;
    FbdShowDaylightSavingPage(p, lcd);
    EXPECT_EQ("SUMTIME SET     \nEUROPE      H:02\nSUM    M:03 W:05\nWINTER M:10 W:05", Page());

    // The rules stay filled in, so the blank fields come from the mode and not from an empty
    // table.
    p.m_nDaylightSaving = 0;
    FbdShowDaylightSavingPage(p, lcd);
    EXPECT_EQ("NO          H:  \nSUM    M:   W:  ", Line(1) + "\n" + Line(2)) << "mode 0: no fields";

    p.m_nDaylightSaving = 7;
    FbdShowDaylightSavingPage(p, lcd);
    EXPECT_EQ("            H:  ", Line(1)) << "an unknown mode: the labels alone";

    // Editing: each field cell shows its own digit, the mode from cell 16.
    p.m_nPanelEditState = PANEL_EDIT_VALUE;
    // While editing, the digit at cell 16 is the mode, and 2 gives USA although the stored mode is
    // still 7. Cells 30 and 31 are the two digits of the hour.
    p.m_PanelDigits[16] = 2;
    p.m_PanelDigits[16 + 14] = 1, p.m_PanelDigits[16 + 15] = 3;
    FbdShowDaylightSavingPage(p, lcd);
    EXPECT_EQ("USA         H:13", Line(1));
}

TEST_F(FbdClockPagesTest, DataRegisterValuesFromTheTopLine)
{
    CDR& a = Add<CDR>(ELEM_DR, "B1");
    a.m_nRegister = 3, a.m_nCurrent = 42;
    CDR& b = Add<CDR>(ELEM_DR, "B2");
    b.m_nRegister = 3, b.m_nCurrent = 43;
    CDR& wide = Add<CDR>(ELEM_DR, "B3");
    wide.m_nRegister = 4, wide.m_nCurrent = 1234567;
    lcd.Put(LCD_COLUMNS * 1 + 6, LCD_GLYPH_DOT);
    lcd.Put(LCD_COLUMNS * 3 + 6, LCD_GLYPH_DOT);
    FbdPanelStation station(p);
    FbdRefreshDataRegisterValues(station.BlockFacts(), lcd);
    EXPECT_EQ("      00043     ", Line(2)) << "the last element of the number";
    EXPECT_EQ("      .         ", Line(1)) << "no element: the line keeps its cells";
    EXPECT_EQ("      .         ", Line(3)) << "seven characters: not written";

    int system[40] = {};
    system[0] = -32768;
    system[39] = 7;
    lcd.m_nRegisterTopLine = 200;
    FbdRefreshDataRegisterValues(station.BlockFacts(), lcd, system);
    EXPECT_EQ(CharToLcdGlyph('-'), lcd.Cell(200 * LCD_COLUMNS + 5)) << "six characters from column 5";
    EXPECT_EQ(DigitGlyph(8), lcd.Cell(200 * LCD_COLUMNS + 10));
    lcd.m_nRegisterTopLine = 238;
    lcd.Put(240 * LCD_COLUMNS + 10, LCD_GLYPH_DOT);
    FbdRefreshDataRegisterValues(station.BlockFacts(), lcd, system);
    EXPECT_EQ(DigitGlyph(7), lcd.Cell(239 * LCD_COLUMNS + 10)) << "DR240";
    EXPECT_EQ(LCD_GLYPH_DOT, lcd.Cell(240 * LCD_COLUMNS + 10)) << "no register past 240";
}

// Takes the cells from the machine's screen, so the last test sees what the panel shows and not
// just what was drawn into a display model.
std::string ScreenLine(const CPanelMachine& m, int l)
{
    const PanelScreen s = m.Screen();
    std::string text;
    for (int c = 0; c < LCD_COLUMNS; ++c)
        text += CellChar(s.cells[LCD_COLUMNS * l + c]);
    return text;
}

// The parameter item's page follows the running block at each tick and ESC
// goes back to the menu list.
TEST_F(FbdClockPagesTest, BlockPageFollowsTheSimulatedTimer)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B1", 3);
    t.m_nMode = 1, t.m_nBase1 = 1, t.m_fPreset1 = 5, t.m_nNumber = 1;
    FbdPanelStation station(p);
    // The clock is replaced before the machine is built, so a page that reads the time cannot
    // depend on when the test runs.
    station.m_pcClock = FixedClock;
    CPanelMachine m(station);
    m.Show();
    EXPECT_EQ(-1, station.OpenBlockPage(m.Lcd(), "B9")) << "no such element";
    // OpenBlockPage draws the page and returns the cell for the cursor, which the machine still
    // has to be given. The unknown name above returns -1 instead.
    m.PlaceCursor(station.OpenBlockPage(m.Lcd(), "B1"));
    EXPECT_EQ(PANEL_PAGE_FBD_ITEM, m.PageId()) << "an FBD station's entered items stand on its item page";
    EXPECT_EQ(" T =005.0Sec    ", ScreenLine(m, 2));
    EXPECT_EQ("                ", ScreenLine(m, 1));

    p.m_bSimulating = 1;
    t.m_fCurrent1 = 1.5f;
    EXPECT_TRUE(m.OnTick(PANEL_TICK_MS).repaint);
    EXPECT_EQ("    001.5       ", ScreenLine(m, 1));
    // Changing the element does not touch the screen by itself; the tick after it brings the new
    // value.
    t.m_fCurrent1 = 2.5f;
    m.OnTick(PANEL_TICK_MS);
    EXPECT_EQ("    002.5       ", ScreenLine(m, 1));

    m.OnKey(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, m.PageId());
    EXPECT_EQ(PANEL_ITEM_MAIN, p.m_nPanelMenuItem);
}

} // namespace
