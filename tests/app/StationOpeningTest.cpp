// What a ladder station shows as it opens: the status pane names its own
// model after a new station, a switch back, a reopen and an import, and
// "Pause" while the simulation is paused; a new station starts at its top.
#include "tests/app/AppFixture.h"

#include "app/CHX5Doc.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "tests/support/TestSupport.h"

namespace {

// Drives the application through its menu commands and reads the result back from the ladder
// frame, its status panes and its view. Dialog answers are queued in a ModalScript before the
// command that opens the dialog, so queueing and sending must stay in that order. Pane checks
// compare only the end of the text, cut to the length of the expected value, so the label in front
// does not matter.
const int PANE_MODEL_TEXT = 3;

class StationOpeningTest : public AppFixture {
protected:
    CString Pane(int pane) const { return frame->m_pLadderFrame->GetStatusPane(pane); }
    // The pane's text after its label.
    CString PaneValue(int pane, int length) const { return Pane(pane).Right(length); }

    // A new station of the HX4 series, its fourth model.
    void NewHx4Station(UINT command)
    {
        // The series button is clicked before the model is picked, because index 3 has to count in
        // the list as it stands after the series choice.
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
            static_cast<CButton*>(d.GetDlgItem(IDC_SERIES_HX4))->Click();
            static_cast<CComboBox*>(d.GetDlgItem(IDC_MODEL_COMBO))->SetCurSel(3);
        });
        Command(command);
    }
};

TEST_F(StationOpeningTest, ThePaneNamesTheStationsOwnModel)
{
    const std::string dir = MakeTestDir("status_pane");
    NewHx4Station(ID_NEW_PROJECT);
    CProgramBase* hx4 = Program(0);
    ASSERT_EQ(3, hx4->m_nModel);
    const CString name = hx4->StationModelName();
    ASSERT_FALSE(name.IsEmpty());
    // The fourth model's name must differ from the first one's, or a pane that fell back to model
    // 0 would still pass.
    ASSERT_NE(hx4->ModelTypeAt(0)->m_strName, name);
    EXPECT_EQ(name, PaneValue(PANE_MODEL_TEXT, name.GetLength())) << "new";

    {
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK);
        Command(ID_NEW_STATION);
    }
    EXPECT_EQ(Program(1)->StationModelName(), PaneValue(PANE_MODEL_TEXT, Program(1)->StationModelName().GetLength()));
    // This also makes station 0 the current one for the export below.
    frame->SelectStation(0);
    EXPECT_EQ(name, PaneValue(PANE_MODEL_TEXT, name.GetLength())) << "switched back";

    // One script serves the rest of the test, each file name being queued just before the command
    // that asks for it.
    ModalScript script;
    script.FileDialog((dir + "/plant.hxp").c_str());
    Command(ID_SAVE_PROJECT);
    script.FileDialog((dir + "/hx4.mor").c_str());
    Command(ID_EXPORT_STATION);
    Command(ID_CLOSE_PROJECT);
    script.FileDialog((dir + "/plant.hxp").c_str());
    Command(ID_OPEN_PROJECT);
    EXPECT_EQ(name, PaneValue(PANE_MODEL_TEXT, name.GetLength())) << "reopened";

    frame->SelectStation(1);
    // The reopened project holds stations 0 and 1, so the new one becomes index 2 and receives the
    // import.
    NewHx4Station(ID_NEW_STATION);
    frame->SelectStation(2);
    script.FileDialog((dir + "/hx4.mor").c_str());
    Command(ID_IMPORT_STATION);
    EXPECT_EQ(name, PaneValue(PANE_MODEL_TEXT, name.GetLength())) << "imported";
}

TEST_F(StationOpeningTest, PauseSaysPause)
{
    NewProject();
    CLadderProgram* program = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, program);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    CString run, pause;
    run.LoadString(IDS_STATUS_RUNNING);
    pause.LoadString(IDS_STATUS_PAUSED);
    EXPECT_EQ(run, PaneValue(PANE_STATUS, run.GetLength()));
    Command(ID_PAUSE);
    EXPECT_EQ(pause, PaneValue(PANE_STATUS, pause.GetLength()));
    // Recomputing the panes must arrive at the paused text again, not fall back to the running
    // one.
    frame->m_pLadderFrame->UpdateStatusPanes();
    EXPECT_EQ(pause, PaneValue(PANE_STATUS, pause.GetLength())) << "a refresh keeps it";
    Command(ID_PAUSE);
    EXPECT_EQ(run, PaneValue(PANE_STATUS, run.GetLength()));
    Command(ID_SIMULATOR);
}

TEST_F(StationOpeningTest, ANewStationOpensAtItsTopLeftCell)
{
    NewProject();
    CLADView* view = frame->m_pLadderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);
    view->ScrollToPosition(CPoint(0, 40 * 20));
    view->SelectCell(4, 45);
    // Without a real scroll away from the top, the final position check would prove nothing.
    ASSERT_NE(0, view->GetScrollPosition().y);
    {
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK);
        Command(ID_NEW_STATION);
    }
    view = frame->m_pLadderFrame->GetLadderView();
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());
    // Starting at -1 keeps untouched outputs from passing as cell 0,0.
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(0, column);
    EXPECT_EQ(0, row);
}

}  // namespace
