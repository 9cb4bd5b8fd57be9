// Wire record and its hit tests.
#include "fbd/CWire.h"

#include "fbd/CItemPin.h"
#include "fbd/EElemType.h"

#include <algorithm>
#include <cmath>

CWire::CWire()
    : m_bSelected(0), m_nSourcePin(0), m_nTargetPin(0), m_nSourcePage(0),
      m_nTargetPage(0), m_sizePage(FBD_PAGE_WIDTH, FBD_PAGE_HEIGHT), m_nValue(0),
      m_bSimulating(0), m_bMonitoring(0)
{
}

// Route points are compared in order, so the same path stored from the other end is unequal;
// selection, pages and value do not count.
bool CWire::operator==(const CWire& other) const
{
    return m_strSourceName == other.m_strSourceName &&
           m_strTargetName == other.m_strTargetName && m_nSourcePin == other.m_nSourcePin &&
           m_nTargetPin == other.m_nTargetPin && m_route == other.m_route;
}

// Names, pages, value and the simulating and monitoring flags keep what they had.
void CWire::Reset()
{
    m_bSelected = 0;
    m_route.clear();
    m_nSourcePin = 0;
    m_nTargetPin = 0;
}

BOOL CWire::FindEnds(const CItemPinList& pins, CPoint& source, CPoint& target) const
{
    const int s = pins.FindIndexById(m_nSourcePin);
    const int t = pins.FindIndexById(m_nTargetPin);
    // Both ids are checked before either output is written, so on FALSE the caller's points are
    // unchanged.
    if (s < 0 || t < 0)
        return FALSE;
    source = pins.GetAt(s).m_ptPos;
    target = pins.GetAt(t).m_ptPos;
    return TRUE;
}

BOOL CWire::HitTestSegment(int px, int py, int ax, int ay, int bx, int by)
{
    if (px < std::min(ax, bx) - 3 || px >= std::max(ax, bx) + 3 || py < std::min(ay, by) - 3 ||
        py >= std::max(ay, by) + 3)
        return FALSE;
    const double length = std::hypot(double(bx - ax), double(by - ay));
    if (length == 0.0)
        return TRUE;
    // Compares the distance d from a to the point with its projection t on the segment; they agree
    // only near the line. For (0,0)-(100,0) and the point (50,2), d is 50.04 and t is 50, a hit.
    // The slack grows away from a, so the box test above is what bounds it.
    const double d = std::hypot(double(px - ax), double(py - ay));
    const double t = (double(bx - ax) * (px - ax) + double(by - ay) * (py - ay)) / length;
    return std::fabs(t - d) <= 1.0;
}

BOOL CWire::HitTest(int x, int y, const CItemPinList& pins) const
{
    CPoint s, t;
    if (!FindEnds(pins, s, t))
        return FALSE;
    if (m_route.empty())
        return HitTestSegment(x, y, s.x, s.y, t.x, t.y);
    CPoint from = s;
    for (const CPoint& to : m_route) {
        if (HitTestSegment(x, y, from.x, from.y, to.x, to.y))
            return TRUE;
        from = to;
    }
    // A route of n points has n + 1 segments; the loop leaves the one from the last bend to the
    // target.
    return HitTestSegment(x, y, from.x, from.y, t.x, t.y);
}

BOOL CWire::IsInsideRect(const CRect& rect, const CItemPinList& pins) const
{
    CPoint s, t;
    if (!FindEnds(pins, s, t))
        return FALSE;
    CRect box(std::min(s.x, t.x), std::min(s.y, t.y), std::max(s.x, t.x), std::max(s.y, t.y));
    for (const CPoint& p : m_route) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    auto inside = [&rect](int x, int y) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    };
    // Two opposite corners of the bounding box settle it for every bend. The right and bottom
    // edges of rect are exclusive: with rect.right 100, a wire reaching x = 100 is not inside.
    return inside(box.left, box.top) && inside(box.right, box.bottom);
}
