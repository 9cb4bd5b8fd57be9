// The "Network Set" dialog. Only the controls of the page on display are
// shown; a page switch first takes the check box and both radio groups so
// the user's choices survive it.
#include "settings/CNetworkSetDlg.h"

#include "controls/CListCellEditors.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CListCtrl.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <iterator>

namespace {

// Runs a dialog of four pages whose controls, apart from the mail page, all sit on the dialog
// itself and are shown or hidden by ShowPage. The mapping tables and the channel list are edited
// on working copies inside the list controls: the Fill methods copy entries in and write the
// visible rows, the cell editors work there, and the TakeOver methods copy the entries back.
// m_filledTable and m_bChannelsFilled record what the working copies hold, so that they are taken
// back only to where they came from. OnOK gathers all pages into the members before closing.
const int kAddressPage[] = {
    IDC_NET_IP, IDC_NET_GATEWAY, IDC_NET_MASK, IDC_NET_MASTER, IDC_NET_IP_LABEL,
    IDC_NET_GATEWAY_LABEL, IDC_NET_MASK_LABEL, IDC_NET_MASTER_LABEL,
};
// Kept apart from the address page's controls because these also depend on m_roleAvailable.
const int kRoleControls[] = { IDC_NET_ROLE_GROUP, IDC_NET_ROLE_SLAVE, IDC_NET_ROLE_MASTER };
const int kMappingPage[] = { IDC_NET_TABLE, IDC_NET_MAP_LIST };
const int kModbusPage[] = { IDC_NET_MODBUS_TCPIP, IDC_NET_MODBUS_VIA, IDC_NET_CHANNEL_LIST };

// The operand types each table offers, by table.
const std::vector<int> kTableTypes[] = { {1, 4, 6, 26}, {4, 6, 26}, {7, 8, 31}, {7, 8, 31} };

// How many numbers a type offers, and whether they show in decimal.
int NumberCount(int type, BOOL& bDecimal)
{
    // Types 1 and 4 are numbered in decimal, the rest in hex: 127 numbers end at 7F and 240 at F0.
    bDecimal = type == 1 || type == 4;
    switch (type) {
    case 1: case 4: return 8;
    case 6: case 26: return 127;
    case 7: case 8: return 31;
    case 31: return 240;
    default: return 0;
    }
}

// Each pair's two ids are far apart, so the pair is exchanged by id rather
// than as a run of consecutive buttons: 0 the first, 1 the second.
void ExchangeRadioPair(CDataExchange* pDX, int first, int second, int& value)
{
    CDialog* dlg = pDX->m_pDlgWnd;
    // With neither button checked the value keeps what it had. In the other direction, a value
    // other than 0 or 1 clears both buttons.
    if (pDX->m_bSaveAndValidate) {
        if (dlg->IsDlgButtonChecked(first))
            value = 0;
        else if (dlg->IsDlgButtonChecked(second))
            value = 1;
        return;
    }
    dlg->CheckDlgButton(first, value == 0 ? BST_CHECKED : BST_UNCHECKED);
    dlg->CheckDlgButton(second, value == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// One format per table, filled with the row number from 1 in hex, so the tenth input row reads
// J0A.
const char* const kRowFormats[] = { "J%.2X", "K%.2X", "NAI%.2X", "NAQ%.2X" };

// Holds more than the tables offer: type 40 is in no table's choices, yet an entry carrying it
// still shows its text.
const struct {
    int type;
    const char* text;
} kTypeTexts[] = {
    {1, "I"}, {4, "Q"}, {6, "M"}, {7, "T"}, {8, "C"}, {26, "N"}, {31, "DR"}, {40, "LG"},
};

// An unknown type yields a single space, never a null pointer.
const char* TypeTextOf(int type)
{
    for (const auto& t : kTypeTexts)
        if (t.type == type)
            return t.text;
    return " ";
}

// Column 0 stays empty, as PrepareLists gives it no width; the visible texts start at column 1.
void AddRow(CListCtrl& list, int row, const CString& first, const CString& second, const CString& third)
{
    list.InsertItem(row, "");
    list.SetItemText(row, 1, first);
    list.SetItemText(row, 2, second);
    list.SetItemText(row, 3, third);
}

int TableIndex(int table)
{
    // An index outside 0 to 3, such as the -1 of a list without a selection, falls back to table
    // 0, just as the default case of MappingTable does.
    return table >= 0 && table < 4 ? table : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CNetworkSetDlg, CDialog)
    ON_EN_CHANGE(IDC_NET_IP, OnFieldchangedIP)
    ON_TCN_SELCHANGE(IDC_NET_TAB, OnSelchangeTab)
    ON_CBN_SELCHANGE(IDC_NET_TABLE, OnSelchangeTable)
    ON_MESSAGE(WM_LBUTTONDOWN, OnListButtonDown)
END_MESSAGE_MAP()

CNetworkSetDlg::CNetworkSetDlg(CWnd* pParentWnd) : CDialog(IDD_NETWORK_SET, pParentWnd) {}

BOOL CNetworkSetDlg::RoleGate(BOOL bLinked, float firmwareVersion, const CString& brand)
{
    // Without a linked controller there is no version to test, so the role is allowed.
    if (!bLinked)
        return TRUE;
    // Versions carry at most three decimals: thousandths keep a version equal
    // to the threshold from counting as above it.
    const long version = std::lround(double(firmwareVersion) * 1000.0);
    // The comparison is strict: 1.27 rounds to 1270 and is refused, 1.271 gives 1271 and passes.
    // The brand named here has its threshold at 0.39 instead.
    return brand == "TALVIR" ? version > 390 : version > 1270;
}

CString CNetworkSetDlg::TypeText(const CNetMapEntry& entry)
{
    return TypeTextOf(entry.m_nType);
}

CString CNetworkSetDlg::NumberText(const CNetMapEntry& entry)
{
    CString text;
    // Always hex, even for types whose number list is decimal; their numbers end at 8, where both
    // notations have the same digit.
    text.Format("%.2X", entry.m_nNumber);
    return text;
}

void CNetworkSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first exchange attaches these members to their windows, so they cannot be used before
    // the base class's OnInitDialog has run.
    DDX_Control(pDX, IDC_NET_IP, m_ipCtrl);
    DDX_Control(pDX, IDC_NET_GATEWAY, m_gatewayCtrl);
    DDX_Control(pDX, IDC_NET_MASK, m_maskCtrl);
    DDX_Control(pDX, IDC_NET_MASTER, m_masterCtrl);
    DDX_Control(pDX, IDC_NET_MAP_LIST, m_mapList);
    DDX_Control(pDX, IDC_NET_CHANNEL_LIST, m_channelList);
    DDX_Control(pDX, IDC_NET_TAB, m_tab);
    DDX_CBIndex(pDX, IDC_NET_TABLE, m_tableIndex);
    DDX_Check(pDX, IDC_NET_WRITE, m_writeToModule);
    ExchangeRadioPair(pDX, IDC_NET_MODBUS_TCPIP, IDC_NET_MODBUS_VIA, m_modbusMode);
    ExchangeRadioPair(pDX, IDC_NET_ROLE_SLAVE, IDC_NET_ROLE_MASTER, m_isNetworkMaster);
}

BOOL CNetworkSetDlg::OnInitDialog()
{
    // Filled before the base class runs its exchange, which selects m_tableIndex in it. The order
    // of the names is the table numbering used by MappingTable.
    auto* tables = static_cast<CComboBox*>(GetDlgItem(IDC_NET_TABLE));
    for (const char* name : { "J-NI", "K-NQ", "NAI", "NAQ" })
        tables->AddString(name);
    // The box will be hidden, so a value left set by the opener must not come back out as the
    // user's choice.
    if (!m_writeAvailable)
        m_writeToModule = 0;
    // From here on the control members are attached; the tab, both lists and the address boxes
    // below depend on it.
    CDialog::OnInitDialog();
    SetPageTitles();
    PrepareLists();
    m_ipCtrl.SetWindowText(m_ipAddressText);
    m_maskCtrl.SetWindowText(m_maskText);
    m_gatewayCtrl.SetWindowText(m_gatewayText);
    m_masterCtrl.SetWindowText(m_masterText);
    // Page 0 has no list to take over, so the first ShowPage does not touch the working copies,
    // which are still unfilled.
    m_page = 0;
    ShowPage(0);
    return TRUE;
}

void CNetworkSetDlg::SetPageTitles()
{
    // Listed in the order of the page numbers that ShowPage tests.
    const UINT titles[] = { IDS_NET_PAGE_UNIT, IDS_NET_PAGE_IO, IDS_NET_PAGE_MODBUS, IDS_NET_PAGE_SMTP };
    m_tab.DeleteAllItems();
    for (int page = 0; page < NET_PAGE_COUNT; ++page) {
        CString title;
        title.LoadString(titles[page]);
        m_tab.InsertItem(page, title);
    }
}

void CNetworkSetDlg::PrepareLists()
{
    CRect client;
    m_mapList.GetClientRect(&client);
    const int width = client.Width();
    m_mapList.m_nEditMode = EDITLIST_MAPPING;
    m_mapList.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_mapList.InsertColumn(1, "Coil", LVCFMT_LEFT, width / 5);
    m_mapList.InsertColumn(2, "IP", LVCFMT_LEFT, width / 2);
    m_mapList.InsertColumn(3, "Type", LVCFMT_LEFT, width / 7);
    // The last column takes what the divisions leave over. At a width of 350 the others get 70,
    // 175 and 50, and this one 55.
    m_mapList.InsertColumn(4, "Num", LVCFMT_LEFT, width - width / 5 - width / 2 - width / 7);
    m_channelList.GetClientRect(&client);
    m_channelList.m_nEditMode = EDITLIST_ADDRESS;
    m_channelList.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_channelList.InsertColumn(1, "Index", LVCFMT_LEFT, client.Width() / 5);
    m_channelList.InsertColumn(2, "ID", LVCFMT_LEFT, client.Width() / 5);
    m_channelList.InsertColumn(3, "IP", LVCFMT_LEFT, client.Width() - 2 * (client.Width() / 5));
}

// Returns the dialog's own array, not a copy, so writing through the pointer changes the settings.
// The count is set on every path.
CNetMapEntry* CNetworkSetDlg::MappingTable(int table, int& count)
{
    switch (table) {
    case 1: count = NET_MAP_OUTPUTS; return m_netOutputMap;
    case 2: count = NET_MAP_ANALOG_INPUTS; return m_netAnalogInputMap;
    case 3: count = NET_MAP_ANALOG_OUTPUTS; return m_netAnalogOutputMap;
    default: count = NET_MAP_INPUTS; return m_netInputMap;
    }
}

// One row per entry and one further empty row, never edited.
void CNetworkSetDlg::FillMappingList(int table)
{
    // An open editor belongs to a row that is about to be deleted.
    m_mapList.EndOpenEdits();
    m_mapList.DeleteAllItems();
    int count = 0;
    const CNetMapEntry* entries = MappingTable(table, count);
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format(kRowFormats[TableIndex(table)], i + 1);
        AddRow(m_mapList, i, name, entries[i].m_strIp, TypeText(entries[i]));
        m_mapList.SetItemText(i, 4, NumberText(entries[i]));
        // The working copy is filled beside the visible texts. It is what the editors get their
        // current type and number from and what TakeOverMappingList reads back.
        CListMapEntry& working = m_mapList.m_MapEntries[i];
        working.m_strIp = entries[i].m_strIp;
        std::copy(entries[i].m_ip, entries[i].m_ip + 4, working.m_ip);
        working.m_nType = entries[i].m_nType;
        working.m_nNumber = entries[i].m_nNumber;
    }
    m_mapList.InsertItem(count, "");
    // Records the owner of the working copy, which can differ from m_tableIndex once the user
    // picks another table.
    m_filledTable = table;
}

void CNetworkSetDlg::TakeOverMappingList(int table)
{
    // Closing the editor first brings an edit still in progress into the working copy.
    m_mapList.EndOpenEdits();
    // Keeps one table's entries out of another: with the list filled for table 2, a call for table
    // 0 changes nothing.
    if (m_filledTable != table)
        return;
    int count = 0;
    CNetMapEntry* entries = MappingTable(table, count);
    for (int i = 0; i < count; ++i) {
        const CListMapEntry& working = m_mapList.m_MapEntries[i];
        entries[i].m_strIp = working.m_strIp;
        std::copy(working.m_ip, working.m_ip + 4, entries[i].m_ip);
        entries[i].m_nType = working.m_nType;
        entries[i].m_nNumber = working.m_nNumber;
    }
}

void CNetworkSetDlg::FillChannelList()
{
    m_channelList.EndOpenEdits();
    m_channelList.DeleteAllItems();
    for (int i = 0; i < NET_MODBUS_CHANNELS; ++i) {
        CString index;
        index.Format("%d", i + 1);
        CString id;
        id.Format("%d", m_modbusChannels[i].m_nValue);
        AddRow(m_channelList, i, index, id, m_modbusChannels[i].m_strIp);
        CListAddressEntry& working = m_channelList.m_Addresses[i];
        working.m_nValue = m_modbusChannels[i].m_nValue;
        working.m_strIp = m_modbusChannels[i].m_strIp;
        std::copy(m_modbusChannels[i].m_ip, m_modbusChannels[i].m_ip + 4, working.m_ip);
    }
    m_channelList.InsertItem(NET_MODBUS_CHANNELS, "");
    // From now on the working copy holds real channels and may be taken back.
    m_bChannelsFilled = TRUE;
}

void CNetworkSetDlg::TakeOverChannelList()
{
    m_channelList.EndOpenEdits();
    // If the page was never opened, copying back would replace the channels with entries that were
    // never filled.
    if (!m_bChannelsFilled)
        return;
    for (int i = 0; i < NET_MODBUS_CHANNELS; ++i) {
        const CListAddressEntry& working = m_channelList.m_Addresses[i];
        m_modbusChannels[i].m_nValue = working.m_nValue;
        m_modbusChannels[i].m_strIp = working.m_strIp;
        std::copy(working.m_ip, working.m_ip + 4, m_modbusChannels[i].m_ip);
    }
}

// ---- editing cells ----

LRESULT CNetworkSetDlg::OnListButtonDown(WPARAM, LPARAM lParam)
{
    // Only a click that one of the lists has flagged as its own is handled; other clicks on the
    // dialog are ignored.
    CEditListCtrl* list = m_mapList.m_bClickFromList ? &m_mapList
                        : m_channelList.m_bClickFromList ? &m_channelList : nullptr;
    if (!list)
        return 0;
    // The casts to short keep the sign, so 0xFFFF becomes -1 and not 65535.
    const CPoint point{ short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))) };
    int column = 0;
    const int row = list->HitTestCell(point, &column);
    if (row < 0)
        return 0;
    // Open editors commit before another one opens.
    SetFocus();
    list->EndOpenEdits();
    // Set only after the previous editor is closed, as that one belonged to the earlier row.
    list->m_nCurRow = row;
    if (list == &m_mapList)
        OpenMappingEditor(row, column);
    else
        OpenChannelEditor(row, column);
    return 0;
}

