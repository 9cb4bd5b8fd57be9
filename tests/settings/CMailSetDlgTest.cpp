// The SMTP page of Network Set: which texts are mail addresses, the fields
// each account shows (the default account's never), the host name looked up
// in the background, and what OK takes back into the station.
#include "settings/CMailSetDlg.h"
#include "settings/CNetworkSetDlg.h"

#include "app/AppProgramBaseUi.h"
#include "link/CProgramBase.h"
#include "link/ProgramBaseUi.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/GuiInput.h"
#include "platform/Settings.h"
#include "tests/app/AppFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

namespace {

// The helpers act on the mail page while the modal dialog is open. A test therefore queues its
// callback in a ModalScript first and then calls Command, which comes back once the scripted
// answer has closed the dialog. Checks on the station's stored values follow after that.
class MailSetDlgTest : public AppFixture {
protected:
    // The first station of the project, so NewProject has to run before this is called.
    CProgramBase* Station() { return Program(0); }

    // The user picks the SMTP tab; the page appears inside it.
    static CMailSetDlg& OpenMailPage(CDialog& d)
    {
        // The cast is unchecked: the callback must belong to a script for IDD_NETWORK_SET, as it
        // does in the tests here.
        auto& dlg = static_cast<CNetworkSetDlg&>(d);
        // Selecting a tab from code sends no notification, so the change message is sent by hand
        // below. Without it the dialog would stay on its old page and the mail page's window would
        // not be there for the callers.
        dlg.m_tab.SetCurSel(3);
        dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_TAB, TCN_SELCHANGE), 0);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void, and this one returns the page.
        EXPECT_TRUE(dlg.m_mailPage.IsWindow());
        // Shown as the modal loop shows it.
        dlg.ShowWindow(SW_SHOW);
        return dlg.m_mailPage;
    }

    static void Click(CDialog& page, int id) { static_cast<CButton*>(page.GetDlgItem(id))->Click(); }
    // IsWindowVisible is false while a parent window is hidden. The checks on shown fields mean
    // something only because OpenMailPage has shown the outer dialog first.
    static BOOL Shown(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
    static BOOL Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    static CString Text(CDialog& page, int id)
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
};

} // namespace

TEST(MailAddressCheck, DottedNamesAroundOneAtSign)
{
    // "a@b" passes, so the part after the at sign needs no dot. Digits, hyphens and underscores
    // are taken on both sides.
    for (const char* valid : { "a@b", "plant.alarm@mail-1.example_x.com", "A_B-9@x.y.z" })
        EXPECT_FALSE(CMailSetDlg::IsInvalidAddress(valid)) << valid;
    // Every name between dots must hold at least one character: that refuses a leading dot, a
    // trailing dot, two dots in a row and a dot next to the at sign. The bytes \xc3\xa9 lie
    // outside ASCII and must not count as letters, whatever the locale says of them.
    for (const char* invalid : { "ab", "@b.com", "a@", "a@b.", "a@.b", "a..b@c", "a b@c", "a@b@c", "a@b c",
                                 ".a@b", "\xc3\xa9@b.com", "a@b,com" })
        EXPECT_TRUE(CMailSetDlg::IsInvalidAddress(invalid)) << invalid;
}

