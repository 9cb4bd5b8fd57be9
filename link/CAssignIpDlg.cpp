// The assign-IP dialog: the MAC is cut into its six groups, each read as hex,
// and refused with one message for a wrong character or a group over 0xFF.
#include "link/CAssignIpDlg.h"

#include "platform/CDataExchange.h"
#include "platform/CString.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

const int MAC_GROUPS = 6;
const int MAC_TEXT_MAX = 17;

BOOL IsMacCharacter(char c)
{
    return HexDigitValue(c) >= 0 || c == '-';
}

// A group's value, or -1 above 0xFF; empty is 0. A '-' ends the number
// (only the last group can hold one).
int GroupValue(const CString& group)
{
    int value = 0;
    for (int i = 0; i < group.GetLength(); ++i) {
        char c = group[i];
        if (c == '-')
            break;
        value = value * 16 + HexDigitValue(c, 0);
        if (value > 0xFF)
            return -1;
    }
    return value;
}

// Takes the text up to the next '-' off the front; with no '-' left the
// group is empty and nothing is taken.
CString TakeGroup(CString& rest)
{
    int dash = rest.Find('-');
    if (dash < 0)
        return CString();
    CString group = rest.Left(dash);
    rest = rest.Mid(dash + 1);
    return group;
}

} // namespace

CAssignIpDlg::CAssignIpDlg(CWnd* pParentWnd)
    : CDialog(IDD_ASSIGN_IP, pParentWnd), m_strIp("192.168.000.003"), m_strMac("FC-16-07-10-00-00")
{
}

void CAssignIpDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_IP_ADDRESS, m_strIp);
    DDX_Text(pDX, IDC_MAC_ADDRESS, m_strMac);
    DDV_MaxChars(pDX, m_strMac, MAC_TEXT_MAX);
}

BOOL CAssignIpDlg::NormalizeMac(const CString& typed, CString& normalized)
{
    for (int i = 0; i < typed.GetLength(); ++i)
        if (!IsMacCharacter(typed[i]))
            return FALSE;
    CString rest = typed;
    int values[MAC_GROUPS];
    for (int g = 0; g < MAC_GROUPS; ++g) {
        CString group = g < MAC_GROUPS - 1 ? TakeGroup(rest) : rest;
        values[g] = GroupValue(group);
        if (values[g] < 0)
            return FALSE;
    }
    normalized.Format("%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", values[0], values[1], values[2], values[3],
                      values[4], values[5]);
    return TRUE;
}

void CAssignIpDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString typed = m_strMac;
    m_strMac.MakeUpper();
    CString normalized;
    if (!NormalizeMac(typed, normalized)) {
        CString text;
        text.LoadString(IDS_BAD_MAC);
        MessageBox(text, nullptr, MB_OK);
        return;
    }
    m_strMac = normalized;
    EndDialog(IDOK);
}
