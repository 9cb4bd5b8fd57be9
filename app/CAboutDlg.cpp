// The About box has no logic of its own; everything comes from its template.
#include "app/CAboutDlg.h"

#include "resource.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd)
{
}
