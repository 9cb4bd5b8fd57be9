// The HMI screens of an FBD station on the panel machine: SEL held starts
// browsing, the screen is drawn by the one HMI renderer (live or offline,
// AQ channels in their output mode), and SEL presses select a field, begin
// its edit and step its source; OK stores it through the program's door, a
// marker of a monitored station going out as a force.
#include "tests/fbd_model/FbdSimFixture.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/CPanelMachine.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"

#include <cstring>

namespace {

class FbdHmiPanelTest : public FbdSimTest {
protected:
    FbdHmiPanelTest() : station(p, [this] { ++modified; }), m(station)
    {
        station.m_pcClock = FixedClock;
        p.BuildCharMap();
        p.m_onModified = [this] { ++committed; };
        CHMI& h = Add<CHMI>(ELEM_HMI, "H01");
        const BYTE screen[64] = {'P', 'U', 'M', 'P', ' ', ' ', ' ', ' ', ' ', ' ', 0xF2, 'M', '0', '1', ' ', ' ',
                                 0xF0, 'T', '0', '1', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 0xF1, 'O', '0', '1', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 0xF0, 'O', '0', '1', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        std::memcpy(h.m_chScreen, screen, sizeof screen);
        timer = &Add<CTimer>(ELEM_TIMER, "B001", 3);
        timer->m_nMode = 1, timer->m_nBase1 = 0, timer->m_fPreset1 = 12.34f, timer->m_nNumber = 1;
        Add(ELEM_MARKER, "M01");
        Add<CAQ>(ELEM_AQ, "AQ01", 1).m_nPreset = 250;
        p.m_nAqMode[0] = 1; // current
        p.m_nAqValue[1] = 125;
        p.PushUndo();
    }

    std::string Line(int l) const
    {
        const PanelScreen s = m.Screen();
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(s.cells[LCD_COLUMNS * l + c]);
        return text;
    }
    std::string Lcd(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(m.Lcd().Cell(LCD_COLUMNS * l + c));
        return text;
    }
    // SEL held past the hold time, then let go.
    void HoldSel()
    {
        m.OnPress(PANEL_KEY_SEL);
        m.OnTick(PANEL_TICK_MS);
        m.OnKey(PANEL_KEY_SEL);
    }
    PanelEffects PressSel()
    {
        PanelEffects e = m.OnPress(PANEL_KEY_SEL);
        e |= m.OnKey(PANEL_KEY_SEL);
        return e;
    }

    int modified = 0;
    int committed = 0;
    CTimer* timer = nullptr;
    FbdPanelStation station;
    CPanelMachine m;
};

TEST_F(FbdHmiPanelTest, SelHeldBrowsesTheScreenOfflineAndLive)
{
    m.Show();
    m.OnPress(PANEL_KEY_SEL);
    m.OnKey(PANEL_KEY_SEL);
    EXPECT_FALSE(p.m_bPanelHmiBrowse) << "a short press starts nothing";

    HoldSel();
    ASSERT_TRUE(p.m_bPanelHmiBrowse);
    EXPECT_EQ(1, p.m_nPanelHmiScreen);
    EXPECT_EQ("PUMP      #M01  ", Lcd(0));
    EXPECT_EQ(" T01=12.34Sec   ", Lcd(1));
    EXPECT_EQ(" AQ01=##.##mA   ", Lcd(2)) << "channel 1 is a current output";
    EXPECT_EQ(" AQ01=10.00mA   ", Lcd(3)) << "the set value times 4";
    EXPECT_EQ(1, p.m_HmiEditCells[LCD_COLUMNS + 5]);
    EXPECT_EQ(0, p.m_HmiEditCells[10]) << "a marker is editable only while running";

    p.m_bSimulating = 1;
    m.OnTick(PANEL_TICK_MS);
    EXPECT_EQ("PUMP      OFF   ", Lcd(0));
    EXPECT_EQ(" AQ01=05.00mA   ", Lcd(2));
    EXPECT_EQ(1, p.m_HmiEditCells[10]);
    EXPECT_EQ(m.Lcd().Cell(3 * LCD_COLUMNS + 12), m.Screen().cells[3 * LCD_COLUMNS + 12])
        << "no clock colon over a screen";

    p.m_nAqMode[0] = 0;
    m.OnTick(PANEL_TICK_MS);
    EXPECT_EQ(" AQ01=01.25V    ", Lcd(2)) << "a voltage output";
}

// Offline the timer's preset is the first field; its source steps through
// the choices back to a constant, which OK stores: one undo step.
TEST_F(FbdHmiPanelTest, SourceStepsAndOkStoresTheConstant)
{
    m.Show();
    HoldSel();
    PressSel();
    ASSERT_TRUE(p.m_bPanelHmiFieldSelected);
    EXPECT_EQ(LCD_COLUMNS + 5, p.m_nPanelCursor);
    PressSel();
    ASSERT_TRUE(p.m_bPanelHmiFieldEditing);
    EXPECT_EQ("B001", std::string(p.m_strPanelElement.GetString()));
    EXPECT_EQ(" T01=12.34Sec   ", Lcd(1)) << "a constant stays as it is";

    const char* const steps[] = {" T01= V01 Sec   ", " T01= A01 Sec   ", " T01=AT01 Sec   ", " T01=AQ01 Sec   ",
                                 " T01=00.00Sec   "};
    for (const char* step : steps) {
        PressSel();
        EXPECT_EQ(step, Lcd(1));
    }
    EXPECT_EQ(LCD_COLUMNS + 5, p.m_nPanelCursor) << "the constant: the cursor on its first cell";

    m.OnTick(PANEL_TICK_MS);
    EXPECT_EQ(" T01=00.00Sec   ", Lcd(1)) << "the edited line is kept while the screen is drawn again";
    const int undoBefore = p.m_nUndoPosition;
    m.OnKey(PANEL_KEY_OK);
    EXPECT_FLOAT_EQ(0.0f, timer->m_fPreset1);
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
    EXPECT_EQ(undoBefore + 1, p.m_nUndoPosition) << "one undo step";
    EXPECT_EQ(1, committed);
    EXPECT_GE(modified, 1);
    EXPECT_EQ(" T01=00.00Sec   ", Lcd(1));
}

// A wired preset shows its source when its edit begins; OK on it keeps the
// source wired and the preset as it was.
TEST_F(FbdHmiPanelTest, WiredPresetShowsItsSource)
{
    Add(ELEM_AINPUT, "A02");
    Join("A02", "B001", 3);
    m.Show();
    HoldSel();
    EXPECT_EQ(" T01= A02 Sec   ", Lcd(1));
    EXPECT_EQ(1, p.m_HmiEditCells[LCD_COLUMNS + 6]);
    PressSel();
    PressSel();
    EXPECT_EQ(LCD_COLUMNS + 8, p.m_nPanelCursor);
    EXPECT_EQ(" T01= A02 Sec   ", Lcd(1)) << "column 9 blanked, the unit kept";
    m.OnKey(PANEL_KEY_OK);
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
    EXPECT_EQ(" A02", std::string(p.GetOperandCode(*timer, 3).GetString()));
    EXPECT_FLOAT_EQ(12.34f, timer->m_fPreset1);
}

// The AQ set value and a marker's state stored on a screen go through the
// program's edit door: one undo step each, which Undo takes back; the set
// value is in the station file.
TEST_F(FbdHmiPanelTest, SetValueAndMarkerStateAreEditsOfTheProgram)
{
    m.Show();
    HoldSel();
    PressSel();
    m.OnKey(PANEL_KEY_DOWN);
    ASSERT_EQ(3 * LCD_COLUMNS + 6, p.m_nPanelCursor) << "the AQ01 set value";
    PressSel();
    ASSERT_TRUE(p.m_bPanelHmiFieldEditing);
    m.OnKey(PANEL_KEY_UP);
    const int undo = p.m_nUndoPosition;
    m.OnKey(PANEL_KEY_OK);
    EXPECT_EQ(" AQ01=20.00mA   ", Lcd(3));
    EXPECT_EQ(500, static_cast<const CAQ&>(E("AQ01")).m_nPreset);
    EXPECT_EQ(undo + 1, p.m_nUndoPosition);
    EXPECT_EQ(1, committed);
    const std::string path = MakeTestDir("FbdHmiPanel") + "/set-value.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(p, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    EXPECT_EQ(500, static_cast<const CAQ&>(*reloaded.m_ItemList.FindByName("AQ01")).m_nPreset);
    ASSERT_TRUE(p.Undo());
    EXPECT_EQ(250, static_cast<const CAQ&>(E("AQ01")).m_nPreset);

    // Running, the marker is the first field: ON stored, then undone.
    while (p.m_bPanelHmiBrowse)
        m.OnKey(PANEL_KEY_ESC);
    p.m_bSimulating = 1;
    HoldSel();
    PressSel();
    ASSERT_EQ(10, p.m_nPanelCursor);
    PressSel();
    m.OnKey(PANEL_KEY_UP);
    const int before = p.m_nUndoPosition;
    m.OnKey(PANEL_KEY_OK);
    EXPECT_EQ(1, E("M01").m_nValue);
    EXPECT_EQ(before + 1, p.m_nUndoPosition);
    EXPECT_EQ(2, committed);
    p.m_bSimulating = 0;
    ASSERT_TRUE(p.Undo());
    EXPECT_EQ(0, E("M01").m_nValue);
}

// While monitoring, a marker field's state goes to the controller as a force.
TEST_F(FbdHmiPanelTest, MonitoredMarkerIsForced)
{
    p.m_bMonitoring = 1;
    p.m_bLinked = 1;
    E("M01").m_nValue = 1;
    m.Show();
    m.OnPress(PANEL_KEY_SEL);
    EXPECT_TRUE(m.OnTick(PANEL_TICK_MS).resumeMonitor) << "the hold ends: the watch runs again";
    m.OnKey(PANEL_KEY_SEL);
    PressSel();
    EXPECT_EQ(10, p.m_nPanelCursor) << "the marker is the first field while running";
    PressSel();
    EXPECT_EQ(1, p.m_nPanelHmiBitValue);
    const PanelEffects e = m.OnKey(PANEL_KEY_OK);
    ASSERT_EQ(1u, e.frames.size());
    const std::string frame(e.frames[0].bytes.begin(), e.frames[0].bytes.end());
    EXPECT_NE(std::string::npos, frame.find("CWM011")) << frame;
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
}

// The chooser's rows, source by source.
TEST_F(FbdHmiPanelTest, PinSourceChoices)
{
    const auto source = [](const char* text) { return FbdSourceOfText(text); };
    CItemBase& aq = E("AQ01");
    CAQ& aq2 = Add<CAQ>(ELEM_AQ, "AQ02");
    EXPECT_EQ(source("AQ02"), FbdNextPinSource(p, aq, source("AT01"))) << "AQ01 itself is offered AQ02";
    EXPECT_EQ(source("AQ01"), FbdNextPinSource(p, aq2, source("AT01"))) << "every other AQ is offered AQ01";
    EXPECT_EQ(source("B001"), FbdNextPinSource(p, aq, source("AQ01"))) << "the first other block";
    EXPECT_EQ(-1, FbdNextPinSource(p, *timer, source("AQ01"))) << "no other block: the constant";

    CTimer& dual = Add<CTimer>(ELEM_TIMER, "B002");
    dual.m_nMode = TIMER_MODE_FLASH2;
    EXPECT_EQ(source("b002"), FbdNextPinSource(p, *timer, source("B002")))
        << "a two-time timer's second output";
    EXPECT_EQ(-1, FbdNextPinSource(p, *timer, source("b002")));
    EXPECT_EQ(-1, source("    ")) << "blank cells name no source";
}

} // namespace

// ESC steps back one level at a time: the edit is dropped and the screen
// drawn again from the program, then the field is let go, then browsing
// ends on the status screen; only then does ESC open the menu, so no
// browse state (nor its blinking cursor) outlives the screen.
TEST_F(FbdHmiPanelTest, EscStepsBackOneLevelAtATime)
{
    m.Show();
    HoldSel();
    PressSel();
    PressSel();
    ASSERT_TRUE(p.m_bPanelHmiFieldEditing);
    m.OnKey(PANEL_KEY_UP);
    ASSERT_NE(" T01=12.34Sec   ", Lcd(1)) << "the digit stepped";

    m.OnKey(PANEL_KEY_ESC);
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
    EXPECT_TRUE(p.m_bPanelHmiFieldSelected);
    EXPECT_EQ(" T01=12.34Sec   ", Lcd(1)) << "the edit dropped";
    EXPECT_FLOAT_EQ(12.34f, timer->m_fPreset1);
    EXPECT_EQ(0, committed);
    EXPECT_EQ(LCD_COLUMNS + 5, p.m_nPanelCursor);

    m.OnKey(PANEL_KEY_ESC);
    EXPECT_FALSE(p.m_bPanelHmiFieldSelected);
    EXPECT_TRUE(p.m_bPanelHmiBrowse);
    EXPECT_EQ(" T01=12.34Sec   ", Line(1)) << "no cursor block left on the field";
    m.OnTick(PANEL_TICK_MS);
    EXPECT_EQ(" T01=12.34Sec   ", Line(1));

    m.OnKey(PANEL_KEY_ESC);
    EXPECT_FALSE(p.m_bPanelHmiBrowse);
    EXPECT_EQ(PANEL_MODE_STATUS, p.m_nPanelScreenMode);
    EXPECT_EQ("I.", Lcd(0).substr(0, 2)) << "the I/O status page";

    m.OnKey(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_MODE_MENU, p.m_nPanelScreenMode);
    EXPECT_FALSE(p.m_bPanelHmiFieldSelected);
}
