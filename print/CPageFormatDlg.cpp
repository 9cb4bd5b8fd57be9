// The tests against the pages in use read the counts of the moment the
// window opened, not the other list's current choice. OK after the station
// was deleted writes nothing: the program is gone with it.
#include "print/CPageFormatDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "ladder/CLadderFrame_Common.h"
#include "link/CStationDocument.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>

namespace {

const int kMostPages = 8;

int LargestElementPage(const CFBDProgram& program)
{
    int largest = 1;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i)
        largest = std::max(largest, program.m_ItemList.GetAt(i)->m_nPage);
    return largest;
}

} // namespace

BEGIN_MESSAGE_MAP(CPageFormatDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_PAGES_DOWN,   OnSelchangePagesDown)
    ON_CBN_SELCHANGE(IDC_PAGES_ACROSS, OnSelchangePagesAcross)
END_MESSAGE_MAP()

CPageFormatDlg::CPageFormatDlg(CWnd* pParentWnd)
    : CDialog(IDD_PAGE_FORMAT, pParentWnd), m_nSelDown(0), m_nMaxPage(1), m_nDownAtOpen(1),
      m_nAcrossAtOpen(1), m_nSelAcross(0), m_pProgram(nullptr)
{
}

void CPageFormatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAGES_ACROSS, m_comboPagesAcross);
    DDX_Control(pDX, IDC_PAGES_DOWN, m_comboPagesDown);
}

BOOL CPageFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 1; n <= kMostPages; ++n) {
        CString text;
        text.Format("%d", n);
        m_comboPagesDown.AddString(text);
        m_comboPagesAcross.AddString(text);
    }
    m_pDocument = m_pView ? m_pView->GetStationDocument() : nullptr;
    m_pProgram = m_pView ? m_pView->GetProgram() : nullptr;
    if (!m_pProgram)
        return TRUE;
    m_nDownAtOpen = m_pProgram->m_nPagesDown;
    m_nAcrossAtOpen = m_pProgram->m_nPagesAcross;
    m_nMaxPage = LargestElementPage(*m_pProgram);
    m_comboPagesDown.SetCurSel(m_nDownAtOpen - 1);
    m_comboPagesAcross.SetCurSel(m_nAcrossAtOpen - 1);
    return TRUE;
}

// A count at least the pages in use divided by the other count at opening
// passes; a smaller one asks, and No puts back the count at opening or,
// when that is not more, the smallest count that passes.
void CPageFormatDlg::CheckChoice(CComboBox& combo, int& selection, int otherAtOpen, int ownAtOpen)
{
    selection = combo.GetCurSel();
    const int needed = m_nMaxPage / std::max(otherAtOpen, 1);
    if (selection + 1 >= needed)
        return;
    if (AskFrameYesNo(IDS_PAGES_HIDE_RUNGS)) {
        selection = combo.GetCurSel();
        return;
    }
    combo.SetCurSel(ownAtOpen > needed ? ownAtOpen - 1 : needed - 1);
}

void CPageFormatDlg::OnSelchangePagesDown()
{
    CheckChoice(m_comboPagesDown, m_nSelDown, m_nAcrossAtOpen, m_nDownAtOpen);
}

void CPageFormatDlg::OnSelchangePagesAcross()
{
    CheckChoice(m_comboPagesAcross, m_nSelAcross, m_nDownAtOpen, m_nAcrossAtOpen);
}

void CPageFormatDlg::StoreCount(const CComboBox& combo, int& selection, int& count)
{
    selection = combo.GetCurSel();
    if (selection >= 0 && selection < kMostPages)
        count = selection + 1;
}

void CPageFormatDlg::OnOK()
{
    if (m_pProgram && m_pDocument && m_pDocument->HoldsProgram(m_pProgram)) {
        StoreCount(m_comboPagesDown, m_nSelDown, m_pProgram->m_nPagesDown);
        StoreCount(m_comboPagesAcross, m_nSelAcross, m_pProgram->m_nPagesAcross);
        m_pDocument->SetModifiedFlag();
    }
    CDialog::OnOK();
}

std::unique_ptr<CDialog> OpenPageFormatWindow(CFBDView& view)
{
    auto dlg = std::make_unique<CPageFormatDlg>();
    dlg->SetView(&view);
    if (!dlg->Create(IDD_PAGE_FORMAT))
        return nullptr;
    CRect viewRect;
    CRect dlgRect;
    view.GetWindowRect(&viewRect);
    dlg->GetWindowRect(&dlgRect);
    // A little above the middle of the view, on the screen.
    const int x = viewRect.left + viewRect.Width() / 2 - dlgRect.Width() / 2;
    const int y = viewRect.top + viewRect.Height() / 2 - dlgRect.Height() / 3;
    dlg->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg->ShowWindow(SW_SHOW);
    return dlg;
}
