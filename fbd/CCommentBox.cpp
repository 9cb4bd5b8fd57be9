// Comment drawing and the comment box's hit tests.
#include "fbd/CCommentBox.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "platform/CDC.h"

// Places, measures, draws and hit-tests a comment. The position is in diagram units and the
// measured text rectangle in device units, so LayOut records the zoom along with the rectangle and
// GetBox divides by it. The hit tests rest on that record and need a LayOut after text or zoom
// changes, while Draw measures afresh and stores nothing.
CCommentBox::CCommentBox()
    : m_bSelected(0), m_ptPos(0, 0), m_rcText(0, 0, 0, 0), m_nSpare1(0), m_nSpare2(0),
      m_nPage(0), m_fZoom(1.0f), m_ptZoomed(0, 0),
      m_sizePage(FBD_PAGE_WIDTH, FBD_PAGE_HEIGHT)
{
}

CCommentBox& CCommentBox::operator=(const CCommentBox& other)
{
    m_bSelected = other.m_bSelected;
    m_ptPos = other.m_ptPos;
    m_rcText = other.m_rcText;
    m_strText = other.m_strText;
    return *this;
}

bool CCommentBox::operator==(const CCommentBox& other) const
{
    return m_ptPos == other.m_ptPos && m_strText == other.m_strText &&
           m_rcText == other.m_rcText && m_nSpare1 == other.m_nSpare1 &&
           m_nSpare2 == other.m_nSpare2 && m_nPage == other.m_nPage &&
           m_fZoom == other.m_fZoom;
}

int CCommentBox::PageOf(const CFBDProgram* program) const
{
    const int down = FbdPagesDown(program);
    // Pages are numbered down each column, then across. With two pages down, a corner in the
    // second column's top page gives 1 * 2 + 0 + 1 = 3.
    return (m_ptPos.x / FBD_PAGE_WIDTH) * down + m_ptPos.y / FBD_PAGE_HEIGHT + 1;
}

CPoint CCommentBox::ZoomedPos(const CDrawPlace& where) const
{
    return CPoint(where.xOffset + int(where.zoom * m_ptPos.x),
                  where.yOffset + int(where.zoom * m_ptPos.y));
}

// Where the text lands in the drawing context: the zoomed corner less the
// scroll (a printed page scrolls to its own corner), sized by the element
// font at the drawing's zoom.
CRect CCommentBox::TextRect(const CDrawPlace& where) const
{
    int scrollX = where.scrollX, scrollY = where.scrollY;
    if (where.page != -1) {
        // The integer division yields the page column, so whole pages are taken off. At zoom 1
        // without scroll, a comment 10 units into the second column lands at xOffset + 10.
        scrollX = int(scrollX + where.zoom * FBD_PAGE_WIDTH * (m_ptPos.x / FBD_PAGE_WIDTH));
        scrollY = int(scrollY + where.zoom * FBD_PAGE_HEIGHT * (m_ptPos.y / FBD_PAGE_HEIGHT));
    }
    const CPoint zoomed = ZoomedPos(where);
    CRect rect(zoomed.x - scrollX, zoomed.y - scrollY, zoomed.x - scrollX, zoomed.y - scrollY);
    if (!m_strText.IsEmpty()) {
        // DT_CALCRECT only measures, growing the rectangle to fit the text. An empty comment skips
        // this and keeps a box of no size, which no point can hit.
        CElementFont font(where.pDC, where.zoom, ELEM_FONT_SCREEN);
        where.pDC->DrawText(m_strText, &rect, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_CALCRECT);
    }
    return rect;
}

void CCommentBox::LayOut(const CDrawPlace& where)
{
    m_fZoom = where.zoom;
    m_nPage = PageOf(where.program);
    m_ptZoomed = ZoomedPos(where);
    m_rcText = TextRect(where);
}

void CCommentBox::Draw(const CDrawPlace& where) const
{
    CDC* pDC = where.pDC;
    pDC->SetBkMode(TRANSPARENT);
    CRect r = TextRect(where);
    if (!m_strText.IsEmpty()) {
        // The font and zoom must match those in TextRect, or the text would not fit the measured
        // rectangle.
        CElementFont font(pDC, where.zoom, ELEM_FONT_SCREEN);
        pDC->DrawText(m_strText, &r, DT_LEFT | DT_TOP | DT_NOPREFIX);
    }
    if (!m_bSelected || !where.handles)
        return;
    CBrush brush(RGB(250, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // The handles lie outside the text corners and grow with the zoom: 8 pixels at zoom 1, 12 at
    // 1.5.
    const int h = int(where.zoom * 8);
    pDC->Rectangle(r.left - h, r.top - h, r.left, r.top);
    pDC->Rectangle(r.left - h, r.bottom, r.left, r.bottom + h);
    pDC->Rectangle(r.right, r.top - h, r.right + h, r.top);
    pDC->Rectangle(r.right, r.bottom, r.right + h, r.bottom + h);
    // The old brush goes back before the local one is destroyed at the end of the function.
    pDC->SelectObject(pOldBrush);
}

// The device size of the last layout back in diagram units, truncated.
CRect CCommentBox::GetBox() const
{
    // A zoom of 0 or less is replaced by 1 to avoid dividing by it. A width of 151 at zoom 2 gives
    // 75.
    const double zoom = m_fZoom > 0 ? double(m_fZoom) : 1.0;
    return CRect(m_ptPos.x, m_ptPos.y, m_ptPos.x + int(m_rcText.Width() / zoom),
                 m_ptPos.y + int(m_rcText.Height() / zoom));
}

BOOL CCommentBox::HitTest(int x, int y) const
{
    return GetBox().PtInRect(CPoint(x, y));
}

BOOL CCommentBox::IntersectsRect(const CRect& rect) const
{
    CRect common;
    return common.IntersectRect(rect, GetBox());
}