TEST_F(MailSetDlgTest, DefaultAccountShowsOnlyPlaceholdersAndUserAccountItsOwnFields)
{
    NewProject();
    CProgramBase& p = *Station();
    // The user account is filled while the default one is still in use, so its values can show up
    // only after the switch to IDC_MAIL_USER further down.
    p.m_mailUser.m_strSender = "ops@plant.example";
    p.m_mailUser.m_nPort = 25;
    ModalScript script;
    // Ends with Cancel, as this test looks at the controls alone and has nothing to store.
    script.Dialog(IDD_NETWORK_SET, IDCANCEL, [&](CDialog& d) {
        CMailSetDlg& page = OpenMailPage(d);
        EXPECT_EQ(1u, page.IsDlgButtonChecked(IDC_MAIL_DEFAULT));
        // No control holds the built-in account's values.
        for (int id : { IDC_MAIL_SERVER, IDC_MAIL_PORT, IDC_MAIL_SENDER, IDC_MAIL_CODE })
            EXPECT_FALSE(Shown(page, id)) << id;
        // The masks are controls of their own that lie in place of the real fields. They are
        // visible but disabled, and their texts are searched for the password because a masked
        // field that still held it could be read out of the window.
        for (int id : { IDC_MAIL_SERVER_MASK, IDC_MAIL_PORT_MASK, IDC_MAIL_SENDER_MASK, IDC_MAIL_CODE_MASK }) {
            EXPECT_TRUE(Shown(page, id)) << id;
            EXPECT_FALSE(Enabled(page, id)) << id;
            EXPECT_EQ(-1, Text(page, id).Find(p.m_mailDefault.m_strPassword)) << id;
        }
        EXPECT_EQ(CString("*"), Text(page, IDC_MAIL_CODE_MASK));
        // The receiver belongs to the user even with the default account, so it stays editable,
        // while the choice between address and host name is locked along with the server.
        EXPECT_TRUE(Enabled(page, IDC_MAIL_RECEIVER));
        EXPECT_FALSE(Enabled(page, IDC_MAIL_BY_ADDRESS));
        SaveWindowImage(&d, ScreenshotPath("settings-mail-default").c_str());

        // The switch swaps masks and fields in the open page at once and fills the fields from the
        // station's user account, port 25 as the text "25".
        Click(page, IDC_MAIL_USER);
        EXPECT_TRUE(Shown(page, IDC_MAIL_SENDER));
        EXPECT_FALSE(Shown(page, IDC_MAIL_SENDER_MASK));
        EXPECT_EQ(CString("ops@plant.example"), Text(page, IDC_MAIL_SENDER));
        EXPECT_EQ(CString("25"), Text(page, IDC_MAIL_PORT));
        EXPECT_TRUE(Enabled(page, IDC_MAIL_SERVER));
        EXPECT_FALSE(Enabled(page, IDC_MAIL_HOST));
        // Server address and host name exclude each other: before this click the address field is
        // enabled and the host field is not, afterwards it is the other way round.
        Click(page, IDC_MAIL_BY_HOST);
        EXPECT_FALSE(Enabled(page, IDC_MAIL_SERVER));
        for (int id : { IDC_MAIL_HOST, IDC_MAIL_RESOLVE, IDC_MAIL_ADDRESSES })
            EXPECT_TRUE(Enabled(page, id)) << id;
        SaveWindowImage(&d, ScreenshotPath("settings-mail-user").c_str());
    });
    Command(ID_NETWORK_SET);
}

