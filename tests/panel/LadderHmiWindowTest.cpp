// A user on a ladder station's panel with the mouse on the keys: SEL held
// browses the HMI screens when the program switches none on, the arrows
// step them; the menu's clear program answered YES empties the program as
// one undo step, NO keeps it.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/StationTimers.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/PanelViewImage.h"

#include <algorithm>
#include <cstring>

namespace {

class LadderHmiWindowTest : public LadderPanelWindowFixture {
protected:
    // SEL pressed for a panel tick, then let go.
    void HoldSel()
    {
        SimulateMouse(view, WM_LBUTTONDOWN, PanelKeyClientPoint(view, PANEL_KEY_SEL));
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
        SimulateMouse(view, WM_LBUTTONUP, PanelKeyClientPoint(view, PANEL_KEY_SEL));
    }
    std::string LcdLine(int line) const { return PanelLcdLine(view, line); }
    void Screen(int n, const char* codes, int mode)
    {
        std::memcpy(program->m_HmiScreens[n - 1].codes, codes, std::strlen(codes));
        program->BlockRecord(BLOCK_H, n)[1] = BYTE(mode << 4);
    }
};

TEST_F(LadderHmiWindowTest, SelHeldBrowsesTheScreensWithTheMouse)
{
    Screen(2, "PUMP STATION    \xF0T01 1          ", 1);
    Screen(3, "HIDDEN          ", 2);
    Screen(5, "TANK LEVEL      ", 1);
    std::memcpy(program->BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_SEL);
    EXPECT_EQ("I.123456789ABC  ", LcdLine(0)) << "a click browses nothing";
    HoldSel();
    EXPECT_EQ(2, program->m_nPanelHmiScreen);
    EXPECT_EQ("PUMP STATION    ", LcdLine(0));
    EXPECT_EQ(" T01 12.34Sec   ", LcdLine(1)) << "the separator reads as a blank";
    Paint("panel-hmi-browse");
    Click(PANEL_KEY_DOWN);
    EXPECT_EQ("TANK LEVEL      ", LcdLine(0)) << "screen 3 is not browsed";
    Click(PANEL_KEY_UP);
    EXPECT_EQ("PUMP STATION    ", LcdLine(0));
    Click(PANEL_KEY_ESC);
    EXPECT_EQ("I.123456789ABC  ", LcdLine(0)) << "ESC ends the browsing";
    Command(ID_PANEL_VIEW);
}

TEST_F(LadderHmiWindowTest, ClearProgramAnsweredOnThePanel)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    std::memcpy(program->m_LadderText, "I01", 3);
    program->BlockRecord(BLOCK_T, 1)[2] = 0x55;
    view->PushUndoSnapshot(); // the program as an earlier edit left it
    const std::string before(program->m_LadderText, 16);
    auto clearAsked = [&](bool yes) {
        Click(PANEL_KEY_ESC);
        ASSERT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
        Clicks(PANEL_KEY_DOWN, 5);
        Click(PANEL_KEY_OK);
        ASSERT_EQ(PANEL_ITEM_CLEAR_PROG, program->m_nPanelMenuItem);
        if (yes) {
            // A password stored meanwhile (it would have locked the item).
            program->m_nPassword = 0x1234;
            Click(PANEL_KEY_UP);
        }
        Click(PANEL_KEY_OK);
        EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem) << "back on the list";
        Clicks(PANEL_KEY_ESC, 1);
    };
    clearAsked(false);
    EXPECT_EQ(before, std::string(program->m_LadderText, 16)) << "NO keeps the program";

    clearAsked(true);
    EXPECT_EQ(std::string("   \0   \0   \0    ", 16), std::string(program->m_LadderText, 16));
    EXPECT_EQ(0, program->m_nPassword) << "the password is gone";
    EXPECT_NE(0x55, program->BlockRecord(BLOCK_T, 1)[2]) << "the block's parameters at their defaults";
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_PANEL_VIEW);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(before, std::string(program->m_LadderText, 16)) << "one undo step brings the program back";

    // The monitor worker reads the program: the command leaves it alone.
    program->m_bMonitoring = 1;
    ladderFrame->ClearProgramFromPanel();
    program->m_bMonitoring = 0;
    EXPECT_EQ(before, std::string(program->m_LadderText, 16)) << "not cleared while monitoring";
}

} // namespace
