// The logic dialog shows what the block is; the BL dialog keeps its truth
// table in the list's output column and reads it back at OK, where a cell
// that is not 0 or 1 is refused (the block stores one bit per row).
#include "fbd_dialogs/CLogicBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/CItemBase.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The word of each logic kind; High and Low are constants and say their
// state (`state`), and name themselves in the title.
struct LogicWord { int type; UINT text; const char* state; };
// Entries are found by type, so their order is free. A null `state` marks an ordinary block; a set
// one switches both FunctionText and the dialog's title to the form for constants.
const LogicWord kWords[] = {
    {ELEM_HIGH, IDS_FBD_HIGH, " 1 "},    {ELEM_LOW, IDS_FBD_LOW, " 0 "},
    {ELEM_PULSE, IDS_FBD_PULSE, nullptr}, {ELEM_RS, IDS_FBD_RS, nullptr},
    {ELEM_AND, IDS_FBD_AND, nullptr},     {ELEM_AND_EDGE, IDS_FBD_ANDE, nullptr},
    {ELEM_NAND, IDS_FBD_NAND, nullptr},   {ELEM_NAND_EDGE, IDS_FBD_NANDE, nullptr},
    {ELEM_OR, IDS_FBD_OR, nullptr},       {ELEM_NOR, IDS_FBD_NOR, nullptr},
    {ELEM_XOR, IDS_FBD_XOR, nullptr},     {ELEM_NOT, IDS_FBD_NOT, nullptr},
};

const LogicWord* WordOf(int type)
{
    for (const LogicWord& w : kWords)
        if (w.type == type)
            return &w;
    return nullptr;
}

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
    // For High with a name ending in "001" the text is the High word, "001", " 1 " and the state
    // word. A type missing from the table yields just the name and a space.
    const LogicWord* w = WordOf(item.m_nType);
    if (w && w->state)
        return Loaded(w->text) + item.m_strName.Right(3) + w->state + Loaded(IDS_FBD_STATE);
    return item.m_strName + " " + (w ? Loaded(w->text) : CString());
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
    // For the ordinary blocks m_nType stays -1, which matches no entry, so the title from the
    // dialog resource remains.
    const LogicWord* w = WordOf(m_nType);
    if (w && w->state)
        SetWindowText(Loaded(w->text));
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
    // The base call runs the first data exchange, which attaches m_lcTable to its control;
    // BuildTable can work on the list only after that.
    CDialog::OnInitDialog();
    BuildTable();
    return TRUE;
}

void CBLBlockDlg::BuildTable()
{
    // The remaining columns move down after each deletion, so column 0 is deleted until the call
    // fails.
    while (m_lcTable.DeleteColumn(0)) {
    }
    CRect client;
    m_lcTable.GetClientRect(&client);
    // This column has no width and only takes up index 0, so that input n stands in column n and
    // the output in column 5. The five visible columns share the client width equally.
    m_lcTable.InsertColumn(0, "", LVCFMT_CENTER, 0);
    const CString input = Loaded(IDS_FBD_INPUT_WORD);
    for (int c = 1; c <= 4; ++c) {
        CString title;
        title.Format("%s%d", input.GetString(), c);
        m_lcTable.InsertColumn(c, title, LVCFMT_CENTER, client.Width() / 5);
    }
    m_lcTable.InsertColumn(OUTPUT_COLUMN, Loaded(IDS_FBD_OUTPUT), LVCFMT_CENTER, client.Width() / 5);
    // The row number is the input combination, with input 1 as its lowest bit. Row 6 is binary
    // 0110 and shows 0, 1, 1, 0 for inputs 1 to 4; its output is bit 6 of m_nFunction. OnOK relies
    // on the same numbering.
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
    // The coordinates are signed 16-bit values; without the casts to short, a negative one would
    // turn into a large positive one.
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
    // The limit allows one character but not just 0 or 1, so OnOK still has to check each cell.
    if (CListCellTextEdit* edit = m_lcTable.EditCell(row, column))
        edit->LimitText(1);
}

void CBLBlockDlg::OnOK()
{
    // The bits are gathered in a local, so a refused cell leaves m_nFunction unchanged. That cell
    // is opened for editing and the dialog stays open. Ones in rows 0 and 3 alone give 1 + 8 = 9.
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
    // The base call also reads the symbol from its field and closes the dialog, so it comes only
    // after all rows have passed.
    CDialog::OnOK();
}
