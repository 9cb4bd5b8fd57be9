// The LCD ladder display on the ladder view's panel, driven with the mouse
// on the panel's keys: the display painted; a rung edited on the panel is
// the program the diagram shows; a contact removed with DEL is removed as
// the diagram's delete tool removes it, and the program saves, reloads and
// writes to the relay emulator as the diagram shows it.
#include "tests/panel/LadderPanelWindowFixture.h"
#include "tests/support/LinkedLadderFixture.h"

#include "link/StationTimers.h"
#include "panel_ladder/LadderEditor.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <string>

namespace {

class LadderDisplayWindowTest : public LadderPanelWindowFixture {};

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
    EXPECT_EQ("I01 I02----- Q01", PanelScreenLine(view, 0)) << "a vertical link and the coil mark read blank";
    EXPECT_EQ("M05 -------- T01", PanelScreenLine(view, 1));
    SavePanelImage(view, "panel-ladder-display");

    // I03 put after I02 on the panel: SEL, two Downs on the low digit, OK.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    for (int n = 0; n < 8; ++n)
        ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_SEL);
    for (int n = 0; n < 2; ++n)
        ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_UP);
    ClickPanelKey(view, PANEL_KEY_UP);
    // The blink's on phase: the cursor bar under the digit being edited.
    for (int n = 0; n < PANEL_BLINK_MS / PANEL_TICK_MS; ++n)
        view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    EXPECT_EQ(10, view->m_panel.Machine()->Screen().underline);
    SavePanelImage(view, "panel-lcd-editor-offscreen");
    ClickPanelKey(view, PANEL_KEY_OK);
    EXPECT_EQ(std::string("I01\x03I02-I03-\x07Q01", 16), std::string(program->m_LadderText, 16));
    EXPECT_TRUE(frame->GetDocument()->IsModified()) << "a panel edit marks the project modified";
    EXPECT_EQ("I01 I02-I03- Q01", PanelScreenLine(view, 0));
    Command(ID_PANEL_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(std::string("I01\x03I02-----\x07Q01", 16), std::string(program->m_LadderText, 16))
        << "one undo step takes the panel's edit back";
}

class LadderDelRoundTripTest : public LinkedLadderFixture {
protected:
    std::string Lines() const { return std::string(program->m_LadderText, 32); }
};

TEST_F(LadderDelRoundTripTest, DelOnThePanelSavesReloadsAndWritesAsTheDiagramShowsIt)
{
    CLADView* view = View();
    program->ResetUndoHistory();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    PanelEnterLadderDisplay(*view->m_panel.Machine(), 1);
    ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_RIGHT);
    ClickPanelKey(view, PANEL_KEY_DEL); // I02
    const std::string panelEdit = Lines();
    EXPECT_EQ(std::string("I01-   \0----\x07Q01", 16), panelEdit.substr(0, 16));
    EXPECT_EQ("I01-    ---- Q01", PanelScreenLine(view, 0));

    // The same contact deleted with the diagram's delete tool.
    Command(ID_PANEL_VIEW);
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(std::string("I01-I02-----\x07Q01", 16), Lines().substr(0, 16));
    Command(ID_TOOL_DELETE);
    const CPoint cell = view->CellAnchor(2, 0);
    const CPoint scroll = view->GetScrollPosition();
    SimulateMouse(view, WM_LBUTTONDOWN, CPoint(cell.x - scroll.x, cell.y - scroll.y));
    EXPECT_EQ(panelEdit, Lines()) << "the panel's DEL is the diagram's delete";

    ASSERT_NO_FATAL_FAILURE(SaveAndReopenStation(MakeTestDir("PanelLadderDel") + "/del.hxp"));
    EXPECT_EQ(panelEdit, Lines()) << "saved and reloaded";

    // Written to the controller and read back.
    Link();
    ASSERT_NO_FATAL_FAILURE(WriteAndWait());
    std::memset(program->m_LadderText, ' ', 32);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ASSERT_NO_FATAL_FAILURE(ReadAndWait());
    EXPECT_EQ(panelEdit, Lines()) << "the controller holds what the diagram shows";
}

} // namespace
