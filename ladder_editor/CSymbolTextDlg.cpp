// The edit takes no more than the station's 12 bytes; a longer text (pasted
// before the limit applied, or set by the caller) is refused on OK.
#include "ladder_editor/CSymbolTextDlg.h"

#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

CSymbolTextDlg::CSymbolTextDlg(CWnd* pParentWnd) : CDialog(IDD_SYMBOL_TEXT, pParentWnd)
{
}

BOOL CSymbolTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_SYMBOL_TEXT)))
        edit->LimitText(SYMBOL_BYTES);
    return TRUE;
}

void CSymbolTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SYMBOL_TEXT, m_strText);
    DDV_MaxChars(pDX, m_strText, SYMBOL_BYTES);
}

void EditSymbolText(CString& symbol)
{
    CSymbolTextDlg dlg;
    dlg.m_strText = symbol;
    if (dlg.DoModal() == IDOK)
        symbol = dlg.m_strText;
}
