// A text that grows past 15 digits is put back as it was, so a pasted long
// number leaves the edit unchanged.
#include "hmi/CPhoneNumberDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPhoneNumberDlg, CDialog)
    ON_EN_CHANGE(IDC_HMI_PHONE, OnChangeNumber)
END_MESSAGE_MAP()

CPhoneNumberDlg::CPhoneNumberDlg(CWnd* pParentWnd) : CDialog(IDD_PHONE_NUMBER, pParentWnd)
{
}

void CPhoneNumberDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HMI_PHONE, m_phoneNumber);
}

void CPhoneNumberDlg::OnChangeNumber()
{
    const CString previous = m_phoneNumber;
    CString text;
    GetDlgItemText(IDC_HMI_PHONE, text);
    if (text.GetLength() > MAX_DIGITS) {
        SetDlgItemText(IDC_HMI_PHONE, previous);
        return;
    }
    m_phoneNumber = text;
}
