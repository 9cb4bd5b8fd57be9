// Panel edits while the ladder station simulates, driven with the mouse on
// the panel's keys and input LED: a counter's preset changed on the
// PARAMETER page rules the very next scan; the LCD ladder editor only shows
// the program while the simulator runs, and a rung edited on it once the
// simulator is off is the program the next run scans.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/StationTimers.h"
#include "platform/GuiInput.h"
#include "tests/support/PanelViewImage.h"

#include <cstring>
#include <string>

namespace {

class PanelSimulationEditTest : public LadderPanelWindowFixture {
protected:
    CPoint ClientPoint(CPoint at) const
    {
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(at.x - scroll.x, at.y - scroll.y);
    }
    void Click(CPoint at)
    {
        SimulateMouse(view, WM_LBUTTONDOWN, ClientPoint(at));
        SimulateMouse(view, WM_LBUTTONUP, ClientPoint(at));
    }
    void Keys(std::initializer_list<int> keys)
    {
        for (int key : keys)
            ClickPanelKey(view, key);
    }
    void Repeat(int key, int times)
    {
        for (int n = 0; n < times; ++n)
            Keys({key});
    }
    void ToggleInput(int n)
    {
        const CRect led = view->m_panel.Layout().m_inputLedRects[n - 1];
        Click(CPoint(led.left + 4, led.top + 4));
    }
    void Scan() { ladderFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN); }
    // The input switched on for a scan and off for the next.
    void Pulse(int input)
    {
        ToggleInput(input);
        Scan();
        ToggleInput(input);
        Scan();
    }
    void Rung(int line, const char* text)
    {
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth, text, 16);
    }
    std::string TextLine(int line) const
    {
        return std::string(program->m_LadderText + line * program->m_nLineWidth, 16);
    }
    int Output(char kind, int n) const
    {
        const int first = kind == 'C' ? STATUS_C : STATUS_Q;
        return program->m_StatusImage[first + n - 1];
    }
    // From the status screen (or the menu) into a main menu item.
    void EnterMenuItem(int line)
    {
        if (program->m_nPanelScreenMode != PANEL_MODE_MENU)
            Keys({PANEL_KEY_ESC});
        ASSERT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
        Repeat(PANEL_KEY_UP, 20);
        Repeat(PANEL_KEY_DOWN, line);
        Keys({PANEL_KEY_OK});
    }
};

TEST_F(PanelSimulationEditTest, ACounterPresetEditedOnThePanelRulesTheNextScan)
{
    Rung(0, "I01---------\x07" "C01");
    Rung(1, "C01---------\x07" "Q01");
    BYTE* c1 = program->BlockRecord(BLOCK_C, 1);
    c1[1] = 0x10; // mode 1, counting up to the preset
    c1[2] = c1[3] = 0;
    c1[8] = 0x05; // preset 5
    Command(ID_PANEL_VIEW);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    for (int n = 0; n < 6 && program->m_SimCounters[0].current < 2; ++n)
        Pulse(1);
    ASSERT_EQ(2, program->m_SimCounters[0].current);
    EXPECT_EQ(0, Output('C', 1));

    // PARAMETER; SEL twice on the kind cell: C01; Down to the preset, SEL,
    // Right to its last digit, Down three times, OK: the preset is 2.
    EnterMenuItem(2);
    Keys({PANEL_KEY_SEL, PANEL_KEY_SEL, PANEL_KEY_OK});
    ASSERT_EQ("             C01", PanelLcdLine(view, 0));
    EXPECT_EQ(" P  000005      ", PanelLcdLine(view, 2)) << "the preset in use, live";
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Keys({PANEL_KEY_DOWN, PANEL_KEY_SEL});
    Repeat(PANEL_KEY_RIGHT, 5);
    Repeat(PANEL_KEY_DOWN, 3);
    Keys({PANEL_KEY_OK});
    EXPECT_EQ(0x02, c1[8]) << "stored in the station's counter table";
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(0, Output('C', 1)) << "no scan yet";

    Scan();
    EXPECT_EQ(1, Output('C', 1)) << "the next scan counts to the new preset: 2 reached";
    EXPECT_EQ(" P  000002      ", PanelLcdLine(view, 2));
    Scan();
    EXPECT_EQ(1, Output('Q', 1)) << "the counter's contact drives Q01";
    Command(ID_SIMULATOR);
}

TEST_F(PanelSimulationEditTest, TheLcdEditorEditsOnlyWithTheSimulatorOffAndTheNextRunScansTheEdit)
{
    Rung(0, "I01---------\x07" "Q01");
    Command(ID_PANEL_VIEW);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    ToggleInput(1);
    Scan();
    EXPECT_EQ(1, Output('Q', 1)) << "I01 alone drives Q01";

    // The LADDER item while simulating: SEL starts no element.
    EnterMenuItem(0);
    Repeat(PANEL_KEY_RIGHT, 4);
    Keys({PANEL_KEY_SEL, PANEL_KEY_UP, PANEL_KEY_OK});
    EXPECT_EQ(std::string("I01---------\x07" "Q01", 16), TextLine(0));
    EXPECT_FALSE(frame->GetDocument()->IsModified());

    // Simulator off: I02 put in series after I01 on the panel.
    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);
    EnterMenuItem(0);
    Repeat(PANEL_KEY_RIGHT, 4);
    Keys({PANEL_KEY_SEL, PANEL_KEY_RIGHT, PANEL_KEY_RIGHT, PANEL_KEY_UP, PANEL_KEY_OK});
    ASSERT_EQ(std::string("I01-I02-----\x07" "Q01", 16), TextLine(0));

    // The next run: I01 alone no longer drives Q01, I01 with I02 does.
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    if (!program->m_StatusImage[STATUS_I])
        ToggleInput(1);
    Scan();
    EXPECT_EQ(0, Output('Q', 1)) << "the new contact is open";
    ToggleInput(2);
    Scan();
    EXPECT_EQ(1, Output('Q', 1));
    Command(ID_SIMULATOR);
}

} // namespace
