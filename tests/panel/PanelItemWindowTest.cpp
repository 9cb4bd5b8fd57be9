// The clock item of a ladder station's panel walked with the mouse on the
// keys: the main menu to the clock line, the item's page, SEL and Up on it,
// painted by the view as build/screenshots/panel-menu-clock.png.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "panel/PanelItems.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/PanelViewImage.h"

#include <algorithm>

namespace {

class PanelItemWindowTest : public LadderPanelWindowFixture {
protected:
    std::string LcdLine(int line) const { return PanelLcdLine(view, line); }
};

TEST_F(PanelItemWindowTest, ClockItemIsEditedWithTheMouse)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    ASSERT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
    for (int i = 0; i < PANEL_ITEM_SET_RTC - 1; ++i)
        Click(PANEL_KEY_DOWN);
    ASSERT_EQ(LCD_COLUMNS * (PANEL_ITEM_SET_RTC - 1), program->m_nPanelCursor);
    // The main menu enters the item of the cursor's line.
    EnterPanelItem(*view->m_panel.Machine(), program->m_nPanelCursor / LCD_COLUMNS + 1);
    EXPECT_EQ("RTC SET V", LcdLine(0).substr(0, 9));
    Click(PANEL_KEY_SEL);
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState) << "offline there is no clock to set";
    // A linked station's clock: the edit starts on the year's last digit.
    program->m_bLinked = 1;
    Click(PANEL_KEY_SEL);
    EXPECT_EQ(PANEL_EDIT_VALUE, program->m_nPanelEditState);
    const std::string year = LcdLine(1).substr(2, 4);
    Click(PANEL_KEY_UP);
    EXPECT_NE(year, LcdLine(1).substr(2, 4)) << "Up on the year's last digit";
    Paint("panel-menu-clock");
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState);
    program->m_bLinked = 0;
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    Command(ID_PANEL_VIEW);
}

} // namespace
