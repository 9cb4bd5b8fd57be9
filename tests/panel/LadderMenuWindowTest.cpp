// A user walks a ladder station's panel menu with the mouse on the keys:
// ESC opens the menu, the arrows move its cursor, OK enters an item and
// ESC comes back; the menu in Chinese paints its wide glyphs; leaving the
// panel for the diagram steps back through ESC. Screenshots of the menu.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/StationTimers.h"
#include "panel/LadderMenuLabels.h"
#include "panel/PanelPictures.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>

namespace {

class LadderMenuWindowTest : public LadderPanelWindowFixture {
protected:
    int Cell(int i) const { return view->m_panel.Machine()->Lcd().Cell(i); }
    std::string LcdLine(int line) const { return PanelScreenLine(view, line); }
    // Ink pixels painted in LCD cell i of the shown lines.
    int Ink(CBitmap& shot, int i) const
    {
        const CRect r = view->m_panel.Layout().m_lcdCellRects[i];
        int ink = 0;
        for (int y = r.top; y < r.top + 18; ++y)
            for (int x = r.left; x < r.left + 8; ++x)
                ink += shot.GetPixel(x, y) == PANEL_LCD_INK;
        return ink;
    }
    CBitmap& Paint(const std::string& name)
    {
        bitmap = std::make_unique<CBitmap>();
        dc = std::make_unique<CDC>();
        EXPECT_TRUE(dc->CreateCompatibleDC(nullptr));
        CRect client;
        view->GetClientRect(&client);
        const int width = std::max(int(client.Width()), int(view->m_panelArea.cx + 1));
        EXPECT_TRUE(bitmap->CreateScaledBitmap(width, view->m_panelArea.cy + 40, 1));
        dc->SelectObject(bitmap.get());
        view->OnDraw(dc.get());
        EXPECT_TRUE(bitmap->SavePng(ScreenshotPath(name).c_str()));
        return *bitmap;
    }

    std::unique_ptr<CBitmap> bitmap;
    std::unique_ptr<CDC> dc;
};

TEST_F(LadderMenuWindowTest, TheMenuWalkedWithTheMouse)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    ASSERT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
    Clicks(PANEL_KEY_DOWN, 5);
    EXPECT_EQ(80, program->m_nPanelCursor);
    EXPECT_EQ(" CLEAR PROG.    ", LcdLine(3).replace(0, 1, " "));
    CBitmap& shot = Paint("panel-menu-main");
    EXPECT_GT(Ink(shot, 3 * LCD_COLUMNS + 1), 10) << "the C of CLEAR painted";

    // The password item and back, the cursor on its line.
    Clicks(PANEL_KEY_DOWN, 6);
    Click(PANEL_KEY_OK);
    EXPECT_EQ(PANEL_ITEM_PASSWORD, program->m_nPanelMenuItem);
    EXPECT_EQ("PASSWORD", LcdLine(0).substr(0, 8));
    Paint("panel-menu-password");
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    EXPECT_EQ(176, program->m_nPanelCursor);

    // The menu language: Chinese labels are two-cell glyphs of the font.
    program->m_nMenuLanguage = PANEL_LANG_CHINESE;
    Clicks(PANEL_KEY_UP, 11);
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, Cell(1)) << "the list redrawn in the new language";
    CBitmap& chinese = Paint("panel-menu-main-chinese");
    EXPECT_GT(Ink(chinese, 1) + Ink(chinese, 2), 20) << "a wide glyph over two cells";
}

// The diagram command leaves through the panel's ESC: the password page
// opened from the status screen does not come back with the panel.
TEST_F(LadderMenuWindowTest, LeavingForTheDiagramStepsBack)
{
    program->m_nPassword = 0xA123;
    Command(ID_PANEL_VIEW);
    Click(PANEL_KEY_ESC);
    ASSERT_EQ(1, program->m_bPanelPasswordItemPage);
    Command(ID_PANEL_VIEW);
    ASSERT_FALSE(program->m_bPanelMode);
    EXPECT_EQ(0, program->m_bPanelPasswordItemPage);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    Command(ID_PANEL_VIEW);
    EXPECT_EQ("I.123456789ABC  ", LcdLine(0)) << "the status screen again";
    Command(ID_PANEL_VIEW);
}

// RUN and STOP asked on the panel run the frame's own commands: YES on RUN
// starts the simulation, YES on STOP (in the RUN menu) stops it.
TEST_F(LadderMenuWindowTest, RunAndStopAnsweredYesRunTheFrameCommands)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Clicks(PANEL_KEY_DOWN, 3);
    Click(PANEL_KEY_OK);
    ASSERT_EQ("RUN", LcdLine(0).substr(0, 3));
    Click(PANEL_KEY_UP);
    Click(PANEL_KEY_OK);
    EXPECT_TRUE(program->m_bSimulating) << "YES ran the frame's Run: the simulation";
    // The simulation starts the panel on its status screen.
    ASSERT_EQ(PANEL_MODE_STATUS, program->m_nPanelScreenMode);
    Click(PANEL_KEY_ESC);
    Clicks(PANEL_KEY_DOWN, 3);
    Click(PANEL_KEY_OK);
    ASSERT_EQ("STOP", LcdLine(0).substr(0, 4));
    Click(PANEL_KEY_UP);
    Click(PANEL_KEY_OK);
    EXPECT_FALSE(program->m_bSimulating) << "YES ran the frame's Stop";
}

// From the main menu by clicks into each family: the clock item (a value
// stepped and stored), back, and the parameter item's first block page.
TEST_F(LadderMenuWindowTest, TheMenuLeadsIntoTheClockAndParameterPages)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Paint("panel-menu-walk-1-main");
    Clicks(PANEL_KEY_DOWN, 2);
    Click(PANEL_KEY_OK);
    EXPECT_EQ(PANEL_ITEM_PARAMETER, program->m_nPanelMenuItem);
    EXPECT_EQ(PANEL_EDIT_PAGE, program->m_nPanelEditState) << "the parameter page, browsing";
    Paint("panel-menu-walk-2-parameter");
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    EXPECT_EQ(32, program->m_nPanelCursor) << "back on the parameter line";
    Clicks(PANEL_KEY_DOWN, 7); // the clock line of the STOP menu
    Click(PANEL_KEY_OK);
    EXPECT_EQ(PANEL_ITEM_SET_RTC, program->m_nPanelMenuItem);
    Paint("panel-menu-walk-3-clock");
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    Paint("panel-menu-walk-4-back");
}

} // namespace
