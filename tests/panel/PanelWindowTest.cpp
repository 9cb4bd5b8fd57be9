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
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
            text += LcdGlyphToChar(view->m_panel.Machine()->Screen().cells[LCD_COLUMNS * line + c]);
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
    const CRect led = view->m_panel.Layout().m_inputLedRects[0];
    EXPECT_EQ(PANEL_LED_OFF, shot->GetPixel(led.left + 4, led.top + 4));
    const CRect r = view->m_panel.Layout().m_lcdCellRects[48]; // the R of RUN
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

namespace {

class PanelKeysWindowTest : public PanelWindowTest {
protected:
    CPoint ClientOfKey(int key) const
    {
        const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(at.x - scroll.x, at.y - scroll.y);
    }
    void Click(int key)
    {
        SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(key));
        SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(key));
    }
};

TEST_F(PanelKeysWindowTest, MouseAndKeypadDriveTheSimulatedLadderPanel)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    EXPECT_EQ("RUN", LcdLine(3).substr(0, 3));

    Click(PANEL_KEY_UP);
    EXPECT_EQ(1, program->m_nPanelStatusPage) << "Up by the mouse: the next status page";
    EXPECT_EQ("X.12345678ABC   ", LcdLine(0));

    // The keypad's 2 puts the pointer on Down and shows it pressed; the
    // click there acts.
    SimulateKey(view, VK_NUMPAD2);
    EXPECT_EQ(PANEL_KEY_DOWN, view->m_panel.Machine()->PressedKey());
    Paint("panel-keys-ladder", 1);
    Click(PANEL_KEY_DOWN);
    EXPECT_EQ(0, program->m_nPanelStatusPage);
    EXPECT_FALSE(view->m_panel.Machine()->KeyDown());

    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
    Click(PANEL_KEY_DOWN);
    Click(PANEL_KEY_DOWN);
    EXPECT_EQ(32, program->m_nPanelCursor);
    EXPECT_EQ(" PARAMETER      ", LcdLine(2).replace(0, 1, " "));
    EXPECT_EQ(" STOP           ", LcdLine(3)) << "the simulated relay runs: the RUN menu";
    // The simulation started while the panel was shown: 700 ms a phase.
    for (int n = 0; n < PANEL_BLINK_MS / PANEL_TICK_MS; ++n)
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_NE(LCD_GLYPH_SOLID, view->m_panel.Machine()->Screen().cells[32]) << "not yet after 400 ms";
    for (int n = PANEL_BLINK_MS / PANEL_TICK_MS; n < PANEL_SIM_BLINK_MS / PANEL_TICK_MS; ++n)
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_EQ(LCD_GLYPH_SOLID, view->m_panel.Machine()->Screen().cells[32]) << "the view's tick blinks the cursor";
    PaintBoth("panel-keys-ladder-menu");

    // A click on the first input LED toggles I01.
    const CRect led = view->m_panel.Layout().m_inputLedRects[0];
    const CPoint scroll = view->GetScrollPosition();
    const CPoint at(led.left + 4 - scroll.x, led.top + 4 - scroll.y);
    SimulateMouse(view, WM_LBUTTONDOWN, at);
    SimulateMouse(view, WM_LBUTTONUP, at);
    EXPECT_EQ(1, program->m_StatusImage[STATUS_I]);
    Command(ID_SIMULATOR);
    Command(ID_PANEL_VIEW);
    EXPECT_FALSE(program->m_bPanelMode) << "the panel command (Ctrl+K) again: the diagram";
    EXPECT_EQ(nullptr, view->m_panel.Machine());
}

// Ctrl+K typed into the diagram reaches the frame's accelerator, not the
// view's letter keys (K would open an element's editor there); typed again
// on the panel it brings the diagram back.
TEST_F(PanelKeysWindowTest, CtrlKTypedInTheViewTakesTurnsWithTheDiagram)
{
    ModalScript noDialog;
    view->SetFocus();
    ASSERT_TRUE(AfxPumpUntil([&] { return CWnd::GetActiveWindow() == frame && CWnd::GetFocus() == view; }, 2000))
        << "the diagram holds the keyboard";
    ASSERT_TRUE(SimulateTypedChord(view, 'K', MK_CONTROL));
    ASSERT_TRUE(program->m_bPanelMode);
    ASSERT_NE(nullptr, view->m_panel.Machine());
    EXPECT_EQ("STOP", LcdLine(3).substr(0, 4));
    ASSERT_TRUE(SimulateTypedChord(view, 'K', MK_CONTROL));
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_EQ(nullptr, view->m_panel.Machine());
    EXPECT_TRUE(noDialog.dialogsShown.empty());
}

TEST_F(PanelKeysWindowTest, TheModeTextIsErasedBeforeItIsDrawnAgain)
{
    // A window wider than the faceplate puts the mode text beside it, where
    // no picture covers the text of the paint before.
    ladderFrame->MoveWindow(0, 0, 1900, 800);
    Command(ID_PANEL_VIEW);
    auto header = [&](CBitmap* shot) {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 1800; ++x)
                pixels.push_back(shot->GetPixel(x, y));
        return pixels;
    };
    Paint("panel-mode-program", 1);
    // The simulator's text painted over the program's, the bitmap kept.
    Command(ID_SIMULATOR);
    view->OnDraw(dc.get());
    const std::vector<COLORREF> over = header(bitmap.get());
    const std::vector<COLORREF> fresh = header(Paint("panel-mode-simulator", 1));
    EXPECT_TRUE(over == fresh) << "no trace of the earlier mode text";
    Command(ID_SIMULATOR);
}

} // namespace
