// The Network Set dialog and its command: the role gate by firmware and
// brand, choices surviving a page switch, Cancel changing nothing, and OK
// taking the addresses and role back while the tables pass through.
#include "settings/CNetworkSetDlg.h"

#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "platform/CListCtrl.h"
#include "platform/CWinApp.h"
#include "tests/app/AppFixture.h"

#include <algorithm>

namespace {

typedef AppFixture NetworkSetDlgTest;

void Choose(CDialog& d, int id, int index)
{
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

void ChooseTable(CDialog& d, int table) { Choose(d, IDC_NET_TABLE, table); }

CString ComboText(CComboBox& combo, int index)
{
    CString text;
    combo.GetLBText(index, text);
    return text;
}

} // namespace

TEST(NetworkSetRoleGate, OfflineOrFirmwareStrictlyAboveTheBrandThreshold)
{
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
    dlg.m_writeAvailable = 0;
    dlg.m_writeToModule = 1;
    dlg.m_ipAddressText = "192.168.1.5";
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        EXPECT_EQ(0, dlg.m_writeToModule);
        d.CheckDlgButton(IDC_NET_ROLE_SLAVE, 0);
        d.CheckDlgButton(IDC_NET_ROLE_MASTER, 1);
        dlg.ShowPage(1);
        dlg.ShowPage(0);
        EXPECT_EQ(1, d.IsDlgButtonChecked(IDC_NET_ROLE_MASTER));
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
    program->m_NetInputs[2].m_strIp = "10.0.0.3";
    program->m_mailUser.m_strSender = "not an address";
    const BYTE mask[4] = { program->m_ipMask[0], program->m_ipMask[1], program->m_ipMask[2],
                           program->m_ipMask[3] };
    {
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
            d.SetDlgItemText(IDC_NET_MASK, "not an address");
            d.CheckDlgButton(IDC_NET_ROLE_MASTER, 0);
            d.CheckDlgButton(IDC_NET_ROLE_SLAVE, 1);
        });
        Command(ID_NETWORK_SET);
    }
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

