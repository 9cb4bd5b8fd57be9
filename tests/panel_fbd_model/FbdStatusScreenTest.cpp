// The status screen of an FBD station as tables: a page, the station's
// values, and the line it shows.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/EElemType.h"
#include "link/CRelayLink.h"
#include "panel_fbd/FbdPanelStation.h"

#include <functional>

namespace {

// Each case writes the fields of p directly, calls Show and compares what Line reads back; no
// panel machine or key press takes part. GoogleTest builds a new fixture for every TEST_F, so p
// and lcd start fresh, and FixedClock keeps the expected times constant.
class FbdStatusScreenTest : public ::testing::Test {
protected:
    FbdStatusScreenTest() : station(p) { station.m_pcClock = FixedClock; }
    ~FbdStatusScreenTest() override { p.m_ItemList.DeleteAll(); }

    std::string Line(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(lcd.Cell(LCD_COLUMNS * l + c));
        return text;
    }
    void Show(int page)
    {
        p.m_nPanelStatusPage = page;
        station.LcdShowStatusScreen(lcd);
    }
    // The preset is in hundredths: 500 shows as 05.00V. The unchecked cast relies on ELEM_AQ
    // producing a CAQ.
    CAQ& AddAq(const char* name, int preset)
    {
        CItemBase* item = CreateElementOfType(ELEM_AQ);
        item->SetName(name);
        p.m_ItemList.Add(item);
        static_cast<CAQ*>(item)->m_nPreset = preset;
        return *static_cast<CAQ*>(item);
    }

    // Must stay declared before station, whose constructor takes it: members are built in this
    // order.
    CFBDProgram p;
    FbdPanelStation station;
    CPanelLcd lcd{FBD_LCD_SHAPE};
};

struct StatusRow {
    const char* what;
    std::function<void(CFBDProgram&)> setUp;
    int page;
    int line;
    // Compared with the whole line, so all 16 characters count, trailing blanks included.
    const char* shown;
};

TEST_F(FbdStatusScreenTest, PagesAsTheyShowTheStation)
{
    // The Fahrenheit row takes m_AnalogValues[9], 100 x 9 / 5 + 32 = 212.0, while the Celsius rows
    // take m_nAtValue in tenths, 253 giving 25.3. Live outputs are in hundredths: 500 x 4 = 2000,
    // shown as 20.00mA. m_nAqMode counts from 0 but m_nAqValue from 1, so AQ01 uses [0] and [1].
    const StatusRow rows[] = {
        {"keys off: Z never inverted", [](CFBDProgram& q) { q.m_StatusImage[STATUS_Z] = 1; }, 0, 1,
         "Z.1234        ? "},
        {"no expansion module: the label alone", nullptr, 1, 2, "EXT.            "},
        {"two modules", [](CFBDProgram& q) { q.m_nSysSetting6 = 2; }, 1, 2, "EXT.??          "},
        {"markers M00-M1F", nullptr, 2, 0, "M0. 123456789   "},
        {"markers M20-M3F", nullptr, 3, 3, " 3.ABCDEF       "},
        {"network markers", nullptr, 4, 0, "N0. 123456789   "},
        {"9.999 V shows 10.00", [](CFBDProgram& q) { q.m_AnalogValues[1] = 9.999f; }, 6, 0, " A01=10.00V     "},
        {"only five characters", [](CFBDProgram& q) { q.m_AnalogValues[2] = 123.456f; }, 6, 1, " A02=123.4V     "},
        {"milliamperes: 5 V is 20 mA", [](CFBDProgram& q) { q.m_AnalogValues[5] = 5; q.m_bAnalogPageAltScale = 1; },
         7, 0, " A05=20.00mA    "},
        {"no upper limit", [](CFBDProgram& q) { q.m_AnalogValues[6] = 10; q.m_bAnalogPageAltScale = 1; }, 7, 1,
         " A06=40.00mA    "},
        {"Celsius in tenths", [](CFBDProgram& q) { q.m_nAtValue[1] = -5; }, 8, 0, " AT01=-0000.5?C "},
        {"Celsius, positive", [](CFBDProgram& q) { q.m_nAtValue[2] = 253; }, 8, 1, " AT02= 0025.3?C "},
        {"Fahrenheit", [](CFBDProgram& q) { q.m_AnalogValues[9] = 100; q.m_bTempPageFahrenheit = 1; }, 8, 0,
         " AT01= 0212.0?F "},
        {"live current output", [](CFBDProgram& q) { q.m_bSimulating = 1; q.m_nAqMode[0] = 1; q.m_nAqValue[1] = 500; },
         9, 0, " AQ01=20.00mA   "},
        {"live voltage output", [](CFBDProgram& q) { q.m_bMonitoring = 1; q.m_nAqValue[2] = 525; }, 9, 1,
         " AQ02=05.25V    "},
        {"a page outside 0-9 is blank", nullptr, 10, 0, "                "},
    };
    for (const StatusRow& row : rows) {
        // Supplies the starting values that undo the previous row. m_nAtValue, m_nAqMode and
        // m_nAqValue are not restored, so what a row writes there stays for the rows after it.
        CFBDProgram fresh;
        p.m_nSysSetting6 = 0;
        std::copy(std::begin(fresh.m_StatusImage), std::end(fresh.m_StatusImage), p.m_StatusImage);
        std::copy(std::begin(fresh.m_AnalogValues), std::end(fresh.m_AnalogValues), p.m_AnalogValues);
        p.m_bSimulating = p.m_bMonitoring = 0;
        p.m_bAnalogPageAltScale = p.m_bTempPageFahrenheit = 0;
        // Calling an empty std::function would throw, and several rows have nothing to set.
        if (row.setUp)
            row.setUp(p);
        Show(row.page);
        EXPECT_EQ(row.shown, Line(row.line)) << row.what;
        EXPECT_EQ(PANEL_MODE_STATUS, p.m_nPanelScreenMode);
        EXPECT_EQ(row.page == 0 ? 45 : 0, p.m_nPanelCursor) << row.what;
    }
}

// A status page blanks its 232 cells of the 4000 and nothing after them.
TEST_F(FbdStatusScreenTest, APageBlanksItsCellsOnly)
{
    EXPECT_EQ(4000, lcd.StoreCells());
    // The four visible lines end at cell 63, so only the blanking can clear this dot in cell 231.
    lcd.Put(FBD_STATUS_CELLS - 1, LCD_GLYPH_DOT);
    lcd.Put(FBD_STATUS_CELLS, LCD_GLYPH_DOT);
    Show(6);
    EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(FBD_STATUS_CELLS - 1));
    EXPECT_EQ(LCD_GLYPH_DOT, lcd.Cell(FBD_STATUS_CELLS));
}

