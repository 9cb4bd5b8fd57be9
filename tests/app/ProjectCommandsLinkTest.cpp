// The Link command against the relay emulator on a pseudo-terminal: the
// port dialog opens the line, the controller is identified and the station
// linked; a unit of the other series is refused; the second run after a
// model change, and a failed one, leave no re-link pending.
#include "tests/support/LinkedLadderFixture.h"

#include "controls/CErrorDlg.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CPortDlg.h"
#include "link/RelayExchangeHost.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CFile.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <filesystem>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class ProjectCommandsLinkTest : public LinkedLadderStation {
protected:
    // The port dialog answered with the emulator's line typed in and, for a
    // search, the find-ID mode over a range of station numbers.
    void ScriptPortDialog(ModalScript& script, int first = -1, int last = -1)
    {
        const std::string pty = emulator.PtyPath();
        script.Dialog(IDD_PORT, IDOK, [pty, first, last](CDialog& d) {
            d.GetDlgItem(IDC_PORT_LIST)->SetWindowText(pty.c_str());
            d.SendMessage(WM_COMMAND, MAKELONG(IDC_PORT_LIST, CBN_EDITCHANGE), 0);
            if (first < 0)
                return;
            static_cast<CButton*>(d.GetDlgItem(IDC_MODE_FIND_ID))->Click();
            d.SetDlgItemInt(IDC_PORT_FIRST_ID, UINT(first));
            d.SetDlgItemInt(IDC_PORT_LAST_ID, UINT(last));
        });
    }
};

TEST_F(ProjectCommandsLinkTest, LinkOpensThePortAndIdentifiesTheController)
{
    ModalScript script;
    ScriptPortDialog(script);
    script.MessageBox(IDOK);
    Command(ID_LINK);
    EXPECT_EQ(std::vector<UINT>({ UINT(IDD_PORT) }), script.dialogsShown);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_LINK_OK), script.messageTexts[0]);
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_EQ(1, program->m_nStationId);
    EXPECT_FALSE(program->m_bRelinkPending);
    EXPECT_GT(program->m_fFirmwareVersion, 0.0f);
    EXPECT_EQ(" " + StringOf(IDS_ONLINE), frame->m_pLadderFrame->GetStatusPane(2));
    EXPECT_EQ(CString("ID:01"), frame->m_pLadderFrame->GetStatusPane(4));
    EXPECT_EQ(CString(" Ver:") + program->m_strFirmware, frame->m_pLadderFrame->GetStatusPane(0));
}

TEST_F(ProjectCommandsLinkTest, AnFbdStationLinksTheSameWay)
{
    CHX5Doc* doc = frame->GetDocument();
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    CProgramBase* fbd = doc->GetCurrentProgram();
    controller.SetModelCode(fbd->GetModelCode(fbd->m_nModel));
    ModalScript script;
    ScriptPortDialog(script);
    script.MessageBox(IDOK);
    Command(ID_LINK);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_LINK_OK), script.messageTexts[0]);
    EXPECT_TRUE(fbd->m_bLinked);
    EXPECT_FALSE(program->m_bLinked);
}

// A controller that does not answer the station's number is found by the
// station search of the find-ID mode, and its number becomes the station's.
TEST_F(ProjectCommandsLinkTest, FindIdModeSearchesTheRangeForTheController)
{
    controller.SetStationId(7);
    ModalScript script;
    ScriptPortDialog(script, 9, 7);
    script.Dialog(IDD_CONNECT_PORT, IDCANCEL, [](CDialog& d) {
        EXPECT_TRUE(AfxPumpUntil([&d] { return d.HasEnded(); }, 20000));
    });
    script.MessageBox(IDOK);
    Command(ID_LINK);
    EXPECT_EQ(std::vector<UINT>({ UINT(IDD_PORT), UINT(IDD_CONNECT_PORT) }), script.dialogsShown);
    EXPECT_EQ(7, program->m_nSearchFirst);
    EXPECT_EQ(9, program->m_nSearchLast);
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_EQ(7, program->m_nStationId);
    EXPECT_EQ(7, program->m_nStationId);
    EXPECT_EQ(CString("ID:07"), frame->m_pLadderFrame->GetStatusPane(4));
}

// An ID read without an answer or with an error answer ends the Link with
// the communication error and the port closed: the next Link opens it again.
TEST_F(ProjectCommandsLinkTest, AFailedIdReadClosesThePortAndSaysSo)
{
    for (RelayFault fault : { RelayFault::NoReply, RelayFault::ErrorReply }) {
        controller.SetFaultOn("IR", fault);
        ModalScript script;
        ScriptPortDialog(script);
        script.Dialog(IDD_ERROR, IDCANCEL, [](CDialog& d) {
            EXPECT_EQ(StringOf(IDS_COMM_ERROR), static_cast<CErrorDlg&>(d).m_strText);
        });
        Command(ID_LINK);
        EXPECT_EQ(std::vector<UINT>({ UINT(IDD_PORT), UINT(IDD_ERROR) }), script.dialogsShown) << int(fault);
        EXPECT_FALSE(program->m_bLinked);
        EXPECT_FALSE(program->m_serial.IsOpen()) << int(fault);
        controller.ClearFault();
    }
    Link();
}

