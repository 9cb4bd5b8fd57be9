// Regions as the panels use them: rectangles and polygons filled by the
// alternate or winding rule. A pixel belongs to a region when its centre
// lies inside, so a rectangle region holds its left and top edges but not
// its right and bottom ones, as CRect does; the DC fills the same pixels.
#include "platform/CGdiObject.h"

#include <algorithm>

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    CPoint corners[4] = { CPoint(x1, y1), CPoint(x2, y1), CPoint(x2, y2), CPoint(x1, y2) };
    BOOL made = CreatePolygonRgn(corners, 4, ALTERNATE);
    m_bRect = made;
    return made;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* lpRect)
{
    return lpRect && CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const CPoint* lpPoints, int nCount, int nPolyFillMode)
{
    if (!lpPoints || nCount < 3 || (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING))
        return FALSE;
    m_points.assign(lpPoints, lpPoints + nCount);
    m_nFillMode = nPolyFillMode;
    m_bRect = FALSE;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CRgn::DeleteObject()
{
    m_points.clear();
    m_bRect = FALSE;
    return CGdiObject::DeleteObject();
}

// Winding number of the pixel centre (x + 0.5, y + 0.5), in doubled integer
// coordinates so the centre never lies on a vertex's row.
BOOL CRgn::PtInRegion(int x, int y) const
{
    const long long px = 2LL * x + 1;
    const long long py = 2LL * y + 1;
    int winding = 0;
    int crossings = 0;
    size_t n = m_points.size();
    for (size_t i = 0; i < n; i++) {
        long long ax = 2LL * m_points[i].x, ay = 2LL * m_points[i].y;
        long long bx = 2LL * m_points[(i + 1) % n].x, by = 2LL * m_points[(i + 1) % n].y;
        bool up = ay < py && by > py;
        bool down = by < py && ay > py;
        if (!up && !down)
            continue;
        // Side of the centre against the edge a->b: > 0 left of it.
        long long side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
        if (up && side > 0) {
            winding++;
            crossings++;
        } else if (down && side < 0) {
            winding--;
            crossings++;
        }
    }
    return m_nFillMode == WINDING ? winding != 0 : (crossings & 1) != 0;
}

int CRgn::GetRgnBox(CRect* lpRect) const
{
    if (!lpRect)
        return RGN_ERROR;
    if (m_points.empty()) {
        lpRect->SetRectEmpty();
        return NULLREGION;
    }
    CRect box(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (const CPoint& p : m_points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    *lpRect = box;
    return box.IsRectEmpty() ? NULLREGION : m_bRect ? SIMPLEREGION : COMPLEXREGION;
}

int CRgn::OffsetRgn(int x, int y)
{
    for (CPoint& p : m_points)
        p.Offset(x, y);
    CRect box;
    return GetRgnBox(&box);
}
