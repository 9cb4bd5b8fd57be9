// The Yes/No/Cancel box: Yes ends with IDOK, No and Cancel with IDCANCEL;
// m_nResult tells the three apart.
#include "controls/CMsgYesNoCancelDlg.h"

#include "resource.h"

// Asks a question with three answers while the dialog itself ends with just two codes.
// OnInitDialog fits the box to its text through the base class, and each button handler sets
// m_nResult before EndDialog, so the answer is ready when the modal call returns.
IMPLEMENT_DYNAMIC(CMsgYesNoCancelDlg, CTextBoxDlg)

BEGIN_MESSAGE_MAP(CMsgYesNoCancelDlg, CTextBoxDlg)
    ON_BN_CLICKED(IDC_BUTTON_NO, OnNo)
END_MESSAGE_MAP()

namespace {

const int kYesNoCancelButtons[] = {IDOK, IDC_BUTTON_NO, IDCANCEL};

} // namespace

CMsgYesNoCancelDlg::CMsgYesNoCancelDlg(CWnd* pParentWnd)
    : CTextBoxDlg(IDD_MSG_YESNOCANCEL, pParentWnd), m_nResult(MSG_RESULT_CANCEL)
{
}

BOOL CMsgYesNoCancelDlg::OnInitDialog()
{
    CTextBoxDlg::OnInitDialog();
    // Reset here as well as in the constructor, so that showing the same object again does not
    // start with the last answer.
    m_nResult = MSG_RESULT_CANCEL;
    static const BoxStyle kStyle = {kYesNoCancelButtons, 3, 0, 2, 20, CPoint(10, 10), FALSE, "System"};
    FitToText(kStyle);
    return TRUE;
}

void CMsgYesNoCancelDlg::OnOK()
{
    m_nResult = MSG_RESULT_YES;
    EndDialog(IDOK);
}

void CMsgYesNoCancelDlg::OnNo()
{
    m_nResult = MSG_RESULT_NO;
    EndDialog(IDCANCEL);
}

void CMsgYesNoCancelDlg::OnCancel()
{
    m_nResult = MSG_RESULT_CANCEL;
    EndDialog(IDCANCEL);
}
