// The LCD ladder display on the ladder view's panel, driven with the mouse
// on the panel's keys: the display painted; a rung edited on the panel is
// the program the diagram shows; a contact removed with DEL is removed as
// the diagram's delete tool removes it, and the program saves, reloads and
// writes to the relay emulator as the diagram shows it.
#include "tests/app/LadderWindowFixture.h"
#include "tests/support/LinkedLadderFixture.h"

#include "link/StationTimers.h"
#include "panel/LadderEditor.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

CPoint ClientOfKey(CLADView* view, int key)
{
    const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
    const CPoint scroll = view->GetScrollPosition();
    return CPoint(at.x - scroll.x, at.y - scroll.y);
}

// A press and a release on a key; `from` pressed first and released on
// `key` (SEL held).
void ClickKey(CLADView* view, int key, int from = PANEL_KEY_NONE)
{
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(view, from == PANEL_KEY_NONE ? key : from));
    SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(view, key));
}

std::string LcdLine(CLADView* view, int line)
{
    std::string text;
    for (int c = 0; c < LCD_COLUMNS; ++c)
        text += LcdGlyphToChar(view->m_panel.Machine()->Screen().cells[LCD_COLUMNS * line + c]);
    return text;
}

void PaintShot(CLADView* view, const std::string& name)
{
    CBitmap bitmap;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect client;
    view->GetClientRect(&client);
    const int width = std::max(int(client.Width()), int(view->m_panelArea.cx + 1));
    ASSERT_TRUE(bitmap.CreateScaledBitmap(width, view->m_panelArea.cy + 40, 1));
    dc.SelectObject(&bitmap);
    view->OnDraw(&dc);
    EXPECT_TRUE(bitmap.SavePng(ScreenshotPath(name).c_str()));
}

class LadderDisplayWindowTest : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
        OpenLadderStation();
    }
};

TEST_F(LadderDisplayWindowTest, TheDisplayShowsAndEditsTheProgram)
{
    std::memcpy(program->m_LadderText, "I01-I02-----\x07Q01", 16);
    std::memcpy(program->m_LadderText + 16, "M05---------\x07T01", 16);
    program->m_CellAttr[16 + 2] = 3;
    program->m_LadderText[3] = 3;
    program->m_LadderText[16 + 3] = 13;
    program->ResetUndoHistory();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    // The main menu's OK enters the item this way.
    PanelEnterLadderDisplay(*view->m_panel.Machine(), 1);
    view->Invalidate();
    EXPECT_EQ("I01 I02----- Q01", LcdLine(view, 0)) << "a vertical link and the coil mark read blank";
    EXPECT_EQ("M05 -------- T01", LcdLine(view, 1));
    PaintShot(view, "panel-ladder-display");

    // I03 put after I02 on the panel: SEL, two Downs on the low digit, OK.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    for (int n = 0; n < 8; ++n)
        ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_SEL);
    for (int n = 0; n < 2; ++n)
        ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_UP);
    ClickKey(view, PANEL_KEY_UP);
    // The blink's on phase: the cursor bar under the digit being edited.
    for (int n = 0; n < PANEL_BLINK_MS / PANEL_TICK_MS; ++n)
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_EQ(10, view->m_panel.Machine()->Screen().underline);
    PaintShot(view, "panel-lcd-editor-offscreen");
    ClickKey(view, PANEL_KEY_OK);
    EXPECT_EQ(std::string("I01\x03I02-I03-\x07Q01", 16), std::string(program->m_LadderText, 16));
    EXPECT_TRUE(frame->GetDocument()->IsModified()) << "a panel edit marks the project modified";
    EXPECT_EQ("I01 I02-I03- Q01", LcdLine(view, 0));
    Command(ID_PANEL_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(std::string("I01\x03I02-----\x07Q01", 16), std::string(program->m_LadderText, 16))
        << "one undo step takes the panel's edit back";
}

class LadderDelRoundTripTest : public LinkedLadderFixture {
protected:
    CLADView* View() { return frame->m_pLadderFrame->GetLadderView(); }
    std::string Lines() const { return std::string(program->m_LadderText, 32); }
};

TEST_F(LadderDelRoundTripTest, DelOnThePanelSavesReloadsAndWritesAsTheDiagramShowsIt)
{
    CLADView* view = View();
    program->ResetUndoHistory();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    PanelEnterLadderDisplay(*view->m_panel.Machine(), 1);
    ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_RIGHT);
    ClickKey(view, PANEL_KEY_DEL); // I02
    const std::string panelEdit = Lines();
    EXPECT_EQ(std::string("I01-   \0----\x07Q01", 16), panelEdit.substr(0, 16));
    EXPECT_EQ("I01-    ---- Q01", LcdLine(view, 0));

    // The same contact deleted with the diagram's delete tool.
    Command(ID_PANEL_VIEW);
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(std::string("I01-I02-----\x07Q01", 16), Lines().substr(0, 16));
    Command(ID_TOOL_DELETE);
    const CPoint cell = view->CellAnchor(2, 0);
    const CPoint scroll = view->GetScrollPosition();
    SimulateMouse(view, WM_LBUTTONDOWN, CPoint(cell.x - scroll.x, cell.y - scroll.y));
    EXPECT_EQ(panelEdit, Lines()) << "the panel's DEL is the diagram's delete";

    const std::string path = MakeTestDir("PanelLadderDel") + "/del.hxp";
    g_serialPort.Close();
    SaveAndReopen(path);
    program = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(panelEdit, Lines()) << "saved and reloaded";

    // Written to the controller and read back.
    Link();
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    }
    std::memset(program->m_LadderText, ' ', 32);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_READ);
    ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    EXPECT_EQ(panelEdit, Lines()) << "the controller holds what the diagram shows";
}

} // namespace
