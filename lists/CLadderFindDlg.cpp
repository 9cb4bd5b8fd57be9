// The find window works on the station of the frame's view at each press;
// "Exit" only hides it, so texts, mode, direction and hits stay.
#include "lists/CLadderFindDlg.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "lists/SearchMessages.h"
#include "controls/RadioIdGroup.h"
#include "platform/CDataExchange.h"
#include "resource.h"

// Searches the ladder program of the frame's view for an operand name or a symbol. Both search
// commands read the fields, check a typed name, turn the input into patterns and hand these to
// LadderCellSearch. Find next starts at the view's selected cell and moves the cursor to one hit;
// find all fills the list, where a click moves the cursor later. List row i and m_hits[i] stand
// for the same hit, so each search clears the two together.
BEGIN_MESSAGE_MAP(CLadderFindDlg, CDialog)
    ON_BN_CLICKED(IDC_FIND_BY_NAME, OnContactMode)
    ON_BN_CLICKED(IDC_FIND_BY_SYMBOL, OnSymbolMode)
    ON_BN_CLICKED(IDC_FIND_NEXT, OnFindNext)
    ON_BN_CLICKED(IDC_FIND_ALL, OnFindAll)
    ON_MESSAGE(WM_LBUTTONDOWN, OnHitListClick)
END_MESSAGE_MAP()

CLadderFindDlg::CLadderFindDlg() : CLadderSearchDlg(IDD_LADDER_FIND)
{
}

// Hits of another station would move the cursor to places that mean
// nothing there.
void CLadderFindDlg::ForgetStation()
{
    // The hits go even when the window was never created; the list control may be touched only
    // while it exists.
    m_hits.clear();
    if (IsWindow())
        m_hitList.DeleteAllItems();
}

CLadderProgram* CLadderFindDlg::Program() const
{
    // Looked up anew on each call and never stored, so callers must expect null when there is no
    // view or the view has no program.
    CLADView* view = View();
    return view ? view->GetProgram() : nullptr;
}

BOOL CLadderFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hitList.DeleteAllItems();
    CRect client;
    m_hitList.GetClientRect(&client);
    m_hitList.InsertColumn(0, "", LVCFMT_CENTER, 0);
    // Two thirds for the operand and one third for the line: a 300 wide list gives 200 and 100.
    m_hitList.InsertColumn(1, LoadText(IDS_COLUMN_OPERAND), LVCFMT_CENTER, client.Width() * 2 / 3);
    m_hitList.InsertColumn(2, LoadText(IDS_FIND_LINE_HEADING), LVCFMT_CENTER, client.Width() / 3);
    // Enables the name field, which must happen before it can take the focus.
    OnContactMode();
    GotoDlgCtrl(GetDlgItem(IDC_FIND_NAME));
    // FALSE tells the dialog manager that the focus is already set; TRUE would let it move the
    // focus to its own default control.
    return FALSE;
}

void CLadderFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIND_HITS, m_hitList);
    DDX_RadioIds(pDX, {IDC_FIND_BY_NAME, IDC_FIND_BY_SYMBOL}, m_nMode);
    DDX_RadioIds(pDX, {IDC_FIND_UP, IDC_FIND_DOWN}, m_nDirection);
    DDX_Text(pDX, IDC_FIND_NAME, m_strContact);
    DDV_MaxChars(pDX, m_strContact, 4);
    DDX_Text(pDX, IDC_FIND_SYMBOL, m_strSymbol);
    DDV_MaxChars(pDX, m_strSymbol, 12);
}

