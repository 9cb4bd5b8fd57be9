// The least coil editor: kind shown, number typed in hexadecimal, symbol.
// Its pages for each instruction kind fill in the parameter table later.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderCoilCells.h"
#include "ladder_editor/ElementNumberText.h"
#include "link/DigitConverters.h"
#include "link/OperandKind.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstring>

CContactCoilDlg::CContactCoilDlg(CWnd* pParentWnd) : CDialog(IDD_CONTACT_COIL, pParentWnd)
{
}

BOOL CContactCoilDlg::OnInitDialog()
{
    m_strNumber.Format("%.2X", m_nNumber);
    const int table = BlockTableOfKind(m_nKind);
    if (m_pProgram && table >= 0) {
        const BYTE* area = m_pProgram->BlockArea(EBlockTable(table));
        m_table.assign(area, area + CLadderProgram::BlockAreaBytes(EBlockTable(table)));
    }
    if (m_pProgram && m_pProgram->GetSymbols()) {
        char code[4];
        OperandCode(code);
        m_strSymbol = m_pProgram->GetCellTextSymbol(code);
    }
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ELEMENT_KIND, OperandKindLetters(m_nKind));
    return TRUE;
}

void CContactCoilDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ELEMENT_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_ELEMENT_SYMBOL, m_strSymbol);
}

void CContactCoilDlg::OperandCode(char code[4]) const
{
    const char* letters = OperandKindLetters(m_nKind);
    code[0] = letters[0];
    code[1] = letters[0] && letters[1] ? letters[1] : letters[0];
    code[2] = DigitToHexChar(m_nNumber / 16);
    code[3] = DigitToHexChar(m_nNumber % 16);
}

void CContactCoilDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int number = TakeElementNumber(this, m_strNumber);
    if (number < 1)
        return;
    m_nNumber = number;
    const int table = BlockTableOfKind(m_nKind);
    if (m_pProgram && table >= 0 && !m_table.empty())
        std::memcpy(m_pProgram->BlockArea(EBlockTable(table)), m_table.data(), m_table.size());
    if (m_pProgram && m_pProgram->GetSymbols() && OperandKindLetters(m_nKind)[0]) {
        char code[4];
        OperandCode(code);
        m_pProgram->SetSymbolForCellText(code, m_strSymbol);
    }
    EndDialog(IDOK);
}
