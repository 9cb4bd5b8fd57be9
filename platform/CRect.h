// Points, sizes and rectangles with the Windows edge rules: right and bottom
// are exclusive, so a rectangle's width is right - left.
#pragma once

#include "platform/Types.h"

// Plain value types for sizes, points and rectangles, with fields that start at zero. The
// operators keep the kinds apart: a point moved by a size is a point, and the difference of two
// points is a size. Constructors and SetRect store the edges as given, so crossed edges give a
// negative width or height until NormalizeRect puts them in order.
struct CSize {
    int cx = 0;
    int cy = 0;
    CSize() = default;
    CSize(int w, int h) : cx(w), cy(h) {}
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
};

struct CPoint {
    int x = 0;
    int y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
    CPoint operator+(const CSize& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const CSize& s) const { return CPoint(x - s.cx, y - s.cy); }
    CSize operator-(const CPoint& o) const { return CSize(x - o.x, y - o.y); }
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // Adding the size gives the exclusive edges directly: corner (10, 20) with size 30 x 40 ends
    // at (40, 60).
    CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y),
          right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Crossed edges count as empty too, wherever the rectangle lies; IsRectNull instead wants all
    // four edges at 0.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(CPoint p) const
    {
        // Left and top edges are inside, right and bottom outside, so when two rectangles lie side
        // by side, a point on the shared edge belongs to just one.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    // Both sides move, so the width grows by twice dx: 10..20 inflated by 3 becomes 7..23, which
    // is 16 wide.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void NormalizeRect();
    // Intersection and union of two rectangles; FALSE when the result is empty.
    BOOL IntersectRect(const CRect& a, const CRect& b);
    BOOL UnionRect(const CRect& a, const CRect& b);
    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
};
