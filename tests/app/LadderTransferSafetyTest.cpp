// Write and Read of a linked ladder station against the relay emulator, on
// the paths where data went astray: the undo history after a Read, the
// station number the closing frame gives the controller, a password typed
// during a Write, the HMI screens on the wire, and a Write whose settings
// or clear failed.
#include "tests/support/LinkedLadderFixture.h"

#include "controls/CErrorDlg.h"
#include "ladder/CLADView.h"
#include "ladder/image/HmiImage.h"
#include "platform/CCmdUI.h"
#include "platform/CFile.h"
#include "platform/GuiInput.h"

namespace {

class LadderTransferSafetyTest : public LinkedLadderFixture {
protected:
    std::string Text() const { return std::string(program->m_LadderText, sizeof program->m_LadderText); }

    BOOL UndoEnabled()
    {
        CCmdUI ui;
        ui.m_nID = ID_EDIT_UNDO;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }

};

// The controller holds a five-contact program; the station is edited in the
// three-contact layout, then reads it. Undo has nothing to go back to: a
// 16-byte snapshot restored into 24-byte lines would garble the program.
TEST_F(LadderTransferSafetyTest, ReadStartsTheUndoHistoryAgainEvenAcrossLayouts)
{
    Command(ID_FIVE_CONTACT);
    ASSERT_TRUE(program->m_bFiveContact);
    {
        ModalScript script;
        WriteAndWait(script, 2);
    }
    Command(ID_THREE_CONTACT);
    ASSERT_FALSE(program->m_bFiveContact);
    std::memcpy(program->m_LadderText + 2 * 16, "I03---------\x07Q02", 16);
    View()->PushUndoSnapshot();
    ASSERT_TRUE(UndoEnabled());

    frame->GetDocument()->SetModifiedFlag(FALSE);
    ReadAndWait();
    ASSERT_TRUE(program->m_bFiveContact);
    const std::string uploaded = Text();
    EXPECT_FALSE(UndoEnabled());
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(uploaded, Text());
    EXPECT_TRUE(program->m_bFiveContact);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

// An imported station file numbered 2 into a station linked at 01: the
// station keeps 01 and the closing "IW" keeps the controller at 01.
TEST_F(LadderTransferSafetyTest, WriteKeepsTheControllerAtTheNumberTheLinkAddresses)
{
    const std::string path = MakeTestDir("transfer_safety") + "/two.mor";
    {
        CLadderProgram other;
        other.m_nStationId = 2;
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(other.Save(&file));
    }
    {
        ModalScript script;
        script.FileDialog(path.c_str());
        Command(ID_IMPORT_STATION);
    }
    EXPECT_EQ(1, program->m_nStationId);
    ModalScript script;
    WriteAndWait(script);
    EXPECT_EQ(1, controller.StationId());
    EXPECT_TRUE(program->m_bLinked);
    // The controller still answers the station: Check Error reaches it.
    const size_t before = LogSize();
    script.MessageBox(IDOK);
    Command(ID_CHECK_ERROR);
    EXPECT_TRUE(Sent("ER", before));
}

// The password typed at a Write only unlocks: the station keeps its own,
// sends it in the closing "PA", and the project is not modified.
TEST_F(LadderTransferSafetyTest, APasswordTypedAtWriteOnlyUnlocks)
{
    controller.SetPassword(0x1234);
    program->m_nPassword = 0x0042;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    bool clearAllOffered = false;
    script.Dialog(IDD_PASSWORD_ENTRY, IDOK, [&clearAllOffered](CDialog& d) {
        clearAllOffered = d.GetDlgItem(IDC_CLEAR_ALL)->IsWindowEnabled();
        d.SetDlgItemText(IDC_PASSWORD_TEXT, "1234");
    });
    WriteAndWait(script);
    EXPECT_TRUE(clearAllOffered);
    EXPECT_EQ(0x0042, program->m_nPassword);
    EXPECT_EQ(0x0042, controller.Password());
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

// A password typed at an SD copy is kept apart from the station's.
TEST_F(LadderTransferSafetyTest, APasswordTypedAtAnSdCopyIsKeptApart)
{
    controller.SetPassword(0x00AB);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_PASSWORD_ENTRY, IDOK, [](CDialog& d) { d.SetDlgItemText(IDC_PASSWORD_TEXT, "AB"); });
    Command(ID_PROGRAM_TO_SD);
    EXPECT_EQ(0x00AB, program->m_nEnteredPassword);
    EXPECT_EQ(0, program->m_nPassword);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

// One typed at a Read is the station's, and the project says it changed.
TEST_F(LadderTransferSafetyTest, APasswordTypedAtReadIsStoredAndMarksTheProject)
{
    controller.SetPassword(0x00AB);
    program->m_nPassword = 0x0001;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_PASSWORD_ENTRY, IDOK, [](CDialog& d) { d.SetDlgItemText(IDC_PASSWORD_TEXT, "AB"); });
    // The changed station is offered to be saved before the read.
    script.Dialog(IDD_MSG_YESNOCANCEL, IDCANCEL, [](CDialog& d) { d.SendMessage(WM_COMMAND, IDC_BUTTON_NO); });
    Command(ID_READ);
    EXPECT_EQ(0x00AB, program->m_nPassword);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
}

// Screen Hn (record n - 1) goes out as FWH n: H01 with its text, H1F too,
// and the unused last record never.
TEST_F(LadderTransferSafetyTest, HmiScreensGoOutUnderTheirOwnNumbers)
{
    std::memcpy(program->m_HmiScreens[0].codes, "Pump one        ", 16);
    std::memcpy(program->m_HmiScreens[30].codes, "Last screen     ", 16);
    std::memcpy(program->m_HmiScreens[31].codes, "not a screen    ", 16);
    ModalScript script;
    WriteAndWait(script);
    EXPECT_EQ("01" "2" "Pump one        ", controller.WrittenData("FWH01").substr(0, 19));
    EXPECT_EQ("1F" "2" "Last screen     ", controller.WrittenData("FWH1F").substr(0, 19));
    EXPECT_EQ("", controller.WrittenData("FWH02"));
}

// A clear the controller never answers ends the Write with its message;
// the link watch runs again and tells the link is gone.
TEST_F(LadderTransferSafetyTest, AFailedClearSaysWriteFailedAndTheWatchReportsOffline)
{
    controller.SetFaultOn("CL", RelayFault::NoReply);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    script.MessageBox(IDOK).MessageBox(IDOK);
    Command(ID_WRITE);
    EXPECT_FALSE(program->m_bDownloading);
    ASSERT_GE(script.messageTexts.size(), 1u);
    EXPECT_EQ(CString("Write failed!"), script.messageTexts[0]);
    EXPECT_TRUE(AfxPumpUntil([&script] { return script.messageTexts.size() == 2; }, 5000));
    ASSERT_EQ(2u, script.messageTexts.size());
    EXPECT_EQ(CString("Offline!"), script.messageTexts[1]);
    EXPECT_FALSE(Sent("EW"));
}

} // namespace