// Enter would press the default button while a name is being typed.
BOOL CLadderFindDlg::PreTranslateMessage(MSG* pMsg)
{
    // Returning TRUE marks the key as handled, so it reaches neither the edit field nor the
    // default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// Switches only the edit fields; m_nMode follows from the radio buttons at the next
// UpdateData(TRUE).
void CLadderFindDlg::OnContactMode()
{
    GetDlgItem(IDC_FIND_SYMBOL)->EnableWindow(FALSE);
    GetDlgItem(IDC_FIND_NAME)->EnableWindow(TRUE);
}

void CLadderFindDlg::OnSymbolMode()
{
    GetDlgItem(IDC_FIND_NAME)->EnableWindow(FALSE);
    GetDlgItem(IDC_FIND_SYMBOL)->EnableWindow(TRUE);
}

BOOL CLadderFindDlg::CheckContactText()
{
    CLadderProgram* program = Program();
    // An empty text or a missing program counts as a bad name. Otherwise the station's model takes
    // part in the decision, so a name can be valid for one model and not for another.
    const int result = m_strContact.IsEmpty() || !program
                           ? NAME_BAD
                           : ValidateOperandName(m_strContact, program->m_nModelCode);
    if (result == NAME_VALID)
        return TRUE;
    ShowNameError(this, m_strContact, result);
    return FALSE;
}

std::vector<CString> CLadderFindDlg::BuildPatterns(const CLadderProgram& program) const
{
    // A typed name is its own single pattern, while a symbol is looked up in the program's symbols
    // and may give several patterns or none.
    if (m_nMode == 0)
        return {m_strContact};
    return SymbolPatterns(program.GetSymbols(), m_strSymbol);
}

void CLadderFindDlg::ReportNotFound()
{
    if (m_nMode == 0)
        ShowNotFound(this, IDS_FIND_CONTACT, m_strContact);
    else
        ShowNotFound(this, IDS_FIND_SYMBOL_TEXT, m_strSymbol);
}

void CLadderFindDlg::OnFindNext()
{
    UpdateData(TRUE);
    CLADView* view = View();
    CLadderProgram* program = Program();
    // A program implies a view, since Program() gets it from there; that is why view is used below
    // without a test of its own.
    if (!program || (m_nMode == 0 && !CheckContactText()))
        return;
    m_hitList.DeleteAllItems();
    m_hits.clear();
    view->AttachProgram();
    int column = -1, row = -1;
    LadderHit hit;
    // The selected cell has to be found first, as it is where the search starts. Without one the
    // search is not run and the text is reported as not found.
    const bool found = view->FindSelectedCell(column, row) &&
                       LadderCellSearch(*program).FindFrom(row, column, m_nDirection, false,
                                                           BuildPatterns(*program), hit);
    if (found)
        SelectFoundCell(*view, hit.row, hit.column);
    else
        ReportNotFound();
}

void CLadderFindDlg::OnFindAll()
{
    UpdateData(TRUE);
    CLadderProgram* program = Program();
    if (!program || (m_nMode == 0 && !CheckContactText()))
        return;
    const std::vector<CString> patterns = BuildPatterns(*program);
    m_hitList.DeleteAllItems();
    m_hits.clear();
    if (patterns.empty())
        return;
    m_hits = LadderCellSearch(*program).FindAll(patterns);
    for (size_t i = 0; i < m_hits.size(); ++i) {
        const int item = m_hitList.InsertItem(int(i), "");
        m_hitList.SetItemText(item, 1, m_hits[i].pattern);
        CString line;
        // Rows count from 0 and are shown from 1 with at least three digits, so row 4 reads "005".
        line.Format("%.3d", m_hits[i].row + 1);
        m_hitList.SetItemText(item, 2, line);
    }
    if (m_hits.empty())
        ReportNotFound();
    m_hitList.Invalidate();
}

// The hit list passes its clicks here, at the list's own client point.
LRESULT CLadderFindDlg::OnHitListClick(WPARAM, LPARAM lParam)
{
    // The casts to short keep the sign of coordinates left of or above the list, which would
    // otherwise turn into large positive numbers.
    const CPoint point{short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))};
    const int item = m_hitList.HitTestCell(point);
    // A click beside the rows gives a negative item; the upper bound keeps the index within
    // m_hits.
    if (item < 0 || item >= int(m_hits.size()))
        return 0;
    m_hitList.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_hitList.Invalidate();
    MoveCursorTo(m_hits[size_t(item)]);
    return 0;
}

void CLadderFindDlg::MoveCursorTo(const LadderHit& hit)
{
    // The view is fetched at the time of the click, and without one the click moves nothing.
    if (CLADView* view = View())
        SelectFoundCell(*view, hit.row, hit.column);
}
