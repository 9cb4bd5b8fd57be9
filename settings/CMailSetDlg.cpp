// The mail page. The user's code is typed into a password box and the
// default account's values never reach a control: its fields show only
// placeholders. A host name is looked up in the background, so the window
// keeps answering while the resolver works.
#include "settings/CMailSetDlg.h"

#include "platform/CDataExchange.h"
#include "platform/HostLookup.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstdlib>

namespace {

// These fields and the placeholders are shown in turn, never together. The receiver is in neither
// list, since it stays visible for both accounts.
const int kUserFields[] = { IDC_MAIL_SERVER, IDC_MAIL_PORT, IDC_MAIL_SENDER, IDC_MAIL_CODE };
const int kPlaceholders[] = { IDC_MAIL_SERVER_MASK, IDC_MAIL_PORT_MASK, IDC_MAIL_SENDER_MASK, IDC_MAIL_CODE_MASK };
const int kHostControls[] = { IDC_MAIL_HOST, IDC_MAIL_RESOLVE, IDC_MAIL_ADDRESSES };

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One or more words of name characters joined by single dots.
bool IsDottedName(const CString& text)
{
    // True while the current word has at least one character. It rejects ".a" and "a..b" at the
    // dot, and "a." and the empty text at the end, where no word is open.
    bool wordStarted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (!wordStarted)
                return false;
            wordStarted = false;
        } else if (IsNameCharacter(c)) {
            wordStarted = true;
        } else {
            return false;
        }
    }
    return wordStarted;
}

} // namespace

BEGIN_MESSAGE_MAP(CMailSetDlg, CDialog)
    ON_BN_CLICKED(IDC_MAIL_DEFAULT, OnDefaultAccount)
    ON_BN_CLICKED(IDC_MAIL_USER, OnUserAccount)
    ON_BN_CLICKED(IDC_MAIL_BY_ADDRESS, OnUseIP)
    ON_BN_CLICKED(IDC_MAIL_BY_HOST, OnUseURL)
    ON_BN_CLICKED(IDC_MAIL_RESOLVE, OnResolveUrls)
END_MESSAGE_MAP()

CMailSetDlg::CMailSetDlg(CWnd* pParentWnd) : CDialog(IDD_MAIL_SET, pParentWnd)
{
}

CMailSetDlg::~CMailSetDlg()
{
    // The lookup's callback holds a pointer to this page, so a running lookup must be cancelled
    // before the page is gone.
    if (m_nLookup)
        CancelHostLookup(m_nLookup);
}

// The port a text names: its digits as a number; past the largest port
// for anything else (the controller takes four hexadecimal digits).
int CMailSetDlg::PortOfText(const CString& text)
{
    int port = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Testing the number before each further digit keeps long input from overflowing. The last
        // digit can still carry the result past MAIL_PORT_MAX, so callers compare with > rather
        // than with one fixed error value. An empty text gives 0.
        if (text[i] < '0' || text[i] > '9' || port > MAIL_PORT_MAX)
            return MAIL_PORT_MAX + 1;
        port = port * 10 + (text[i] - '0');
    }
    return port;
}

BOOL CMailSetDlg::IsInvalidAddress(const CString& text)
{
    const int at = text.Find('@');
    if (at < 0)
        return TRUE;
    // The split is at the first '@'; a second one lands in the right-hand part, where it is no
    // name character and makes the address invalid.
    return !(IsDottedName(text.Left(at)) && IsDottedName(text.Mid(at + 1)));
}

void CMailSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAIL_SERVER, m_ipCtrl);
    DDX_Text(pDX, IDC_MAIL_PORT, m_portText);
    // Each length check directly follows the exchange of its own field, as MFC needs to know which
    // control a failed check refers to.
    DDV_MaxChars(pDX, m_portText, 5);
    DDX_Text(pDX, IDC_MAIL_SENDER, m_senderText);
    DDV_MaxChars(pDX, m_senderText, 48);
    DDX_Text(pDX, IDC_MAIL_CODE, m_codeText);
    DDV_MaxChars(pDX, m_codeText, 18);
    DDX_Text(pDX, IDC_MAIL_RECEIVER, m_receiverText);
    DDV_MaxChars(pDX, m_receiverText, 48);
    DDX_Text(pDX, IDC_MAIL_HOST, m_urlText);
    DDX_Control(pDX, IDC_MAIL_ADDRESSES, m_addressCombo);
    if (pDX->m_bSaveAndValidate)
        ReadRadios();
    else
        ShowRadios();
}

