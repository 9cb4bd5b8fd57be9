// Changing the controller's password: the old one must be accepted before
// the new one is sent, and only then does the station keep the new one.
#include "link/CPasswordChangeDlg.h"

#include "controls/CErrorDlg.h"
#include "link/CProgramBase.h"
#include "link/PasswordText.h"
#include "link/RelayFrame.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"


BEGIN_MESSAGE_MAP(CPasswordChangeDlg, CDialog)
    ON_EN_CHANGE(IDC_OLD_PASSWORD, OnChangeOldPassword)
    ON_EN_CHANGE(IDC_NEW_PASSWORD, OnChangeNewPassword)
END_MESSAGE_MAP()

CPasswordChangeDlg::CPasswordChangeDlg() : CPasswordWindow(IDD_PASSWORD_CHANGE)
{
}

BOOL CPasswordChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : { IDC_NEW_PASSWORD, IDC_OLD_PASSWORD })
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(PASSWORD_DIGITS);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildMR(frame);
    if (Exchange(frame, CMD_MR)) {
        m_isPasswordSet = m_reply[MR_PASSWORD] == '1' ? 1 : 0;
        GetDlgItem(IDC_OLD_PASSWORD)->EnableWindow(m_isPasswordSet);
    }
    return TRUE;
}

void CPasswordChangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_PASSWORD, m_newPasswordText);
    DDX_Text(pDX, IDC_OLD_PASSWORD, m_oldPasswordText);
}

void CPasswordChangeDlg::OnChangeOldPassword()
{
    KeepHexText(IDC_OLD_PASSWORD, m_oldPasswordText);
}

void CPasswordChangeDlg::OnChangeNewPassword()
{
    KeepHexText(IDC_NEW_PASSWORD, m_newPasswordText);
}

// A failed exchange leaves the window open (the link layer has told);
// the station's password changes only once the controller took it.
void CPasswordChangeDlg::OnOK()
{
    if (!UpdateData(TRUE) || !m_program)
        return;
    const int newValue = PasswordTextValue(m_newPasswordText);
    const int oldValue = PasswordTextValue(m_oldPasswordText);
    if (m_isPasswordSet) {
        ChangeSetPassword(oldValue, newValue);
        return;
    }
    m_program->m_nPassword = newValue;
    if (SendPassword(newValue))
        EndDialog(IDOK);
}

void CPasswordChangeDlg::ChangeSetPassword(int oldValue, int newValue)
{
    if (!SendPassword(oldValue))
        return;
    if (PasswordRefused()) {
        ShowErrorString(IDS_WRONG_PASSWORD);
        EndDialog(IDOK);
        return;
    }
    if (!SendPassword(newValue))
        return;
    m_program->m_nPassword = newValue;
    EndDialog(IDOK);
}
