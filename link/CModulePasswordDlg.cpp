// The module code dialog: reads both codes when it opens, and writes them
// back only to a stopped controller. The codes never appear in a message.
#include "link/CModulePasswordDlg.h"

#include "link/PasswordText.h"
#include "link/RelayFrame.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

// "WR" reply: the first code in bytes 7-14, the second in 15-22.
const int WR_FIRST_CODE = 7;
const int WR_SECOND_CODE = 15;

} // namespace

BEGIN_MESSAGE_MAP(CModulePasswordDlg, CDialog)
    ON_EN_CHANGE(IDC_MODULE_FIRST_CODE, OnChangeFirstCode)
END_MESSAGE_MAP()

CModulePasswordDlg::CModulePasswordDlg() : CPasswordWindow(IDD_MODULE_PASSWORD)
{
}

BOOL CModulePasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : { IDC_MODULE_FIRST_CODE, IDC_NEW_PASSWORD, IDC_SET_PASSWORD })
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(MODULE_CODE_LENGTH);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildWR(frame);
    if (!Exchange(frame, CMD_WR))
        return FALSE;
    m_moduleFirstCode = ModuleCodeAt(m_reply, WR_FIRST_CODE);
    m_moduleSecondCode = ModuleCodeAt(m_reply, WR_SECOND_CODE);
    m_firstCodeText = m_moduleFirstCode;
    m_hasSecondCode = m_moduleSecondCode.IsEmpty() ? 0 : 1;
    const int show = m_hasSecondCode ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_NEW_PASSWORD)->ShowWindow(show);
    GetDlgItem(IDC_MODULE_NEW_CODE_LABEL)->ShowWindow(show);
    GetDlgItem(IDC_MODULE_CLEAR_CODES)->EnableWindow(m_hasSecondCode);
    UpdateData(FALSE);
    return TRUE;
}

void CModulePasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MODULE_FIRST_CODE, m_firstCodeText);
    DDX_Text(pDX, IDC_NEW_PASSWORD, m_newCodeText);
    DDX_Text(pDX, IDC_SET_PASSWORD, m_codeText);
    DDX_Check(pDX, IDC_MODULE_CLEAR_CODES, m_clearCodes);
}

// Only letters and digits reach the first code.
void CModulePasswordDlg::OnChangeFirstCode()
{
    CString text;
    GetDlgItemText(IDC_MODULE_FIRST_CODE, text);
    const CString kept = ModuleCodeCharacters(text);
    if (kept != text)
        SetDlgItemText(IDC_MODULE_FIRST_CODE, kept);
}

void CModulePasswordDlg::OnOK()
{
    if (!UpdateData(TRUE) || IsRelayRunning())
        return;
    CString first, second;
    if (!ChooseCodes(first, second))
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    if (!Link().BuildWW(frame, PadModuleCode(first), PadModuleCode(second)) || !Exchange(frame, CMD_WW)) {
        AfxMessageBox("Write failed!");
        return;
    }
    AfxMessageBox(m_clearCodes ? "Clear OK!" : "Write OK!");
    EndDialog(IDOK);
}

// The codes are written only to a stopped controller; a failed read ends
// here too (the link layer has told).
BOOL CModulePasswordDlg::IsRelayRunning()
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildMR(frame);
    if (!Exchange(frame, CMD_MR))
        return TRUE;
    if (m_reply[MR_RUNNING] != '1')
        return FALSE;
    AfxMessageBox("The module is running!Write failed!");
    return TRUE;
}

BOOL CModulePasswordDlg::ChooseCodes(CString& first, CString& second) const
{
    if (m_clearCodes) {
        first = second = ModuleDefaultCode();
        return TRUE;
    }
    first = m_firstCodeText;
    if (!m_hasSecondCode) {
        second = m_codeText;
        return TRUE;
    }
    if (m_codeText != m_moduleSecondCode) {
        AfxMessageBox("Confirm old password!");
        return FALSE;
    }
    second = m_newCodeText;
    return TRUE;
}
