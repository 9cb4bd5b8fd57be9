// The "Network Set" dialog. Only the controls of the page on display are
// shown; a page switch first takes the check box and both radio groups so
// the user's choices survive it.
#include "settings/CNetworkSetDlg.h"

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

const int kAddressPage[] = {
    IDC_NET_IP, IDC_NET_GATEWAY, IDC_NET_MASK, IDC_NET_MASTER, IDC_NET_IP_LABEL,
    IDC_NET_GATEWAY_LABEL, IDC_NET_MASK_LABEL, IDC_NET_MASTER_LABEL,
};
const int kRoleControls[] = { IDC_NET_ROLE_GROUP, IDC_NET_ROLE_SLAVE, IDC_NET_ROLE_MASTER };
const int kMappingPage[] = {
    IDC_NET_TABLE, IDC_NET_MAP_LIST, IDC_NET_ROW_IP, IDC_NET_ROW_TYPE, IDC_NET_ROW_NUM,
};

// The mapping list has no cell editors of its own: the editors below it
// follow its selection, looked at this often.
const UINT_PTR kRowTimer = 1;
const UINT kRowPollMs = 100;

// The operand types each table offers, by table.
const std::vector<int> kTableTypes[] = { {1, 4, 6, 26}, {4, 6, 26}, {7, 8, 31}, {7, 8, 31} };

// How many numbers a type offers, and whether they show in decimal.
int NumberCount(int type, BOOL& bDecimal)
{
    bDecimal = type == 1 || type == 4;
    switch (type) {
    case 1: case 4: return 8;
    case 6: case 26: return 127;
    case 7: case 8: return 31;
    case 31: return 240;
    default: return 0;
    }
}
const int kModbusPage[] = {
    IDC_NET_MODBUS_TCPIP, IDC_NET_MODBUS_VIA, IDC_NET_CHANNEL_LIST, IDC_NET_CH_ID, IDC_NET_CH_IP,
};
const int kChannelIdMax = 128;

// Each pair's two ids are far apart, so the pair is exchanged by id rather
// than as a run of consecutive buttons: 0 the first, 1 the second.
void ExchangeRadioPair(CDataExchange* pDX, int first, int second, int& value)
{
    CDialog* dlg = pDX->m_pDlgWnd;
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

const char* const kRowFormats[] = { "J%.2X", "K%.2X", "NAI%.2X", "NAQ%.2X" };

const struct {
    int type;
    const char* text;
} kTypeTexts[] = {
    {1, "I"}, {4, "Q"}, {6, "M"}, {7, "T"}, {8, "C"}, {26, "N"}, {31, "DR"}, {40, "LG"},
};

CListCtrl* List(const CDialog& dlg, int id) { return static_cast<CListCtrl*>(dlg.GetDlgItem(id)); }

// Only a complete dotted address is taken; partial typing changes nothing.
BOOL TakeDottedText(const CString& text, CString& storedText, BYTE stored[4])
{
    BYTE ip[4];
    if (!ParseIpv4(text, ip))
        return FALSE;
    storedText = text;
    std::copy(ip, ip + 4, stored);
    return TRUE;
}

void AddRow(CListCtrl* list, int row, const CString& first, const CString& second, const CString& third)
{
    list->InsertItem(row, "");
    list->SetItemText(row, 1, first);
    list->SetItemText(row, 2, second);
    list->SetItemText(row, 3, third);
}

} // namespace

BEGIN_MESSAGE_MAP(CNetworkSetDlg, CDialog)
    ON_EN_CHANGE(IDC_NET_IP, OnFieldchangedIP)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_NET_PAGE_0, IDC_NET_PAGE_3, OnSelchangeTab)
    ON_CBN_SELCHANGE(IDC_NET_TABLE, OnSelchangeTable)
    ON_EN_CHANGE(IDC_NET_ROW_IP, OnChangeRowIp)
    ON_CBN_SELCHANGE(IDC_NET_ROW_TYPE, OnSelchangeRowType)
    ON_CBN_SELCHANGE(IDC_NET_ROW_NUM, OnSelchangeRowNumber)
    ON_EN_CHANGE(IDC_NET_CH_ID, OnChangeChannelId)
    ON_EN_CHANGE(IDC_NET_CH_IP, OnChangeChannelIp)
END_MESSAGE_MAP()

CNetworkSetDlg::CNetworkSetDlg(CWnd* pParentWnd) : CDialog(IDD_NETWORK_SET, pParentWnd) {}

BOOL CNetworkSetDlg::RoleGate(BOOL bLinked, float firmwareVersion, const CString& brand)
{
    if (!bLinked)
        return TRUE;
    // Versions carry at most three decimals: thousandths keep a version equal
    // to the threshold from counting as above it.
    const long version = std::lround(double(firmwareVersion) * 1000.0);
    return brand == "TALVIR" ? version > 390 : version > 1270;
}

