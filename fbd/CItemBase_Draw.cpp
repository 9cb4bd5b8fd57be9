// The screen and print drawing of the element base class and the drawing
// steps that every element class repeats: element font, page placement,
// name and symbol texts, cell picture, text under the picture, handles.
#include "fbd/CItemBase.h"

#include "fbd/CFBDProgram.h"
#include "fbd/ElementPictures.h"
#include "platform/CDC.h"
#include "resource.h"

const char* const ELEM_FONT_SCREEN = "Syetem";
const char* const ELEM_FONT_TEXT = "Courier New";

namespace {

const COLORREF kTextBlue = RGB(0, 0, 250);
const COLORREF kHandleRed = RGB(250, 0, 0);

} // namespace

CElementFont::CElementFont(CDC* pDC, float zoom, const char* face) : m_pDC(pDC)
{
    m_font.CreatePointFont(int(zoom * 100), face, pDC);
    m_pOld = pDC->SelectObject(&m_font);
}

CElementFont::~CElementFont()
{
    m_pDC->SelectObject(m_pOld);
}

BOOL CItemBase::PlaceVisible(CDrawPlace& place) const
{
    place = OnPrintedPage(place);
    // Generous reach: long symbols above, up to ten lines of text below.
    const CSize cell = GetCellSize();
    const CRect reach(place.X(m_ptPos.x - 100), place.Y(m_ptPos.y - 40),
                      place.X(m_ptPos.x + cell.cx + 240), place.Y(m_ptPos.y + cell.cy + 200));
    return place.pDC->RectVisible(&reach);
}

void CItemBase::DrawNames(const CDrawPlace& place) const
{
    place.pDC->SetBkMode(TRANSPARENT);
    DrawNameTexts(place);
}

void CItemBase::LayOutPages(const CDrawPlace& where)
{
    const CPoint zoomed(int(where.zoom * m_ptPos.x + where.xOffset),
                        int(where.zoom * m_ptPos.y + where.yOffset));
    const int c = m_ptPos.x / FBD_PAGE_WIDTH, r = m_ptPos.y / FBD_PAGE_HEIGHT;
    const int down = FbdPagesDown(where.program);
    const int pictureHeight = GetCellSize().cy == ELEM_TALL_CELL ? ELEM_TALL_PICTURE : ELEM_PICTURE;
    m_nPage = c * down + r + 1;
    // The page borders in diagram units against the screen position, as the
    // stored page numbers have always been computed; a page once reached
    // stays listed.
    const bool below = (r + 1) * FBD_PAGE_HEIGHT - zoomed.y > pictureHeight;
    const bool right = (c + 1) * FBD_PAGE_WIDTH - zoomed.x > ELEM_PICTURE;
    if (below)
        m_nPageBelow = m_nPage + 1;
    if (right)
        m_nPageRight = m_nPage + down;
    if (below && right)
        m_nPageDiagonal = m_nPageRight + 1;
}

CDrawPlace CItemBase::OnPrintedPage(const CDrawPlace& where) const
{
    CDrawPlace place = where;
    const int page = where.page;
    if (page == -1)
        return place;
    // The first of the element's pages that is the page being drawn decides
    // which page origin the drawing moves to.
    const bool own = page == m_nPage;
    const bool onBelow = !own && page == m_nPageBelow;
    const bool onRight = !own && !onBelow && page == m_nPageRight;
    const bool onDiagonal = !own && !onBelow && !onRight && page == m_nPageDiagonal;
    if (!own && !onBelow && !onRight && !onDiagonal)
        return place;
    const int c = m_ptPos.x / FBD_PAGE_WIDTH, r = m_ptPos.y / FBD_PAGE_HEIGHT;
    const int col = c + (onRight || onDiagonal ? 1 : 0);
    const int row = r + (onBelow || onDiagonal ? 1 : 0);
    place.scrollX = int(place.scrollX + place.zoom * FBD_PAGE_WIDTH * col);
    place.scrollY = int(place.scrollY + place.zoom * FBD_PAGE_HEIGHT * row);
    return place;
}

