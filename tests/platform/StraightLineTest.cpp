// Thin solid lines along a row or a column, in either direction, through a
// moved origin and a clip: exactly the pixels from the start to the one
// before the end, inside the clip, in the pen's colour.
#include "platform/CDC.h"
#include "platform/CWinApp.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kPen = RGB(20, 120, 200);

struct LineCase {
    const char* what;
    CPoint from, to;
    CPoint origin;   // window origin
    CRect clip;      // empty: none
};

const LineCase kLines[] = {
    { "left to right", CPoint(3, 5), CPoint(30, 5), CPoint(0, 0), CRect() },
    { "right to left", CPoint(30, 7), CPoint(3, 7), CPoint(0, 0), CRect() },
    { "downwards", CPoint(8, 2), CPoint(8, 25), CPoint(0, 0), CRect() },
    { "upwards", CPoint(9, 25), CPoint(9, 2), CPoint(0, 0), CRect() },
    { "two pixels long", CPoint(12, 12), CPoint(14, 12), CPoint(0, 0), CRect() },
    { "one pixel long", CPoint(12, 14), CPoint(12, 15), CPoint(0, 0), CRect() },
    { "moved origin", CPoint(13, 10), CPoint(40, 10), CPoint(10, -4), CRect() },
    { "clipped", CPoint(0, 9), CPoint(39, 9), CPoint(0, 0), CRect(5, 0, 20, 30) },
    { "off the image", CPoint(-10, 3), CPoint(60, 3), CPoint(0, 0), CRect() },
};

bool Expected(const LineCase& c, int x, int y)
{
    // Device pixel (x, y) in logical units.
    const CPoint at(x + c.origin.x, y + c.origin.y);
    if (!c.clip.IsRectEmpty() && !c.clip.PtInRect(at))
        return false;
    const int dx = (c.to.x > c.from.x) - (c.to.x < c.from.x);
    const int dy = (c.to.y > c.from.y) - (c.to.y < c.from.y);
    for (CPoint p = c.from; p != c.to; p.Offset(dx, dy))
        if (p == at)
            return true;
    return false;
}

}  // namespace

TEST(StraightLineTest, ThinLinesCoverTheirPixelsUpToTheEndPoint)
{
    ASSERT_TRUE(AfxInitToolkit());
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 40, 30);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(CRect(0, 0, 40, 30), kWhite);
        dc.SetWindowOrg(c.origin);
        if (!c.clip.IsRectEmpty())
            dc.IntersectClipRect(c.clip);
        CPen pen(PS_SOLID, 1, kPen);
        dc.SelectObject(&pen);
        dc.MoveTo(c.from);
        dc.LineTo(c.to);
        int wrong = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                wrong += bitmap.GetPixel(x, y) != (Expected(c, x, y) ? kPen : kWhite);
        EXPECT_EQ(0, wrong);
    }
}
