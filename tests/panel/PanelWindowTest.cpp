// A ladder station switched to its front panel as a user does it: the panel
// command and Ctrl+K take turns with the diagram, the simulator starts, the
// LCD shows the status screen, the HMI screen that the program switches on
// and a timer's page with live values; each is painted by the view and kept
// as a screenshot at 100 % and 200 %.
#include "tests/app/LadderWindowFixture.h"

#include "link/StationTimers.h"
#include "panel/PanelPictures.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>
#include <cstring>

namespace {

class PanelWindowTest : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
        OpenLadderStation();
    }

    void Line(int line, const char* c0, const char* coil)
    {
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth, c0, 4);
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth + 4, "----", 4);
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth + 8, "----", 4);
        std::memcpy(program->m_LadderText + (line + 1) * program->m_nLineWidth - 4, coil, 4);
    }

    std::string LcdLine(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += LcdGlyphToChar(view->m_panelLcd.Cell(view->m_panelLcd.VisibleBase() + LCD_COLUMNS * line + c));
        return text;
    }

    // The view painted at a scale, saved as build/screenshots/<name>.png.
    CBitmap* Paint(const std::string& name, int scale)
    {
        bitmap = std::make_unique<CBitmap>();
        dc = std::make_unique<CDC>();
        EXPECT_TRUE(dc->CreateCompatibleDC(nullptr));
        CRect client;
        view->GetClientRect(&client);
        const int width = std::max(int(client.Width()), int(view->m_panelArea.cx + 1));
        EXPECT_TRUE(bitmap->CreateScaledBitmap(width, view->m_panelArea.cy + 40, scale));
        dc->SelectObject(bitmap.get());
        view->OnDraw(dc.get());
        EXPECT_TRUE(bitmap->SavePng(ScreenshotPath(name + (scale == 1 ? "" : "-200")).c_str()));
        return bitmap.get();
    }
    void PaintBoth(const std::string& name)
    {
        Paint(name, 2);
        Paint(name, 1);
    }
    void Scan() { ladderFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN); }

    std::unique_ptr<CBitmap> bitmap;
    std::unique_ptr<CDC> dc;
};

TEST_F(PanelWindowTest, StatusHmiAndTimerPagesWhileSimulating)
{
    Line(0, "I01-", "\x07H01");
    Line(1, "I02-", "\x07T01");
    std::memcpy(program->m_HmiScreens[0].codes, "PUMP 1  RUNNING \xF1T01 1          ", 32);
    BYTE* timer = program->BlockRecord(BLOCK_T, 1);
    timer[1] = 0x12; // mode 1, 0.1 s
    timer[2] = 0x00;
    timer[3] = 0x50; // 5.0 s

    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    EXPECT_EQ("STOP", LcdLine(3).substr(0, 4));
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    EXPECT_EQ("RUN", LcdLine(3).substr(0, 3)) << "the simulator's start shows the status screen";
    CBitmap* shot = nullptr;
    PaintBoth("panel-status");
    shot = bitmap.get();
    const CRect led = view->m_panelLayout.m_inputLedRects[0];
    EXPECT_EQ(PANEL_LED_OFF, shot->GetPixel(led.left + 4, led.top + 4));
    const CRect r = view->m_panelLayout.m_lcdCellRects[48]; // the R of RUN
    int ink = 0;
    for (int y = r.top; y < r.top + 18; ++y)
        for (int x = r.left; x < r.left + 8; ++x)
            ink += shot->GetPixel(x, y) == PANEL_LCD_INK;
    EXPECT_GT(ink, 10) << "the glyph comes from the glyph font";

    // I01 on: the scan switches H01 on and the panel shows its screen.
    program->m_StatusImage[STATUS_I] = 1;
    program->m_StatusImage[STATUS_I + 1] = 1;
    Scan();
    EXPECT_EQ(1, program->m_nActiveHmiScreens);
    EXPECT_EQ("PUMP 1  RUNNING ", LcdLine(0));
    PaintBoth("panel-hmi");
    EXPECT_EQ(PANEL_LED_ON, bitmap->GetPixel(led.left + 4, led.top + 4));

    view->OpenPanelBlockPage(' ', 'T', 1);
    Paint("panel-timer-page", 2);
    shot = Paint("panel-timer-page", 1);
    EXPECT_EQ("T01", LcdLine(2).substr(13, 3));
    EXPECT_EQ("05.0Sec", LcdLine(2).substr(5, 7)) << "the preset in use, live";

    Command(ID_PANEL_VIEW);
    EXPECT_FALSE(program->m_bPanelMode) << "Ctrl+K back to the diagram";
    Command(ID_SIMULATOR);
}

} // namespace
