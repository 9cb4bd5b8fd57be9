// The symbol window is bound to the station of its view at each opening and
// lets go of it when the station stops being shown; its timer refreshes the
// list every half second, also while the window is hidden.
#include "lists/CLadderSymbolDlg.h"

#include "ladder/CElemNote.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "lists/SymbolKinds.h"
#include "controls/RadioIdGroup.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

const UINT_PTR kRefreshTimer = 0;
const UINT kRefreshMs = 500;
const int kSymbolBytes = 12;
// The view's heading strip, and the window's distance to it and the edge.
const int kHeadingStrip = 20;
const int kEdgeGap = 8;
// Room around a column head's text.
const int kHeadRoom = 12;
const int kScrollBarRoom = 20;

} // namespace

BEGIN_MESSAGE_MAP(CLadderSymbolDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SYM_TYPE, OnSelchangeType)
    ON_BN_CLICKED(IDC_SYM_OK, OnOKButton)
    ON_MESSAGE(WM_LBUTTONDOWN, OnListClick)
END_MESSAGE_MAP()

CLadderSymbolDlg::CLadderSymbolDlg() : CDialog(IDD_LADDER_SYMBOL, nullptr)
{
    m_list.m_nCellMode = CELLLIST_FIXED_FONT;
}

CLadderSymbolDlg::~CLadderSymbolDlg()
{
    if (IsWindow())
        DestroyWindow();
}

BOOL CLadderSymbolDlg::IsShown() const
{
    return IsWindow() && IsWindowVisible();
}

void CLadderSymbolDlg::Hide()
{
    if (IsWindow())
        ShowWindow(SW_HIDE);
}

void CLadderSymbolDlg::Show(CLADView* view, CLadderProgram* program, int type)
{
    if (!view || !program)
        return;
    m_pView = view;
    m_pProgram = program;
    m_pNotes = program->GetSymbols();
    m_nType = type;
    if (!IsWindow()) {
        if (!Create(IDD_LADDER_SYMBOL, view))
            return;
        PlaceBesideView(*view);
    }
    Populate();
    ShowWindow(SW_SHOW);
}

// A framed window of its own at the right of the view, below the view's
// heading strip (capacity and PC mode), kept on the screen.
void CLadderSymbolDlg::PlaceBesideView(CWnd& view)
{
    CRect window, client, screen;
    GetWindowRect(&window);
    view.GetClientRect(&client);
    view.ClientToScreen(&client);
    GetWorkArea(&screen);
    // The gap also takes up what the window's frame adds to its size.
    screen.DeflateRect(kEdgeGap / 2, kEdgeGap / 2);
    CRect place(CPoint(client.right - window.Width() - kEdgeGap, client.top + kHeadingStrip + kEdgeGap),
                 window.Size());
    if (place.right > screen.right)
        place.OffsetRect(screen.right - place.right, 0);
    if (place.bottom > screen.bottom)
        place.OffsetRect(0, screen.bottom - place.bottom);
    if (place.left < screen.left)
        place.OffsetRect(screen.left - place.left, 0);
    if (place.top < screen.top)
        place.OffsetRect(0, screen.top - place.top);
    MoveWindow(place);
}

// Typed texts not stored go with the station; nothing of it is read again.
void CLadderSymbolDlg::ForgetStation()
{
    Hide();
    if (IsWindow())
        KillTimer(kRefreshTimer);
    m_pProgram = nullptr;
    m_pNotes = nullptr;
}

BOOL CLadderSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CLadderSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYM_TYPE, m_comboType);
    DDX_Control(pDX, IDC_SYM_LIST, m_list);
    DDX_CBIndex(pDX, IDC_SYM_TYPE, m_nTypeIndex);
    DDX_RadioIds(pDX, {IDC_SYM_OPERANDS, IDC_SYM_SYMBOLS, IDC_SYM_BOTH}, m_nDisplay);
}

