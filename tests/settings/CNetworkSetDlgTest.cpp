// The Network Set dialog and its command: the role gate by firmware and
// brand, choices surviving a page switch, Cancel changing nothing, and OK
// taking the addresses and role back while the tables pass through.
#include "settings/CNetworkSetDlg.h"

#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "platform/CListCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Shell.h"
#include "controls/CListCellEditors.h"
#include "tests/app/AppFixture.h"
#include "tests/settings/ListCellInput.h"

#include <algorithm>

namespace {

// An alias and not a class of its own: the tests need nothing beyond AppFixture, but run under
// their own suite name.
typedef AppFixture NetworkSetDlgTest;

void Choose(CDialog& d, int id, int index)
{
    // A selection set from code sends no notification, so the dialog is told by hand, as a user's
    // choice would tell it.
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

// Table 0 is the inputs, 1 the outputs and 3 the analog outputs, as the tests below match them
// with the dialog's arrays.
void ChooseTable(CDialog& d, int table) { Choose(d, IDC_NET_TABLE, table); }

// The user picks a tab.
void ChooseTab(CNetworkSetDlg& dlg, int page)
{
    // Page 0 holds the addresses and the role, 1 the mapping tables and 2 the Modbus channels.
    // Leaving a page also makes the dialog take in what was edited there, which several tests rely
    // on.
    dlg.m_tab.SetCurSel(page);
    dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_TAB, TCN_SELCHANGE), 0);
}

void Keys(CWnd* w, const char* keys)
{
    // Digits are their own virtual key codes and go through as they are. The dot, Enter and Escape
    // need their key codes, the dot being 0xBE. A lower-case letter would be taken for some other
    // key, so it has no place in the string.
    for (const char* k = keys; *k; k++)
        ASSERT_TRUE(SimulateKey(w, *k == '.' ? 0xBE : *k == '\r' ? VK_RETURN : *k == 27 ? VK_ESCAPE : UINT(*k)));
}

void PickInCombo(CEditListCtrl& list, int index)
{
    // The cell has to be clicked first, as the combo box exists only while a cell is being edited.
    // Its change message goes to the list, which owns the editor, and not to the dialog.
    ASSERT_NE(nullptr, list.m_pCombo);
    list.m_pCombo->SetCurSel(index);
    list.SendMessage(WM_COMMAND, MAKELONG(EDITLIST_COMBO_ID, CBN_SELCHANGE), 0);
}

} // namespace

TEST(NetworkSetRoleGate, OfflineOrFirmwareStrictlyAboveTheBrandThreshold)
{
    // The cases lie on both sides of each brand's threshold: 1.27 is refused and 1.28 passes for
    // one, 0.39 is refused and 0.40 passes for the other. Offline the version plays no part, so
    // even 0.0 passes.
    struct Case { BOOL linked; float version; const char* brand; BOOL expected; };
    const Case cases[] = {
        {FALSE, 0.0f, "FUMA", TRUE},     {TRUE, 1.16f, "FUMA", FALSE},
        {TRUE, 1.27f, "FUMA", FALSE},    {TRUE, 1.28f, "FUMA", TRUE},
        {TRUE, 0.39f, "TALVIR", FALSE},  {TRUE, 0.40f, "TALVIR", TRUE},
        {TRUE, 1.28f, "TALVIR", TRUE},   {FALSE, 0.1f, "TALVIR", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CNetworkSetDlg::RoleGate(c.linked, c.version, c.brand))
            << c.version << " " << c.brand;
}

TEST_F(NetworkSetDlgTest, ChoicesSurviveAPageSwitchAndWriteHidesWhenUnavailable)
{
    CNetworkSetDlg dlg;
    // A contradiction on purpose: writing is asked for but not available. The dialog has to drop
    // the request when it opens and must not bring it back on OK.
    dlg.m_writeAvailable = 0;
    dlg.m_writeToModule = 1;
    dlg.m_ipAddressText = "192.168.1.5";
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        EXPECT_EQ(0, dlg.m_writeToModule);
        // CheckDlgButton changes one button and leaves the rest of its group alone, so the old
        // choice has to be cleared by hand or both would be checked.
        d.CheckDlgButton(IDC_NET_ROLE_SLAVE, 0);
        d.CheckDlgButton(IDC_NET_ROLE_MASTER, 1);
        // Going to another page and back hides and shows the controls again. The role must come
        // back as chosen and not as it was when the dialog opened.
        dlg.ShowPage(1);
        dlg.ShowPage(0);
        EXPECT_EQ(1, d.IsDlgButtonChecked(IDC_NET_ROLE_MASTER));
        // Edited after the page switch, so this text reaches m_maskText through OK alone.
        d.SetDlgItemText(IDC_NET_MASK, "255.255.0.0");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_isNetworkMaster);
    EXPECT_EQ(CString("192.168.1.5"), dlg.m_ipAddressText);
    EXPECT_EQ(CString("255.255.0.0"), dlg.m_maskText);
    EXPECT_EQ(0, dlg.m_writeToModule);
}

