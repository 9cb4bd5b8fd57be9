// The symbol window lists, for the chosen operand type, every operand that
// has a symbol with its text. OK applies the display choice to the view and
// hides the window.
#include "lists/CLadderSymbolDlg.h"

#include "ladder/CElemNote.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/OperandNames.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The types the legend's buttons open, in the type list's order.
const int kTypes[] = {NOTE_M, NOTE_N, NOTE_T, NOTE_C, NOTE_R, NOTE_G, NOTE_H};

} // namespace

BEGIN_MESSAGE_MAP(CLadderSymbolDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SYM_TYPE, OnSelectType)
END_MESSAGE_MAP()

CLadderSymbolDlg::CLadderSymbolDlg() : CDialog(IDD_LADDER_SYMBOL, nullptr)
{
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
    m_pView = view;
    m_pProgram = program;
    m_nType = type;
    if (!IsWindow()) {
        if (!Create(IDD_LADDER_SYMBOL, view))
            return;
        // At the right of the view, clear of the legend and the grid's start.
        CRect window, client;
        GetWindowRect(&window);
        view->GetClientRect(&client);
        MoveWindow(client.right - window.Width() - 8, 8, window.Width(), window.Height());
    }
    Populate();
    ShowWindow(SW_SHOW);
}

BOOL CLadderSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString operand, text;
    operand.LoadString(IDS_SYMBOL_COLUMN_OPERAND);
    text.LoadString(IDS_SYMBOL_COLUMN_TEXT);
    m_list.InsertColumn(0, operand, LVCFMT_LEFT, 70);
    m_list.InsertColumn(1, text, LVCFMT_LEFT, 200);
    return TRUE;
}

void CLadderSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYM_TYPE, m_cbType);
    DDX_Control(pDX, IDC_SYM_LIST, m_list);
    DDX_Radio(pDX, IDC_SYM_OPERANDS, m_nDisplay);
}

void CLadderSymbolDlg::Populate()
{
    m_cbType.ResetContent();
    int selected = 0;
    for (int i = 0; i < int(sizeof kTypes / sizeof kTypes[0]); ++i) {
        m_cbType.AddString(CElemNote::LettersFromType(kTypes[i]));
        if (kTypes[i] == m_nType)
            selected = i;
    }
    m_cbType.SetCurSel(selected);
    m_nType = kTypes[selected];
    if (m_pView)
        m_nDisplay = m_pView->m_bShowOperands && m_pView->m_bShowSymbols ? 2 : m_pView->m_bShowSymbols ? 1 : 0;
    UpdateData(FALSE);
    FillRows();
}

void CLadderSymbolDlg::FillRows()
{
    m_list.DeleteAllItems();
    const CElemNote* notes = m_pProgram ? m_pProgram->GetSymbols() : nullptr;
    const CNoteList* list = notes ? notes->FindList(m_nType) : nullptr;
    if (!list)
        return;
    const CString letters = CElemNote::LettersFromType(m_nType);
    int row = 0;
    for (const CNoteEntry& entry : list->m_Entries) {
        m_list.InsertItem(row, letters + OperandNumberText(entry.m_nNumber));
        m_list.SetItemText(row, 1, entry.m_strText);
        ++row;
    }
}

void CLadderSymbolDlg::OnSelectType()
{
    const int index = m_cbType.GetCurSel();
    if (index >= 0 && index < int(sizeof kTypes / sizeof kTypes[0]))
        m_nType = kTypes[index];
    FillRows();
}

void CLadderSymbolDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_pView) {
        m_pView->m_bShowOperands = m_nDisplay != 1;
        m_pView->m_bShowSymbols = m_nDisplay != 0;
        m_pView->Invalidate(FALSE);
    }
    Hide();
}