TEST_F(NetworkSetDlgTest, PagesListTheTablesAndTheChannels)
{
    CNetworkSetDlg dlg;
    dlg.m_netOutputMap[0].m_strIp = "10.0.0.9";
    dlg.m_netOutputMap[0].m_nType = 4;
    dlg.m_netAnalogOutputMap[14].m_nType = 31;
    dlg.m_netAnalogOutputMap[14].m_nNumber = 240;
    dlg.m_modbusChannels[6].m_nValue = 7;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDCANCEL, [&](CDialog& d) {
        auto* map = static_cast<CListCtrl*>(d.GetDlgItem(IDC_NET_MAP_LIST));
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_1, BN_CLICKED), 0);
        EXPECT_EQ(1, dlg.CurrentPage());
        EXPECT_EQ(64, map->GetItemCount());
        EXPECT_EQ(CString("J3F"), map->GetItemText(62, 1));
        static_cast<CComboBox*>(d.GetDlgItem(IDC_NET_TABLE))->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_TABLE, CBN_SELCHANGE), 0);
        EXPECT_EQ(CString("K01"), map->GetItemText(0, 1));
        EXPECT_EQ(CString("10.0.0.9"), map->GetItemText(0, 2));
        EXPECT_EQ(CString("Q"), map->GetItemText(0, 3));
        static_cast<CComboBox*>(d.GetDlgItem(IDC_NET_TABLE))->SetCurSel(3);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_TABLE, CBN_SELCHANGE), 0);
        EXPECT_EQ(16, map->GetItemCount());
        EXPECT_EQ(CString("NAQ0F"), map->GetItemText(14, 1));
        EXPECT_EQ(CString("F0"), map->GetItemText(14, 4));
        EXPECT_EQ(CString(""), map->GetItemText(15, 1));

        auto* channels = static_cast<CListCtrl*>(d.GetDlgItem(IDC_NET_CHANNEL_LIST));
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_2, BN_CLICKED), 0);
        EXPECT_EQ(9, channels->GetItemCount());
        EXPECT_EQ(CString("8"), channels->GetItemText(7, 1));
        EXPECT_EQ(CString("7"), channels->GetItemText(6, 2));
        EXPECT_EQ(CString("0.0.0.0"), channels->GetItemText(6, 3));
        d.CheckDlgButton(IDC_NET_MODBUS_TCPIP, 0);
        d.CheckDlgButton(IDC_NET_MODBUS_VIA, 1);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_0, BN_CLICKED), 0);
        EXPECT_EQ(1, dlg.m_modbusMode);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(NetworkSetDlgTest, RowEditorsChangeTheSelectedMappingEntry)
{
    CNetworkSetDlg dlg;
    dlg.m_netInputMap[1].m_nType = 6;
    dlg.m_netInputMap[1].m_nNumber = 0x20;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        auto* map = static_cast<CListCtrl*>(d.GetDlgItem(IDC_NET_MAP_LIST));
        auto* types = static_cast<CComboBox*>(d.GetDlgItem(IDC_NET_ROW_TYPE));
        auto* numbers = static_cast<CComboBox*>(d.GetDlgItem(IDC_NET_ROW_NUM));
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_1, BN_CLICKED), 0);
        map->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_TRUE(AfxPumpUntil([&] { return numbers->GetCount() == 127; }, 2000));
        EXPECT_EQ(4, types->GetCount()) << "J-NI offers I, Q, M, N";
        EXPECT_EQ(0x1F, numbers->GetCurSel());
        Choose(d, IDC_NET_ROW_TYPE, 0);
        EXPECT_EQ(8, numbers->GetCount());
        EXPECT_EQ(CString("01"), map->GetItemText(1, 4));
        Choose(d, IDC_NET_ROW_NUM, 7);
        d.SetDlgItemText(IDC_NET_ROW_IP, "192.168.0.");
        d.SetDlgItemText(IDC_NET_ROW_IP, "192.168.0.7");
        EXPECT_EQ(CString("192.168.0.7"), map->GetItemText(1, 2));

        ChooseTable(d, 3);
        map->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_TRUE(AfxPumpUntil([&] { return types->GetCount() == 3; }, 2000));
        EXPECT_EQ(CString("DR"), ComboText(*types, 2));
        Choose(d, IDC_NET_ROW_TYPE, 2);
        EXPECT_EQ(240, numbers->GetCount());
        EXPECT_EQ(CString("F0"), ComboText(*numbers, 239));
        map->SetItemState(15, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_TRUE(AfxPumpUntil([&] { return types->GetCount() == 0; }, 2000))
            << "the trailing empty row opens no editor";
        ChooseTable(d, 0);
        EXPECT_EQ(CString("I"), map->GetItemText(1, 3));
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_0, BN_CLICKED), 0);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_netInputMap[1].m_nType);
    EXPECT_EQ(8, dlg.m_netInputMap[1].m_nNumber);
    EXPECT_EQ(CString("192.168.0.7"), dlg.m_netInputMap[1].m_strIp);
    EXPECT_EQ(7, dlg.m_netInputMap[1].m_ip[3]);
    EXPECT_EQ(31, dlg.m_netAnalogOutputMap[0].m_nType);
    EXPECT_EQ(1, dlg.m_netAnalogOutputMap[0].m_nNumber);
}

TEST_F(NetworkSetDlgTest, ChannelEditorsTakeIdsUpTo128AndWholeAddresses)
{
    CNetworkSetDlg dlg;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        auto* channels = static_cast<CListCtrl*>(d.GetDlgItem(IDC_NET_CHANNEL_LIST));
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NET_PAGE_2, BN_CLICKED), 0);
        channels->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_TRUE(AfxPumpUntil([&] { return d.GetDlgItem(IDC_NET_CH_ID)->IsWindowEnabled(); }, 2000));
        d.SetDlgItemText(IDC_NET_CH_ID, "12");
        d.SetDlgItemText(IDC_NET_CH_ID, "129");
        CString id;
        d.GetDlgItemText(IDC_NET_CH_ID, id);
        EXPECT_EQ(CString("12"), id) << "129 is refused";
        d.SetDlgItemText(IDC_NET_CH_ID, "7");
        d.SetDlgItemText(IDC_NET_CH_IP, "10.0.0");
        d.SetDlgItemText(IDC_NET_CH_IP, "10.0.0.8");
        EXPECT_EQ(CString("7"), channels->GetItemText(2, 2));
        channels->SetItemState(8, LVIS_SELECTED, LVIS_SELECTED);
        ASSERT_TRUE(AfxPumpUntil([&] { return !d.GetDlgItem(IDC_NET_CH_ID)->IsWindowEnabled(); }, 2000));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(7, dlg.m_modbusChannels[2].m_nValue);
    EXPECT_EQ(CString("10.0.0.8"), dlg.m_modbusChannels[2].m_strIp);
    EXPECT_EQ(8, dlg.m_modbusChannels[2].m_ip[3]);
    EXPECT_EQ(0, dlg.m_modbusChannels[3].m_nValue);
}
