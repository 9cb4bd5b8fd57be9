// The FBD symbol window.
#include "lists/CFBDSymbolDlg.h"

#include "controls/CMsgYesNoCancelDlg.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "platform/CDataExchange.h"
#include "platform/CFrameWnd.h"
#include "resource.h"

namespace {

// Rows beyond this many need room for the vertical scroll bar.
const int kRowsWithoutBar = 13;
// Taken off the symbol column's width when the bar is expected.
const int kScrollBarRoom = 20;

} // namespace

void CFBDSymbolGrid::OnLButtonDblClk(UINT, CPoint point)
{
    int column = -1;
    const int row = HitTestCell(point, &column);
    // Only the symbol column can be edited. A double-click elsewhere does nothing, as the base
    // handler is not called.
    if (m_pOwner && row >= 0 && column == FBDSYM_SYMBOL)
        m_pOwner->StartCellEdit(row);
}

void CFBDSymbolGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int row = GetSelectionMark();
    // With no marked row the mark is negative, and Enter and F2 go on to the base class like the
    // other keys.
    if (m_pOwner && (nChar == VK_RETURN || nChar == VK_F2) && row >= 0) {
        m_pOwner->StartCellEdit(row);
        return;
    }
    CCellListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

BEGIN_MESSAGE_MAP(CFBDSymbolDlg, CDialog)
    ON_BN_CLICKED(IDC_FBD_SYMBOL_CANCEL, OnCancelButton)
END_MESSAGE_MAP()

CFBDSymbolDlg::CFBDSymbolDlg() : CDialog(IDD_FBD_SYMBOL, nullptr)
{
    m_grid.m_pOwner = this;
}

CFBDSymbolDlg::~CFBDSymbolDlg()
{
    // The window is destroyed here because m_grid, which is attached to one of its controls, is
    // destroyed once this body ends.
    if (IsWindow())
        DestroyWindow();
}

void CFBDSymbolDlg::Open(CFBDView* view)
{
    if (IsWindow())
        DestroyWindow();
    // View and program must be set before Create, which runs OnInitDialog and so FillGrid on them.
    m_pView = view;
    m_pProgram = view ? view->GetProgram() : nullptr;
    if (!m_pProgram)
        return;
    Create(IDD_FBD_SYMBOL, nullptr);
    CRect frame, own;
    if (CWnd* host = view->GetParentFrame())
        host->GetWindowRect(&frame);
    GetWindowRect(&own);
    SetWindowPos(nullptr, frame.Width() / 2 - own.Width() / 2, frame.Height() / 2 - own.Height() / 3, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(SW_SHOW);
}

void CFBDSymbolDlg::ForgetStation()
{
    if (IsWindow())
        DestroyWindow();
    m_pView = nullptr;
    m_pProgram = nullptr;
}

void CFBDSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_SYMBOL_GRID, m_grid);
}

BOOL CFBDSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillGrid();
    return TRUE;
}

void CFBDSymbolDlg::FillGrid()
{
    CRect client;
    m_grid.GetClientRect(&client);
    // The zero-width column 0 makes the label and symbol columns 1 and 2, as the FBDSYM constants
    // number them.
    m_grid.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_grid.InsertColumn(FBDSYM_LABEL, LoadText(IDS_SYM_COL_LABEL), LVCFMT_CENTER, 64);
    m_grid.InsertColumn(FBDSYM_SYMBOL, LoadText(IDS_SYM_COL_SYMBOL), LVCFMT_LEFT, 64);
    if (!m_pProgram)
        return;
    const CItemList& items = m_pProgram->m_ItemList;
    int row = 0;
    for (int i = 0; i < items.GetCount(); ++i) {
        const CItemBase* e = items.GetAt(i);
        // Skipped items take no row, so the row counter runs apart from the item index.
        if (IsSplitPoint(*e))
            continue;
        m_grid.InsertItem(row, "");
        m_grid.SetItemText(row, FBDSYM_LABEL, e->m_strName);
        m_grid.SetItemText(row, FBDSYM_SYMBOL, e->m_strSymbol);
        ++row;
    }
    // After the loop row is the number of rows. Twelve rows give 13, which is not above the limit;
    // thirteen give 14, and a 300 wide client then leaves 300 - 64 - 20 = 216 for the symbols.
    const int room = client.Width() - 64 - (row + 1 > kRowsWithoutBar ? kScrollBarRoom : 0);
    m_grid.SetColumnWidth(FBDSYM_SYMBOL, room);
}

