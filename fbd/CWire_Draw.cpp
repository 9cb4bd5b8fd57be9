// Screen and print drawing of a wire. Printing gives a wire that has no
// route one of its own for the paper, stepping the vertical run 10 units
// left per input pin so that wires into one block do not share a line.
#include "fbd/CWire.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CItemPin.h"
#include "fbd/ElementFactory.h"
#include "platform/CDC.h"

#include <algorithm>

namespace {

// Pages are numbered from 1 down each column, then on to the next column. With down = 3, a point
// in the second column and third row is on page 1 * 3 + 2 + 1 = 6.
int PageOf(const CPoint& p, int down)
{
    return (p.x / FBD_PAGE_WIDTH) * down + p.y / FBD_PAGE_HEIGHT + 1;
}

// A zero value is black whether simulating or not; the flag only chooses between green and red for
// a nonzero one.
COLORREF WireColour(int value, int simulating)
{
    if (value == 0)
        return RGB(0, 0, 0);
    return simulating ? RGB(0, 250, 0) : RGB(255, 0, 0);
}

} // namespace

void CWire::DrawPath(const CDrawPlace& place, const CPoint& s, const CPoint& t,
                     const std::vector<CPoint>& route) const
{
    CDC* pDC = place.pDC;
    auto dx = [&](int x) { return place.X(x); };
    auto dy = [&](int y) { return place.Y(y); };
    CRect span(std::min(s.x, t.x), std::min(s.y, t.y), std::max(s.x, t.x), std::max(s.y, t.y));
    for (const CPoint& p : route) {
        span.left = std::min(span.left, p.x);
        span.top = std::min(span.top, p.y);
        span.right = std::max(span.right, p.x);
        span.bottom = std::max(span.bottom, p.y);
    }
    // Handles reach 4 units past the ends and bends.
    const CRect device(dx(span.left - 5), dy(span.top - 5), dx(span.right + 6), dy(span.bottom + 6));
    // The span covers the bends as well as the ends, because a route may run outside the rectangle
    // between the two pins.
    if (!pDC->RectVisible(&device))
        return;
    CPen pen(PS_SOLID, 1, WireColour(m_nValue, m_bSimulating));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Only a route produces lines here; for an unrouted wire PrintDraw passes in a route made for
    // the paper.
    if (!route.empty()) {
        CPoint from = s;
        for (const CPoint& to : route) {
            pDC->MoveTo(dx(from.x), dy(from.y));
            pDC->LineTo(dx(to.x), dy(to.y));
            from = to;
        }
        pDC->MoveTo(dx(from.x), dy(from.y));
        pDC->LineTo(dx(t.x), dy(t.y));
    }
    if (m_bSelected && place.handles) {
        auto handle = [&](const CPoint& p) {
            pDC->Rectangle(dx(p.x - 4), dy(p.y - 4), dx(p.x + 4), dy(p.y + 4));
        };
        CBrush blue(RGB(0, 0, 255));
        CBrush* pOldBrush = pDC->SelectObject(&blue);
        handle(s);
        handle(t);
        CBrush red(RGB(255, 0, 0));
        // The brush returned here is the blue one and is ignored; pOldBrush still holds the one to
        // put back.
        pDC->SelectObject(&red);
        for (const CPoint& p : route)
            handle(p);
        // Both brushes end with this block, so the old one must be selected back first; the same
        // holds for the pen below.
        pDC->SelectObject(pOldBrush);
    }
    pDC->SelectObject(pOldPen);
}

void CWire::Draw(const CDrawPlace& where, const CItemPinList& pins) const
{
    CPoint s, t;
    if (FindEnds(pins, s, t))
        DrawBetween(where, s, t);
}

// Stores the pages by which the wire list picks wires for a page, so it has to run again after
// pins move or the page layout changes.
void CWire::LayOutPages(const CPoint& s, const CPoint& t, const CFBDProgram* program)
{
    const int down = FbdPagesDown(program);
    m_nTargetPage = PageOf(t, down);
    m_nSourcePage = PageOf(s, down);
}