// An open cell editor ends before the rows change under it: its text goes
// into its cell when kept, and is dropped otherwise.
void CLadderSymbolDlg::EndCellEdit(BOOL keep)
{
    auto* editor = dynamic_cast<CListCellTextEdit*>(m_list.GetDlgItem(CELLLIST_EDIT_ID));
    if (!editor)
        return;
    editor->m_bCancel = !keep;
    editor->SendMessage(WM_KILLFOCUS);
}

void CLadderSymbolDlg::Populate()
{
    EndCellEdit(FALSE);
    int types[40];
    m_comboTypes.assign(types, types + OfferedSymbolTypes(*m_pProgram, types));
    m_comboType.ResetContent();
    m_nTypeIndex = 0;
    for (size_t i = 0; i < m_comboTypes.size(); ++i) {
        m_comboType.AddString(FindSymbolKind(m_comboTypes[i])->letters);
        if (m_comboTypes[i] == m_nType)
            m_nTypeIndex = int(i);
    }
    m_nType = m_comboTypes[size_t(m_nTypeIndex)];
    InsertColumns();
    m_nDisplay = m_pView->m_bShowOperands && m_pView->m_bShowSymbols ? 2 : m_pView->m_bShowOperands ? 0 : 1;
    UpdateData(FALSE);
    FillRows(m_nType);
    KillTimer(kRefreshTimer);
    SetTimer(kRefreshTimer, kRefreshMs);
}

void CLadderSymbolDlg::InsertColumns()
{
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    CRect client;
    m_list.GetClientRect(&client);
    // The rows always outnumber the lines shown: the vertical scroll bar
    // takes its part of the width.
    const int width = client.Width() - kScrollBarRoom;
    // Each head shows whole; the symbol column takes what is left.
    auto fitted = [&](UINT head) {
        return std::max(width / 5, m_list.GetStringWidth(LoadText(head)) + kHeadRoom);
    };
    const int name = fitted(IDS_COLUMN_OPERAND), used = fitted(IDS_LEGEND_USED), status = fitted(IDS_COLUMN_STATUS_ON);
    const int symbol = std::max(width - name - used - status, fitted(IDS_LABEL_SYMBOL));
    m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_list.InsertColumn(SYMCOL_NAME, LoadText(IDS_COLUMN_OPERAND), LVCFMT_LEFT, name);
    m_list.InsertColumn(SYMCOL_SYMBOL, LoadText(IDS_LABEL_SYMBOL), LVCFMT_LEFT, symbol);
    m_list.InsertColumn(SYMCOL_USED, LoadText(IDS_LEGEND_USED), LVCFMT_LEFT, used);
    m_list.InsertColumn(SYMCOL_STATUS, LoadText(IDS_COLUMN_STATUS_ON), LVCFMT_LEFT, status);
}

// One row per operand number, its symbol, and a mark for each one used.
void CLadderSymbolDlg::FillRows(int type)
{
    const SymbolKind* kind = FindSymbolKind(type);
    if (!kind || !m_pProgram)
        return;
    m_list.DeleteAllItems();
    for (int row = 0; row < kind->rows; ++row) {
        m_list.InsertItem(row, "");
        CString name;
        name.Format("%s%.2X", kind->letters, row + 1);
        m_list.SetItemText(row, SYMCOL_NAME, name);
    }
    if (const CNoteList* list = m_pNotes ? m_pNotes->FindList(type) : nullptr)
        for (const CNoteEntry& entry : list->m_Entries)
            if (entry.m_nNumber >= 0 && entry.m_nNumber < kind->rows)
                m_list.SetItemText(entry.m_nNumber, SYMCOL_SYMBOL, entry.m_strText);
    WriteUsedMarks(*kind, kind->fillUse);
    m_list.Invalidate();
}

void CLadderSymbolDlg::WriteUsedMarks(const SymbolKind& kind, int use)
{
    if (use == USE_NONE)
        return;
    std::vector<char> used(size_t(kind.rows), 0);
    MarkUsedRows(*m_pProgram, kind, use, used.data());
    for (int row = 0; row < kind.rows; ++row)
        if (used[size_t(row)])
            m_list.SetItemText(row, SYMCOL_USED, "*");
}

