// The "Network Set" dialog. Only the controls of the page on display are
// shown; a page switch first takes the check box and both radio groups so
// the user's choices survive it.
#include "settings/CNetworkSetDlg.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cmath>
#include <iterator>

namespace {

const int kAddressPage[] = {
    IDC_NET_IP, IDC_NET_GATEWAY, IDC_NET_MASK, IDC_NET_MASTER, IDC_NET_IP_LABEL,
    IDC_NET_GATEWAY_LABEL, IDC_NET_MASK_LABEL, IDC_NET_MASTER_LABEL,
};
const int kRoleControls[] = { IDC_NET_ROLE_GROUP, IDC_NET_ROLE_SLAVE, IDC_NET_ROLE_MASTER };
const int kMappingPage[] = { IDC_NET_TABLE, IDC_NET_MAP_LIST };
const int kModbusPage[] = { IDC_NET_MODBUS_TCPIP, IDC_NET_MODBUS_VIA, IDC_NET_CHANNEL_LIST };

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

} // namespace

BEGIN_MESSAGE_MAP(CNetworkSetDlg, CDialog)
    ON_EN_CHANGE(IDC_NET_IP, OnFieldchangedIP)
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
    SetDlgItemText(IDC_NET_IP, m_ipAddressText);
    SetDlgItemText(IDC_NET_MASK, m_maskText);
    SetDlgItemText(IDC_NET_GATEWAY, m_gatewayText);
    SetDlgItemText(IDC_NET_MASTER, m_masterText);
    m_page = 0;
    ShowPage(0);
    return TRUE;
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