TEST_F(MailSetDlgTest, OkTakesTheUserAccountAndRefusedAddressesKeepTheOldOne)
{
    CHX5Doc* doc = NewProject();
    CProgramBase& p = *Station();
    p.m_mailUser.m_strSender = "old@plant.example";
    p.m_mailUser.m_strReceiver = "desk@plant.example";
    // Cleared after the direct writes above, so that the modified flag checked at the end can come
    // only from the dialog's OK.
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        CMailSetDlg& page = OpenMailPage(d);
        Click(page, IDC_MAIL_USER);
        page.SetDlgItemText(IDC_MAIL_SERVER, "10.0.0.25");
        page.SetDlgItemText(IDC_MAIL_PORT, "465");
        // An empty sender counts as no change and not as a bad address: OK raises no message,
        // stores the other fields and leaves the old sender in place.
        page.SetDlgItemText(IDC_MAIL_SENDER, "");
        page.SetDlgItemText(IDC_MAIL_CODE, "abcdefgh");
        page.SetDlgItemText(IDC_MAIL_RECEIVER, "night@plant.example");
    });
    Command(ID_NETWORK_SET);
    EXPECT_EQ(1, p.m_bMailUserDefined);
    EXPECT_EQ(465, p.m_mailUser.m_nPort);
    EXPECT_EQ(CString("10.0.0.25"), p.m_mailUser.m_strServerIp);
    // The server is kept twice, as text and as four bytes, and OK has to update both. Index 3 is
    // the last number of the typed address, 25.
    EXPECT_EQ(25, p.m_mailUser.m_serverIp[3]);
    EXPECT_EQ(CString("old@plant.example"), p.m_mailUser.m_strSender) << "an emptied field keeps the address";
    EXPECT_EQ(CString("night@plant.example"), p.m_mailUser.m_strReceiver);
    EXPECT_EQ(CString("abcdefgh"), p.m_mailUser.m_strPassword);
    EXPECT_TRUE(doc->IsModified());

    // A receiver that is no address: its message, and the mail settings stay.
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        CMailSetDlg& page = OpenMailPage(d);
        // The port is valid by itself, yet 465 must survive. This shows that one bad address holds
        // back the whole mail page and not just its own field.
        page.SetDlgItemText(IDC_MAIL_PORT, "25");
        page.SetDlgItemText(IDC_MAIL_RECEIVER, "night desk@plant");
    });
    // The answer to the message has to be queued before Command, since the message appears while
    // Command is still running.
    script.MessageBox(IDOK);
    Command(ID_NETWORK_SET);
    // Fatal, because the next line reads element 0 of the vector.
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Incoming Email format is illegal! "), script.messageTexts[0]);
    EXPECT_EQ(465, p.m_mailUser.m_nPort);
    EXPECT_EQ(CString("night@plant.example"), p.m_mailUser.m_strReceiver);
}

TEST_F(MailSetDlgTest, HostNameResolvesInTheBackgroundIntoTheAddressList)
{
    NewProject();
    CProgramBase& p = *Station();
    // Set before the dialog opens, so the page starts on the user account and the host name choice
    // can be clicked straight away.
    p.m_bMailUserDefined = 1;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        CMailSetDlg& page = OpenMailPage(d);
        Click(page, IDC_MAIL_BY_HOST);
        page.SetDlgItemText(IDC_MAIL_HOST, "localhost");
        Click(page, IDC_MAIL_RESOLVE);
        // The window keeps working while the name is looked up.
        ASSERT_TRUE(AfxPumpUntil([&] { return page.m_addressCombo.GetCount() > 0; }, 10000));
        EXPECT_EQ(CString("127.0.0.1"), Text(page, IDC_MAIL_ADDRESSES));
        // The first address found is selected without any action by the user, so an OK right after
        // the lookup already has an address to store.
        EXPECT_EQ(0, page.m_addressCombo.GetCurSel());
    });
    Command(ID_NETWORK_SET);
    EXPECT_EQ(1, p.m_mailUserUrl.m_nMode);
    EXPECT_EQ(CString("localhost"), p.m_mailUserUrl.m_strUrl);
    const BYTE loopback[4] = { 127, 0, 0, 1 };
    EXPECT_TRUE(std::equal(loopback, loopback + 4, p.m_mailUserUrl.m_resolvedIp));
    EXPECT_EQ(0, p.m_mailUserUrl.m_nValue2);
    // How many addresses "localhost" has depends on the machine, so the stored count is compared
    // with the stored list and not with a fixed number. The cast keeps the comparison between
    // signed values.
    EXPECT_EQ(int(p.m_mailUserUrl.m_ResolvedAddresses.size()), p.m_mailUserUrl.m_nValue1);

    script.Dialog(IDD_NETWORK_SET, IDCANCEL, [&](CDialog& d) {
        CMailSetDlg& page = OpenMailPage(d);
        EXPECT_EQ(CString("127.0.0.1"), Text(page, IDC_MAIL_ADDRESSES)) << "the list comes back";
        // The top-level name "invalid" is reserved and does not resolve, so the lookup fails with
        // or without a network.
        page.SetDlgItemText(IDC_MAIL_HOST, "no-such-host.invalid");
        Click(page, IDC_MAIL_RESOLVE);
        // The message arrives from the background lookup while this callback runs, so the callback
        // has to pump until the text is there. If the wait fails, ASSERT leaves the lambda and not
        // the test.
        ASSERT_TRUE(AfxPumpUntil([&] { return !script.messageTexts.empty(); }, 20000));
        EXPECT_EQ(CString("URL or Internet Invalid! "), script.messageTexts[0]);
        EXPECT_EQ(CString("127.0.0.1"), Text(page, IDC_MAIL_ADDRESSES)) << "the list stays as it was";
    });
    script.MessageBox(IDOK);
    Command(ID_NETWORK_SET);
}