BOOL CLadderSymbolDlg::StoreRows()
{
    const SymbolKind* kind = FindSymbolKind(m_nType);
    if (!kind || !m_pNotes)
        return FALSE;
    CNoteList* list = m_pNotes->FindList(m_nType);
    BOOL changed = FALSE;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        CString text = m_list.GetItemText(row, SYMCOL_SYMBOL);
        text.Trim();
        const CString name = m_list.GetItemText(row, SYMCOL_NAME);
        if (name.GetLength() < 2)
            continue;
        const int number = HexDigitValue(name[name.GetLength() - 2]) * 16 + HexDigitValue(name[name.GetLength() - 1]);
        const CString old = list ? list->GetNote(number - 1) : CString();
        if (old == text)
            continue;
        if (!list)
            list = m_pNotes->AddList(m_nType);
        list->SetNote(number - 1, text);
        changed = TRUE;
    }
    return changed;
}

void CLadderSymbolDlg::OnSelchangeType()
{
    const int previous = m_nTypeIndex;
    m_nTypeIndex = m_comboType.GetCurSel();
    if (m_nTypeIndex == previous || m_nTypeIndex < 0 || m_nTypeIndex >= int(m_comboTypes.size()))
        return;
    EndCellEdit(TRUE);
    if (StoreRows())
        m_pView->MarkDocumentModified();
    m_nType = m_comboTypes[size_t(m_nTypeIndex)];
    FillRows(m_nType);
}

// The list passes its clicks here: a click on a symbol cell edits it.
LRESULT CLadderSymbolDlg::OnListClick(WPARAM, LPARAM lParam)
{
    const CPoint point{short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))};
    int column = -1;
    const int row = m_list.HitTestCell(point, &column);
    if (row < 0 || column != SYMCOL_SYMBOL)
        return 0;
    if (CListCellTextEdit* editor = m_list.EditCell(row, SYMCOL_SYMBOL))
        editor->LimitBytes(kSymbolBytes);
    return 0;
}

void CLadderSymbolDlg::OnOKButton()
{
    if (!m_pProgram)
        return;
    UpdateData(TRUE);
    EndCellEdit(TRUE);
    if (StoreRows())
        m_pView->MarkDocumentModified();
    m_pView->m_bShowOperands = m_nDisplay != 1;
    m_pView->m_bShowSymbols = m_nDisplay != 0;
    m_pView->Invalidate(TRUE);
    Hide();
}

// OK by the keyboard and Cancel hide the window and store nothing.
void CLadderSymbolDlg::OnOK() { Hide(); }

void CLadderSymbolDlg::OnCancel()
{
    EndCellEdit(FALSE);
    Hide();
}

void CLadderSymbolDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRefreshTimer)
        RefreshRows();
    CDialog::OnTimer(nIDEvent);
}

BOOL CLadderSymbolDlg::IsStationRunning() const
{
    return m_pProgram->m_bSimulating || m_pProgram->m_bMonitoring;
}

// The status image is the GUI thread's (the monitor worker never writes
// it), and so is this timer: the states are read as they stand.
void CLadderSymbolDlg::RefreshRows()
{
    // A view given another station no longer shows this one.
    if (m_pProgram && (!m_pView || m_pView->GetProgram() != m_pProgram))
        ForgetStation();
    const SymbolKind* kind = m_pProgram ? FindSymbolKind(m_nType) : nullptr;
    if (!kind || m_list.GetItemCount() != kind->rows)
        return;
    if (IsStationRunning()) {
        WriteStates(*kind, SYMCOL_STATUS);
    } else {
        if (kind->type <= NOTE_L)
            WriteStates(*kind, SYMCOL_USED);
        WriteUsedMarks(*kind, kind->tickUse);
    }
    if (CWnd* editor = m_list.GetDlgItem(CELLLIST_EDIT_ID))
        editor->Invalidate(TRUE);
}

void CLadderSymbolDlg::WriteStates(const SymbolKind& kind, int column)
{
    if (kind.stateOffset < 0)
        return;
    for (int row = 0; row < kind.stateCount && row < kind.rows; ++row)
        m_list.SetItemText(row, column, m_pProgram->m_StatusImage[kind.stateOffset + row] ? "*" : " ");
}
