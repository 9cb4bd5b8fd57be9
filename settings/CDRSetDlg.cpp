// DR data register settings. The list control keeps the records and checks
// every keystroke; this dialog lays the list out, shows each register's
// source and opens the editor of the clicked cell.
#include "settings/CDRSetDlg.h"

#include "controls/CListCellEditors.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// Indexed by the kind nibble. Entries 0 and 1 take three arguments and the others one, which 14
// and 15 ignore. One-letter types carry a leading space that FillRow relies on to split type from
// value.
const char* const kSourceFormats[16] = {
    " N%.1X%.2X%.2X", " N-%.1X%.2X%.2X", " V%.2X", " A%.2X", " T%.2X", " C%.2X", "AT%.2X", "AQ%.2X",
    "DR%.2X", "AS%.2X", "MD%.2X", "PI%.2X", "MX%.2X", "AR%.2X", " N00000", " N00000",
};

enum : int { COL_NUMBER = 1, COL_TYPE = 2, COL_VALUE = 3, COL_RANGE = 4 };

} // namespace

BEGIN_MESSAGE_MAP(CDRSetDlg, CDialog)
    ON_MESSAGE(WM_LBUTTONDOWN, OnListButtonDown)
END_MESSAGE_MAP()

CDRSetDlg::CDRSetDlg(CWnd* pParentWnd) : CDialog(IDD_DR_SET, pParentWnd)
{
    m_list.m_nEditMode = EDITLIST_DATAREG;
}

void CDRSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DR_LIST, m_list);
}

// Constants are stored one decimal digit per nibble, so printing in hex shows them as decimal:
// bytes 01 23 45 give kind 0 and " N12345", while 13 27 68 give kind 1 and " N-32768". The row is
// not checked here.
CString CDRSetDlg::FormatRegisterSource(int row, int& kind) const
{
    const BYTE* cell = m_list.m_DataRegs + DATAREG_RECORD_SIZE * row + 2;
    kind = cell[0] >> 4;
    CString text;
    if (kind <= 1)
        text.Format(kSourceFormats[kind], cell[0] & 0x0F, cell[1], cell[2]);
    else
        text.Format(kSourceFormats[kind], cell[1]);
    return text;
}

BOOL CDRSetDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_list, so it has to come before the list
    // is touched.
    CDialog::OnInitDialog();
    PrepareList();
    for (int row = 0; row < DR_REGISTERS; ++row)
        FillRow(row);
    // An empty last row, never edited, so the last register is not at the edge.
    m_list.InsertItem(DR_REGISTERS, "");
    return TRUE;
}

void CDRSetDlg::OnOK()
{
    // The list is the working copy the opener takes back, so a pending edit must reach it before
    // the dialog closes.
    m_list.EndOpenEdits();
    CDialog::OnOK();
}

void CDRSetDlg::PrepareList()
{
    m_list.DeleteAllItems();
    m_list.m_nEditMode = EDITLIST_DATAREG;
    CRect client;
    m_list.GetClientRect(&client);
    const int fifth = client.Width() / 5;
    m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_list.InsertColumn(COL_NUMBER, LoadText(IDS_DR_COL_NUMBER), LVCFMT_LEFT, fifth);
    m_list.InsertColumn(COL_TYPE, LoadText(IDS_DR_COL_TYPE), LVCFMT_LEFT, fifth);
    m_list.InsertColumn(COL_VALUE, LoadText(IDS_DR_COL_VALUE), LVCFMT_LEFT, fifth);
    // The last column takes the remainder, so the division leaves no gap: a width of 503 gives
    // 100, 100, 100 and 203.
    m_list.InsertColumn(COL_RANGE, LoadText(IDS_DR_COL_RANGE), LVCFMT_LEFT, client.Width() - 3 * fifth);
}

// " V05" shows as "V " and "05"; " N-32768" as "N " and "-32768".
void CDRSetDlg::FillRow(int row)
{
    m_list.InsertItem(row, "");
    CString number;
    number.Format("DR%.2X", row + 1);
    m_list.SetItemText(row, COL_NUMBER, number);
    int kind = 0;
    CString source = FormatRegisterSource(row, kind);
    if (source[0] == ' ') {
        source.Delete(0, 1);
        source.Insert(1, ' ');
    }
    m_list.SetItemText(row, COL_TYPE, source.Left(2));
    m_list.SetItemText(row, COL_VALUE, source.Mid(2));
    m_list.SetItemText(row, COL_RANGE, kind >= 14 ? CString() : DataRegRangeText(kind, m_list.m_bSignedValues != 0));
}

LRESULT CDRSetDlg::OnListButtonDown(WPARAM, LPARAM lParam)
{
    if (!m_list.m_bClickFromList)
        return 0;
    // The casts to short keep negative coordinates: 0xFFFF becomes -1, not 65535.
    const CPoint point{ short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))) };
    int column = 0;
    const int row = m_list.HitTestCell(point, &column);
    if (row < 0 || row >= DR_REGISTERS || (column != COL_TYPE && column != COL_VALUE))
        return 0;
    // An open editor commits before another one opens.
    SetFocus();
    m_list.EndOpenEdits();
    // The row changes only after the old editor has ended; until then m_nCurRow still names the
    // previous row.
    m_currentRow = row;
    m_list.m_nCurRow = row;
    if (column == COL_TYPE)
        OpenTypeList(row);
    else
        OpenValueEditor(row);
    return 0;
}

void CDRSetDlg::OpenTypeList(int row)
{
    CListCellCombo* combo = m_list.EditCellCombo(row, COL_TYPE);
    if (!combo)
        return;
    for (const char* name : DataRegTypeNames)
        combo->AddString(name);
    const int kind = DataRegType(m_list.m_DataRegs + DATAREG_RECORD_SIZE * row);
    // Both constant kinds share entry 0, so kind 2 selects entry 1 and kind 13 entry 12. Kinds 14
    // and 15 also show as a constant.
    combo->SetCurSel(kind <= 1 || kind >= 14 ? 0 : kind - 1);
    m_list.m_pCombo = combo;
}

void CDRSetDlg::OpenValueEditor(int row)
{
    CListCellEdit* edit = m_list.EditCellText(row, COL_VALUE);
    if (!edit)
        return;
    const int kind = DataRegType(m_list.m_DataRegs + DATAREG_RECORD_SIZE * row);
    // An operand number has two hex digits; a constant needs five characters, or six with a sign,
    // as in -32768.
    edit->LimitText(kind >= 2 ? 2 : m_list.m_bSignedValues ? 6 : 5);
}
