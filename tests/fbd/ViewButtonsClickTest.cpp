// The bar buttons that switch a station between its diagram and its front
// panel, pressed with the mouse as a user does: the button shows checked
// while its face is up, and a press on it must still reach the command.
#include "tests/fbd/FbdWindowFixture.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CToolBar.h"
#include "tests/support/ModalScript.h"

namespace {

class ViewButtonsClickTest : public FbdWindowFixture {
protected:
    // A press and release on the button's middle, then idle time, in which
    // the frames set the buttons' check marks.
    void ClickButton(CToolBar& bar, UINT id)
    {
        frame->MoveWindow(0, 0, 1600, 1000);
        AfxPumpMessages(30);
        app->OnIdle(0);
        const int index = bar.CommandToIndex(id);
        ASSERT_LE(0, index);
        CRect r;
        bar.GetItemRect(index, &r);
        ASSERT_FALSE(r.IsRectEmpty()) << "the button is on screen";
        ASSERT_TRUE(bar.IsButtonEnabled(index));
        // Sent to the main window, which passes it to whatever lies on top
        // at that point, as the toolkit does with a real press.
        CPoint at = r.CenterPoint();
        bar.ClientToScreen(&at);
        frame->ScreenToClient(&at);
        SimulateMouse(frame, WM_LBUTTONDOWN, at);
        app->OnIdle(0);
        SimulateMouse(frame, WM_LBUTTONUP, at);
        app->OnIdle(0);
    }
    // The bars last updated with no project open, when no frame took the
    // view commands; then a new project with a ladder and an FBD station.
    void StartAfterIdleWithoutProject()
    {
        frame->GetDocument()->SetModifiedFlag(FALSE);
        Command(ID_CLOSE_PROJECT);
        ASSERT_EQ(nullptr, frame->GetDocument());
        app->OnIdle(0);
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        fbdFrame = frame->m_pFbdFrame;
        view = fbdFrame->GetFbdView();
        program = frame->GetDocument()->GetCurrentFbdProgram();
        program->m_fZoom = 1.0f;
    }
    BOOL Checked(CToolBar& bar, UINT id) { return bar.IsButtonChecked(bar.CommandToIndex(id)); }
};

TEST_F(ViewButtonsClickTest, LadderStationBarPanelButtonGoesToThePanelAndBack)
{
    StartAfterIdleWithoutProject();
    ASSERT_TRUE(frame->SelectStation(0));
    CLadderProgram* ladder = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, ladder);
    CToolBar& bar = frame->m_wndStationBar;
    for (int round = 0; round < 2; ++round) {
        ClickButton(bar, ID_PANEL_VIEW);
        EXPECT_TRUE(ladder->m_bPanelMode) << "round " << round;
        EXPECT_TRUE(Checked(bar, ID_PANEL_VIEW));
        ClickButton(bar, ID_PANEL_VIEW);
        EXPECT_FALSE(ladder->m_bPanelMode) << "round " << round;
        EXPECT_FALSE(Checked(bar, ID_PANEL_VIEW));
    }
}

TEST_F(ViewButtonsClickTest, FbdPanelButtonAndDiagramButtonsTakeTurns)
{
    StartAfterIdleWithoutProject();
    PlaceInputToOutput();
    CToolBar& back = frame->m_wndFbdBar;
    for (int round = 0; round < 2; ++round) {
        ClickButton(frame->m_wndStationBar, ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode) << "round " << round;
        EXPECT_TRUE(Checked(frame->m_wndStationBar, ID_PANEL_VIEW));
        EXPECT_FALSE(Checked(back, ID_DIAGRAM_VIEW));
        {
            ModalScript script;
            script.Dialog(0, IDCANCEL); // leave the diagram's layout alone
            ClickButton(back, ID_DIAGRAM_VIEW);
        }
        EXPECT_FALSE(program->m_bPanelMode) << "round " << round;
        EXPECT_TRUE(Checked(back, ID_DIAGRAM_VIEW));
        EXPECT_FALSE(Checked(frame->m_wndStationBar, ID_PANEL_VIEW));
    }
}

} // namespace
