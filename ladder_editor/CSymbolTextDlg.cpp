// The symbol text dialog: refuses a text longer than the symbol table keeps
// instead of cutting a double-byte character in half.
#include "ladder_editor/CSymbolTextDlg.h"

#include "platform/CDataExchange.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {
const int SYMBOL_TEXT_BYTES = 12;
}

CSymbolTextDlg::CSymbolTextDlg(CWnd* pParentWnd) : CDialog(IDD_SYMBOL_TEXT, pParentWnd)
{
}

void CSymbolTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ELEMENT_SYMBOL, m_strText);
}

void CSymbolTextDlg::OnOK()
{
    CString text;
    GetDlgItemText(IDC_ELEMENT_SYMBOL, text);
    if (text.GetLength() > SYMBOL_TEXT_BYTES) {
        CString format, caption, message;
        format.LoadString(IDS_SYMBOL_TOO_LONG);
        caption.LoadString(IDS_CHECK_TITLE);
        message.Format(format, SYMBOL_TEXT_BYTES);
        MessageBox(message, caption, MB_ICONINFORMATION);
        return;
    }
    CDialog::OnOK();
}
