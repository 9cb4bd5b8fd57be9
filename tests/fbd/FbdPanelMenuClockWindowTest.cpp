// The FBD panel's clock item under the mouse: the keys clicked on the
// faceplate walk the main list to the clock, switch to the summer/winter
// time page, edit its mode and store it with OK, and show the clock again.
#include "tests/fbd/FbdPanelWindowFixture.h"

namespace {

class FbdPanelMenuClockWindowTest : public FbdPanelWindowFixture {};

TEST_F(FbdPanelMenuClockWindowTest, ClockItemEditedWithTheMouse)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    program->m_nDaylightSaving = 0;
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN, 8);
    Click(PANEL_KEY_OK);
    EXPECT_EQ("SET RTC", LcdLine(0).substr(0, 7));
    Click(PANEL_KEY_UP);
    EXPECT_EQ("SUMTIME SET", LcdLine(0).substr(0, 11));
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_SEL);
    EXPECT_EQ("EUROPE", LcdLine(1).substr(0, 6));
    Click(PANEL_KEY_OK);
    EXPECT_EQ(1, program->m_nDaylightSaving) << "the mode stored by OK";
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState);
    Click(PANEL_KEY_DOWN);
    EXPECT_EQ("SET RTC", LcdLine(0).substr(0, 7));
    view->Invalidate();
    AfxPumpMessages(50);
    EXPECT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-panel-menu-clock").c_str()));
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    EXPECT_EQ(8 * LCD_COLUMNS, program->m_nPanelCursor) << "back on the clock's line";
}

} // namespace
