// The compare result list: an empty first column, index and row as three
// digits, the kind's text; "No difference" when the programs agree.
#include "link/CCompareDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>

namespace {

const UINT kKindTexts[] = { IDS_DIFF_COIL, IDS_DIFF_BLOCK, IDS_DIFF_PARAMETER, IDS_DIFF_OR_LINE };

// A column's text between its margins and the header's sort mark room.
const int COLUMN_TEXT_ROOM = 16;

CString ThreeDigits(int value)
{
    CString text;
    text.Format("%.3d", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CCompareDlg, CDialog)
    ON_MESSAGE(WM_LBUTTONDOWN, OnListLButtonDown)
END_MESSAGE_MAP()

CCompareDlg::CCompareDlg() : CDialog(IDD_COMPARE, nullptr) {}

int CCompareDlg::GridColumnOf(const CompareDiff& diff)
{
    return 2 * diff.column + (diff.kind == COMPARE_DIFF_OR_LINE ? 1 : 0);
}

void CCompareDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DIFF_LIST, m_list);
}

BOOL CCompareDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.DeleteAllItems();
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    FillColumns();
    FillRows();
    FitColumnsToTexts();
    return TRUE;
}

void CCompareDlg::FillColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    int w = client.Width();
    m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_list.InsertColumn(1, LoadText(IDS_DIFF_INDEX), LVCFMT_CENTER, w / 4);
    m_list.InsertColumn(2, LoadText(IDS_LINE), LVCFMT_CENTER, w / 4);
    m_list.InsertColumn(3, LoadText(IDS_DIFF_TYPE), LVCFMT_CENTER, w / 2);
}

int CCompareDlg::ColumnTextWidth(int column) const
{
    int widest = m_list.GetStringWidth(m_list.GetColumnHeading(column));
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        widest = std::max(widest, m_list.GetStringWidth(m_list.GetItemText(item, column)));
    return widest + COLUMN_TEXT_ROOM;
}

// Each column at least as wide as its widest text ("No difference" would
// not fit a quarter of the list): what a column needs is taken first from
// the others' spare room, and only then is the dialog widened.
void CCompareDlg::FitColumnsToTexts()
{
    // The room the columns share is what the quarters and the half take.
    int room = 0;
    int needs[4] = {0, 0, 0, 0};
    int total = 0;
    for (int column = 1; column < 4; ++column) {
        room += m_list.GetColumnWidth(column);
        needs[column] = ColumnTextWidth(column);
        m_list.SetColumnWidth(column, std::max(m_list.GetColumnWidth(column), needs[column]));
        total += m_list.GetColumnWidth(column);
    }
    for (int column = 3; column >= 1 && total > room; --column) {
        const int spare = std::min(m_list.GetColumnWidth(column) - needs[column], total - room);
        m_list.SetColumnWidth(column, m_list.GetColumnWidth(column) - spare);
        total -= spare;
    }
    if (total > room)
        Widen(total - room);
}

// The dialog and its list grow by `extra` pixels; the button stays centred.
void CCompareDlg::Widen(int extra)
{
    CRect dialog;
    GetClientRect(&dialog);
    SetWindowPos(nullptr, 0, 0, dialog.Width() + extra, dialog.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    list.right += extra;
    m_list.MoveWindow(list);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect button;
        ok->GetWindowRect(&button);
        ScreenToClient(&button);
        button.OffsetRect(extra / 2, 0);
        ok->MoveWindow(button);
    }
}

void CCompareDlg::FillRows()
{
    if (m_diffs.empty()) {
        m_list.InsertItem(0, "");
        m_list.SetItemText(0, 1, "0");
        m_list.SetItemText(0, 2, LoadText(IDS_NO_DIFFERENCE));
        return;
    }
    for (size_t i = 0; i < m_diffs.size(); ++i) {
        const CompareDiff& diff = m_diffs[i];
        int item = m_list.InsertItem(int(i), "");
        m_list.SetItemText(item, 1, ThreeDigits(int(i) + 1));
        m_list.SetItemText(item, 2, ThreeDigits(diff.row + 1));
        // Only kinds 1 to 4 are produced; another shows no text.
        if (diff.kind >= COMPARE_DIFF_COIL && diff.kind <= COMPARE_DIFF_OR_LINE)
            m_list.SetItemText(item, 3, LoadText(kKindTexts[diff.kind - 1]));
    }
}

LRESULT CCompareDlg::OnListLButtonDown(WPARAM, LPARAM lParam)
{
    if (m_diffs.empty())
        return 0;
    CPoint point{ short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))) };
    int item = m_list.HitTestCell(point);
    if (item < 0 || item >= int(m_diffs.size()))
        return 0;
    m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.Invalidate();
    ShowDifference(m_diffs[size_t(item)]);
    return 0;
}

void CCompareDlg::ShowDifference(const CompareDiff& diff)
{
    CCompareView* view = m_activeView ? m_activeView() : nullptr;
    if (!view)
        return;
    view->ClearCellMarks();
    view->MarkCell(diff.row, GridColumnOf(diff));
    view->EnsureRowVisible(diff.row);
    view->Repaint();
}
