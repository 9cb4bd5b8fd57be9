// The comment dialog keeps its size and goes to the given point, also near
// the screen's edge: the user asked for it there.
#include "fbd_dialogs/CCommentDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

CCommentDlg::CCommentDlg(CWnd* pParentWnd) : CDialog(IDD_FBD_COMMENT, pParentWnd)
{
}

void CCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FBD_COMMENT_TEXT, m_strText);
}

BOOL CCommentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(m_ptPos.x, m_ptPos.y, rect.Width(), rect.Height());
    ShowWindow(SW_SHOW);
    return TRUE;
}