TEST_F(FbdStatusScreenTest, InvertedStatesOfInputsAndMarkers)
{
    for (int k = 0; k < 12; ++k)
        p.m_StatusImage[STATUS_X + k] = 1;
    Show(1);
    for (int c = 2; c <= 13; ++c)
        EXPECT_LT(lcd.Cell(c), 279) << "X0" << c - 1 << " on: inverted";
    // Offsets run one behind the hexadecimal marker number because the block starts at M01: M10 is
    // 16, hence offset 15.
    p.m_StatusImage[STATUS_M] = 1;        // M01
    p.m_StatusImage[STATUS_M + 15] = 1;   // M10
    p.m_StatusImage[STATUS_M + 30] = 1;   // M1F
    Show(2);
    EXPECT_EQ(DigitGlyph(1) - LCD_GLYPH_INVERT_DELTA, lcd.Cell(4));
    EXPECT_EQ(DigitGlyph(0) - LCD_GLYPH_INVERT_DELTA, lcd.Cell(2 * LCD_COLUMNS + 3));
    EXPECT_EQ(LCD_GLYPH_LETTER_A + 5 - LCD_GLYPH_INVERT_DELTA, lcd.Cell(3 * LCD_COLUMNS + 8));
}

TEST_F(FbdStatusScreenTest, TheClockOfPageZeroAndTheDateOfPageOne)
{
    Show(0);
    EXPECT_EQ("STOP Fri. 14 07 ", Line(3)) << "unlinked: the PC's clock";
    p.m_bLinked = 1;
    // Year, month, day, weekday, hour and minute come first: weekday 3 shows as Wed.
    RelayClockTime = {25, 12, 24, 3, 9, 5, 0};
    Show(0);
    EXPECT_EQ("STOP Wed. 09 05 ", Line(3)) << "linked: the relay's clock, monitored or not";
    Show(1);
    EXPECT_EQ("    2026.03.06  ", Line(3)) << "linked but not monitored: the PC's date";
    // The date needs monitoring as well as the link, unlike the time on page 0.
    p.m_bMonitoring = 1;
    Show(1);
    EXPECT_EQ("    2025.12.24  ", Line(3));
}

TEST_F(FbdStatusScreenTest, AnalogOutputsOfAStoppedStationShowTheirSetValues)
{
    // Modes count from 0, so this makes AQ02 the current output: 750 x 4 = 3000, shown as 30.00mA.
    p.m_nAqMode[1] = 1;
    AddAq("AQ02", 750);
    AddAq("AQ03", 500);
    AddAq("AQ04", 0);
    AddAq("AQ07", 100); // no line of its own
    Show(9);
    // No AQ01 item was added; a missing output reads like a set value of 0.
    EXPECT_EQ(" AQ01=00.00V    ", Line(0));
    EXPECT_EQ(" AQ02=30.00mA   ", Line(1)) << "a current output's set value x 4";
    EXPECT_EQ(" AQ03=05.00V    ", Line(2));
    EXPECT_EQ(" AQ04=00.00V    ", Line(3)) << "set value 0";
}

} // namespace
