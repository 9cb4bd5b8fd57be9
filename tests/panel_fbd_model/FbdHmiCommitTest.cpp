// An FBD HMI field edited on the status screen through the panel machine's
// keys: a source chosen with SEL and stepped with Up is wired into the
// diagram by OK, a clock block's time is stepped and stored, the arrows
// walk the screens and the fields, a register digit stays within range.
#include "tests/fbd_model/FbdSimFixture.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"

#include <cstdlib>
#include <cstring>

namespace {

class FbdHmiCommitTest : public FbdSimTest {
protected:
    FbdHmiCommitTest() : station(p, [this] { ++modified; }), m(station)
    {
        station.m_pcClock = FixedClock;
        p.BuildCharMap();
        Screen("H01", {"\xF0T01 1", "\xF0R01 2", "\xF0" "D01 1", ""});
        Screen("H03", {"THREE", "", "", ""});
        timer = &Add<CTimer>(ELEM_TIMER, "B001", 3);
        timer->m_nMode = 1, timer->m_nBase1 = 0, timer->m_fPreset1 = 12.34f, timer->m_nNumber = 1;
        clock = &Add<CRTC>(ELEM_RTC, "B002", 1);
        clock->m_nNumber = 1, clock->m_nMode = 0, clock->m_nOnHour = 8, clock->m_nOnMinute = 30;
        reg = &Add<CDR>(ELEM_DR, "B003", 2);
        reg->m_nRegister = 1, reg->m_nPreset = 32767;
        p.m_nRegisterType = 1; // signed registers
        Add(ELEM_AINPUT, "A02");
        p.PushUndo();
    }
    void Screen(const char* name, std::vector<std::string> rows)
    {
        CHMI& h = Add<CHMI>(ELEM_HMI, name);
        std::memset(h.m_chScreen, ' ', sizeof h.m_chScreen);
        for (size_t l = 0; l < rows.size(); ++l)
            std::memcpy(h.m_chScreen + 16 * l, rows[l].data(), rows[l].size());
    }
    std::string Lcd(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(m.Lcd().Cell(LCD_COLUMNS * l + c));
        return text;
    }
    void Key(int key)
    {
        m.OnPress(key);
        m.OnKey(key);
    }
    // SEL held: browsing from the first screen.
    void Browse()
    {
        m.Show();
        m.OnPress(PANEL_KEY_SEL);
        m.OnTick(PANEL_TICK_MS);
        m.OnKey(PANEL_KEY_SEL);
    }