// The built-in account comes from the settings store when it names one.
TEST_F(MailSetDlgTest, DefaultAccountIsASetting)
{
    // Both entries are written before NewProject, because the station must already hold them when
    // it is first looked at.
    WriteProfileString("Mail", "DefaultCode", "qwertyuiopasdfgh");
    WriteProfileString("Mail", "DefaultServer", "198.51.100.7");
    NewProject();
    EXPECT_EQ(CString("qwertyuiopasdfgh"), Station()->m_mailDefault.m_strPassword);
    EXPECT_EQ(7, Station()->m_mailDefault.m_serverIp[3]);
    // Entries left in the store would change the default account of stations that later tests
    // create.
    DeleteProfileEntry("Mail", nullptr);
}

// A port the controller cannot take (it gets four hexadecimal digits) is
// refused where it is read: typed into the page, or found in the settings.
TEST_F(MailSetDlgTest, MailPortTheControllerCannotTakeIsRefusedWithAMessage)
{
    CHX5Doc* doc = NewProject();
    CProgramBase& p = *Station();
    p.m_bMailUserDefined = 1;
    p.m_mailUser.m_nPort = 465;
    ModalScript script;
    // 65535 is FFFF, the largest value four hexadecimal digits can hold; 65536 is the first that
    // needs a fifth. "4x5" must be refused as a whole and not read as 4, and "-1" must not wrap to
    // a large port.
    for (const char* typed : { "70000", "65536", "4x5", "-1" }) {
        SCOPED_TRACE(typed);
        // The script collects texts over all rounds, so they are cleared to let the count of one
        // below speak for this round.
        script.messageTexts.clear();
        script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
            CMailSetDlg& page = OpenMailPage(d);
            Click(page, IDC_MAIL_USER);
            page.SetDlgItemText(IDC_MAIL_PORT, typed);
        });
        script.MessageBox(IDOK);
        Command(ID_NETWORK_SET);
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_EQ(CString("The mail port must be a number from 0 to 65535."), script.messageTexts[0]);
        EXPECT_EQ(465, p.m_mailUser.m_nPort);
    }
    doc->SetModifiedFlag(FALSE);

    // The program's own message path, as the running program has it.
    CAppProgramBaseUi ui;
    // Installed before AddStation, because the complaint about the stored port comes while the new
    // station is being set up. It must be taken out again before ui goes out of scope, or the
    // global pointer would outlive its object.
    SetProgramBaseUi(&ui);
    WriteProfileInt("Mail", "DefaultPort", 70000);
    script.messageTexts.clear();
    script.MessageBox(IDOK);
    AddStation(STATION_LADDER, "second");
    DeleteProfileEntry("Mail", nullptr);
    SetProgramBaseUi(nullptr);
    // The checks wait until the setting and the pointer are cleaned up: a failed ASSERT leaves the
    // test at once and would skip any cleanup after it.
    ASSERT_EQ(1u, script.messageTexts.size());
    // The stored default port starts at 1, unlike a typed port, which may be 0. The new station
    // gets 587 in place of 70000.
    EXPECT_EQ(CString("The default mail port in the settings is not a port from 1 to 65535: port 587 is used."),
              script.messageTexts[0]);
    EXPECT_EQ(587, Program(1)->m_mailDefault.m_nPort);
}