void CWire::DrawBetween(const CDrawPlace& where, const CPoint& s, const CPoint& t) const
{
    CDrawPlace place = where;
    if (where.page != -1) {
        const float zoom = where.zoom;
        // The source page is worked out from the point passed in, not from the stored page number.
        // The bracketed integer divisions give whole columns and rows: a source 2.5 page widths
        // across scrolls by exactly 2 pages. Without the brackets the scroll would no longer stop
        // at page edges.
        if (where.page == PageOf(s, FbdPagesDown(where.program))) {
            place.scrollX = int(place.scrollX + zoom * FBD_PAGE_WIDTH * (s.x / FBD_PAGE_WIDTH));
            place.scrollY = int(place.scrollY + zoom * FBD_PAGE_HEIGHT * (s.y / FBD_PAGE_HEIGHT));
        } else {
            const int targetPage = PageOf(t, FbdPagesDown(where.program));
            place.scrollY = int(place.scrollY + zoom * FBD_PAGE_HEIGHT * (targetPage - 1));
        }
    }
    DrawPath(place, s, t, m_route);
}

// Both pins must be in the list, since the indexes are used unchecked; PrintDraw makes sure of
// that through FindEnds.
std::vector<CPoint> CWire::RouteForPrint(const CItemPinList& pins, const CFBDProgram* program) const
{
    const CItemPin& source = pins.GetAt(pins.FindIndexById(m_nSourcePin));
    const CItemPin& target = pins.GetAt(pins.FindIndexById(m_nTargetPin));
    const bool sourceIsInput = source.m_nDirection == PIN_INPUT;
    const CItemPin& input = sourceIsInput ? source : target;
    const CItemPin& output = sourceIsInput ? target : source;
    const CItemBase* pTarget =
        program ? program->m_ItemList.FindByName(input.m_strElemName) : nullptr;
    const int n = input.m_strPinNumber.IsEmpty() ? 0 : input.m_strPinNumber.GetAt(0) - '0';
    // Pin 1 is not shifted and pin 3 moves by 20, provided the block has that many inputs; a
    // higher number gets no shift.
    const int shift = n <= InputPinCount(pTarget) ? (n - 1) * 10 : 0;
    const CPoint o = output.m_ptPos;
    const CPoint i(input.m_ptPos.x - shift, input.m_ptPos.y);
    const int my = (o.y + i.y) / 2, mx = (o.x + i.x) / 2;
    std::vector<CPoint> route;
    // The shape is chosen with the shifted input point. Output (100,50) and pin 3 at (300,150)
    // give i = (280,150) and mx = 190, so the route is (190,50) twice, then (190,150) twice.
    // Points are doubled to keep the count at four. The equality cases come first, so level pins
    // get a straight run even when the input lies to the left.
    if (i.x == o.x)
        route.assign(4, CPoint(i.x, my));
    else if (i.y == o.y)
        route.assign(4, CPoint(mx, o.y));
    else if (i.x < o.x)
        route = {CPoint(o.x, my), CPoint(o.x, my), CPoint(i.x, my), CPoint(i.x, my)};
    else
        route = {CPoint(mx, o.y), CPoint(mx, o.y), CPoint(mx, i.y), CPoint(mx, i.y)};
    // The points were built from output to input; a wire whose source is the input pin needs them
    // reversed, as routes run from the source end.
    if (sourceIsInput)
        std::reverse(route.begin(), route.end());
    return route;
}

void CWire::PrintDraw(const CDrawPlace& where, const CItemPinList& pins) const
{
    CPoint s, t;
    if (!FindEnds(pins, s, t))
        return;
    CDrawPlace place = where;
    const int p = where.page, down = FbdPagesDown(where.program);
    // Undoes the numbering of PageOf: with down = 3, page 5 is row 4 % 3 = 1 and column 4 / 3 = 1,
    // both counted from 0. A page below 1 leaves the scroll as given.
    if (p >= 1) {
        place.scrollY = int(place.scrollY + where.zoom * FBD_PAGE_HEIGHT * ((p - 1) % down));
        place.scrollX = int(place.scrollX + where.zoom * FBD_PAGE_WIDTH * ((p - 1) / down));
    }
    DrawPath(place, s, t, m_route.empty() ? RouteForPrint(pins, where.program) : m_route);
}