CString CNetworkSetDlg::TypeText(const CNetMapEntry& entry)
{
    for (const auto& t : kTypeTexts)
        if (t.type == entry.m_nType)
            return t.text;
    return " ";
}

CString CNetworkSetDlg::NumberText(const CNetMapEntry& entry)
{
    CString text;
    text.Format("%.2X", entry.m_nNumber);
    return text;
}

void CNetworkSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_NET_TABLE, m_tableIndex);
    DDX_Check(pDX, IDC_NET_WRITE, m_writeToModule);
    ExchangeRadioPair(pDX, IDC_NET_MODBUS_TCPIP, IDC_NET_MODBUS_VIA, m_modbusMode);
    ExchangeRadioPair(pDX, IDC_NET_ROLE_SLAVE, IDC_NET_ROLE_MASTER, m_isNetworkMaster);
}

BOOL CNetworkSetDlg::OnInitDialog()
{
    auto* tables = static_cast<CComboBox*>(GetDlgItem(IDC_NET_TABLE));
    for (const char* name : { "J-NI", "K-NQ", "NAI", "NAQ" })
        tables->AddString(name);
    if (!m_writeAvailable)
        m_writeToModule = 0;
    CDialog::OnInitDialog();
    SetPageTitles();
    PrepareLists();
    SetDlgItemText(IDC_NET_IP, m_ipAddressText);
    SetDlgItemText(IDC_NET_MASK, m_maskText);
    SetDlgItemText(IDC_NET_GATEWAY, m_gatewayText);
    SetDlgItemText(IDC_NET_MASTER, m_masterText);
    m_page = 0;
    ShowPage(0);
    SetTimer(kRowTimer, kRowPollMs);
    return TRUE;
}

void CNetworkSetDlg::OnDestroy()
{
    KillTimer(kRowTimer);
    CDialog::OnDestroy();
}

void CNetworkSetDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRowTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    if (m_page == 1 && List(*this, IDC_NET_MAP_LIST)->GetSelectionMark() != m_editedRow)
        LoadRowEditors();
    if (m_page == 2 && List(*this, IDC_NET_CHANNEL_LIST)->GetSelectionMark() != m_editedChannel)
        LoadChannelEditors();
}

CIpEntry* CNetworkSetDlg::EditedChannel()
{
    return m_editedChannel >= 0 && m_editedChannel < NET_MODBUS_CHANNELS
        ? &m_modbusChannels[m_editedChannel] : nullptr;
}

void CNetworkSetDlg::LoadChannelEditors()
{
    m_editedChannel = List(*this, IDC_NET_CHANNEL_LIST)->GetSelectionMark();
    const CIpEntry* channel = EditedChannel();
    CString id;
    if (channel)
        id.Format("%d", channel->m_nValue);
    m_bLoadingRow = TRUE;
    SetDlgItemText(IDC_NET_CH_ID, id);
    SetDlgItemText(IDC_NET_CH_IP, channel ? channel->m_strIp : CString());
    m_bLoadingRow = FALSE;
    for (int ctl : { IDC_NET_CH_ID, IDC_NET_CH_IP })
        GetDlgItem(ctl)->EnableWindow(channel != nullptr);
}

void CNetworkSetDlg::ShowChannelCells(int row, const CIpEntry& channel)
{
    CString id;
    id.Format("%d", channel.m_nValue);
    CListCtrl* list = List(*this, IDC_NET_CHANNEL_LIST);
    list->SetItemText(row, 2, id);
    list->SetItemText(row, 3, channel.m_strIp);
}

// An ID above 128 is refused as it is typed: the edit goes back to the
// last accepted value.
void CNetworkSetDlg::OnChangeChannelId()
{
    CIpEntry* channel = EditedChannel();
    if (m_bLoadingRow || !channel)
        return;
    CString text;
    GetDlgItemText(IDC_NET_CH_ID, text);
    const int value = text.IsEmpty() ? 0 : atoi(text);
    if (text.GetLength() > 3 || value > kChannelIdMax) {
        CString kept;
        kept.Format("%d", channel->m_nValue);
        m_bLoadingRow = TRUE;
        SetDlgItemText(IDC_NET_CH_ID, kept);
        m_bLoadingRow = FALSE;
        return;
    }
    channel->m_nValue = value;
    ShowChannelCells(m_editedChannel, *channel);
}

void CNetworkSetDlg::OnChangeChannelIp()
{
    CIpEntry* channel = EditedChannel();
    CString text;
    GetDlgItemText(IDC_NET_CH_IP, text);
    if (!m_bLoadingRow && channel && TakeDottedText(text, channel->m_strIp, channel->m_ip))
        ShowChannelCells(m_editedChannel, *channel);
}

