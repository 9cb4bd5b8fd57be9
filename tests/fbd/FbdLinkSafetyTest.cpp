// What the device commands of a linked FBD station do to the diagram the
// user holds: a Read or a Monitor with a read never runs under a live
// simulator, the Simulator command stays off while monitoring, a cancelled
// or failed save ends the Read with the edits kept, and Stop ends a
// simulation.
#include "tests/fbd/LinkedFbdFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDView.h"
#include "platform/CCmdUI.h"
#include "platform/CFile.h"
#include "platform/CMenu.h"
#include "tests/support/TestSupport.h"

namespace {

class FbdLinkSafetyTest : public LinkedFbdFixture {
protected:
    // I01 into the AND block B001 driving Q01, written to the controller.
    void WriteLogic()
    {
        Element(ELEM_INPUT, "I01");
        Element(ELEM_AND, "B001");
        Element(ELEM_OUTPUT, "Q01");
        Wire("I01", "B001", 1);
        Wire("B001", "Q01", 1);
        program->AutoArrange();
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
        frame->GetDocument()->SetModifiedFlag(FALSE);
    }

    // The simulator started on the linked station, as its Simulator command does.
    void Simulate()
    {
        Command(ID_SIMULATOR);
        ASSERT_TRUE(program->m_bSimulating);
        ASSERT_NE(nullptr, frame->m_pFbdFrame->Simulator());
    }

    BOOL Enabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }
};

} // namespace

// Run and Monitor on a linked station that simulates, answering Yes to
// reading the controller's program first: the simulator is gone before the
// upload replaces the elements it works on.
TEST_F(FbdLinkSafetyTest, MonitorAndRunWithAReadEndTheSimulationFirst)
{
    WriteLogic();
    for (UINT command : {ID_MONITOR, ID_RUN}) {
        SCOPED_TRACE(command);
        frame->GetDocument()->SetModifiedFlag(FALSE);
        Simulate();
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);  // read the program first
        Command(command);
        ASSERT_TRUE(program->m_bMonitoring);
        EXPECT_TRUE(program->m_bUploading);
        EXPECT_FALSE(program->m_bSimulating);
        EXPECT_EQ(nullptr, frame->m_pFbdFrame->Simulator());
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
        EXPECT_NE(nullptr, program->m_ItemList.FindByName("B001"));
        Command(ID_MONITOR);
        ASSERT_FALSE(program->m_bMonitoring);
    }
}

TEST_F(FbdLinkSafetyTest, TheSimulatorCannotStartWhileMonitoring)
{
    WriteLogic();
    EXPECT_TRUE(Enabled(ID_SIMULATOR));
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDCANCEL);  // monitor the diagram as it is
    Command(ID_MONITOR);
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_FALSE(Enabled(ID_SIMULATOR));
    // Its key reaches the frame all the same: nothing starts.
    frame->m_pFbdFrame->OnSimulator();
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_EQ(nullptr, frame->m_pFbdFrame->Simulator());
}

// The save question before a Read: Cancel, or Yes with a save that did
// not happen (its file dialog cancelled), ends the Read with the edits and
// the undo history kept; No reads over them.
TEST_F(FbdLinkSafetyTest, ACancelledOrFailedSaveEndsTheRead)
{
    WriteLogic();
    struct Case {
        const char* what;
        int press;
        bool reads;
    };
    const Case cases[] = {
        {"cancel", IDCANCEL, false},
        {"yes, save not made", IDOK, false},
        {"no", IDC_BUTTON_NO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!program->m_ItemList.FindByName("M09"))
            Element(ELEM_MARKER, "M09");
        program->PushUndo();
        const int undo = program->m_nUndoPosition;
        frame->GetDocument()->SetModifiedFlag(TRUE);
        ModalScript script;
        script.Dialog(IDD_MSG_YESNOCANCEL, c.press);
        if (c.press == IDOK)
            script.FileDialog("");
        const size_t before = LogSize();
        Command(ID_READ);
        EXPECT_EQ(std::vector<UINT>{IDD_MSG_YESNOCANCEL}, script.dialogsShown);
        EXPECT_EQ(c.reads, bool(program->m_bUploading));
        AfxPumpUntil([this] { return !program->m_bUploading; }, 30000);
        EXPECT_EQ(c.reads, Sent("DRB", before));
        EXPECT_EQ(c.reads, program->m_ItemList.FindByName("M09") == nullptr);
        if (!c.reads) {
            EXPECT_TRUE(frame->GetDocument()->IsModified());
            EXPECT_EQ(undo, program->m_nUndoPosition);
        }
    }
}

TEST_F(FbdLinkSafetyTest, MonitorsReadEndsAtACancelledSave)
{
    WriteLogic();
    Element(ELEM_MARKER, "M09");
    frame->GetDocument()->SetModifiedFlag(TRUE);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);  // read the program first
    script.Dialog(IDD_MSG_YESNOCANCEL, IDCANCEL);
    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_FALSE(program->m_bUploading);
    EXPECT_FALSE(Sent("RU", before));
    EXPECT_NE(nullptr, program->m_ItemList.FindByName("M09"));
}

