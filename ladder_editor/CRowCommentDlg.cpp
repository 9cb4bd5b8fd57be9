// Each comment line fills a 52-byte slot of the station with its terminator,
// so a change that makes a line longer than 51 bytes is undone as a whole:
// the edit shows the text it had before the keystroke or paste.
#include "ladder_editor/CRowCommentDlg.h"

#include "platform/CDataExchange.h"
#include "platform/CodePage.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

const int kLineIds[CRowCommentDlg::LINES] = {IDC_COMMENT_LINE1, IDC_COMMENT_LINE2, IDC_COMMENT_LINE3,
                                             IDC_COMMENT_LINE4};

} // namespace

BEGIN_MESSAGE_MAP(CRowCommentDlg, CDialog)
    ON_EN_CHANGE(IDC_COMMENT_LINE1, OnChangeLine1)
    ON_EN_CHANGE(IDC_COMMENT_LINE2, OnChangeLine2)
    ON_EN_CHANGE(IDC_COMMENT_LINE3, OnChangeLine3)
    ON_EN_CHANGE(IDC_COMMENT_LINE4, OnChangeLine4)
END_MESSAGE_MAP()

CRowCommentDlg::CRowCommentDlg(CWnd* pParentWnd) : CDialog(IDD_ROW_COMMENT, pParentWnd)
{
}

void CRowCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < LINES; ++i)
        DDX_Text(pDX, kLineIds[i], m_strLine[i]);
}

void CRowCommentDlg::OnChangeLine(int line)
{
    m_strLinePrev[line] = m_strLine[line];
    UpdateData(TRUE);
    // A character the station's code page cannot hold would be stored as
    // "?": it is refused like a line too long.
    if (m_strLine[line].GetLength() > LINE_CHARS || !WindowTextFitsCodePage(GetDlgItem(kLineIds[line]))) {
        m_strLine[line] = m_strLinePrev[line];
        UpdateData(FALSE);
        MessageBeep(0);
    }
}
