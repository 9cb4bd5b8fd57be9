// The mouse on an FBD station's faceplate: the hand over what a click
// drives, and SEL pressed with Shift or Ctrl held never starting the hold
// that opens the HMI screens.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/AllElements.h"
#include "link/StationTimers.h"
#include "panel/PanelHost.h"

#include <cstring>

namespace {

// Works in the panel's own layout coordinates, which differ from client coordinates only by the
// scroll position. Timer messages are sent to the view directly, so a hold can run out without
// real waiting.
class FbdPanelMouseWindowTest : public FbdWindowFixture {
protected:
    CPoint ClientOf(CPoint logical) const
    {
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(logical.x - scroll.x, logical.y - scroll.y);
    }
    CPoint ClientOfKey(int key) const { return ClientOf(view->m_panel.Layout().m_keyPointerPoints[key]); }
    void Tick() { view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK); }
    // Needs at least one placed element, since an empty list would give index -1.
    CItemBase& Last() const { return *program->m_ItemList.GetAt(program->m_ItemList.GetCount() - 1); }
    UINT CursorAt(CPoint client)
    {
        // The view picks its cursor on a mouse move, so the move has to come before the query.
        SimulateMouse(view, WM_MOUSEMOVE, client);
        return WindowCursorId(view);
    }
};

TEST_F(FbdPanelMouseWindowTest, HandOverKeysAndSelWithShiftOrCtrlStartsNoHold)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    PlaceInputToOutput();
    Place(ID_FBD_PLACE_HMI, CPoint(250, 400));
    ASSERT_NE(nullptr, dynamic_cast<CHMI*>(&Last()));
    const CString hmiName = Last().m_strName;
    // Copies exactly 16 characters, one full LCD line padded with blanks, without the literal's
    // closing zero.
    std::memcpy(static_cast<CHMI&>(Last()).m_chScreen, "PUMP ON         ", 16);
    Command(ID_FBD_TOOL_WIRE);
    // The HMI block takes its input from I01, the same input the LED click below switches on.
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt(hmiName, 1, PIN_INPUT));
    Command(ID_FBD_TOOL_SELECT);
    Command(ID_PANEL_VIEW);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    const CPoint led = ClientOf(view->m_panel.Layout().m_inputLedRects[0].CenterPoint());
    SimulateMouse(view, WM_LBUTTONDOWN, led);
    SimulateMouse(view, WM_LBUTTONUP, led);
    ASSERT_EQ(1, program->m_StatusImage[STATUS_I]);

    EXPECT_EQ(PANEL_CURSOR_HAND, CursorAt(ClientOfKey(PANEL_KEY_SEL)));
    EXPECT_EQ(PANEL_CURSOR_HAND, CursorAt(led)) << "an input LED is clicked while simulating";
    EXPECT_EQ(UINT(IDC_ARROW), CursorAt(CPoint(3, 3))) << "off the faceplate";
    EXPECT_EQ(PANEL_CURSOR_HAND, CursorAt(ClientOfKey(PANEL_KEY_OK)));

    // Held by reference, so each Armed call sees the timers as the latest press left them.
    const CPanelMachine& machine = *view->m_panel.Machine();
    for (UINT modifier : {UINT(MK_SHIFT), UINT(MK_CONTROL)}) {
        SCOPED_TRACE(modifier);
        SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(PANEL_KEY_SEL), modifier);
        EXPECT_FALSE(machine.Armed(PANEL_TIMER_SEL_HOLD));
        // The tick falls between press and release, where an armed hold would run out and open the
        // HMI screen; without it the browse check below would prove nothing.
        Tick();
        SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(PANEL_KEY_SEL), modifier);
        EXPECT_FALSE(program->m_bPanelHmiBrowse);
        EXPECT_EQ(PANEL_MODE_STATUS, program->m_nPanelScreenMode);
    }

    // The same press, tick and release without a modifier does open the screen, which shows that
    // the modifier alone made the difference in the loop.
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(PANEL_KEY_SEL));
    EXPECT_TRUE(machine.Armed(PANEL_TIMER_SEL_HOLD)) << "a plain press starts the hold";
    Tick();
    SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(PANEL_KEY_SEL));
    EXPECT_TRUE(program->m_bPanelHmiBrowse);
    // The same command that started the simulator stops it again before the fixture is torn down.
    Command(ID_SIMULATOR);
}

} // namespace
