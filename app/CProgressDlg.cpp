// The progress window's data exchange: the text and the bar by control id.
#include "app/CProgressDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

CProgressDlg::CProgressDlg(CWnd* pParentWnd) : CDialog(IDD_PROGRESS, pParentWnd)
{
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROGRESS_TEXT, m_strText);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}
