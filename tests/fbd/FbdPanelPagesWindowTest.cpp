// An FBD station's panel pages as a user meets them: a timer placed and
// wired with the view's tools, the panel shown (Ctrl+K's command), the
// simulator started, the timer's parameter page following the running
// timer; then SEL held with the mouse browses the HMI screen, SEL clicks
// pick the timer's preset and step its source, OK stores the constant.
#include "tests/fbd/FbdPanelWindowFixture.h"

#include "fbd/AllElements.h"
#include "link/StationTimers.h"
#include "tests/support/FakeSimClock.h"

#include <cstring>

namespace {

class FbdPanelPagesWindowTest : public FbdPanelWindowFixture {
protected:
    // A line of the LCD store, without the blinking cursor.
    std::string StoreLine(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += LcdGlyphToChar(view->m_panel.Machine()->Lcd().Cell(LCD_COLUMNS * line + c));
        return text;
    }
    void Tick() { view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK); }
    void Scan() { fbdFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN); }
    CFakeClock clock;
    // The element placed last.
    CItemBase& Last() const { return *program->m_ItemList.GetAt(program->m_ItemList.GetCount() - 1); }
};

TEST_F(FbdPanelPagesWindowTest, TimerPageLiveThenHmiFieldEditedWithTheMouse)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    PlaceInputToOutput();
    dialogs.setUp = [](CItemBase& e) {
        if (CTimer* t = dynamic_cast<CTimer*>(&e)) {
            t->m_nMode = 1, t->m_nBase1 = TIMEBASE_100MS, t->m_fPreset1 = 50;
        }
    };
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_TIMER, CPoint(250, 250));
    CTimer& timer = static_cast<CTimer&>(Last());
    ASSERT_EQ(ELEM_TIMER, timer.m_nType);
    const CString timerName = timer.m_strName;
    Place(ID_FBD_PLACE_OUTPUT, CPoint(450, 250));
    const CString outputName = Last().m_strName;
    Place(ID_FBD_PLACE_HMI, CPoint(250, 400));
    ASSERT_NE(nullptr, dynamic_cast<CHMI*>(&Last()));
    const CString hmiName = Last().m_strName;
    // The screen's text, as the HMI editor would have written it.
    std::memcpy(static_cast<CHMI&>(Last()).m_chScreen, "PUMP DELAY      \xF0T01 1          ", 32);
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt(timerName, 1, PIN_INPUT));
    ClickPin(PinAt(timerName, 0, PIN_OUTPUT));
    ClickPin(PinAt(outputName, 1, PIN_INPUT));
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt(hmiName, 1, PIN_INPUT));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_EQ(4, program->m_WireList.GetCount());

    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    // I01 switched on with a click on its LED.
    const CRect led = view->m_panel.Layout().m_inputLedRects[0];
    const CPoint scroll = view->GetScrollPosition();
    const CPoint ledAt(led.CenterPoint().x - scroll.x, led.CenterPoint().y - scroll.y);
    SimulateMouse(view, WM_LBUTTONDOWN, ledAt);
    SimulateMouse(view, WM_LBUTTONUP, ledAt);
    ASSERT_EQ(1, program->m_StatusImage[STATUS_I]);
    EXPECT_EQ(1, Element("I01")->m_nValue) << "the diagram's input follows the click";
    for (int k = 0; k < 5; ++k) {
        clock.Advance(400);
        Scan();
    }

    view->OpenPanelBlockPage(timerName);
    Tick();
    EXPECT_EQ("T01", LcdLine(0).substr(13, 3));
    EXPECT_EQ("T  050.0Sec", LcdLine(2).substr(1, 11)) << "the preset";
    const std::string elapsed = LcdLine(1).substr(4, 5);
    EXPECT_NE("000.0", elapsed) << "the simulated timer runs";
    Shot("fbd-panel-param-timer");
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_MODE_STATUS, program->m_nPanelScreenMode);

    // SEL held with the mouse until the panel's tick: the HMI screen.
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(PANEL_KEY_SEL));
    Tick();
    SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(PANEL_KEY_SEL));
    ASSERT_TRUE(program->m_bPanelHmiBrowse);
    EXPECT_EQ("PUMP DELAY      ", LcdLine(0));
    EXPECT_EQ(" T01 050.0Sec   ", StoreLine(1));

    Click(PANEL_KEY_SEL); // the preset field
    Click(PANEL_KEY_SEL); // its edit
    for (int k = 0; k < 5; ++k) // V01, A01, AT01, AQ01, the constant
        Click(PANEL_KEY_SEL);
    ASSERT_TRUE(program->m_bPanelHmiFieldEditing);
    EXPECT_EQ(" T01 00.00Sec   ", StoreLine(1)) << "the constant's layout";
    Shot("fbd-panel-hmi");
    const int undo = program->m_nUndoPosition;
    Click(PANEL_KEY_OK);
    EXPECT_FALSE(program->m_bPanelHmiFieldEditing);
    EXPECT_FLOAT_EQ(0.0f, timer.m_fPreset1) << "the constant stored";
    EXPECT_EQ(undo, program->m_nUndoPosition) << "the panel session's step is taken when it ends";
    EXPECT_TRUE(view->GetDocument()->IsModified());
    Command(ID_SIMULATOR);
    EXPECT_EQ(undo + 1, program->m_nUndoPosition) << "the simulation stopped: one undo step";
}

} // namespace
