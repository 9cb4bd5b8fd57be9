// Rectangle arithmetic with exclusive right and bottom edges.
#include "platform/CRect.h"

#include <algorithm>

// Orders edges and combines rectangles, storing all zeros for an empty intersection or union, so
// such results compare equal.
void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

BOOL CRect::IntersectRect(const CRect& a, const CRect& b)
{
    // Disjoint inputs come out crossed: spans 0..10 and 20..30 give left 20 and right 10, which
    // counts as empty.
    SetRect(std::max(a.left, b.left), std::max(a.top, b.top),
            std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    if (IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    return TRUE;
}

BOOL CRect::UnionRect(const CRect& a, const CRect& b)
{
    // An empty input is left out, not merged, so its position cannot stretch the result.
    if (a.IsRectEmpty()) {
        *this = b;
    } else if (b.IsRectEmpty()) {
        *this = a;
    } else {
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top),
                std::max(a.right, b.right), std::max(a.bottom, b.bottom));
    }
    if (IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    return TRUE;
}
