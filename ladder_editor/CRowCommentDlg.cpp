// The four comment lines are held to 51 characters so that each fits its
// 52-byte field with the terminator.
#include "ladder_editor/CRowCommentDlg.h"

#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

namespace {

const int kLineIds[4] = {IDC_COMMENT_LINE1, IDC_COMMENT_LINE2, IDC_COMMENT_LINE3, IDC_COMMENT_LINE4};

} // namespace

CRowCommentDlg::CRowCommentDlg(CWnd* pParentWnd) : CDialog(IDD_ROW_COMMENT, pParentWnd)
{
}

BOOL CRowCommentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : kLineIds)
        if (CEdit* edit = static_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(LINE_CHARS);
    return TRUE;
}

void CRowCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    CString* lines[4] = {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4};
    for (int i = 0; i < 4; ++i)
        DDX_Text(pDX, kLineIds[i], *lines[i]);
}

void CRowCommentDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (CString* line : {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4})
        if (line->GetLength() > LINE_CHARS)
            *line = line->Left(LINE_CHARS);
    EndDialog(IDOK);
}