void CFBDSymbolDlg::StartCellEdit(int row)
{
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    if (CListCellTextEdit* editor = m_grid.EditCell(row, FBDSYM_SYMBOL))
        editor->SetSel(0, -1);
}

void CFBDSymbolDlg::CommitCellEdit()
{
    if (auto* edit = dynamic_cast<CListCellTextEdit*>(m_grid.GetDlgItem(CELLLIST_EDIT_ID)))
        edit->SendMessage(WM_KILLFOCUS);
}

BOOL CFBDSymbolDlg::IsModified() const
{
    if (!m_pProgram)
        return FALSE;
    const CItemList& items = m_pProgram->m_ItemList;
    for (int row = 0; row < m_grid.GetItemCount(); ++row) {
        // Rows find their element by name, not by position, because split points make the two
        // differ. A name no longer in the program is passed over.
        const CItemBase* e = items.FindByName(m_grid.GetItemText(row, FBDSYM_LABEL));
        if (e && e->m_strSymbol != m_grid.GetItemText(row, FBDSYM_SYMBOL))
            return TRUE;
    }
    return FALSE;
}

// Every element of a row's name takes the row's symbol; of two rows of one
// name the later decides.
void CFBDSymbolDlg::ApplySymbols()
{
    // Writes only while the view still shows the program the rows were read from.
    if (!m_pProgram || !m_pView || m_pView->GetProgram() != m_pProgram)
        return;
    const CItemList& items = m_pProgram->m_ItemList;
    BOOL changed = FALSE;
    for (int row = 0; row < m_grid.GetItemCount(); ++row) {
        const CString label = m_grid.GetItemText(row, FBDSYM_LABEL);
        const CString symbol = m_grid.GetItemText(row, FBDSYM_SYMBOL);
        for (int i = 0; i < items.GetCount(); ++i) {
            CItemBase* e = items.GetAt(i);
            if (e->m_strName == label && e->m_strSymbol != symbol) {
                e->SetSymbol(symbol);
                changed = TRUE;
            }
        }
    }
    // PushUndo runs once, after all the writes, however many symbols changed; without a change
    // neither the undo list nor the document is touched.
    if (changed) {
        m_pProgram->PushUndo();
        m_pView->MarkDocumentModified();
    }
    m_pView->Invalidate();
}

void CFBDSymbolDlg::OnOK()
{
    // The open editor's text must be in its cell before ApplySymbols reads the grid.
    CommitCellEdit();
    ApplySymbols();
    CDialog::OnOK();
}

void CFBDSymbolDlg::OnCancel()
{
    // The text is kept in the cell only; the elements stay as they were.
    CommitCellEdit();
    CDialog::OnCancel();
}

void CFBDSymbolDlg::OnCancelButton()
{
    OnCancel();
}

void CFBDSymbolDlg::OnClose()
{
    // Comes first so that IsModified also sees a symbol still being typed.
    CommitCellEdit();
    if (IsModified()) {
        CMsgYesNoCancelDlg ask(this);
        ask.m_strText = LoadText(IDS_FBD_HMI_APPLY_ASK);
        ask.DoModal();
        // Cancel keeps the window open with its edits. Yes applies them through OnOK, and another
        // answer falls through to close without applying.
        if (ask.m_nResult == MSG_RESULT_CANCEL)
            return;
        if (ask.m_nResult == MSG_RESULT_YES) {
            OnOK();
            return;
        }
    }
    CDialog::OnCancel();
}