void CItemBase::DrawNameTexts(const CDrawPlace& place, BOOL bName, int width) const
{
    CDC* pDC = place.pDC;
    if (!m_strSymbol.IsEmpty()) {
        const int x = m_ptPos.x + (width - 8 * m_strSymbol.GetLength()) / 2;
        pDC->TextOut(place.X(x), place.Y(m_ptPos.y - 32), m_strSymbol);
    }
    if (bName) {
        const int x = m_ptPos.x + (width - 8 * m_strName.GetLength()) / 2;
        pDC->TextOut(place.X(x), place.Y(m_ptPos.y - 16), m_strName);
    }
}

void CItemBase::DrawCellPicture(const CDrawPlace& place, UINT pictureId, int cx, int cy) const
{
    DrawElementPicture(place.pDC, pictureId, place.X(m_ptPos.x), place.Y(m_ptPos.y),
                       place.Size(cx), place.Size(cy));
}

// 8 x 8 squares centred on the corners of the box.
void CItemBase::DrawSelectionHandles(const CDrawPlace& place, int cx, int cy) const
{
    if (!m_bSelected || !place.handles)
        return;
    CBrush brush(kHandleRed);
    CBrush* pOld = place.pDC->SelectObject(&brush);
    for (int dy : {0, cy})
        for (int dx : {0, cx}) {
            const int x = m_ptPos.x + dx, y = m_ptPos.y + dy;
            place.pDC->Rectangle(place.X(x - 4), place.Y(y - 4), place.X(x + 4), place.Y(y + 4));
        }
    place.pDC->SelectObject(pOld);
}

void CItemBase::DrawTextBelow(const CDrawPlace& place, const CString& text, int dy,
                              BOOL bBlue) const
{
    CDC* pDC = place.pDC;
    if (bBlue)
        pDC->SetTextColor(kTextBlue);
    // Left- and top-aligned and unclipped: the same as measuring the lines
    // first and drawing them into the measured rectangle, in one layout.
    const int x = place.X(m_ptPos.x), y = place.Y(m_ptPos.y + dy);
    CRect rect(x, y, x + 4096, y + 4096);
    pDC->DrawText(text, &rect, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP);
    if (bBlue)
        pDC->SetTextColor(RGB(0, 0, 0));
}

void CItemBase::DrawTextBlock(const CDrawPlace& where, const char* face, UINT pictureId,
                              const CString& text, int cy) const
{
    CDrawPlace place = where;
    if (!PlaceVisible(place))
        return;
    CElementFont font(place.pDC, place.zoom, face);
    DrawNames(place);
    DrawCellPicture(place, pictureId, ELEM_CELL, cy);
    DrawTextBelow(place, text, cy);
    DrawSelectionHandles(place, ELEM_CELL, cy);
}

UINT CItemBase::PickLivePicture(UINT off, UINT simulating, UINT monitoring) const
{
    if (m_nValue == 0)
        return off;
    return m_bSimulating ? simulating : monitoring;
}

CString CItemBase::FormatValueLine(const char* format, BOOL bHasValue, double value)
{
    CString text = LoadLabel(IDS_FBD_VALUE) + ":";
    if (bHasValue) {
        CString number;
        number.Format(format, value);
        text += number;
    }
    return text;
}

void CItemBase::Draw(const CDrawPlace& where) const
{
    CDrawPlace place = where;
    if (!PlaceVisible(place))
        return;
    CElementFont font(where.pDC, where.zoom, ELEM_FONT_SCREEN);
    DrawNames(place);
    if (const UINT* set = FindElementPictures(m_nType)) {
        // On screen a value left over with neither mode flag shows the off picture.
        const BOOL live = m_nValue != 0 && (m_bSimulating || m_bMonitoring);
        const UINT id = !live        ? set[PICTURE_OFF]
                        : m_bSimulating ? set[PICTURE_SIMULATING]
                                        : set[PICTURE_MONITORING];
        DrawCellPicture(place, id);
    }
    DrawSelectionHandles(place);
}

void CItemBase::PrintDraw(const CDrawPlace& where) const
{
    CDrawPlace place = where;
    if (!PlaceVisible(place))
        return;
    CElementFont font(where.pDC, where.zoom, ELEM_FONT_TEXT);
    DrawNames(place);
    if (const UINT* set = FindElementPictures(m_nType))
        DrawCellPicture(place, PickLivePicture(set[PICTURE_OFF], set[PICTURE_SIMULATING],
                                               set[PICTURE_MONITORING]));
    DrawSelectionHandles(place);
}
