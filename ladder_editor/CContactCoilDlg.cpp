// The contact/coil editor's host: the tabs by the station's model, the page
// of the chosen kind created on first use and shown alone in the tab
// control, and the values handed to a page when it opens.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder_editor/InstructionPages.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// Hosts one child page per instruction kind inside a tab control and decides which tabs the
// station's model gets. Opening the dialog or changing the tab ends in OpenPage, which finds or
// creates the page, hands it the program, number, output type and a copy of the kind's block
// table, and then selects the number. Pages edit only that copy, so a choice reaches the program
// when the OK handler writes it back. Tab index and kind are linked by m_tabKinds, which must grow
// in step with the tabs.
const int MODEL_HAS_PWM = 0x04;
const int MODEL_HAS_IO_LINK = 0x20;

// The kinds whose page takes the coil's output type.
BOOL TakesOutputType(int kind)
{
    switch (kind) {
    case OPKIND_Q: case OPKIND_Y: case OPKIND_M: case OPKIND_N: case OPKIND_K:
    case OPKIND_T: case OPKIND_C: case OPKIND_R: case OPKIND_G:
        return TRUE;
    default:
        return FALSE;
    }
}

// The inverse of PrefixOfOutputType: 0xE2 gives OUTPUT_SET, and a prefix outside the four keeps
// the previous type.
int OutputTypeOfPrefix(int prefix, int previous)
{
    switch (prefix) {
    case COIL_PREFIX_NORMAL: return OUTPUT_NORMAL;
    case COIL_PREFIX_SET: return OUTPUT_SET;
    case COIL_PREFIX_RESET: return OUTPUT_RESET;
    case COIL_PREFIX_PULSE: return OUTPUT_PULSE;
    default: return previous;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CContactCoilDlg, CDialog)
    ON_TCN_SELCHANGE(IDC_COIL_TAB, OnTabSelChange)
END_MESSAGE_MAP()

CContactCoilDlg::CContactCoilDlg(CWnd* pParentWnd) : CDialog(IDD_CONTACT_COIL, pParentWnd)
{
}

CContactCoilDlg::~CContactCoilDlg()
{
    // The windows go while their page objects still exist; the map frees the objects after this
    // body.
    for (auto& entry : m_pages)
        if (entry.second->IsWindow())
            entry.second->DestroyWindow();
}

void CContactCoilDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COIL_TAB, m_tab);
}

CInstructionPage* CContactCoilDlg::Page(int kind)
{
    // A page is created once per kind and kept, so pages already visited keep their windows. A
    // kind without a page gives null and is asked for again next time.
    auto found = m_pages.find(kind);
    if (found != m_pages.end())
        return found->second.get();
    std::unique_ptr<CInstructionPage> page = CreateInstructionPage(kind, m_pProgram);
    if (!page)
        return nullptr;
    // The plain pointer is taken before the move, which leaves the unique_ptr empty; the map then
    // owns the page.
    CInstructionPage* raw = page.get();
    m_pages.emplace(kind, std::move(page));
    return raw;
}

CInstructionPage* CContactCoilDlg::ShownPage()
{
    // Searches without creating, so asking for the shown page has no side effects.
    auto found = m_pages.find(m_nKind);
    return found != m_pages.end() && found->second->IsWindow() ? found->second.get() : nullptr;
}

void CContactCoilDlg::AddTab(const char* text, int kind)
{
    // Both lists are appended together, so position i in the tab control is always kind
    // m_tabKinds[i].
    m_tab.InsertItem(m_nTabCount++, text);
    m_tabKinds.push_back(kind);
}

void CContactCoilDlg::InsertTabs()
{
    const BOOL three = m_pProgram && m_pProgram->IsSeries3();
    // Without a program the model code is 0 and the station is not series 3, which leaves just the
    // tabs common to all models.
    const int model = m_pProgram ? m_pProgram->m_nModelCode : 0;
    AddTab("Q", OPKIND_Q);
    AddTab("Y", OPKIND_Y);
    if (three)
        AddTab("K", OPKIND_K);
    AddTab("M", OPKIND_M);
    AddTab("N", OPKIND_N);
    AddTab("T", OPKIND_T);
    AddTab("C", OPKIND_C);
    AddTab("R", OPKIND_R);
    AddTab("G", OPKIND_G);
    if (three)
        AddTab("F", OPKIND_F);
    AddTab("H", OPKIND_H);
    if (model & MODEL_HAS_PWM)
        AddTab("P", OPKIND_P);
    if (model & MODEL_HAS_IO_LINK)
        AddTab("L", OPKIND_L);
    if (three || (model & MODEL_HAS_IO_LINK))
        AddTab("MU", OPKIND_MU);
    const struct { const char* text; int kind; } kBlocks[] = {
        {"AS", OPKIND_AS}, {"MD", OPKIND_MD}, {"PI", OPKIND_PI}, {"MX", OPKIND_MX},
        {"AR", OPKIND_AR}, {"DR", OPKIND_DR}, {"SHIFT", OPKIND_S},
    };
    for (const auto& block : kBlocks)
        AddTab(block.text, block.kind);
    if (three)
        AddTab("LG", OPKIND_LG);
    // The blank tab must stay last: OnInitDialog selects it as m_nTabCount - 1.
    AddTab("' '", OPKIND_BLANK);
}