void CNetworkSetDlg::OpenMappingEditor(int row, int column)
{
    int count = 0;
    MappingTable(m_tableIndex, count);
    // Turns away the extra empty row at the end, which has no entry behind it.
    if (row >= count)
        return;
    const CListMapEntry& entry = m_mapList.m_MapEntries[row];
    if (column == 2) {
        m_mapList.EditCellIP(row, column);
    } else if (column == 3 || column == 4) {
        CListCellCombo* combo = m_mapList.EditCellCombo(row, column);
        // Without a combo box there is nothing to fill, and the list's pointer stays unchanged.
        if (!combo)
            return;
        if (column == 3)
            FillTypeChoices(*combo, entry);
        else
            FillNumberChoices(*combo, entry);
        m_mapList.m_pCombo = combo;
    }
}

void CNetworkSetDlg::FillTypeChoices(CComboBox& combo, const CListMapEntry& entry)
{
    const std::vector<int>& offered = kTableTypes[TableIndex(m_tableIndex)];
    // A type the table does not offer leaves the first choice selected. In table 0, which offers
    // 1, 4, 6 and 26, type 26 selects index 3.
    int selection = 0;
    for (size_t i = 0; i < offered.size(); ++i) {
        combo.AddString(TypeTextOf(offered[i]));
        if (offered[i] == entry.m_nType)
            selection = int(i);
    }
    combo.SetCurSel(selection);
}

