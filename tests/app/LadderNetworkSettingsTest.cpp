// Network Set and Module System Set on a linked ladder station against the
// relay emulator: the module's addresses and role are read into the dialog,
// written back with "Write" ticked (a running controller only after a Yes),
// and the module settings never change the station's contact layout.
#include "tests/support/LinkedLadderFixture.h"

#include "platform/CButton.h"
#include "settings/CNetworkSetDlg.h"

namespace {

const char* const kModuleAddresses = "C0A8010AFFFFFF00C0A80101C0A80102";

class LadderNetworkSettingsTest : public LinkedLadderFixture {
protected:
    void SetUp() override
    {
        LinkedLadderFixture::SetUp();
        controller.SetReplyData("SRI", kModuleAddresses);
        controller.SetReplyData("SRS", "M");
    }

    // Network Set with the dialog's "Write" box as given, then OK.
    void NetworkSet(ModalScript& script, BOOL write, CString* shownIp = nullptr, int* shownMaster = nullptr,
                    int* writeOffered = nullptr)
    {
        script.Dialog(IDD_NETWORK_SET, IDOK, [=](CDialog& d) {
            auto& dlg = static_cast<CNetworkSetDlg&>(d);
            if (shownIp)
                *shownIp = dlg.m_ipAddressText;
            if (shownMaster)
                *shownMaster = dlg.m_isNetworkMaster;
            if (writeOffered)
                *writeOffered = dlg.m_writeAvailable;
            static_cast<CButton*>(dlg.GetDlgItem(IDC_NET_WRITE))->SetCheck(write ? 1 : 0);
        });
    }
};

TEST_F(LadderNetworkSettingsTest, TheModulesSettingsAreReadAndWrittenBack)
{
    program->m_nNetworkRole = 0;
    CString ip;
    int master = -1;
    int offered = 0;
    ModalScript script;
    NetworkSet(script, TRUE, &ip, &master, &offered);
    script.MessageBox(IDOK);
    Command(ID_NETWORK_SET);
    EXPECT_EQ(CString("192.168.1.10"), ip);
    EXPECT_EQ(1, master);
    EXPECT_TRUE(offered);
    EXPECT_EQ(std::string(kModuleAddresses), controller.WrittenData("SWI"));
    EXPECT_EQ('M', controller.WrittenData("SWS")[0]);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Write OK!"), script.messageTexts[0]);
    EXPECT_FALSE(Sent("ST"));
}

TEST_F(LadderNetworkSettingsTest, ARunningControllerIsStoppedOnlyAfterAYes)
{
    controller.SetRunning(true);
    program->m_bRelayRunning = 1;
    size_t before = LogSize();
    {
        ModalScript script;
        NetworkSet(script, TRUE);
        script.MessageBox(IDNO);
        Command(ID_NETWORK_SET);
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_EQ(CString("HX5 is running! Do you want to STOP HX5 and download settings?"),
                  script.messageTexts[0]);
    }
    EXPECT_FALSE(Sent("ST", before));
    EXPECT_FALSE(Sent("SWI", before));
    EXPECT_TRUE(controller.IsRunning());

    before = LogSize();
    ModalScript script;
    NetworkSet(script, TRUE);
    script.MessageBox(IDYES);
    script.MessageBox(IDOK);
    script.Dialog(IDD_MSG_YESNO, IDOK);
    Command(ID_NETWORK_SET);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_TRUE(Sent("SWI", before));
    EXPECT_TRUE(Sent("RU", before));
    EXPECT_TRUE(controller.IsRunning());
}

TEST_F(LadderNetworkSettingsTest, WithoutWriteOrOfflineNothingIsWritten)
{
    {
        ModalScript script;
        NetworkSet(script, FALSE);
        Command(ID_NETWORK_SET);
    }
    EXPECT_FALSE(Sent("SWI"));
    program->m_bLinked = 0;
    const size_t before = LogSize();
    int offered = 1;
    ModalScript script;
    NetworkSet(script, TRUE, nullptr, nullptr, &offered);
    Command(ID_NETWORK_SET);
    EXPECT_FALSE(offered);
    EXPECT_EQ(before, LogSize());
}

TEST_F(LadderNetworkSettingsTest, AddressDigitsThatAreNoHexChangeNothing)
{
    controller.SetReplyData("SRI", "C0A8010AFFFFFF00C0A80101C0A801G2");
    const BYTE before[4] = { program->m_ipMaster[0], program->m_ipMaster[1], program->m_ipMaster[2],
                             program->m_ipMaster[3] };
    frame->m_pLadderFrame->ReadIpSettings();
    EXPECT_TRUE(std::equal(before, before + 4, program->m_ipMaster));
}

// The module's settings come in; the controller's contact layout does not
// replace the station's, whose program text is laid out for its own.
TEST_F(LadderNetworkSettingsTest, ModuleSettingsKeepTheStationsContactLayout)
{
    controller.SetReplyData("SRM", "2110251");
    Command(ID_MODULE_SYSTEM_SET);
    EXPECT_TRUE(Sent("SRM"));
    EXPECT_EQ(0, program->m_bFiveContact);
    EXPECT_EQ(25, program->m_nSysSetting9);
    frame->m_dlgModuleSystemSet.SendMessage(WM_COMMAND, IDCANCEL);
}

} // namespace
