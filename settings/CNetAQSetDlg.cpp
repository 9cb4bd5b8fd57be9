// Network AQ Set. Every keystroke is checked at once: a refused text puts
// the box back to its last accepted text, so the table copy only ever holds
// sources the controller takes.
#include "settings/CNetAQSetDlg.h"

#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"
#include "settings/OutputSourceCell.h"

#include <cstring>

namespace {

// Edits the sources of the network analog outputs directly in the table copy m_table, one row of
// controls per record. A control's notification carries its ID, which is turned into a row and
// from there into a cell. Accepted input changes the cell, and RefreshRows rebuilds the member
// arrays and the visible boxes from the cells. The members in turn hold the last accepted texts,
// which ShowMembers writes back after a refusal. The flag m_bExchanging keeps those writes from
// being handled as user input.
const int kValueBoxes[NQ_ROWS] = {
    IDC_NQ_VALUE1, IDC_NQ_VALUE2, IDC_NQ_VALUE3, IDC_NQ_VALUE4, IDC_NQ_VALUE5,
    IDC_NQ_VALUE6, IDC_NQ_VALUE7, IDC_NQ_VALUE8, IDC_NQ_VALUE9, IDC_NQ_VALUE10,
    IDC_NQ_VALUE11, IDC_NQ_VALUE12, IDC_NQ_VALUE13, IDC_NQ_VALUE14, IDC_NQ_VALUE15,
};

// Relies on the kind lists having consecutive IDs, as NumberBox does for the number boxes. The
// value boxes are looked up in a table instead.
int KindList(int row) { return IDC_NQ_KIND1 + row; }
int NumberBox(int row) { return IDC_NQ_NUMBER1 + row; }

// Returns -1 for an ID that is no value box, which OnValueChange then ignores.
int RowOfValueBox(UINT nID)
{
    for (int row = 0; row < NQ_ROWS; ++row) {
        if (kValueBoxes[row] == int(nID))
            return row;
    }
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CNetAQSetDlg, CDialog)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_NQ_KIND1, IDC_NQ_KIND15, OnKindChange)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_NQ_KIND1, IDC_NQ_KIND15, OnRowFocus)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_NQ_NUMBER1, IDC_NQ_NUMBER15, OnNumberChange)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_NQ_NUMBER1, IDC_NQ_NUMBER15, OnRowFocus)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_NQ_VALUE1, IDC_NQ_VALUE15, OnValueChange)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_NQ_VALUE1, IDC_NQ_VALUE15, OnRowFocus)
END_MESSAGE_MAP()

CNetAQSetDlg::CNetAQSetDlg(CWnd* pParentWnd) : CDialog(IDD_NET_AQ_SET, pParentWnd)
{
    // A zeroed cell is the constant 0, which matches the starting kind 0 and the text 0000 below.
    std::memset(m_table, 0, sizeof m_table);
    for (int row = 0; row < NQ_ROWS; ++row) {
        m_nKind[row] = 0;
        m_strNumber[row] = "01";
        m_strValue[row] = "0000";
    }
}

void CNetAQSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Setting an edit box's text raises its change notification at once, inside this loop, so the
    // flag must surround every transfer.
    m_bExchanging = TRUE;
    for (int row = 0; row < NQ_ROWS; ++row) {
        DDX_CBIndex(pDX, KindList(row), m_nKind[row]);
        DDX_Text(pDX, NumberBox(row), m_strNumber[row]);
        DDX_Text(pDX, kValueBoxes[row], m_strValue[row]);
    }
    m_bExchanging = FALSE;
}

BOOL CNetAQSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int row = 0; row < NQ_ROWS; ++row) {
        FillSourceKindList(*static_cast<CComboBox*>(GetDlgItem(KindList(row))));
        static_cast<CEdit*>(GetDlgItem(NumberBox(row)))->LimitText(2);
        static_cast<CEdit*>(GetDlgItem(kValueBoxes[row]))->LimitText(4);
    }
    // The kind lists were still empty when the base class ran its exchange, so their selections
    // are only set by this call.
    RefreshRows();
    return TRUE;
}

void CNetAQSetDlg::ShowMembers()
{
    UpdateData(FALSE);
}

void CNetAQSetDlg::RefreshRows()
{
    for (int row = 0; row < NQ_ROWS; ++row) {
        const BYTE* cell = Cell(row);
        const BOOL constant = cell[0] == 0;
        m_nKind[row] = SourceKindIndex(cell[0]);
        // A kind the list does not offer is shown without a selection; the cell itself stays as it
        // is.
        if (m_nKind[row] >= OUTPUT_SOURCE_KINDS)
            m_nKind[row] = -1;
        // Only the text of the visible box is rebuilt. Constants appear with four decimal digits,
        // operand numbers as two hex digits of the second cell byte.
        if (constant)
            m_strValue[row].Format("%.4d", SourceCellConstant(cell));
        else
            m_strNumber[row].Format("%.2x", cell[1]);
        GetDlgItem(kValueBoxes[row])->ShowWindow(constant ? SW_SHOW : SW_HIDE);
        GetDlgItem(NumberBox(row))->ShowWindow(constant ? SW_HIDE : SW_SHOW);
    }
    ShowMembers();
}

void CNetAQSetDlg::OnKindChange(UINT nID)
{
    if (m_bExchanging)
        return;
    const int row = int(nID) - IDC_NQ_KIND1;
    const int before = m_nKind[row];
    m_nKind[row] = static_cast<CComboBox*>(GetDlgItem(nID))->GetCurSel();
    // Choosing the same kind again must not reset the cell and lose its number or value.
    if (m_nKind[row] == before || m_nKind[row] < 0)
        return;
    // The reset comes first because RefreshRows reads the cell to decide which of the two boxes to
    // show.
    ResetSourceCell(Cell(row), m_nKind[row]);
    RefreshRows();
}

void CNetAQSetDlg::OnNumberChange(UINT nID)
{
    if (m_bExchanging)
        return;
    const int row = int(nID) - IDC_NQ_NUMBER1;
    if (TakeOperandNumberBox(*this, int(nID), m_strNumber[row], Cell(row)))
        ShowMembers();
}

void CNetAQSetDlg::OnValueChange(UINT nID)
{
    if (m_bExchanging)
        return;
    const int row = RowOfValueBox(nID);
    if (row < 0)
        return;
    CString typed;
    GetDlgItemText(int(nID), typed);
    const int value = TypedDecimalValue(typed, NQ_LARGEST_CONSTANT);
    // A negative result marks a refused text. The cell is untouched and the box returns to
    // m_strValue.
    if (value < 0) {
        ShowMembers();
        return;
    }
    SetSourceCellConstant(Cell(row), value);
    // Keeps the text as typed, so a 5 is not turned into 0005 while the user is still typing.
    m_strValue[row] = typed;
}

// Moving anywhere inside the rows shows every accepted entry in its
// canonical form (05, 0012).
void CNetAQSetDlg::OnRowFocus(UINT)
{
    if (!m_bExchanging)
        RefreshRows();
}
