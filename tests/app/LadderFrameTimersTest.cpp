// Ticks of the ladder frame's timers driven by id: the panel blink turns
// the view's phase, and while monitoring the expansion analog and AT tools
// show the values the monitor read.
#include "tests/app/AppFixture.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/StationTimers.h"
#include "settings/StationToolWindows.h"

namespace {

// Drives the ladder frame's timed work by hand, so no test waits for a real timer. The blink test
// sends timer messages straight to the view and then to the frame, and reads the phase from the
// panel's machine. The monitor test fills the program's analog values, calls the frame's refresh
// object directly and reads back the slider positions of two tool windows.
class LadderFrameTimersTest : public AppFixture {
protected:
    CLadderProgram* Ladder() { return frame->GetDocument()->GetCurrentLadProgram(); }
    CLadderFrame& LadderFrame() { return *frame->m_pLadderFrame; }
};

} // namespace

TEST_F(LadderFrameTimersTest, ThePanelTickOfTheViewTurnsTheBlink)
{
    NewProject();
    CLADView* view = LadderFrame().GetLadderView();
    ASSERT_NE(nullptr, view);
    Command(ID_PANEL_VIEW);
    ASSERT_NE(nullptr, view->m_panel.Machine());
    EXPECT_FALSE(view->m_panel.Machine()->BlinkOn());
    // This many ticks add up to one blink period, so the phase has turned exactly once, from off
    // to on.
    for (int n = 0; n < PANEL_BLINK_MS / PANEL_TICK_MS; ++n)
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_TRUE(view->m_panel.Machine()->BlinkOn());
    LadderFrame().SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_TRUE(view->m_panel.Machine()->BlinkOn()) << "the frame has no panel timer";
    Command(ID_PANEL_VIEW);
    EXPECT_EQ(nullptr, view->m_panel.Machine()) << "the diagram again: no machine";
}

TEST_F(LadderFrameTimersTest, MonitorFeedShowsExpansionAndAtValues)
{
    NewProject();
    CLadderProgram& p = *Ladder();
    // The simulating flag is set only while the two tools are opened, and is cleared again before
    // the values are fed.
    p.m_bSimulating = 1;
    Command(ID_EXPAND_ANALOG_TOOL);
    Command(ID_AT_TOOL);
    p.m_bSimulating = 0;
    StationToolWindows& tools = ToolWindowsOf(LadderFrame());
    ASSERT_TRUE(tools.expandAnalog.IsWindow());
    ASSERT_TRUE(tools.at.IsWindow());
    for (int ch = 0; ch < 4; ++ch) {
        // Elements 5 to 8 feed the expansion tool at 100 steps per unit, so 1.5 gives 150 and 4.5
        // gives 450. Elements 9 to 12 feed the AT tool at 10 steps per unit plus 1000, so 20.5
        // gives 1205.
        p.m_AnalogValues[5 + ch] = 1.5f + ch;
        p.m_AnalogValues[9 + ch] = 20.5f + ch;
    }
    ASSERT_NE(nullptr, LadderFrame().m_pToolRefresh);
    LadderFrame().m_pToolRefresh->FeedMonitorValues(LadderFrame());
    for (int ch = 0; ch < 4; ++ch) {
        EXPECT_EQ(150 + 100 * ch, tools.expandAnalog.m_position[ch]) << ch;
        EXPECT_EQ(1000 + 205 + 10 * ch, tools.at.m_position[ch]) << ch;
    }
}
