// The error box: the text is measured, the box widened and heightened to
// hold it, and the OK button centred.
#include "controls/CErrorDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CErrorDlg, CTextBoxDlg)

CErrorDlg g_errorDlg;

namespace {

const int kErrorButtons[] = {IDCANCEL};

} // namespace

CErrorDlg::CErrorDlg(CWnd* pParentWnd) : CTextBoxDlg(IDD_ERROR, pParentWnd)
{
}

BOOL CErrorDlg::SetTextFromString(UINT nID)
{
    return m_strText.LoadString(nID);
}

void CErrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CTextBoxDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnOK);
}

BOOL CErrorDlg::OnInitDialog()
{
    CTextBoxDlg::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    static const BoxStyle kStyle = {kErrorButtons, 1, 0, 0, 40, CPoint(20, 10), TRUE, "System"};
    FitToText(kStyle);
    return TRUE;
}

void ShowErrorString(UINT nID, CWnd* pParentWnd)
{
    CErrorDlg dlg(pParentWnd);
    dlg.SetTextFromString(nID);
    dlg.DoModal();
}
