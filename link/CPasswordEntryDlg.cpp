// The password entry: a text that is not 1-4 hexadecimal digits is not
// sent and counts as refused; the caller tells the user either way.
#include "link/CPasswordEntryDlg.h"

#include "link/CPasswordWindow.h"
#include "link/CProgramBase.h"
#include "link/CRelayLink.h"
#include "link/PasswordText.h"
#include "link/RelayExchangeHost.h"
#include "platform/CButton.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

namespace {

// Reply byte of "PA": '0' accepted.
const int PA_ANSWER = 7;

} // namespace

BEGIN_MESSAGE_MAP(CPasswordEntryDlg, CDialog)
    ON_EN_CHANGE(IDC_PASSWORD_TEXT, OnChangePassword)
END_MESSAGE_MAP()

CPasswordEntryDlg::CPasswordEntryDlg(CRelayLink* pLink, CProgramBase* pStation,
                                     CWnd* pParentWnd)
    : CDialog(IDD_PASSWORD_ENTRY, pParentWnd), m_pLink(pLink), m_pStation(pStation)
{
}

// Digits are taken from the left, so "1A" gives 1, then 1 * 16 + 10 = 26. With at most four digits
// the result stays within 0 to 65535, so -1 cannot be mistaken for a password.
int CPasswordEntryDlg::ParsePassword(const CString& text)
{
    const int length = text.GetLength();
    if (length < 1 || length > PASSWORD_DIGITS)
        return -1;
    int value = 0;
    for (int i = 0; i < length; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

BOOL CPasswordEntryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(IDC_PASSWORD_TEXT))->LimitText(PASSWORD_DIGITS);
    if (CWnd* box = GetDlgItem(IDC_CLEAR_ALL))
        box->EnableWindow(m_bAllowClearAll);
    return TRUE;
}

void CPasswordEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PASSWORD_TEXT, m_strPassword);
    DDX_Check(pDX, IDC_CLEAR_ALL, m_bClearAll);
}

void CPasswordEntryDlg::OnChangePassword()
{
    KeepHexPasswordText(*this, IDC_PASSWORD_TEXT, m_strPassword);
}

void CPasswordEntryDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Cleared on each attempt, so an acceptance from an earlier use of the dialog cannot carry
    // over.
    m_bAccepted = FALSE;
    // This test comes first, so a ticked box wins over typed text: nothing is parsed or sent, and
    // m_nPassword keeps its earlier value.
    if (m_bAllowClearAll && m_bClearAll) {
        m_bAccepted = TRUE;
    } else if ((m_nPassword = ParsePassword(m_strPassword)) >= 0 && m_pLink && m_pStation) {
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        BYTE reply[RELAY_BUFFER_SIZE] = {};
        // The order matters: a frame that could not be built is not sent, and the reply is read
        // only after an exchange that did not fail.
        m_bAccepted = m_pLink->BuildPA(frame, m_nPassword) &&
                      m_pLink->SendCommand(*m_pStation, frame, CMD_PA, reply) != EXCHANGE_FAILED && reply[PA_ANSWER] == '0';
    }
    // The dialog also ends with IDOK after a refusal, so the caller has to look at m_bAccepted and
    // not only at the result of DoModal.
    EndDialog(IDOK);
}
