// The compare result list: an empty first column, index and row as three
// digits, the kind's text; "No difference" when the programs agree.
#include "link/CCompareDlg.h"

#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

const UINT kKindTexts[] = { IDS_DIFF_COIL, IDS_DIFF_BLOCK, IDS_DIFF_PARAMETER, IDS_DIFF_OR_LINE };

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