TEST_F(FbdLinkSafetyTest, StopWhileSimulatingStopsTheSimulator)
{
    WriteLogic();
    Simulate();
    Command(ID_STOP);
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_EQ(nullptr, frame->m_pFbdFrame->Simulator());
}

// A station file saved for controller 7, imported while linked to
// controller 1: the link still addresses controller 1, so a request it
// leaves unanswered asks no "replace station ID?" and keeps the link.
TEST_F(FbdLinkSafetyTest, ImportWhileLinkedKeepsTheLinkedStationId)
{
    WriteLogic();
    const std::string path = MakeTestDir("fbd_import_linked") + "/other.mfb";
    program->m_nStationId = 7;
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(program->Save(&file));
    }
    program->m_nStationId = 1;
    {
        ModalScript script;
        script.FileDialog(path.c_str());
        Command(ID_IMPORT_STATION);
    }
    EXPECT_EQ(1, program->m_nStationId);
    controller.SetFaultOn("DRB", RelayFault::NoReply);
    ModalScript told;
    told.Dialog(IDD_ERROR, IDOK);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_READ);
    AfxPumpUntil([this] { return !program->m_bUploading; }, 30000);
    EXPECT_EQ(std::vector<UINT>{IDD_ERROR}, told.dialogsShown);
    EXPECT_TRUE(program->m_bLinked);
}

// The controller refuses the clear of a Write: its error reply closes the
// port, and the online pane says so.
TEST_F(FbdLinkSafetyTest, ARefusedClearLeavesThePaneOffline)
{
    WriteLogic();
    EXPECT_EQ(" " + LoadText(IDS_ONLINE), frame->m_pFbdFrame->GetStatusPane(FBD_PANE_ONLINE));
    controller.SetFaultOn("CL", RelayFault::ErrorReply);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);  // the data on the controller is lost
    script.Dialog(IDD_ERROR, IDOK);      // the link tells the refusal
    script.MessageBox(IDOK);             // the Write failed
    Command(ID_WRITE);
    EXPECT_FALSE(program->m_bDownloading);
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_EQ(" " + LoadText(IDS_OFFLINE), frame->m_pFbdFrame->GetStatusPane(FBD_PANE_ONLINE));
}

// While monitoring, HMI/Text and the File menu are off; they come back when
// monitoring ends.
TEST_F(FbdLinkSafetyTest, MonitoringTurnsOffHmiTextAndTheFileMenu)
{
    WriteLogic();
    auto fileMenuOn = [this] {
        return (frame->GetMenu()->GetMenuState(0, MF_BYPOSITION) & MF_GRAYED) == 0;
    };
    EXPECT_TRUE(Enabled(ID_HMI_TEXT));
    EXPECT_TRUE(fileMenuOn());
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);  // monitor the diagram as it is
        Command(ID_MONITOR);
    }
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_FALSE(Enabled(ID_HMI_TEXT));
    EXPECT_FALSE(fileMenuOn());
    {
        // Sent to the frame all the same: no editor opens (the script
        // answers none) and no step is recorded.
        ModalScript none;
        const int undo = program->m_nUndoCount;
        frame->m_pFbdFrame->SendMessage(WM_COMMAND, ID_HMI_TEXT);
        EXPECT_TRUE(none.dialogsShown.empty());
        EXPECT_EQ(undo, program->m_nUndoCount);
    }
    Command(ID_MONITOR);
    ASSERT_FALSE(program->m_bMonitoring);
    EXPECT_TRUE(Enabled(ID_HMI_TEXT));
    EXPECT_TRUE(fileMenuOn());
}

// A Write to an HX4 controller of firmware 2.5 refuses a PID block before
// the controller is touched, with the message that names the limit.
TEST_F(FbdLinkSafetyTest, OldFirmwareRefusesTheWriteOfABlockItLacks)
{
    Element(ELEM_INPUT, "I01");
    CPID* pid = static_cast<CPID*>(Element(ELEM_PID, "B001"));
    pid->m_nNumber = 1;
    Element(ELEM_OUTPUT, "Q01");
    Wire("I01", "B001", 1);
    Wire("B001", "Q01", 1);
    program->m_nSeries = 1;
    program->m_fFirmwareVersion = 2.5f;
    ModalScript script;
    script.MessageBox(IDOK);
    const size_t before = LogSize();
    Command(ID_WRITE);
    EXPECT_EQ(std::vector<CString>{LoadText(IDS_FW_ANALOG_BLOCKS)}, script.messageTexts);
    EXPECT_FALSE(program->m_bDownloading);
    EXPECT_EQ(before, LogSize());
}
