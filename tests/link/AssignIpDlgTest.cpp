// The assign-IP dialog: MAC texts as typed and as they come out, and a bad
// MAC keeping the dialog open with its message.
#include "link/CAssignIpDlg.h"
#include "platform/CWinApp.h"
#include "resource.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

// Checks that a typed MAC is normalised or refused, first through NormalizeMac alone and then
// through the dialog's OK button. The dialog test runs modally: its script is queued beforehand,
// edits the fields while DoModal is running and answers the message box that a refused MAC raises.
TEST(AssignIpMac, GroupsAreReadAsHexAndWrittenUpperCase)
{
    struct Row {
        const char* typed;
        const char* result;   // null: refused
    } rows[] = {
        { "00-20-4a-14-01-18", "00-20-4A-14-01-18" },
        { "AB", "00-00-00-00-00-AB" },
        { "1-2-3-4-5-6", "01-02-03-04-05-06" },
        { "", "00-00-00-00-00-00" },
        { "1-2-3-4-5-6-7", "01-02-03-04-05-06" },
        { "00-20-4G-14-01-18", nullptr },
        { "100-0-0-0-0-0", nullptr },
        { "0-0-0-0-0-000000001FF", nullptr },
        { "00:20:4a:14:01:18", nullptr },
    };
    for (const Row& row : rows) {
        CString out;
        BOOL ok = CAssignIpDlg::NormalizeMac(row.typed, out);
        EXPECT_EQ(row.result != nullptr, bool(ok)) << row.typed;
        if (row.result && ok) {
            EXPECT_EQ(CString(row.result), out) << row.typed;
        }
    }
}

TEST(AssignIpDlg, BadMacKeepsTheDialogOpenUntilCorrected)
{
    ASSERT_TRUE(AfxInitToolkit());
    CAssignIpDlg dlg;
    ModalScript script;
    script.Dialog(IDD_ASSIGN_IP, IDOK, [](CDialog& d) {
        CString ip;
        d.GetDlgItemText(IDC_IP_ADDRESS, ip);
        EXPECT_EQ(CString("192.168.0.3"), ip) << "the address control shows each field as a number";
        d.SetDlgItemText(IDC_MAC_ADDRESS, "00-20-4G-14-01-18");
        // Sent, not posted, so the refusal and its message box are over before HasEnded is asked.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // Short, lower-case groups are accepted; the script's own IDOK then closes the dialog, and
        // m_strMac holds the padded upper-case form.
        d.SetDlgItemText(IDC_MAC_ADDRESS, "0-20-4a-14-1-18");
        d.SetDlgItemText(IDC_IP_ADDRESS, "10.0.0.7");
    });
    // Queued before DoModal, because the box appears while the dialog callback is still running.
    script.MessageBox(IDOK);
    ASSERT_EQ(IDOK, dlg.DoModal());
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Illegal characters for MAC!"), script.messageTexts[0]);
    EXPECT_EQ(CString("00-20-4A-14-01-18"), dlg.m_strMac);
    EXPECT_EQ(CString("10.0.0.7"), dlg.m_strIp);
}