TEST_F(NetworkSetDlgTest, CommandTakesTheSettingsBackOnlyOnOk)
{
    NewProject();
    CProgramBase* program = Program(0);
    // Neither value is touched in the dialog. They stand for the tables and mail settings that OK
    // must hand back as they were, even a sender that would not pass as an address.
    program->m_NetInputs[2].m_strIp = "10.0.0.3";
    program->m_mailUser.m_strSender = "not an address";
    // A copy, because the program's own mask is what OK might change and has to be compared with
    // its earlier state.
    const BYTE mask[4] = { program->m_ipMask[0], program->m_ipMask[1], program->m_ipMask[2],
                           program->m_ipMask[3] };
    {
        // The script lives in a block of its own, so it is gone before the next one is set up.
        ModalScript script;
        script.Dialog(IDD_NETWORK_SET, IDCANCEL, [](CDialog& d) {
            d.SetDlgItemText(IDC_NET_IP, "10.1.2.3");
        });
        Command(ID_NETWORK_SET);
    }
    EXPECT_EQ(0, program->m_ipAddress[0]);
    {
        ModalScript script;
        script.Dialog(IDD_NETWORK_SET, IDOK, [](CDialog& d) {
            EXPECT_EQ(0, d.IsDlgButtonChecked(IDC_NET_WRITE));
            d.SetDlgItemText(IDC_NET_IP, "10.1.2.3");
            // A bad mask is dropped without a message and holds back nothing else: the address
            // typed above it is still stored.
            d.SetDlgItemText(IDC_NET_MASK, "not an address");
            d.CheckDlgButton(IDC_NET_ROLE_MASTER, 0);
            d.CheckDlgButton(IDC_NET_ROLE_SLAVE, 1);
        });
        Command(ID_NETWORK_SET);
    }
    // The typed address is checked as four bytes, the form the station keeps, and not as text.
    const BYTE expected[4] = { 10, 1, 2, 3 };
    EXPECT_TRUE(std::equal(expected, expected + 4, program->m_ipAddress));
    EXPECT_TRUE(std::equal(mask, mask + 4, program->m_ipMask)) << "an invalid text keeps the address";
    EXPECT_EQ(0, program->m_nNetworkRole);
    EXPECT_EQ(CString("10.0.0.3"), program->m_NetInputs[2].m_strIp);
    EXPECT_EQ(CString("not an address"), program->m_mailUser.m_strSender);
}

TEST(NetworkSetMappingTexts, TypeLettersAndHexNumbers)
{
    struct Case { int type; int number; const char* typeText; const char* numberText; };
    // A type without letters gives one space and not an empty text. Numbers are upper-case
    // hexadecimal with at least two digits: 10 becomes "0A", and 256 grows to "100".
    const Case cases[] = {
        {0, 1, " ", "01"}, {6, 1, "M", "01"}, {31, 10, "DR", "0A"}, {2, 5, " ", "05"},
        {26, 127, "N", "7F"}, {31, 240, "DR", "F0"}, {40, 256, "LG", "100"},
    };
    for (const Case& c : cases) {
        CNetMapEntry entry;
        entry.m_nType = c.type;
        entry.m_nNumber = c.number;
        EXPECT_EQ(CString(c.typeText), CNetworkSetDlg::TypeText(entry)) << c.type;
        EXPECT_EQ(CString(c.numberText), CNetworkSetDlg::NumberText(entry)) << c.number;
    }
}

