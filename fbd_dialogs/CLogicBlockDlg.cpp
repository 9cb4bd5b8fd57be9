// The logic dialog shows what the block is; the BL dialog keeps its truth
// table in the list's output column and reads it back at OK, where a cell
// that is not 0 or 1 is refused (the block stores one bit per row).
#include "fbd_dialogs/CLogicBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/CItemBase.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

struct LogicWord { int type; UINT text; };
const LogicWord kWords[] = {
    {ELEM_PULSE, IDS_FBD_PULSE}, {ELEM_RS, IDS_FBD_RS},     {ELEM_AND, IDS_FBD_AND},
    {ELEM_AND_EDGE, IDS_FBD_ANDE}, {ELEM_NAND, IDS_FBD_NAND}, {ELEM_NAND_EDGE, IDS_FBD_NANDE},
    {ELEM_OR, IDS_FBD_OR},       {ELEM_NOR, IDS_FBD_NOR},   {ELEM_XOR, IDS_FBD_XOR},
    {ELEM_NOT, IDS_FBD_NOT},
};

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

CLogicBlockDlg::CLogicBlockDlg(CWnd* pParentWnd) : CDialog(IDD_FBD_LOGIC, pParentWnd)
{
}

CString CLogicBlockDlg::FunctionText(const CItemBase& item)
{
    if (item.m_nType == ELEM_HIGH || item.m_nType == ELEM_LOW) {
        const BOOL high = item.m_nType == ELEM_HIGH;
        return Loaded(high ? IDS_FBD_HIGH : IDS_FBD_LOW) + item.m_strName.Right(3) +
               (high ? " 1 " : " 0 ") + Loaded(IDS_FBD_STATE);
    }
    CString word;
    for (const LogicWord& w : kWords)
        if (w.type == item.m_nType)
            word = Loaded(w.text);
    return item.m_strName + " " + word;
}

void CLogicBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FBD_LOGIC_FUNCTION, m_strFunction);
}

BOOL CLogicBlockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nType == ELEM_HIGH || m_nType == ELEM_LOW)
        SetWindowText(Loaded(m_nType == ELEM_HIGH ? IDS_FBD_HIGH : IDS_FBD_LOW));
    return TRUE;
}

// ---- BL ----------------------------------------------------------------------

CBLBlockDlg::CBLBlockDlg(CWnd* pParentWnd) : CDialog(IDD_FBD_BL, pParentWnd)
{
}

void CBLBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_BL_TABLE, m_lcTable);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
}

BOOL CBLBlockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BuildTable();
    return TRUE;
}

void CBLBlockDlg::BuildTable()
{
    while (m_lcTable.DeleteColumn(0)) {
    }
    CRect client;
    m_lcTable.GetClientRect(&client);
    m_lcTable.InsertColumn(0, "", LVCFMT_CENTER, 0);
    const CString input = Loaded(IDS_FBD_INPUT_WORD);
    for (int c = 1; c <= 4; ++c) {
        CString title;
        title.Format("%s%d", input.GetString(), c);
        m_lcTable.InsertColumn(c, title, LVCFMT_CENTER, client.Width() / 5);
    }
    m_lcTable.InsertColumn(OUTPUT_COLUMN, Loaded(IDS_FBD_OUTPUT), LVCFMT_CENTER, client.Width() / 5);
    for (int i = 0; i < ROWS; ++i) {
        m_lcTable.InsertItem(i, "");
        for (int bit = 0; bit < 4; ++bit)
            m_lcTable.SetItemText(i, bit + 1, (i >> bit) & 1 ? "1" : "0");
        m_lcTable.SetItemText(i, OUTPUT_COLUMN, (m_nFunction >> i) & 1 ? "1" : "0");
    }
}

// The table's click arrives as a message sent by the table itself.
LRESULT CBLBlockDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LBUTTONDOWN)
        return CDialog::WindowProc(message, wParam, lParam);
    OnLButtonDown(UINT(wParam), CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))));
    return 0;
}

void CBLBlockDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bEditable)
        return;
    int column = 0;
    const int row = m_lcTable.HitTestCell(point, &column);
    if (row < 0 || column != OUTPUT_COLUMN)
        return;
    if (CListCellTextEdit* edit = m_lcTable.EditCell(row, column))
        edit->LimitText(1);
}

void CBLBlockDlg::OnOK()
{
    int function = 0;
    for (int i = 0; i < ROWS; ++i) {
        const CString cell = m_lcTable.GetItemText(i, OUTPUT_COLUMN);
        if (cell != "0" && cell != "1") {
            ShowErrorString(IDS_FBD_BL_CELL, this);
            m_lcTable.EditCell(i, OUTPUT_COLUMN);
            return;
        }
        if (cell == "1")
            function |= 1 << i;
    }
    m_nFunction = function;
    CDialog::OnOK();
}
