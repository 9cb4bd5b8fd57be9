// Setting the controller's password: the station keeps the value before it
// is sent, so a later Write carries it even when this exchange failed.
#include "link/CPasswordSetDlg.h"

#include "link/CProgramBase.h"
#include "link/PasswordText.h"
#include "platform/CDataExchange.h"
#include "platform/CDocument.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPasswordSetDlg, CDialog)
    ON_EN_CHANGE(IDC_SET_PASSWORD, OnChangePassword)
END_MESSAGE_MAP()

CPasswordSetDlg::CPasswordSetDlg() : CPasswordWindow(IDD_PASSWORD_SET)
{
}

void CPasswordSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SET_PASSWORD, m_passwordText);
    DDV_MaxChars(pDX, m_passwordText, PASSWORD_DIGITS);
}

void CPasswordSetDlg::OnChangePassword()
{
    KeepHexText(IDC_SET_PASSWORD, m_passwordText);
}

void CPasswordSetDlg::OnOK()
{
    if (!UpdateData(TRUE) || !m_program)
        return;
    int value = PasswordTextValue(m_passwordText);
    // FFFF stands for no password, as 0 does.
    if (value == 0xFFFF)
        value = 0;
    m_program->m_nPassword = value;
    if (!SendPassword(value))
        return;
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
    EndDialog(IDOK);
}
