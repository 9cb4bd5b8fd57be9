// The module settings a linked ladder station shares with its controller,
// against the relay emulator: the expansion count, which the station file
// does not keep, goes out on Write only as the user set it or the controller
// gave it; after Module System Set gives the controller a new ID, every
// window and command addresses the new one.
#include "tests/support/LinkedLadderFixture.h"

#include "link/CPasswordChangeDlg.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "settings/CModuleSystemSetDlg.h"

namespace {

CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }

class ModuleSettingsLinkTest : public LinkedLadderFixture {
protected:
    void WriteAndWait()
    {
        LinkedLadderFixture::WriteAndWait();
        EXPECT_TRUE(program->m_bLinked);
    }

    // The count the last Write sent with "XW".
    char CountWritten() const { return controller.WrittenData("XW").c_str()[0]; }

    static void Press(CDialog& dlg, int id) { static_cast<CButton*>(dlg.GetDlgItem(id))->Click(); }
};

TEST_F(ModuleSettingsLinkTest, WriteSendsOnlyAnExpansionCountSomebodyGave)
{
    const std::string path = MakeTestDir("expansion_count") + "/plant.hxp";
    controller.SetReplyData("XR", "21");
    size_t before = LogSize();
    WriteAndWait();
    EXPECT_TRUE(Sent("XR", before)) << "nobody gave a count: the controller's is asked";
    EXPECT_EQ('2', CountWritten());

    // Module System Set: the user's count goes out as chosen.
    Command(ID_MODULE_SYSTEM_SET);
    CModuleSystemSetDlg& settings = frame->m_dlgModuleSystemSet;
    ASSERT_TRUE(settings.IsWindowVisible());
    EXPECT_EQ(2, Combo(settings, IDC_MSS_EXPANSION).GetCurSel()) << "read from the controller";
    EXPECT_FALSE(settings.GetDlgItem(IDC_EXPANSION_SOURCE)->IsWindowVisible());
    Combo(settings, IDC_MSS_EXPANSION).SetCurSel(3);
    Press(settings, IDOK);
    before = LogSize();
    WriteAndWait();
    EXPECT_FALSE(Sent("XR", before));
    EXPECT_EQ('3', CountWritten());

    // Saved and opened again, the count is not known: the controller's again.
    ModalScript script;
    script.FileDialog(path.c_str());
    Command(ID_SAVE_PROJECT);
    Command(ID_CLOSE_PROJECT);
    script.FileDialog(path.c_str());
    Command(ID_OPEN_PROJECT);
    program = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, program);
    script.Dialog(IDD_SELECT_MODEL, IDCANCEL, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        EXPECT_TRUE(d.GetDlgItem(IDC_EXPANSION_SOURCE)->IsWindowVisible())
            << "the dialog says the count comes from the controller";
    });
    Command(ID_SELECT_MODEL);
    Link();
    controller.SetReplyData("XR", "11");
    before = LogSize();
    WriteAndWait();
    EXPECT_TRUE(Sent("XR", before));
    EXPECT_EQ('1', CountWritten());
}

TEST_F(ModuleSettingsLinkTest, AfterANewIdEveryWindowAddressesIt)
{
    controller.SetPassword(0x1234);
    program->m_nPassword = 0x1234;
    Command(ID_MODULE_SYSTEM_SET);
    CModuleSystemSetDlg& settings = frame->m_dlgModuleSystemSet;
    ASSERT_TRUE(settings.IsWindowVisible());
    settings.SetDlgItemText(IDC_MSS_NEW_ID, "5");
    Press(settings, IDOK);
    ASSERT_EQ(5, controller.StationId());
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_EQ(5, program->m_nStationId);

    // The password window.
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, frame->m_pLadderFrame->m_passwords.m_pPasswordChangeDlg.get());
    CPasswordChangeDlg& change = *frame->m_pLadderFrame->m_passwords.m_pPasswordChangeDlg;
    change.SetDlgItemText(IDC_OLD_PASSWORD, "1234");
    change.SetDlgItemText(IDC_NEW_PASSWORD, "beef");
    Press(change, IDOK);
    EXPECT_EQ(0xBEEF, controller.Password());
    EXPECT_TRUE(program->m_bLinked);

    // The password entry of a Read: the controller locked again (switched
    // off and on), the station holding another password.
    controller.SetPassword(0xBEEF);
    program->m_nPassword = 0x1111;
    {
        ModalScript script;
        script.Dialog(IDD_PASSWORD_ENTRY, IDOK, [](CDialog& d) { d.SetDlgItemText(IDC_PASSWORD_TEXT, "BEEF"); });
        script.Dialog(IDD_MSG_YESNOCANCEL, IDC_BUTTON_NO);  // read without saving the project
        Command(ID_READ);
        EXPECT_EQ((std::vector<UINT>{ IDD_PASSWORD_ENTRY, IDD_MSG_YESNOCANCEL }), script.dialogsShown);
        EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    }
    EXPECT_TRUE(program->m_bLinked) << "no \"Offline!\": the read went to the new ID";
    EXPECT_EQ(0xBEEF, program->m_nPassword);
}

}  // namespace