// The two radio pairs are read and set here rather than by group exchange:
// the server pair's buttons lie apart on the page.
void CMailSetDlg::ReadRadios()
{
    // 1 is the user's account, 0 the default one and -1 neither, the state in which the page
    // opens. ShowAccountFields treats -1 like the default account.
    m_accountChoice = IsDlgButtonChecked(IDC_MAIL_USER) ? 1 : IsDlgButtonChecked(IDC_MAIL_DEFAULT) ? 0 : -1;
    m_useUrl = IsDlgButtonChecked(IDC_MAIL_BY_HOST) ? 1 : 0;
}

void CMailSetDlg::ShowRadios()
{
    CheckDlgButton(IDC_MAIL_DEFAULT, m_accountChoice == 0);
    CheckDlgButton(IDC_MAIL_USER, m_accountChoice == 1);
    CheckDlgButton(IDC_MAIL_BY_ADDRESS, m_useUrl == 0);
    CheckDlgButton(IDC_MAIL_BY_HOST, m_useUrl == 1);
}

BOOL CMailSetDlg::OnInitDialog()
{
    // The base class runs the first data exchange, which attaches m_ipCtrl and m_addressCombo to
    // their windows; neither can be filled before it.
    CDialog::OnInitDialog();
    const BYTE* ip = m_server.m_serverIp;
    m_ipCtrl.SetAddress(ip[0], ip[1], ip[2], ip[3]);
    m_portText.Format("%d", m_server.m_nPort);
    m_codeText = m_server.m_strPassword;
    m_senderText = m_server.m_strSender;
    m_receiverText = m_server.m_strReceiver;
    m_useUrl = m_urlSettings.m_nMode != 0 ? 1 : 0;
    m_urlText = m_urlSettings.m_strUrl;
    // The stored count and the stored list are separate values, so the smaller one limits the loop
    // and no entry past the list's end is read.
    const int count = std::min<int>(m_urlSettings.m_nValue1, int(m_urlSettings.m_ResolvedAddresses.size()));
    for (int i = 0; i < count; ++i)
        m_addressCombo.AddString(m_urlSettings.m_ResolvedAddresses[size_t(i)]);
    if (count > 0)
        m_addressCombo.SetCurSel(m_urlSettings.m_nValue2);
    SetDlgItemText(IDC_MAIL_SERVER_MASK, "   *   .   *   .   *   .   *   ");
    for (int id : { IDC_MAIL_PORT_MASK, IDC_MAIL_SENDER_MASK, IDC_MAIL_CODE_MASK })
        SetDlgItemText(id, "*");
    ShowAccountFields();
    // Brings the members loaded above into the controls, which the base class had filled with the
    // earlier values.
    UpdateData(FALSE);
    return TRUE;
}

void CMailSetDlg::ShowAccountFields()
{
    const BOOL user = m_accountChoice == 1;
    for (int id : kUserFields)
        GetDlgItem(id)->ShowWindow(user ? SW_SHOW : SW_HIDE);
    for (int id : kPlaceholders) {
        GetDlgItem(id)->ShowWindow(user ? SW_HIDE : SW_SHOW);
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_MAIL_BY_ADDRESS)->EnableWindow(user);
    GetDlgItem(IDC_MAIL_BY_HOST)->EnableWindow(user);
    if (user) {
        // Must follow the loop that shows all user fields: when the server is given by host name,
        // the address control has to be hidden again.
        EnableServerChoice(m_useUrl == 1);
    } else {
        for (int id : kHostControls)
            GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDC_MAIL_ADDRESSES)->ShowWindow(SW_HIDE);
    }
}

// The address list lies where the address control is: only the one in use shows.
void CMailSetDlg::EnableServerChoice(BOOL byHost)
{
    GetDlgItem(IDC_MAIL_SERVER)->EnableWindow(!byHost);
    GetDlgItem(IDC_MAIL_SERVER)->ShowWindow(byHost ? SW_HIDE : SW_SHOW);
    for (int id : kHostControls)
        GetDlgItem(id)->EnableWindow(byHost);
    GetDlgItem(IDC_MAIL_ADDRESSES)->ShowWindow(byHost ? SW_SHOW : SW_HIDE);
}

void CMailSetDlg::OnDefaultAccount()
{
    // The read comes first because ShowAccountFields goes by m_accountChoice, which still holds
    // the earlier choice until ReadRadios runs.
    UpdateData(TRUE);
    ShowAccountFields();
    UpdateData(FALSE);
}

