// The FBD panel's menu under the mouse: the keys clicked on the faceplate
// walk the main list, confirm RUN on its page (the frame's own Run starts
// the simulation) and STOP again, and open the system settings page.
#include "tests/fbd/FbdPanelWindowFixture.h"

namespace {

class FbdPanelMenuWindowTest : public FbdPanelWindowFixture {};

TEST_F(FbdPanelMenuWindowTest, RunAndStopConfirmedWithTheMouseAndTheSystemPage)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN, 2);
    Shot("fbd-panel-menu-main");
    Click(PANEL_KEY_OK);
    EXPECT_EQ("RUN PLC", LcdLine(0).substr(0, 7));
    EXPECT_EQ(32, program->m_nPanelCursor) << "on YES";
    Click(PANEL_KEY_OK);
    EXPECT_TRUE(program->m_bSimulating) << "YES ran the frame's Run: the simulation";
    // The simulation starts the panel on its status screen; the menu again
    // offers STOP in its RUN layout.
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN, 2);
    EXPECT_EQ("STOP", LcdLine(2).substr(1, 4));
    Click(PANEL_KEY_OK);
    EXPECT_EQ("STOP PLC", LcdLine(0).substr(0, 8));
    Click(PANEL_KEY_DOWN);
    Click(PANEL_KEY_OK);
    EXPECT_TRUE(program->m_bSimulating) << "NO leaves it running";
    Click(PANEL_KEY_OK);
    Click(PANEL_KEY_OK);
    EXPECT_FALSE(program->m_bSimulating) << "YES ran the frame's Stop";
    if (program->m_nPanelScreenMode == PANEL_MODE_STATUS)
        Click(PANEL_KEY_ESC);
    else
        Click(PANEL_KEY_UP, 2);

    program->m_nStationId = 7;
    Click(PANEL_KEY_DOWN, 7);
    Click(PANEL_KEY_OK);
    EXPECT_EQ("MODULE ID    07", LcdLine(0).substr(0, 15));
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_UP);
    Click(PANEL_KEY_OK);
    EXPECT_EQ(8, program->m_nStationId) << "the module ID stepped and stored";
    Shot("fbd-panel-menu-system");
}

// A card command confirmed with the mouse while offline: the page opens on
// NO, Up reaches YES, OK tells in a box that the relay is not linked and
// the list comes back on the item's line.
TEST_F(FbdPanelMenuWindowTest, ACardCommandOfflineSaysTheRelayIsNotLinked)
{
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN, 5);
    Click(PANEL_KEY_OK);
    EXPECT_EQ(48, program->m_nPanelCursor) << "on NO";
    Click(PANEL_KEY_UP);
    ModalScript script;
    script.MessageBox(IDOK);
    Click(PANEL_KEY_OK);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("HX5 not link with PC!!!"), script.messageTexts[0]);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    EXPECT_EQ(80, program->m_nPanelCursor);
}

} // namespace
