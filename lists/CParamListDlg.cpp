// The parameter list dialog and its block list.
#include "lists/CParamListDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The letters of each list picture, by picture index.
const char* const kPictureLetters[] = {
    "T",  "T",  "C",  "C",   "RTC", "G",   "G",   "PLS", "RS", "I",  "Ai", "HS-I", "Q",  "M",  "N",  "Hi",
    "Lo", "X",  "Y",  "H",   "P",   "L",   "AND", "AND", "NAND", "NAND", "OR", "NOR", "XOR", "NOT", "S", "Z",
    "V",  "As", "MD", "PI",  "MX",  "AR",  "DR",  "AT",  "AQ", "MU", "BL", "NI",   "NQ", "LG",
};
// Taken from the table itself, so the range check in PaintOverItems follows when letters are
// added.
const int kPictureCount = int(sizeof kPictureLetters / sizeof kPictureLetters[0]);
// The room left of each label where its picture is painted.
const char kPictureRoom[] = "          ";

} // namespace

// ---- block list ----

void CParamBlockList::Select(int item)
{
    // The state is set before the owner is told, because OnBlockListItemChanged shows the
    // parameters only of a row that is already selected. An item of -1 is passed on too, and the
    // owner ignores it.
    if (item >= 0)
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (m_pOwner)
        m_pOwner->OnBlockListItemChanged(item);
}

void CParamBlockList::OnLButtonDown(UINT, CPoint point)
{
    const int item = HitTest(point);
    // Takes the focus so that the arrow keys work on the list after a click.
    SetFocus();
    Select(item);
}

void CParamBlockList::OnLButtonDblClk(UINT, CPoint point)
{
    const int item = HitTest(point);
    // The owner opens the element only when its row is selected, so the selection has to be in
    // place before the call.
    if (item >= 0)
        SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    if (m_pOwner)
        m_pOwner->OnBlockListDblClk(item);
}

void CParamBlockList::OnKeyDown(UINT nChar, UINT, UINT)
{
    const int count = GetItemCount();
    int item = GetSelectionMark();
    if (nChar == VK_DOWN)
        item = item < 0 ? 0 : item + 1;
    else if (nChar == VK_UP)
        item = item - 1;
    else if (nChar == VK_HOME)
        item = 0;
    else if (nChar == VK_END)
        item = count - 1;
    else
        return;
    // Steps beyond either end are dropped and the selection stays: with 5 rows, Down on row 4
    // gives 5 and Up on row 0 gives -1. Without a selection, Down starts at row 0 and Up does
    // nothing.
    if (count > 0 && item >= 0 && item < count) {
        Select(item);
        EnsureVisible(item, FALSE);
    }
}

// A blue box with the kind's letters in yellow before each label.
void CParamBlockList::PaintOverItems(CDC* pDC)
{
    if (!m_pOwner)
        return;
    CBrush blue(RGB(0, 0, 160));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 0));
    // List item i belongs to m_rows[i]. The size test is needed because m_rows is emptied before
    // the list items are when the rows are rebuilt.
    for (int i = GetTopIndex(); i < GetItemCount() && size_t(i) < m_pOwner->m_rows.size(); ++i) {
        CRect rect;
        if (!GetItemRect(i, &rect))
            break;
        const int picture = m_pOwner->m_rows[size_t(i)].m_nPicture;
        if (picture < 0 || picture >= kPictureCount)
            continue;
        // The box ends where the blanks put before each label end, so it does not cover the label.
        CRect box(rect.left + 2, rect.top + 1, rect.left + GetStringWidth(kPictureRoom), rect.bottom - 1);
        pDC->FillRect(&box, &blue);
        pDC->DrawText(kPictureLetters[picture], &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// ---- dialog ----

CParamListDlg::CParamListDlg(CWnd* pParent) : CDialog(IDD_PARAM_LIST, pParent)
{
    m_list.m_pOwner = this;
}

// A null view clears all three pointers, and the dialog then opens with an empty list. The model
// type is only borrowed from the program.
void CParamListDlg::SetView(CFBDView* view)
{
    m_pView = view;
    m_pProgram = view ? view->GetProgram() : nullptr;
    m_pModelType = m_pProgram ? m_pProgram->m_pCurModelType.get() : nullptr;
}

void CParamListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PARAM_BLOCKS, m_list);
    DDX_Text(pDX, IDC_PARAM_INFO, m_strInfo);
}

BOOL CParamListDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches m_list to the control, which
    // the column needs.
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 1000);
    m_list.SendKeysToHandlers();
    if (!m_pProgram)
        return TRUE;
    // BuildDisplayOrder only appends, so indexes left from before would list elements twice.
    m_blockOrder.clear();
    BuildDisplayOrder();
    FillBlockList();
    m_bListFilled = 1;
    return TRUE;
}

void CParamListDlg::BuildDisplayOrder()
{
    if (!m_pProgram || !m_pModelType)
        return;
    const std::deque<int>* selection = m_bSelectedOnly && m_pView ? &m_pView->m_selItems : nullptr;
    // The leading :: picks the free function, which the method of the same name would otherwise
    // hide.
    for (int index : ::BuildDisplayOrder(m_pProgram->m_ItemList, *m_pModelType, selection))
        m_blockOrder.push_back(index);
}

// Appends to m_rows without emptying it, so a caller that refills must clear m_rows first.
void CParamListDlg::FillBlockList()
{
    if (m_bListFilled)
        m_list.DeleteAllItems();
    if (!m_pProgram)
        return;
    const CItemList& items = m_pProgram->m_ItemList;
    for (int index : m_blockOrder) {
        // The order is built once when the dialog opens, while the program may be edited from
        // here, so an index beyond the present items is passed over.
        if (index < 0 || index >= items.GetCount())
            continue;
        CParamRow row;
        // An element without a row is left out of both the list and m_rows, which keeps their
        // indexes equal.
        if (!FillParamRow(*items.GetAt(index), index, row))
            continue;
        m_list.InsertItem(m_list.GetItemCount(), kPictureRoom + row.m_strLabel);
        m_rows.push_back(row);
    }
}

void CParamListDlg::ShowBlockParams(int row)
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return;
    ComposeBlockParams(m_rows[size_t(row)], m_strInfo);
    UpdateData(FALSE);
}

void CParamListDlg::OnBlockListItemChanged(int item)
{
    if (item < 0)
        return;
    if (m_list.GetItemState(item, LVIS_SELECTED) == LVIS_SELECTED)
        ShowBlockParams(item);
    UpdateData(FALSE);
}

// Edits the element first, then rebuilds the rows in the order already stored, so the new values
// show. ShowBlockParams checks the row again, since the rebuilt list may be shorter.
void CParamListDlg::OnBlockListDblClk(int item)
{
    if (item < 0 || !m_pView || size_t(item) >= m_rows.size())
        return;
    if (m_list.GetItemState(item, LVIS_SELECTED) != LVIS_SELECTED)
        return;
    m_pView->EditElementProperties(m_rows[size_t(item)].m_nElemIndex);
    m_rows.clear();
    FillBlockList();
    ShowBlockParams(item);
}