void CMailSetDlg::OnUserAccount()
{
    // Both buttons share one handler, since the choice is read from the buttons themselves.
    OnDefaultAccount();
}

void CMailSetDlg::OnUseIP()
{
    // Changes the controls only; m_useUrl follows at the next UpdateData(TRUE).
    EnableServerChoice(FALSE);
}

void CMailSetDlg::OnUseURL()
{
    EnableServerChoice(TRUE);
}

void CMailSetDlg::OnResolveUrls()
{
    // The exchange also fetches the host name into m_urlText for the lookup. Only one lookup runs
    // at a time.
    if (!UpdateData(TRUE) || m_nLookup)
        return;
    GetDlgItem(IDC_MAIL_RESOLVE)->EnableWindow(FALSE);
    m_nLookup = LookupHostAsync(m_urlText, [this](BOOL ok, const std::vector<CString>& addresses) {
        TakeLookup(ok, addresses);
    });
}

void CMailSetDlg::TakeLookup(BOOL ok, const std::vector<CString>& addresses)
{
    // Cleared before anything else, so that the destructor does not cancel a finished lookup and a
    // new one can start.
    m_nLookup = 0;
    // The user may have switched account or server choice during the lookup, so the button is
    // enabled again only if the host name is still in use.
    GetDlgItem(IDC_MAIL_RESOLVE)->EnableWindow(m_accountChoice == 1 && IsDlgButtonChecked(IDC_MAIL_BY_HOST));
    if (!ok) {
        AfxMessageBox(LoadText(IDS_MAIL_URL_INVALID), MB_OK);
        // A failed lookup leaves the earlier address list and its selection in place.
        return;
    }
    m_addressCombo.ResetContent();
    for (const CString& address : addresses)
        m_addressCombo.AddString(address);
    m_addressCombo.SetCurSel(0);
}

// An emptied sender or receiver keeps the address stored before.
BOOL CMailSetDlg::TakeOverSettings()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_senderText.IsEmpty()) {
        if (IsInvalidAddress(m_senderText)) {
            AfxMessageBox(LoadText(IDS_MAIL_SENDER_ILLEGAL), MB_OK);
            return FALSE;
        }
        // Stored as soon as it passes, before the later checks, so m_server may be partly updated
        // when FALSE is returned. The owner should read the settings only after TRUE.
        m_server.m_strSender = m_senderText;
    }
    if (!m_receiverText.IsEmpty()) {
        if (IsInvalidAddress(m_receiverText)) {
            AfxMessageBox(LoadText(IDS_MAIL_RECEIVER_ILLEGAL), MB_OK);
            return FALSE;
        }
        m_server.m_strReceiver = m_receiverText;
    }
    const int port = PortOfText(m_portText);
    if (port > MAIL_PORT_MAX) {
        AfxMessageBox(LoadText(IDS_MAIL_PORT_ILLEGAL), MB_OK);
        return FALSE;
    }
    BYTE* ip = m_server.m_serverIp;
    // Fills the four bytes in place; the dotted text is built from them next, so both forms of the
    // address agree.
    m_ipCtrl.GetAddress(ip[0], ip[1], ip[2], ip[3]);
    m_server.m_strServerIp.Format("%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
    m_server.m_nPort = port;
    m_server.m_strPassword = m_codeText;
    const int selected = m_addressCombo.GetCurSel();
    // With no address selected, or one that does not parse, m_resolvedIp keeps its earlier value.
    if (selected >= 0) {
        CString chosen;
        m_addressCombo.GetLBText(selected, chosen);
        BYTE parsed[4] = {};
        if (CIPAddressCtrl::ParseDotted(chosen, parsed))
            std::copy(parsed, parsed + 4, m_urlSettings.m_resolvedIp);
    }
    m_urlSettings.m_nMode = m_useUrl;
    m_urlSettings.m_strUrl = m_urlText;
    // The index and the count are what OnInitDialog uses to rebuild the list and its selection;
    // the index is negative when nothing is selected.
    m_urlSettings.m_nValue2 = selected;
    m_urlSettings.m_nValue1 = m_addressCombo.GetCount();
    // Emptied first, so that taking over the page twice does not store the addresses twice.
    m_urlSettings.m_ResolvedAddresses.clear();
    for (int i = 0; i < m_addressCombo.GetCount(); ++i) {
        CString text;
        m_addressCombo.GetLBText(i, text);
        m_urlSettings.m_ResolvedAddresses.push_back(text);
    }
    return TRUE;
}
