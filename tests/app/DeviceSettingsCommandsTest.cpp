// The main frame's device settings commands: the clock window opens over the
// main window on the current station, and a second command replaces it; the
// module system window shows and stores the station's settings; analog set
// runs on the ladder station's table.
#include "tests/app/AppFixture.h"

#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "tests/support/TestSupport.h"

#include <vector>

// Sends the settings commands to the main frame and checks the windows that result. The clock and
// module system windows are members of the frame that stay open beside it, so tests reach them
// directly after the command. Analog set is modal and has to be answered by a script prepared
// beforehand. The last test opens both lasting windows and takes their program away in three ways.
class DeviceSettingsCommandsTest : public AppFixture {};

TEST_F(DeviceSettingsCommandsTest, ClockWindowOpensOnTheCurrentStationAndIsRecreated)
{
    NewProject();
    CProgramBase* program = frame->GetTakeActiveProgram();
    ASSERT_NE(nullptr, program);
    Command(ID_RTC_SET);
    CRTCSetDlg& dlg = frame->m_dlgRtcSet;
    ASSERT_TRUE(dlg.IsWindow());
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(program, dlg.m_program);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    // The selection is moved off its initial entry 0 so that the second command can be told apart
    // from a mere re-show: a window that was kept would still have 3 selected.
    static_cast<CComboBox*>(dlg.GetDlgItem(IDC_RTC_TZ))->SetCurSel(3);
    Command(ID_RTC_SET);
    ASSERT_TRUE(dlg.IsWindow());
    EXPECT_EQ(0, static_cast<CComboBox*>(dlg.GetDlgItem(IDC_RTC_TZ))->GetCurSel());
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(DeviceSettingsCommandsTest, ModuleSystemWindowShowsTheStationsSettings)
{
    NewProject();
    CProgramBase* program = frame->GetTakeActiveProgram();
    ASSERT_NE(nullptr, program);
    program->m_nStationId = 23;
    Command(ID_MODULE_SYSTEM_SET);
    CModuleSystemSetDlg& dlg = frame->m_dlgModuleSystemSet;
    ASSERT_TRUE(dlg.IsWindow());
    EXPECT_TRUE(dlg.IsWindowVisible());
    CString id;
    dlg.GetDlgItemText(IDC_MSS_CURRENT_ID, id);
    EXPECT_EQ(CString("23"), id);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(23, program->m_nStationId);
}

TEST_F(DeviceSettingsCommandsTest, AnalogSetOpensOnTheLadderStation)
{
    CHX5Doc* doc = NewProject();
    // The flag is cleared first so that each ending shows its own effect: Cancel must leave it
    // clear, and OK must set it.
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_ANALOG_SET, IDCANCEL);
    Command(ID_ANALOG_SET);
    EXPECT_FALSE(doc->IsModified());
    script.Dialog(IDD_ANALOG_SET, IDOK, [](CDialog& d) { d.SetDlgItemText(IDC_AS_GAIN4, "20"); });
    Command(ID_ANALOG_SET);
    EXPECT_EQ((std::vector<UINT>{ IDD_ANALOG_SET, IDD_ANALOG_SET }), script.dialogsShown);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    auto* ladder = static_cast<CLadderProgram*>(frame->GetTakeActiveProgram());
    // The typed digits are stored one per nibble, so 20 becomes 0x20, which is 32 as a plain
    // number.
    EXPECT_EQ(0x20, ladder->m_AnalogInCal[1 + 30 + 2]);
    EXPECT_TRUE(doc->IsModified()) << "OK marks the project modified";
}

// The clock and module windows are bound to the current station's program:
// a station switch, an import or the close of the project closes them.
TEST_F(DeviceSettingsCommandsTest, SettingsWindowsCloseWhenTheirProgramStopsBeingCurrent)
{
    const std::string dir = MakeTestDir("settings_windows");
    enum Action { SWITCH, IMPORT, CLOSE };
    for (Action action : { SWITCH, IMPORT, CLOSE }) {
        NewProject();
        AddStation(STATION_LADDER, "second");
        // The export runs in each round, so the IMPORT round has a station file to read.
        ModalScript exportScript;
        exportScript.FileDialog((dir + "/body.mor").c_str());
        Command(ID_EXPORT_STATION);
        Command(ID_RTC_SET);
        Command(ID_MODULE_SYSTEM_SET);
        ASSERT_TRUE(frame->m_dlgRtcSet.IsWindow());
        ASSERT_TRUE(frame->m_dlgModuleSystemSet.IsWindow());
        ModalScript script;
        if (action == SWITCH) {
            ASSERT_TRUE(frame->SelectStation(1));
        } else if (action == IMPORT) {
            script.FileDialog((dir + "/body.mor").c_str());
            Command(ID_IMPORT_STATION);
        } else {
            // Clearing the flag leaves nothing to save, so the close needs no scripted answer to a
            // save question.
            frame->GetDocument()->SetModifiedFlag(FALSE);
            Command(ID_CLOSE_PROJECT);
        }
        EXPECT_FALSE(frame->m_dlgRtcSet.IsWindow()) << action;
        EXPECT_FALSE(frame->m_dlgModuleSystemSet.IsWindow()) << action;
        EXPECT_EQ(nullptr, frame->m_dlgRtcSet.m_program) << action;
        // After CLOSE the document is already gone; the other two rounds still have to close
        // theirs before the next NewProject.
        if (frame->GetDocument()) {
            frame->GetDocument()->SetModifiedFlag(FALSE);
            Command(ID_CLOSE_PROJECT);
        }
    }
}