CRect CContactCoilDlg::PageRect() const
{
    CRect rect;
    m_tab.GetClientRect(&rect);
    // The pages are children of the tab control, so the rectangle is in its client coordinates,
    // with the page starting 25 pixels down, under the tabs.
    rect.top = 25;
    rect.left += 4;
    rect.right -= 4;
    rect.bottom -= 4;
    return rect;
}

BOOL CContactCoilDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The prefix is turned into an output type before OpenPage hands it on. The coil number drops
    // by one there, because coils count from 1 and pages from 0.
    m_nOutputType = OutputTypeOfPrefix(m_nPrefix, m_nOutputType);
    InsertTabs();
    if (m_nKind == OPKIND_BLANK)
        m_tab.SetCurSel(m_nTabCount - 1);
    else
        OpenPage(m_nNumber - 1, m_nOutputType, TRUE);
    // FALSE tells the dialog manager to leave the focus that OpenPage has set.
    return FALSE;
}

void CContactCoilDlg::OpenPage(int n, int outputType, BOOL opening)
{
    CInstructionPage* page = Page(m_nKind);
    if (!page)
        return;
    // The program must be set before Create, since a page's OnInitDialog already asks it for the
    // series to fill its lists.
    page->m_pProgram = m_pProgram;
    page->m_nNumber = n;
    if (!page->IsWindow()) {
        page->Create(page->GetTemplateId(), &m_tab);
        page->MoveWindow(PageRect());
    }
    if (opening)
        for (size_t i = 0; i < m_tabKinds.size(); ++i)
            if (m_tabKinds[i] == m_nKind)
                m_tab.SetCurSel(int(i));
    page->ShowWindow(SW_SHOWNORMAL);
    // On a tab change the timer page keeps the output type it already has, while the other kinds
    // go back to the type passed in, OUTPUT_NORMAL.
    if (TakesOutputType(m_nKind) && (opening || m_nKind != OPKIND_T))
        page->m_nOutputType = outputType;
    // The page gets a fresh copy of the whole table each time it opens, so edits made before
    // leaving a tab are dropped on return. The copy must be in place before SelectNumber shows a
    // record from it.
    if (page->Table() >= 0 && m_pProgram) {
        const EBlockTable table = EBlockTable(page->Table());
        const BYTE* area = m_pProgram->BlockArea(table);
        page->m_table.assign(area, area + CLadderProgram::BlockAreaBytes(table));
        page->m_tableSaved = page->m_table;
    }
    // A number outside the page's list (a damaged cell) opens at the first.
    page->SelectNumber(n >= 0 && n < page->Largest() ? n : 0);
    FocusNumberCombo();
}

void CContactCoilDlg::OnTabSelChange()
{
    const int selected = m_tab.GetCurSel();
    if (selected < 0 || selected >= int(m_tabKinds.size()))
        return;
    m_nKind = m_tabKinds[selected];
    // All existing pages are hidden first, because OpenPage shows the new one but hides none.
    for (auto& entry : m_pages)
        if (entry.second->IsWindow())
            entry.second->ShowWindow(SW_HIDE);
    if (m_nKind != OPKIND_BLANK)
        OpenPage(0, OUTPUT_NORMAL, FALSE);
}

void CContactCoilDlg::FocusNumberCombo()
{
    // The F and MU pages keep the focus where it is.
    if (m_nKind == OPKIND_F || m_nKind == OPKIND_MU)
        return;
    // The S page starts at its pulse field instead of the number; with no page window nothing
    // takes the focus.
    if (CInstructionPage* page = ShownPage())
        if (CWnd* combo = page->GetDlgItem(m_nKind == OPKIND_S ? IDC_SHIFT_PULSE : IDC_ELEMENT_NUMBER))
            combo->SetFocus();
}
