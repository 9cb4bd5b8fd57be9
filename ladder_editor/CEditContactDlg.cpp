// The least contact editor: the letter comes from the cell (or the armed
// tool), the number is typed in hexadecimal, a check box makes the contact
// normally closed (lower-case letter).
#include "ladder_editor/CEditContactDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder_editor/ElementNumberText.h"
#include "link/DigitConverters.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cctype>

namespace {

char UpperLetter(char c)
{
    return char(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

CEditContactDlg::CEditContactDlg(CWnd* pParentWnd) : CDialog(IDD_EDIT_CONTACT, pParentWnd)
{
}

BOOL CEditContactDlg::OnInitDialog()
{
    const int number = HexDigitValue(m_cell[1]) * 16 + HexDigitValue(m_cell[2]);
    m_strNumber.Format("%.2X", number > 0 ? number : 1);
    m_bNormallyClosed = std::islower(static_cast<unsigned char>(m_cell[0])) ? 1 : 0;
    m_bNormallyOpen = !m_bNormallyClosed;
    if (m_pProgram && m_pProgram->GetSymbols() && number > 0) {
        const char code[4] = {UpperLetter(m_cell[0]), UpperLetter(m_cell[0]), m_cell[1], m_cell[2]};
        m_strSymbol = m_pProgram->GetCellTextSymbol(code);
    }
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ELEMENT_KIND, CString(UpperLetter(m_cell[0]), 1));
    return TRUE;
}

void CEditContactDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ELEMENT_NUMBER, m_strNumber);
    DDX_Check(pDX, IDC_CONTACT_NOT, m_bNormallyClosed);
    DDX_Check(pDX, IDC_CONTACT_ZSET, m_bZSetting);
    DDX_Text(pDX, IDC_ELEMENT_SYMBOL, m_strSymbol);
}

void CEditContactDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int number = TakeElementNumber(this, m_strNumber);
    if (number < 1)
        return;
    m_bNormallyOpen = !m_bNormallyClosed;
    const char letter = UpperLetter(m_cell[0]);
    m_cell[0] = m_bNormallyOpen ? letter : char(std::tolower(static_cast<unsigned char>(letter)));
    m_cell[1] = DigitToHexChar(number / 16);
    m_cell[2] = DigitToHexChar(number % 16);
    m_cell[3] = '-';
    EndDialog(IDOK);
}