void CNetworkSetDlg::FillNumberChoices(CComboBox& combo, const CListMapEntry& entry)
{
    BOOL bDecimal = FALSE;
    // Uses the type currently in the working copy, so the choices follow a type just changed in
    // the same row. An unknown type gives an empty list.
    const int count = NumberCount(entry.m_nType, bDecimal);
    for (int i = 1; i <= count; ++i) {
        CString item;
        item.Format(bDecimal ? "%d" : "%.2X", i);
        combo.AddString(item);
    }
    // Numbers start at 1 and list positions at 0: number 5 selects item 4. A number beyond the
    // type's count selects nothing.
    combo.SetCurSel(entry.m_nNumber >= 1 && entry.m_nNumber <= count ? entry.m_nNumber - 1 : -1);
}

void CNetworkSetDlg::OpenChannelEditor(int row, int column)
{
    // The row after the last channel is only a blank and gets no editor.
    if (row >= NET_MODBUS_CHANNELS)
        return;
    if (column == 3) {
        m_channelList.EditCellIP(row, column);
    } else if (column == 2) {
        // The ID is limited to three characters; its numeric range is not tested here.
        if (CListCellEdit* edit = m_channelList.EditCellText(row, column))
            edit->LimitText(3);
    }
}

// ---- pages ----