    int modified = 0;
    CTimer* timer = nullptr;
    CRTC* clock = nullptr;
    CDR* reg = nullptr;
    FbdPanelStation station;
    CPanelMachine m;
};

// The source chosen for the timer's preset (A01 by SEL, A02 by Up) is wired
// into the diagram by OK: one undo step, the project modified.
TEST_F(FbdHmiCommitTest, ChosenSourceIsWiredByOk)
{
    Browse();
    Key(PANEL_KEY_SEL); // the field
    Key(PANEL_KEY_SEL); // its edit
    Key(PANEL_KEY_SEL); // V01
    Key(PANEL_KEY_SEL); // A01
    EXPECT_EQ(" T01= A01 Sec   ", Lcd(0));
    Key(PANEL_KEY_UP);
    EXPECT_EQ(" T01= A02 Sec   ", Lcd(0)) << "Up steps the reference's number";
    const int undo = p.m_nUndoPosition, wires = p.m_WireList.GetCount();
    modified = 0;
    Key(PANEL_KEY_OK);
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
    EXPECT_EQ(" A02", std::string(p.GetOperandCode(*timer, 3).GetString())) << "pin 3 is fed by A02";
    EXPECT_EQ(wires + 1, p.m_WireList.GetCount()) << "the diagram shows the wire";
    EXPECT_EQ(undo + 1, p.m_nUndoPosition);
    EXPECT_GE(modified, 1);

    // A constant typed there again replaces the source.
    Key(PANEL_KEY_SEL); // the edit again
    for (int k = 0; k < 4; ++k)
        Key(PANEL_KEY_SEL); // AT01, AQ01, the first other block, the constant
    EXPECT_EQ(" T01=00.00Sec   ", Lcd(0));
    Key(PANEL_KEY_UP);
    Key(PANEL_KEY_OK);
    EXPECT_EQ(" ", std::string(p.GetOperandCode(*timer, 3).GetString()));
    EXPECT_FLOAT_EQ(10.0f, timer->m_fPreset1) << "Up on the first digit";
    EXPECT_EQ(wires, p.m_WireList.GetCount());
}

// A clock block's ON time: the hour and the minute stepped on the line,
// stored by OK into the block (a value setting is the program's, so nothing
// goes to a monitored controller).
TEST_F(FbdHmiCommitTest, ClockFieldIsSteppedAndStored)
{
    p.m_bMonitoring = 1;
    p.m_bLinked = 1;
    Browse();
    Key(PANEL_KEY_SEL);
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ(LCD_COLUMNS + 6, p.m_nPanelCursor) << "Down: the field of the next line";
    EXPECT_EQ("     08:30ON    ", Lcd(1));
    Key(PANEL_KEY_SEL);
    Key(PANEL_KEY_UP);
    Key(PANEL_KEY_RIGHT);
    EXPECT_EQ(LCD_COLUMNS + 9, p.m_nPanelCursor);
    Key(PANEL_KEY_DOWN);
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ("     09:28ON    ", Lcd(1));
    const int undo = p.m_nUndoPosition;
    m.OnPress(PANEL_KEY_OK);
    const PanelEffects e = m.OnKey(PANEL_KEY_OK);
    EXPECT_EQ(9, clock->m_nOnHour);
    EXPECT_EQ(28, clock->m_nOnMinute);
    EXPECT_EQ(undo + 1, p.m_nUndoPosition);
    EXPECT_TRUE(e.frames.empty());
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
}

// The clock's other modes on its line, stepped with the keys and stored by
// OK: a date's month and day (the day kept within the month of the block's
// year), its two years digit by digit, and the seconds mode's weekday and
// ON time.
TEST_F(FbdHmiCommitTest, ClockLinesOfEachModeAreSteppedAndStored)
{
    using Stored = int (*)(const CRTC&);
    const Stored onMonth = [](const CRTC& r) { return r.m_nOnMonth; };
    const Stored onDay = [](const CRTC& r) { return r.m_nOnDay; };
    const Stored offDay = [](const CRTC& r) { return r.m_nOffDay; };
    const Stored onYear = [](const CRTC& r) { return std::atoi(r.m_strOnYear); };
    const Stored offYear = [](const CRTC& r) { return std::atoi(r.m_strOffYear); };
    const Stored onWeekday = [](const CRTC& r) { return r.m_nOnWeekday; };
    const Stored onHour = [](const CRTC& r) { return r.m_nOnHour; };
    const int up = PANEL_KEY_UP, down = PANEL_KEY_DOWN, left = PANEL_KEY_LEFT, right = PANEL_KEY_RIGHT;
    const struct {
        const char* what;
        int mode;
        char group;
        std::vector<int> keys;
        const char* shown;
        Stored stored;
        int value;
    } rows[] = {
        {"date: the month", RTC_MODE_MONTH, '2', {up}, "     03.28ON    ", onMonth, 3},
        {"date: the day within February", RTC_MODE_MONTH, '2', {right, up}, "     02.28ON    ", onDay, 28},
        {"date: the OFF day", RTC_MODE_MONTH, '3', {right, down}, "     07.04OFF   ", offDay, 4},
        {"date: the ON year's tens", RTC_MODE_MONTH, '1', {up}, " R01=33-24      ", onYear, 33},
        {"date: the OFF year's units", RTC_MODE_MONTH, '1', {right, right, right, down}, " R01=23-23      ", offYear, 23},
        {"seconds: the weekday", RTC_MODE_COMPENSATE, '1', {right, up}, " R01=   We      ", onWeekday, 3},
        {"seconds: the ON hour", RTC_MODE_COMPENSATE, '2', {left, up}, "     09:30      ", onHour, 9},
    };
    for (const auto& row : rows) {
        clock->m_nMode = row.mode;
        clock->m_nOnMonth = 2, clock->m_nOnDay = 28, clock->m_strOnYear = "23";
        clock->m_nOffMonth = 7, clock->m_nOffDay = 5, clock->m_strOffYear = "24";
        clock->m_nOnWeekday = 2, clock->m_nOnHour = 8;
        static_cast<CHMI*>(p.m_ItemList.FindByName("H01"))->m_chScreen[LCD_COLUMNS + 5] = row.group;
        Browse();
        Key(PANEL_KEY_SEL);
        Key(PANEL_KEY_DOWN);
        Key(PANEL_KEY_SEL);
        for (int key : row.keys)
            Key(key);
        EXPECT_EQ(row.shown, Lcd(1)) << row.what;
        Key(PANEL_KEY_OK);
        EXPECT_EQ(row.value, row.stored(*clock)) << row.what;
        Key(PANEL_KEY_ESC);
        Key(PANEL_KEY_ESC);
    }
}

// A register digit that would leave the signed range shows 0; Down from 0
// takes the largest digit the range allows.
TEST_F(FbdHmiCommitTest, RegisterDigitsStayWithinRange)
{
    Browse();
    Key(PANEL_KEY_SEL);
    Key(PANEL_KEY_DOWN);
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ(2 * LCD_COLUMNS + 6, p.m_nPanelCursor);
    Key(PANEL_KEY_SEL);
    for (int k = 0; k < 5; ++k)
        Key(PANEL_KEY_RIGHT);
    EXPECT_EQ(2 * LCD_COLUMNS + 11, p.m_nPanelCursor);
    Key(PANEL_KEY_UP);
    EXPECT_EQ(" DR01= 32760    ", Lcd(2)) << "32768 is out of range";
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ(" DR01= 32767    ", Lcd(2)) << "Down from 0: the largest digit allowed";
    Key(PANEL_KEY_OK);
    EXPECT_EQ(32767, reg->m_nPreset);
}

// Without a picked field the arrows show the neighbouring screens; at the
// ends the shown one stays.
TEST_F(FbdHmiCommitTest, ArrowsWalkTheScreens)
{
    Browse();
    ASSERT_EQ(1, p.m_nPanelHmiScreen);
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ(3, p.m_nPanelHmiScreen);
    EXPECT_EQ("THREE           ", Lcd(0));
    Key(PANEL_KEY_DOWN);
    EXPECT_EQ(3, p.m_nPanelHmiScreen) << "no screen after 3";
    Key(PANEL_KEY_UP);
    EXPECT_EQ(1, p.m_nPanelHmiScreen);
    EXPECT_TRUE(p.m_bPanelHmiBrowse);
}

// Screens of the second mode are never browsed: the arrows pass over them,
// browsing does not start on them, and with no screen of the first mode
// left the next step ends browsing with the LCD as it was.
TEST_F(FbdHmiCommitTest, ScreensOfTheSecondModeAreNotBrowsed)
{
    Screen("H02", {"TWO", "", "", ""});
    Screen("H05", {"FIVE", "", "", ""});
    for (const char* name : {"H02", "H05"})
        static_cast<CHMI*>(p.m_ItemList.FindByName(name))->m_nMode = HMI_MODE_HIDDEN;
    Browse();
    ASSERT_EQ(1, p.m_nPanelHmiScreen);
    const struct {
        int key, screen;
        const char* line0;
    } steps[] = {{PANEL_KEY_DOWN, 3, "THREE           "}, {PANEL_KEY_DOWN, 3, "THREE           "},
                 {PANEL_KEY_UP, 1, nullptr}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(step.screen, p.m_nPanelHmiScreen);
        if (step.line0) {
            EXPECT_EQ(step.line0, Lcd(0));
        }
        EXPECT_TRUE(p.m_bPanelHmiBrowse);
    }

    // No screen of the first mode left: browsing ends, the LCD kept.
    for (const char* name : {"H01", "H03"})
        static_cast<CHMI*>(p.m_ItemList.FindByName(name))->m_nMode = HMI_MODE_HIDDEN;
    std::vector<std::string> before;
    for (int l = 0; l < 4; ++l)
        before.push_back(Lcd(l));
    Key(PANEL_KEY_DOWN);
    EXPECT_FALSE(p.m_bPanelHmiBrowse);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(before[size_t(l)], Lcd(l));

    // None to start with: SEL held browses nothing.
    m.OnKey(PANEL_KEY_ESC);
    Browse();
    EXPECT_FALSE(p.m_bPanelHmiBrowse);
}

} // namespace