// The working entry of the selected row; none for the trailing empty row.
CNetMapEntry* CNetworkSetDlg::EditedEntry()
{
    int count = 0;
    CNetMapEntry* entries = MappingTable(m_tableIndex, count);
    return m_editedRow >= 0 && m_editedRow < count ? &entries[m_editedRow] : nullptr;
}

void CNetworkSetDlg::LoadRowEditors()
{
    m_editedRow = List(*this, IDC_NET_MAP_LIST)->GetSelectionMark();
    const CNetMapEntry* entry = EditedEntry();
    m_bLoadingRow = TRUE;
    auto* types = static_cast<CComboBox*>(GetDlgItem(IDC_NET_ROW_TYPE));
    types->ResetContent();
    SetDlgItemText(IDC_NET_ROW_IP, entry ? entry->m_strIp : CString());
    if (entry) {
        int selection = 0;
        const std::vector<int>& offered = kTableTypes[m_tableIndex >= 0 && m_tableIndex < 4 ? m_tableIndex : 0];
        for (size_t i = 0; i < offered.size(); ++i) {
            CNetMapEntry probe;
            probe.m_nType = offered[i];
            types->AddString(TypeText(probe));
            if (offered[i] == entry->m_nType)
                selection = int(i);
        }
        types->SetCurSel(selection);
        FillNumberChoices(*entry);
    } else {
        static_cast<CComboBox*>(GetDlgItem(IDC_NET_ROW_NUM))->ResetContent();
    }
    for (int id : { IDC_NET_ROW_IP, IDC_NET_ROW_TYPE, IDC_NET_ROW_NUM })
        GetDlgItem(id)->EnableWindow(entry != nullptr);
    m_bLoadingRow = FALSE;
}

void CNetworkSetDlg::FillNumberChoices(const CNetMapEntry& entry)
{
    auto* numbers = static_cast<CComboBox*>(GetDlgItem(IDC_NET_ROW_NUM));
    numbers->ResetContent();
    BOOL bDecimal = FALSE;
    const int count = NumberCount(entry.m_nType, bDecimal);
    for (int i = 1; i <= count; ++i) {
        CString item;
        item.Format(bDecimal ? "%d" : "%.2X", i);
        numbers->AddString(item);
    }
    numbers->SetCurSel(entry.m_nNumber >= 1 && entry.m_nNumber <= count ? entry.m_nNumber - 1 : -1);
}

void CNetworkSetDlg::ShowRowCells(int row, const CNetMapEntry& entry)
{
    CListCtrl* list = List(*this, IDC_NET_MAP_LIST);
    list->SetItemText(row, 2, entry.m_strIp);
    list->SetItemText(row, 3, TypeText(entry));
    list->SetItemText(row, 4, NumberText(entry));
}

void CNetworkSetDlg::OnChangeRowIp()
{
    CNetMapEntry* entry = EditedEntry();
    CString text;
    GetDlgItemText(IDC_NET_ROW_IP, text);
    if (!m_bLoadingRow && entry && TakeDottedText(text, entry->m_strIp, entry->m_ip))
        ShowRowCells(m_editedRow, *entry);
}

void CNetworkSetDlg::OnSelchangeRowType()
{
    CNetMapEntry* entry = EditedEntry();
    const int index = static_cast<CComboBox*>(GetDlgItem(IDC_NET_ROW_TYPE))->GetCurSel();
    const std::vector<int>& offered = kTableTypes[m_tableIndex >= 0 && m_tableIndex < 4 ? m_tableIndex : 0];
    if (m_bLoadingRow || !entry || index < 0 || index >= int(offered.size()))
        return;
    entry->m_nType = offered[size_t(index)];
    entry->m_nNumber = 1;
    FillNumberChoices(*entry);
    ShowRowCells(m_editedRow, *entry);
}

void CNetworkSetDlg::OnSelchangeRowNumber()
{
    CNetMapEntry* entry = EditedEntry();
    const int index = static_cast<CComboBox*>(GetDlgItem(IDC_NET_ROW_NUM))->GetCurSel();
    if (m_bLoadingRow || !entry || index < 0)
        return;
    entry->m_nNumber = index + 1;
    ShowRowCells(m_editedRow, *entry);
}

void CNetworkSetDlg::SetPageTitles()
{
    const UINT titles[] = { IDS_NET_PAGE_UNIT, IDS_NET_PAGE_IO, IDS_NET_PAGE_MODBUS, IDS_NET_PAGE_SMTP };
    for (int page = 0; page < NET_PAGE_COUNT; ++page) {
        CString title;
        title.LoadString(titles[page]);
        SetDlgItemText(IDC_NET_PAGE_0 + page, title);
    }
}