void CNetworkSetDlg::OnSelchangeTab()
{
    ShowPage(m_tab.GetCurSel());
}

void CNetworkSetDlg::OnSelchangeTable()
{
    // The combo box already shows the new table, but m_filledTable still names the one being left,
    // so the edits go back where they belong.
    TakeOverMappingList(m_filledTable);
    // Brings the new choice into m_tableIndex before the list is filled from it.
    UpdateData(TRUE);
    FillMappingList(m_tableIndex);
}

void CNetworkSetDlg::ShowControls(const int* ids, int count, BOOL bShow)
{
    for (int i = 0; i < count; ++i)
        GetDlgItem(ids[i])->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CNetworkSetDlg::ShowPage(int page)
{
    // Rejects the -1 a tab control returns when no tab is selected, leaving the present page as it
    // is.
    if (page < 0 || page >= NET_PAGE_COUNT)
        return;
    // Edits in the lists survive leaving their page.
    if (m_page == 1)
        TakeOverMappingList(m_filledTable);
    else if (m_page == 2)
        TakeOverChannelList();
    // Saves the check box, the radio pairs and the table choice. The UpdateData(FALSE) further
    // down would otherwise reset them to older member values.
    UpdateData(TRUE);
    m_page = page;
    m_tab.SetCurSel(page);
    ShowControls(kAddressPage, int(std::size(kAddressPage)), page == 0);
    ShowControls(kRoleControls, int(std::size(kRoleControls)), page == 0 && m_roleAvailable);
    GetDlgItem(IDC_NET_WRITE)->ShowWindow(page == 0 && m_writeAvailable ? SW_SHOW : SW_HIDE);
    ShowControls(kMappingPage, int(std::size(kMappingPage)), page == 1);
    ShowControls(kModbusPage, int(std::size(kModbusPage)), page == 2);
    ShowMailPage(page == 3);
    UpdateData(FALSE);
    // Refilling comes after the takeover above, so even selecting the same tab again shows the
    // edited entries and not the earlier ones.
    if (page == 1)
        FillMappingList(m_tableIndex);
    else if (page == 2)
        FillChannelList();
}

// The page keeps what was typed across later switches; only OK takes it.
void CNetworkSetDlg::ShowMailPage(BOOL bShow)
{
    // The page is created once, on its first showing. The stored settings are handed over only
    // then, so a later visit does not overwrite what was typed.
    if (bShow && !m_mailPage.IsWindow()) {
        m_mailPage.m_server = m_mailServer;
        m_mailPage.m_urlSettings = m_mailUrl;
        m_mailPage.m_accountChoice = m_mailAccountChoice;
        // A child of the dialog over the tab's page area rather than of the
        // tab: the dialog's own controls, made first, are then found first
        // by id, though the page reuses some of their ids.
        if (!m_mailPage.Create(IDD_MAIL_SET, this))
            return;
        CRect tab;
        CRect page;
        m_tab.GetWindowRect(&tab);
        // GetWindowRect gives screen coordinates, while a child window is placed relative to its
        // parent's client area.
        ScreenToClient(&tab);
        m_mailPage.GetClientRect(&page);
        // Shifts the page in from the tab's corner: a tab at 10, 10 puts it at 14, 35. It keeps
        // its own size.
        m_mailPage.MoveWindow(tab.left + 4, tab.top + 25, page.Width(), page.Height());
    }
    // A page never opened, or one that failed to be created, has no window to show or hide.
    if (m_mailPage.IsWindow())
        m_mailPage.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// A refused address keeps the mail settings as they were; the rest is taken.
void CNetworkSetDlg::TakeOverMailPage()
{
    // A page that was never opened has nothing to give, so the stored mail settings remain.
    if (!m_mailPage.IsWindow() || !m_mailPage.TakeOverSettings())
        return;
    m_mailServer = m_mailPage.m_server;
    m_mailUrl = m_mailPage.m_urlSettings;
    m_mailAccountChoice = m_mailPage.m_accountChoice;
}

void CNetworkSetDlg::OnFieldchangedIP()
{
    m_ipCtrl.GetWindowText(m_ipAddressText);
}

// The address boxes are not part of the data exchange, so their texts must be fetched here while
// the controls still exist.
void CNetworkSetDlg::ReadAddressTexts()
{
    m_ipCtrl.GetWindowText(m_ipAddressText);
    m_maskCtrl.GetWindowText(m_maskText);
    m_gatewayCtrl.GetWindowText(m_gatewayText);
    m_masterCtrl.GetWindowText(m_masterText);
}

void CNetworkSetDlg::OnOK()
{
    // Runs first so that m_tableIndex is current when the mapping list is taken over below.
    if (!UpdateData(TRUE))
        return;
    TakeOverChannelList();
    // Changes nothing when the list holds another table or was never filled for this one.
    TakeOverMappingList(m_tableIndex);
    ReadAddressTexts();
    TakeOverMailPage();
    // Closes only after every page has been collected, since the opener reads the results from the
    // members.
    EndDialog(IDOK);
}