TEST_F(NetworkSetDlgTest, TabsListTheTablesAndTheChannels)
{
    CNetworkSetDlg dlg;
    // The entries are set before the dialog opens. Their columns are 1 for the name, 2 for the
    // address, 3 for the type letter and 4 for the number.
    dlg.m_netOutputMap[0].m_strIp = "10.0.0.9";
    dlg.m_netOutputMap[0].m_nType = 4;
    dlg.m_netAnalogOutputMap[14].m_nType = 31;
    dlg.m_netAnalogOutputMap[14].m_nNumber = 240;
    dlg.m_modbusChannels[6].m_nValue = 7;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDCANCEL, [&](CDialog& d) {
        CListCtrl& map = dlg.m_mapList;
        EXPECT_EQ(4, dlg.m_tab.GetItemCount());
        ChooseTab(dlg, 1);
        EXPECT_EQ(1, dlg.CurrentPage());
        // 63 entries and one empty row at the end. Names count from 1 in hexadecimal, so row 62 is
        // entry 63, which is 3F.
        EXPECT_EQ(64, map.GetItemCount());
        EXPECT_EQ(CString("J3F"), map.GetItemText(62, 1));
        ChooseTable(d, 1);
        EXPECT_EQ(CString("K01"), map.GetItemText(0, 1));
        EXPECT_EQ(CString("10.0.0.9"), map.GetItemText(0, 2));
        EXPECT_EQ(CString("Q"), map.GetItemText(0, 3));
        ChooseTable(d, 3);
        // The same list is refilled for the new table, with 15 entries and the empty row. Row 14
        // is entry 15, or 0F, and its number 240 shows as F0.
        EXPECT_EQ(16, map.GetItemCount());
        EXPECT_EQ(CString("NAQ0F"), map.GetItemText(14, 1));
        EXPECT_EQ(CString("F0"), map.GetItemText(14, 4));

        CListCtrl& channels = dlg.m_channelList;
        ChooseTab(dlg, 2);
        EXPECT_EQ(9, channels.GetItemCount());
        EXPECT_EQ(CString("7"), channels.GetItemText(6, 2));
        d.CheckDlgButton(IDC_NET_MODBUS_TCPIP, 0);
        d.CheckDlgButton(IDC_NET_MODBUS_VIA, 1);
        // Leaving the page is what moves the radio buttons into m_modbusMode. It is a member of
        // the dialog, so it changes even though the dialog ends with Cancel.
        ChooseTab(dlg, 0);
        EXPECT_EQ(1, dlg.m_modbusMode);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(NetworkSetDlgTest, MappingCellsAreEditedInPlace)
{
    CNetworkSetDlg dlg;
    dlg.m_netInputMap[1].m_nType = 6;
    dlg.m_netInputMap[1].m_nNumber = 0x20;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        CEditListCtrl& map = dlg.m_mapList;
        ChooseTab(dlg, 1);
        ClickCell(map, 1, 3);
        ASSERT_NE(nullptr, map.m_pCombo);
        EXPECT_EQ(4, map.m_pCombo->GetCount()) << "J-NI offers I, Q, M, N";
        // The entry starts as type 6, which is M, the third of the four choices, hence selection
        // 2.
        EXPECT_EQ(2, map.m_pCombo->GetCurSel());
        PickInCombo(map, 0);
        EXPECT_EQ(CString("01"), map.GetItemText(1, 4));
        ClickCell(map, 1, 4);
        ASSERT_NE(nullptr, map.m_pCombo);
        EXPECT_EQ(8, map.m_pCombo->GetCount());
        // Position 7 is number 8, since the numbers start at 1. The check after DoModal finds that
        // 8 in the array.
        PickInCombo(map, 7);
        ClickCell(map, 1, 2);
        ASSERT_NE(nullptr, map.m_pIpEdit);
        // The address control has no notification of its own here; the value is stored when the
        // editor closes, which the click on another cell brings about.
        map.m_pIpEdit->SetAddress(192, 168, 0, 7);
        ClickCell(map, 5, 1);
        EXPECT_EQ(nullptr, map.m_pIpEdit) << "a click elsewhere commits the address";
        EXPECT_EQ(CString("192.168.0.7"), map.GetItemText(1, 2));
        EXPECT_EQ(CString("I"), map.GetItemText(1, 3));
        // The last row has to be scrolled into view before it can be clicked, and likewise the
        // first row after the change of table.
        map.EnsureVisible(63, FALSE);
        ClickCell(map, 63, 3);
        EXPECT_EQ(nullptr, map.m_pCombo) << "the trailing empty row opens no editor";
        // The list is about to be refilled with another table, so the edits to the input table
        // must already be stored by now. The checks after DoModal would otherwise find the old
        // entry.
        ChooseTable(d, 3);
        map.EnsureVisible(0, FALSE);
        ClickCell(map, 0, 3);
        PickInCombo(map, 2);
        ChooseTab(dlg, 0);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_netInputMap[1].m_nType);
    EXPECT_EQ(8, dlg.m_netInputMap[1].m_nNumber);
    EXPECT_EQ(CString("192.168.0.7"), dlg.m_netInputMap[1].m_strIp);
    EXPECT_EQ(7, dlg.m_netInputMap[1].m_ip[3]);
    EXPECT_EQ(31, dlg.m_netAnalogOutputMap[0].m_nType);
    // The number was not edited: picking the type alone has to give a usable entry, number 1.
    EXPECT_EQ(1, dlg.m_netAnalogOutputMap[0].m_nNumber);
}

TEST_F(NetworkSetDlgTest, ChannelIdEditorCommitsWithEnterAndCancelsWithEscape)
{
    CNetworkSetDlg dlg;
    dlg.m_modbusChannels[4].m_nValue = 9;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog&) {
        CEditListCtrl& channels = dlg.m_channelList;
        ChooseTab(dlg, 2);
        ClickCell(channels, 2, 2);
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        // The limit is 128 and is checked key by key: after "12" the 9 would make 129, so that key
        // is refused and Enter stores 12.
        Keys(channels.m_pTextEdit, "129\r");
        EXPECT_FALSE(dlg.HasEnded()) << "Enter commits the cell, not the dialog";
        EXPECT_EQ(CString("12"), channels.GetItemText(2, 2)) << "9 would pass 128";
        // An editor is still open after Enter, so the next click has to close that one before it
        // opens the editor in row 4.
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        ClickCell(channels, 4, 2);
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        // Escape must throw away the typed 77 in two places, the list's text and the value behind
        // it. The second can be checked only after OK.
        Keys(channels.m_pTextEdit, "77\x1b");
        EXPECT_EQ(nullptr, channels.m_pTextEdit);
        EXPECT_EQ(CString("9"), channels.GetItemText(4, 2)) << "Escape leaves the cell";
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(12, dlg.m_modbusChannels[2].m_nValue);
    EXPECT_EQ(9, dlg.m_modbusChannels[4].m_nValue) << "and the channel";
}

// Up and Down move the editor; each editor stores into its own row, not
// the row the host last clicked.
TEST_F(NetworkSetDlgTest, ChannelIdEditorStoresIntoItsOwnRowAfterUpAndDown)
{
    CNetworkSetDlg dlg;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog&) {
        CEditListCtrl& channels = dlg.m_channelList;
        ChooseTab(dlg, 2);
        ClickCell(channels, 1, 2);
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        Keys(channels.m_pTextEdit, "5");
        // Down stores 5 in row 1 and opens the editor in row 2. The pointer is read again after
        // every move, as the old editor may be gone.
        ASSERT_TRUE(SimulateKey(channels.m_pTextEdit, VK_DOWN));
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        Keys(channels.m_pTextEdit, "7");
        ASSERT_TRUE(SimulateKey(channels.m_pTextEdit, VK_UP));
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        // Back in row 1 the new 3 replaces the 5 stored on the way down. A store into the clicked
        // row would have put the 7 there and left row 2 without it.
        Keys(channels.m_pTextEdit, "3\r");
        EXPECT_EQ(CString("3"), channels.GetItemText(1, 2));
        EXPECT_EQ(CString("7"), channels.GetItemText(2, 2));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(3, dlg.m_modbusChannels[1].m_nValue);
    EXPECT_EQ(7, dlg.m_modbusChannels[2].m_nValue);
}

namespace {

// The dialog as the owner of its lists: the keys sent to it are kept.
class ListeningNetworkSetDlg : public CNetworkSetDlg {
public:
    std::vector<WPARAM> m_keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The key is noted and then passed on, so the dialog behaves as it does without the
        // listener. The order of the entries is the order of arrival.
        if (message == WM_KEYDOWN)
            m_keys.push_back(wParam);
        return CNetworkSetDlg::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// A paste goes in whole or not at all, from the menu or from Ctrl+V; Ctrl+C
// and Ctrl+V reach the list's owner as well. A control character the
// digits rule refuses beeps and changes nothing.
TEST_F(NetworkSetDlgTest, ChannelIdEditorPastesAllOrNothing)
{
    ListeningNetworkSetDlg dlg;
    dlg.m_modbusChannels[3].m_nValue = 9;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog&) {
        CEditListCtrl& channels = dlg.m_channelList;
        ChooseTab(dlg, 2);
        ClickCell(channels, 3, 2);
        ASSERT_NE(nullptr, channels.m_pTextEdit);
        CWnd* edit = channels.m_pTextEdit;
        // The counter runs on from earlier tests, so the checks compare against its value at this
        // point.
        const int beeps = MessageBeepCount();
        // The 1 alone would be accepted. It must not slip in ahead of the refused x, so the field
        // still reads 9 after both ways of pasting, and the two refused pastes account for the two
        // beeps.
        SetClipboardText("1x");
        edit->SendMessage(WM_PASTE);
        SimulateKey(edit, 'C', MK_CONTROL);
        SimulateKey(edit, 'V', MK_CONTROL);
        EXPECT_EQ((std::vector<WPARAM>{'C', 'V'}), dlg.m_keys);
        CString text;
        edit->GetWindowText(text);
        EXPECT_EQ(CString("9"), text) << "a refused character keeps the whole paste out";
        EXPECT_EQ(beeps + 2, MessageBeepCount());
        edit->SendMessage(WM_CHAR, 0x02, 0);  // what Ctrl+B types
        edit->GetWindowText(text);
        EXPECT_EQ(CString("9"), text);
        EXPECT_EQ(beeps + 3, MessageBeepCount());
        SetClipboardText("12");
        // Everything is selected first, so the paste replaces the 9. Joined to it, the 12 would
        // give a number above 128 and be refused.
        channels.m_pTextEdit->SetSel(0, -1);
        SimulateKey(edit, 'V', MK_CONTROL);
        edit->GetWindowText(text);
        EXPECT_EQ(CString("12"), text);
        Keys(edit, "\r");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(12, dlg.m_modbusChannels[3].m_nValue);
}

// The lists are filled when their page is first shown. OK must not read them back before that, or
// empty lists would overwrite the tables held in the dialog.
TEST_F(NetworkSetDlgTest, OkWithoutVisitingTheListsKeepsTheirTables)
{
    CNetworkSetDlg dlg;
    dlg.m_netInputMap[3].m_nType = 26;
    dlg.m_modbusChannels[1].m_nValue = 5;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK);
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(26, dlg.m_netInputMap[3].m_nType);
    EXPECT_EQ(5, dlg.m_modbusChannels[1].m_nValue);
}