void CNetworkSetDlg::PrepareLists()
{
    CListCtrl* map = List(*this, IDC_NET_MAP_LIST);
    CRect client;
    map->GetClientRect(&client);
    const int width = client.Width();
    map->InsertColumn(0, "", LVCFMT_CENTER, 0);
    map->InsertColumn(1, "Coil", LVCFMT_LEFT, width / 5);
    map->InsertColumn(2, "IP", LVCFMT_LEFT, width / 2);
    map->InsertColumn(3, "Type", LVCFMT_LEFT, width / 7);
    map->InsertColumn(4, "Num", LVCFMT_LEFT, width - width / 5 - width / 2 - width / 7);
    CListCtrl* channels = List(*this, IDC_NET_CHANNEL_LIST);
    channels->GetClientRect(&client);
    channels->InsertColumn(0, "", LVCFMT_CENTER, 0);
    channels->InsertColumn(1, "Index", LVCFMT_LEFT, client.Width() / 5);
    channels->InsertColumn(2, "ID", LVCFMT_LEFT, client.Width() / 5);
    channels->InsertColumn(3, "IP", LVCFMT_LEFT, client.Width() - 2 * (client.Width() / 5));
}

CNetMapEntry* CNetworkSetDlg::MappingTable(int table, int& count)
{
    switch (table) {
    case 1: count = NET_MAP_OUTPUTS; return m_netOutputMap;
    case 2: count = NET_MAP_ANALOG_INPUTS; return m_netAnalogInputMap;
    case 3: count = NET_MAP_ANALOG_OUTPUTS; return m_netAnalogOutputMap;
    default: count = NET_MAP_INPUTS; return m_netInputMap;
    }
}

// One row per entry and one further empty row, as the table has always shown.
void CNetworkSetDlg::FillMappingList(int table)
{
    CListCtrl* list = List(*this, IDC_NET_MAP_LIST);
    list->DeleteAllItems();
    int count = 0;
    const CNetMapEntry* entries = MappingTable(table, count);
    const char* format = kRowFormats[table >= 0 && table < 4 ? table : 0];
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format(format, i + 1);
        AddRow(list, i, name, entries[i].m_strIp, TypeText(entries[i]));
        list->SetItemText(i, 4, NumberText(entries[i]));
    }
    list->InsertItem(count, "");
}

void CNetworkSetDlg::FillChannelList()
{
    CListCtrl* list = List(*this, IDC_NET_CHANNEL_LIST);
    list->DeleteAllItems();
    for (int i = 0; i < NET_MODBUS_CHANNELS; ++i) {
        CString index;
        index.Format("%d", i + 1);
        CString id;
        id.Format("%d", m_modbusChannels[i].m_nValue);
        AddRow(list, i, index, id, m_modbusChannels[i].m_strIp);
    }
    list->InsertItem(NET_MODBUS_CHANNELS, "");
}

void CNetworkSetDlg::OnSelchangeTab(UINT nID)
{
    ShowPage(int(nID) - IDC_NET_PAGE_0);
}

void CNetworkSetDlg::OnSelchangeTable()
{
    UpdateData(TRUE);
    FillMappingList(m_tableIndex);
    LoadRowEditors();
}

void CNetworkSetDlg::ShowControls(const int* ids, int count, BOOL bShow)
{
    for (int i = 0; i < count; ++i)
        GetDlgItem(ids[i])->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CNetworkSetDlg::ShowPage(int page)
{
    if (page < 0 || page >= NET_PAGE_COUNT)
        return;
    UpdateData(TRUE);
    m_page = page;
    ShowControls(kAddressPage, int(std::size(kAddressPage)), page == 0);
    ShowControls(kRoleControls, int(std::size(kRoleControls)), page == 0 && m_roleAvailable);
    GetDlgItem(IDC_NET_WRITE)->ShowWindow(page == 0 && m_writeAvailable ? SW_SHOW : SW_HIDE);
    ShowControls(kMappingPage, int(std::size(kMappingPage)), page == 1);
    ShowControls(kModbusPage, int(std::size(kModbusPage)), page == 2);
    UpdateData(FALSE);
    if (page == 1) {
        FillMappingList(m_tableIndex);
        LoadRowEditors();
    }
    else if (page == 2) {
        FillChannelList();
        LoadChannelEditors();
    }
}

void CNetworkSetDlg::OnFieldchangedIP()
{
    GetDlgItemText(IDC_NET_IP, m_ipAddressText);
}

void CNetworkSetDlg::ReadAddressTexts()
{
    GetDlgItemText(IDC_NET_IP, m_ipAddressText);
    GetDlgItemText(IDC_NET_MASK, m_maskText);
    GetDlgItemText(IDC_NET_GATEWAY, m_gatewayText);
    GetDlgItemText(IDC_NET_MASTER, m_masterText);
}

void CNetworkSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    ReadAddressTexts();
    EndDialog(IDOK);
}