TEST_F(ProjectCommandsLinkTest, AUnitOfTheOtherSeriesIsRefused)
{
    controller.SetModelCode(0x10);
    ModalScript script;
    ScriptPortDialog(script);
    script.MessageBox(IDOK);
    Command(ID_LINK);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("HX5 connect with a HX4 unit, Link failed!"), script.messageTexts[0]);
    EXPECT_FALSE(program->m_bLinked);
}

// A code the station cannot take runs the link a second time, without the
// port dialog; the success is told once and nothing stays pending.
TEST_F(ProjectCommandsLinkTest, AModelChangeLinksOnceMoreWithoutTheDialog)
{
    CLadderProgram probe;
    probe.m_nSeries = program->m_nSeries;
    probe.m_nModel = program->m_nModel;
    probe.LoadModelTables();
    int conflicting = -1;
    for (int code = MODEL_CODE_HX5; code < 0x100 && conflicting < 0; ++code) {
        probe.m_nLinkedModel = probe.m_nModel;
        if (probe.ApplyModelCode(code, TRUE) != MODEL_CODE_FITS)
            conflicting = code;
    }
    ASSERT_GE(conflicting, 0);
    controller.SetModelCode(conflicting);
    ModalScript script;
    ScriptPortDialog(script);
    script.MessageBox(IDOK);
    Command(ID_LINK);
    EXPECT_EQ(std::vector<UINT>({ UINT(IDD_PORT) }), script.dialogsShown);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_LINK_OK), script.messageTexts[0]);
    EXPECT_TRUE(program->m_bModelConflict);
    EXPECT_FALSE(program->m_bRelinkPending);
    EXPECT_TRUE(program->m_bLinked);
}

TEST_F(ProjectCommandsLinkTest, AFailedRelinkLeavesTheNextLinkToThePortDialog)
{
    program->m_bRelinkPending = 1;
    {
        ModalScript script;
        Command(ID_LINK);
        EXPECT_TRUE(script.dialogsShown.empty());
    }
    EXPECT_FALSE(program->m_bRelinkPending);
    EXPECT_FALSE(program->m_bLinked);

    ModalScript script;
    script.Dialog(IDD_PORT, IDCANCEL);
    Command(ID_LINK);
    EXPECT_EQ(std::vector<UINT>({ UINT(IDD_PORT) }), script.dialogsShown);
}

// Disconnect in the port dialog closes the station's port: the station is
// no longer linked, and the link pane says so.
TEST_F(ProjectCommandsLinkTest, DisconnectInThePortDialogUnlinksTheStation)
{
    ModalScript script;
    ScriptPortDialog(script);
    script.MessageBox(IDOK);
    Command(ID_LINK);
    ASSERT_TRUE(program->m_bLinked);

    script.Dialog(IDD_PORT, IDC_PORT_DISCONNECT);
    Command(ID_LINK);
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_EQ(" " + StringOf(IDS_OFFLINE), frame->m_pLadderFrame->GetStatusPane(2));
}

// An import reads into the linked station's own program: the link stays
// open and usable, and what an older, shorter body does not carry (its
// settings tail) keeps the station's values.
TEST_F(ProjectCommandsLinkTest, ImportIntoALinkedStationKeepsTheLinkAndTheUncarriedValues)
{
    Link();
    const std::string dir = MakeTestDir("import_linked");
    CLadderProgram older;
    older.m_nSeries = 1;
    older.m_nPassword = 0x4321;
    CFile out;
    ASSERT_TRUE(out.Open((dir + "/older.mor").c_str(), CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(older.Save(&out));
    out.Close();
    // The HX4 body without its tail: MU records, nine settings, five
    // daylight values and one setting.
    const std::string path = dir + "/older.mor";
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - (150 + 9 * 4 + 5 * 4 + 4));
    program->m_nMenuLanguage = 3;
    program->m_nSysSetting5 = 77;

    ModalScript script;
    script.FileDialog(path.c_str());
    Command(ID_IMPORT_STATION);
    EXPECT_EQ(program, frame->GetDocument()->GetCurrentLadProgram());
    EXPECT_EQ(0x4321, program->m_nPassword);
    EXPECT_EQ(3, program->m_nMenuLanguage);
    EXPECT_EQ(77, program->m_nSysSetting5);
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_TRUE(program->m_serial.IsOpen());
    EXPECT_EQ(" " + StringOf(IDS_ONLINE), frame->m_pLadderFrame->GetStatusPane(2));
}

} // namespace
