// The comment dialog keeps its size and goes to the given point; near the
// screen's edge it moves in just far enough to show whole, so that its
// buttons can be reached.
#include "fbd_dialogs/CCommentDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>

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
    SetWindowPos(nullptr, m_ptPos.x, m_ptPos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(SW_SHOW);
    // Shown, the window knows its frame: only now is its whole size known.
    CRect rect, work;
    GetWindowRect(&rect);
    GetWorkArea(&work);
    const int x = std::max(work.left, std::min(rect.left, work.right - rect.Width()));
    const int y = std::max(work.top, std::min(rect.top, work.bottom - rect.Height()));
    if (x != rect.left || y != rect.top)
        SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}
