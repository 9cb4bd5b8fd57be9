// An FBD station switched to its front panel as a user does it: the panel
// command, the status screen on the LCD, keys by the mouse and the keypad
// while simulating, and the way back through the edit bar's diagram button
// and the View menu's item.
#include "tests/fbd/FbdPanelWindowFixture.h"

#include "fbd/CAQ.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "link/StationTimers.h"
#include "platform/CDC.h"
#include "platform/CMenu.h"
#include "tests/support/ModalScript.h"

#include <algorithm>

namespace {

class FbdPanelWindowTest : public FbdPanelWindowFixture {};

TEST_F(FbdPanelWindowTest, StatusScreenAndKeysWhileSimulatingThenTheDiagramAgain)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    ASSERT_NE(nullptr, view->m_panel.Machine());
    EXPECT_EQ("STOP", LcdLine(3).substr(0, 4)) << "the status screen, not an empty LCD";
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible()) << "its diagram button leads back";

    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    EXPECT_EQ("RUN", LcdLine(3).substr(0, 3));
    program->m_StatusImage[STATUS_I] = 1;
    view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_LT(view->m_panel.Machine()->Screen().cells[2], LCD_GLYPH_BLANK) << "I01 on shows inverted at the tick";
    Shot("fbd-panel-status");

    Click(PANEL_KEY_DOWN);
    EXPECT_EQ(9, program->m_nPanelStatusPage) << "Down from page 0: the last page";
    SimulateKey(view, VK_NUMPAD8);
    EXPECT_EQ(PANEL_KEY_UP, view->m_panel.Machine()->PressedKey()) << "the keypad's 8 is Up";
    Shot("panel-keys-fbd");
    Click(PANEL_KEY_UP);
    EXPECT_EQ(0, program->m_nPanelStatusPage);
    Click(PANEL_KEY_ESC);
    EXPECT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
    EXPECT_EQ("FBD", LcdLine(0).substr(1, 3));
    Command(ID_SIMULATOR);

    // The View menu of an FBD station offers both faces.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_FBD_MENU));
    bool panelItem = false, diagramItem = false;
    for (int i = 0; i < int(menu.GetMenuItemCount()); ++i)
        if (CMenu* popup = menu.GetSubMenu(i))
            for (int k = 0; k < int(popup->GetMenuItemCount()); ++k) {
                panelItem = panelItem || popup->GetMenuItemID(k) == ID_PANEL_VIEW;
                diagramItem = diagramItem || popup->GetMenuItemID(k) == ID_DIAGRAM_VIEW;
            }
    EXPECT_TRUE(panelItem);
    EXPECT_TRUE(diagramItem);

    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
    }
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_EQ(nullptr, view->m_panel.Machine());
}

// The panel is painted over the whole view: nothing of the diagram painted
// before it stays beside the faceplate.
TEST_F(FbdPanelWindowTest, ThePanelPaintCoversWhatTheDiagramLeft)
{
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    CRect client;
    view->GetClientRect(&client);
    const int width = std::max(int(client.Width()), int(view->m_panelArea.cx + 1)) + 200;
    const int height = std::max(int(client.Height()), int(view->m_panelArea.cy + 40)) + 200;
    CBitmap bitmap;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateScaledBitmap(width, height, 1));
    dc.SelectObject(&bitmap);
    const COLORREF stale = RGB(128, 128, 128);
    dc.FillSolidRect(CRect(0, 0, width, height), stale);
    view->OnDraw(&dc);
    for (const CPoint at : {CPoint(width - 2, height - 2), CPoint(2, height - 2), CPoint(width - 2, 2)})
        EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(at.x, at.y)) << "at " << at.x << "," << at.y;
}

// A station left in panel mode comes back in a new frame with the panel's
// scrolling, not the diagram's pages.
TEST_F(FbdPanelWindowTest, AStationShownAgainInPanelModeScrollsOverThePanel)
{
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    const CSize panel(view->m_panelArea.cx + 1, view->m_panelArea.cy + 40);
    ASSERT_EQ(panel.cy, view->GetTotalSize().cy);

    ASSERT_TRUE(frame->SelectStation(0));
    ASSERT_EQ(nullptr, frame->m_pFbdFrame) << "the ladder station has the other frame";
    ASSERT_TRUE(frame->SelectStation(1));
    ASSERT_NE(nullptr, frame->m_pFbdFrame);
    CFBDView* shown = frame->m_pFbdFrame->GetFbdView();
    ASSERT_NE(nullptr, shown);
    ASSERT_TRUE(program->m_bPanelMode);
    EXPECT_EQ(panel.cx, shown->GetTotalSize().cx);
    EXPECT_EQ(panel.cy, shown->GetTotalSize().cy);
    int low = 0, high = 0;
    shown->GetScrollRange(SB_VERT, &low, &high);
    EXPECT_LE(high, panel.cy) << "no scrolling past the panel into the diagram's pages";
    fbdFrame = frame->m_pFbdFrame;
    view = shown;
}

// Edits made on the panel mark the project at once and go through the
// program's door; the session's edits are one undo step when the panel is left.
TEST_F(FbdPanelWindowTest, PanelEditsGoThroughTheDoorAndAreOneUndoStepWhenTheDiagramComesBack)
{
    PlaceInputToOutput();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    CItemBase* aq = CreateElementOfType(ELEM_AQ);
    aq->SetName("AQ01");
    program->m_ItemList.Add(aq);
    view->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoPosition;
    ASSERT_TRUE(view->m_panel.Machine()->ApplyParameter({ELEM_AQ, 1, 0, 300}));
    ASSERT_TRUE(view->m_panel.Machine()->ApplyParameter({ELEM_AQ, 1, 0, 400}));
    EXPECT_TRUE(view->GetDocument()->IsModified());
    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
    }
    EXPECT_EQ(undo + 1, program->m_nUndoPosition) << "the panel session's one step";
    EXPECT_EQ(400, static_cast<CAQ*>(program->m_ItemList.FindByName("AQ01"))->m_nPreset);
}

// Ctrl+K typed into the diagram reaches the frame's accelerator; typed on
// the panel it changes nothing, the edit bar's diagram button leads back.
TEST_F(FbdPanelWindowTest, CtrlKTypedInTheViewShowsThePanel)
{
    PlaceInputToOutput();
    ModalScript script;
    view->SetFocus();
    ASSERT_TRUE(AfxPumpUntil([&] { return CWnd::GetActiveWindow() == frame && CWnd::GetFocus() == view; }, 2000))
        << "the diagram holds the keyboard";
    ASSERT_TRUE(SimulateTypedChord(view, 'K', MK_CONTROL));
    ASSERT_TRUE(program->m_bPanelMode);
    ASSERT_NE(nullptr, view->m_panel.Machine());
    EXPECT_EQ("STOP", LcdLine(3).substr(0, 4));
    ASSERT_TRUE(SimulateTypedChord(view, 'K', MK_CONTROL));
    EXPECT_TRUE(program->m_bPanelMode);
    script.Dialog(0, IDCANCEL);
    Command(ID_DIAGRAM_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
}

} // namespace
