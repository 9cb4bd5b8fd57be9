// The view's paint: the program the view follows drawn by the ladder painter
// into one off-screen bitmap per paint. Painting only reads: the program,
// the drawing width and the legend's symbol-list buttons are set where they
// change (AttachProgram, resize, scroll), so printing can paint through the
// same painter.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "platform/COffscreenDC.h"

#include <algorithm>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Window heights of the legend's "..." buttons (M, T, C, R, G, H) and the
// index of each in the view's button array.
struct ButtonPlace {
    int index;
    int y;
};
const ButtonPlace kListButtons[] = {{0, 241}, {2, 275}, {4, 309}, {5, 343}, {6, 377}, {7, 411}};
const int kMoreButton = 3;
const int kNButton = 1;

// The grid is laid out for at least this width, so that on a narrow view
// (a small or scaled screen) the row numbers stay right of the legend and
// its "..." buttons instead of under them.
const int kLegendClearWidth = 750;

} // namespace

void CLADView::OnDraw(CDC* pDC)
{
    // Drawn only while the program followed is still the document's.
    if (!m_pProgram || m_pProgram != GetProgram())
        return;
    if (m_pProgram->m_bPanelMode) {
        CRect clip;
        pDC->GetClipBox(&clip);
        pDC->FillSolidRect(clip, kWhite);
        DrawPanel(pDC);
    } else {
        if (m_pProgram->m_bFiveContact)
            DrawLadderFive(pDC);
        else
            DrawLadder(pDC);
    }
}

void CLADView::DrawLadder(CDC* pTarget)
{
    DrawDiagram(pTarget);
}

void CLADView::DrawLadderFive(CDC* pTarget)
{
    DrawDiagram(pTarget);
}

// Both layouts are one algorithm with the layout's constants.
void CLADView::DrawDiagram(CDC* pTarget)
{
    COffscreenDC offscreen(pTarget);
    CLadderPainter painter(offscreen.GetDC(), PaintState());
    painter.PaintDiagram(offscreen.ClipBox());
}

void CLADView::DrawCells(CDC* pDC)
{
    if (!m_pProgram)
        return;
    CLadderPainter(pDC, PaintState()).PaintCells();
}

void CLADView::DrawCellsFive(CDC* pDC)
{
    DrawCells(pDC);
}

void CLADView::DrawBlockBoxes(CDC* pDC)
{
    if (m_pProgram && m_bShowBlockBoxes)
        CLadderPainter(pDC, PaintState()).PaintBlockBoxes();
}

void CLADView::DrawBlockBoxesFive(CDC* pDC)
{
    DrawBlockBoxes(pDC);
}

LadderPaintState CLADView::PaintState() const
{
    LadderPaintState s;
    s.program = m_pProgram;
    s.selection = &m_cellSel;
    s.left = m_rcView.left;
    s.width = LayoutWidth();
    s.scroll = const_cast<CLADView*>(this)->GetScrollPosition();
    s.showLegend = m_bShowLegend;
    s.showCapacity = m_bShowCapacity;
    s.showOperands = m_bShowOperands;
    s.showSymbols = m_bShowSymbols;
    s.showBlockBoxes = m_bShowBlockBoxes;
    s.markStartSet = m_bMarkStartSet;
    s.markEndSet = m_bMarkEndSet;
    s.markStartRow = m_nMarkStartRow;
    s.markEndRow = m_nMarkEndRow;
    return s;
}

int CLADView::GridOrigin() const
{
    return LadderGridOrigin(m_rcView.left, LayoutWidth(), m_pProgram && m_pProgram->m_bFiveContact);
}

int CLADView::LayoutWidth() const
{
    return std::max(m_rcView.Width(), kLegendClearWidth);
}

// The drawing grows to the window's width (it never shrinks); the parts
// already painted still show the old origin, so all is painted anew.
void CLADView::FitViewToClient()
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= m_rcView.Width())
        return;
    m_rcView = client;
    Invalidate(FALSE);
}

// The legend's "..." buttons beside the legend at the horizontal scroll;
// hidden on the front panel and without the legend. The N button is never
// shown.
void CLADView::ArrangeSymbolButtons()
{
    if (!m_pProgram)
        return;
    if (m_pProgram->m_bPanelMode || !m_bShowLegend) {
        for (CButton* button : m_symbolButtons)
            if (button && button->IsWindowVisible())
                button->ShowWindow(SW_HIDE);
        return;
    }
    const int x = m_rcView.left - GetScrollPosition().x;
    for (const ButtonPlace& place : kListButtons) {
        if (CButton* button = m_symbolButtons[place.index]) {
            button->MoveWindow(x + 165, place.y, 15, 14);
            button->ShowWindow(SW_SHOW);
        }
    }
    if (CButton* more = m_symbolButtons[kMoreButton]) {
        more->MoveWindow(x + 5, 511, IsThreeContact() ? 100 : 60, 20);
        more->ShowWindow(SW_SHOW);
    }
    if (m_symbolButtons[kNButton])
        m_symbolButtons[kNButton]->ShowWindow(SW_HIDE);
}

void CLADView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    FitViewToClient();
    ArrangeSymbolButtons();
}

BOOL CLADView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const BOOL moved = CScrollView::OnScrollBy(sizeScroll, bDoScroll);
    if (moved && bDoScroll)
        ArrangeSymbolButtons();
    return moved;
}
