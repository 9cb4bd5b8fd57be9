// The Yes/No box: grows to its text; the buttons keep their places, moved
// right by half of any widening.
#include "controls/CMsgYesNoDlg.h"

#include "resource.h"

IMPLEMENT_DYNAMIC(CMsgYesNoDlg, CTextBoxDlg)

namespace {

const int kYesNoButtons[] = {IDOK, IDCANCEL};

} // namespace

CMsgYesNoDlg::CMsgYesNoDlg(CWnd* pParentWnd) : CTextBoxDlg(IDD_MSG_YESNO, pParentWnd)
{
}

BOOL CMsgYesNoDlg::OnInitDialog()
{
    CTextBoxDlg::OnInitDialog();
    static const BoxStyle kStyle = {kYesNoButtons, 2, 1, 0, 20, CPoint(10, 10), FALSE, "Courier New"};
    FitToText(kStyle);
    return TRUE;
}
