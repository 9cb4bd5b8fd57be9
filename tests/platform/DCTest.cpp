// Drawing into a memory DC read back by GetPixel: the Windows edge rules of
// lines and shapes, pens and brushes, blits with raster operations, text
// background modes and measuring, and the font face map.
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "platform/PixelImage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

class DCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 60, 40));
        dc.SelectObject(&bmp);
        dc.FillSolidRect(CRect(0, 0, 60, 40), kWhite);
    }
    CBitmap bmp;
    CDC dc;
};

}  // namespace

TEST_F(DCTest, LineStopsBeforeItsEndPoint)
{
    CPen pen(PS_SOLID, 1, kRed);
    dc.SelectObject(&pen);
    dc.MoveTo(2, 5);
    dc.LineTo(10, 5);
    EXPECT_EQ(kRed, dc.GetPixel(2, 5));
    EXPECT_EQ(kRed, dc.GetPixel(9, 5));
    EXPECT_EQ(kWhite, dc.GetPixel(10, 5));
    EXPECT_EQ(CPoint(10, 5), dc.GetCurrentPosition());
    dc.LineTo(10, 15);
    EXPECT_EQ(kRed, dc.GetPixel(10, 14));
    EXPECT_EQ(kWhite, dc.GetPixel(10, 15));
}

TEST_F(DCTest, RectangleOutlinesInsideItsRightAndBottomEdges)
{
    CPen pen(PS_SOLID, 1, kBlack);
    CBrush brush(kBlue);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Rectangle(20, 10, 30, 20);
    EXPECT_EQ(kBlack, dc.GetPixel(20, 10));
    EXPECT_EQ(kBlack, dc.GetPixel(29, 19));
    EXPECT_EQ(kWhite, dc.GetPixel(30, 20));
    EXPECT_EQ(kBlue, dc.GetPixel(25, 15));
    // Without a pen the fill stops one pixel short on the right and bottom.
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(40, 10, 50, 20);
    EXPECT_EQ(kBlue, dc.GetPixel(40, 10));
    EXPECT_EQ(kBlue, dc.GetPixel(48, 18));
    EXPECT_EQ(kWhite, dc.GetPixel(49, 19));
}

TEST_F(DCTest, EllipseAndPolygonFillWithTheBrush)
{
    CBrush brush(kRed);
    dc.SelectObject(&brush);
    dc.Ellipse(0, 0, 20, 20);
    EXPECT_EQ(kRed, dc.GetPixel(10, 10));
    EXPECT_EQ(kWhite, dc.GetPixel(1, 1));
    CPoint triangle[] = { CPoint(30, 30), CPoint(50, 30), CPoint(40, 39) };
    dc.SelectObject(&brush);
    dc.Polygon(triangle, 3);
    EXPECT_EQ(kRed, dc.GetPixel(40, 33));
    EXPECT_EQ(kWhite, dc.GetPixel(31, 38));
}

TEST_F(DCTest, BlitsApplyTheirRasterOperation)
{
    CDC src;
    src.CreateCompatibleDC(&dc);
    CBitmap srcBmp;
    srcBmp.CreateCompatibleBitmap(&src, 4, 4);
    src.SelectObject(&srcBmp);
    src.FillSolidRect(CRect(0, 0, 4, 4), RGB(0, 255, 0));
    dc.FillSolidRect(CRect(0, 0, 8, 4), RGB(255, 255, 0));
    ASSERT_TRUE(dc.BitBlt(0, 0, 4, 4, &src, 0, 0, SRCCOPY));
    ASSERT_TRUE(dc.BitBlt(4, 0, 4, 4, &src, 0, 0, SRCAND));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(1, 1));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(5, 1));
    ASSERT_TRUE(dc.BitBlt(4, 0, 4, 4, &src, 0, 0, SRCINVERT));
    EXPECT_EQ(kBlack, dc.GetPixel(5, 1));
    ASSERT_TRUE(dc.StretchBlt(10, 10, 8, 8, &src, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(17, 17));
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_EQ(COLORREF(-1), dc.GetPixel(60, 0));
}

// AND and OR transfers combine each pixel with the target's inside the
// clip, under a moved origin, with a source part that reaches past its
// image; outside the clip and past the source the target stays.
TEST_F(DCTest, MaskedBlitsCombinePixelsInsideTheClip)
{
    CDC src;
    CBitmap pattern;
    ASSERT_TRUE(src.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(pattern.CreateCompatibleBitmap(&src, 8, 8));
    src.SelectObject(&pattern);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            src.SetPixel(x, y, RGB(x * 30, y * 30, (x + y) % 2 ? 255 : 15));
    const COLORREF ground = RGB(200, 120, 60);
    // Clips of whole groups of four pixels and of a group with a rest.
    for (const int clipRight : {14, 17})
    for (DWORD rop : {DWORD(SRCAND), DWORD(SRCPAINT)}) {
        SCOPED_TRACE(rop);
        SCOPED_TRACE(clipRight);
        dc.FillSolidRect(CRect(0, 0, 60, 40), ground);
        dc.SetViewportOrg(3, 2);
        dc.SaveDC();
        dc.IntersectClipRect(CRect(10, 5, clipRight, 40));
        ASSERT_TRUE(dc.BitBlt(9, 4, 8, 8, &src, 2, 1, rop));
        dc.RestoreDC(-1);
        dc.SetViewportOrg(0, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) {
                const int sx = x - 3 - 9 + 2, sy = y - 2 - 4 + 1;
                const bool inside = x - 3 >= 10 && x - 3 < clipRight && y - 2 >= 5 && sx < 8 && sy < 8;
                const COLORREF s = src.GetPixel(sx, sy);
                const COLORREF want = !inside ? ground : rop == SRCAND ? (ground & s) : (ground | s);
                ASSERT_EQ(want, dc.GetPixel(x, y)) << x << "," << y;
            }
    }
}

TEST_F(DCTest, OpaqueTextFillsItsBackgroundAndTransparentDoesNot)
{
    CSize size = dc.GetTextExtent("WW");
    ASSERT_GT(size.cx, 0);
    dc.SetBkColor(kBlue);
    dc.SetBkMode(OPAQUE);
    dc.TextOut(0, 0, "WW");
    EXPECT_EQ(kBlue, dc.GetPixel(size.cx - 1, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 20, "WW");
    EXPECT_EQ(kWhite, dc.GetPixel(size.cx - 1, 20));
    // Filling a solid rectangle leaves its colour as the background colour.
    dc.FillSolidRect(CRect(0, 0, 1, 1), kRed);
    EXPECT_EQ(kRed, dc.GetBkColor());
}

TEST_F(DCTest, CalcRectMeasuresLinesWithoutDrawing)
{
    CFont font;
    font.CreatePointFont(90, "System");
    dc.SelectObject(&font);
    CRect one(10, 10, 10, 10);
    int h1 = dc.DrawText("abc", &one, DT_CALCRECT | DT_LEFT | DT_TOP);
    CRect two(10, 10, 10, 10);
    int h2 = dc.DrawText("abc\r\na", &two, DT_CALCRECT | DT_LEFT | DT_TOP);
    EXPECT_EQ(2 * h1, h2);
    EXPECT_EQ(one.Width(), two.Width());
    EXPECT_EQ(dc.GetTextExtent("abc").cx, one.Width());
    EXPECT_EQ(10, one.left);
    EXPECT_EQ(kWhite, dc.GetPixel(11, 12));
}

TEST_F(DCTest, FontFacesMapToInstalledFamilies)
{
    struct Row {
        const char* face;
        const char* family;
    } rows[] = {
        { "Courier New", "Liberation Mono" }, { "System", "DejaVu Sans" },
        { "MS Sans Serif", "DejaVu Sans" },   { "Tahoma", "DejaVu Sans" },
        { "SimSun", "WenQuanYi Micro Hei" },
    };
    for (const Row& r : rows)
        EXPECT_EQ(CString(r.family), MapFontFace(r.face)) << r.face;
    // The Song face by its Chinese name, as dialog templates give it.
    EXPECT_EQ(CString("WenQuanYi Micro Hei"), MapFontFace(Gbk("\xE5\xAE\x8B\xE4\xBD\x93")));
}

TEST_F(DCTest, OriginsMoveDrawingAndConvertPoints)
{
    EXPECT_EQ(CPoint(0, 0), dc.SetWindowOrg(100, 50));
    EXPECT_EQ(CPoint(100, 50), dc.GetWindowOrg());
    dc.SetViewportOrg(10, 5);
    // Device = logical - window origin + viewport origin.
    CPoint pts[2] = { CPoint(100, 50), CPoint(120, 60) };
    dc.LPtoDP(pts, 2);
    EXPECT_EQ(CPoint(10, 5), pts[0]);
    EXPECT_EQ(CPoint(30, 15), pts[1]);
    dc.DPtoLP(pts, 2);
    EXPECT_EQ(CPoint(120, 60), pts[1]);
    CRect r(0, 0, 10, 10);
    dc.DPtoLP(&r);
    EXPECT_EQ(CRect(90, 45, 100, 55), r);

    dc.FillSolidRect(CRect(100, 50, 104, 54), kRed);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(kRed, dc.GetPixel(10, 5));
    EXPECT_EQ(kRed, dc.GetPixel(13, 8));
    EXPECT_EQ(kWhite, dc.GetPixel(14, 9));

    // Saved states bring their origins back; GetPixel and clips are logical.
    int saved = dc.SaveDC();
    dc.OffsetViewportOrg(20, 20);
    EXPECT_EQ(kRed, dc.GetPixel(-10, -15));
    dc.IntersectClipRect(CRect(0, 0, 5, 5));
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 5, 5), box);
    EXPECT_FALSE(dc.RectVisible(&r));
    dc.RestoreDC(saved);
    EXPECT_EQ(CPoint(0, 0), dc.GetViewportOrg());
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 60, 40), box);

    // A blit's source point is logical in the source DC.
    CDC src;
    src.CreateCompatibleDC(&dc);
    CBitmap srcBmp;
    srcBmp.CreateCompatibleBitmap(&src, 8, 8);
    src.SelectObject(&srcBmp);
    src.FillSolidRect(CRect(0, 0, 8, 8), kBlue);
    src.SetWindowOrg(500, 500);
    dc.BitBlt(40, 30, 2, 2, &src, 500, 500, SRCCOPY);
    EXPECT_EQ(kBlue, dc.GetPixel(41, 31));
    EXPECT_EQ(96, dc.GetDeviceCaps(LOGPIXELSX));
    EXPECT_EQ(60, dc.GetDeviceCaps(HORZRES));
}

TEST_F(DCTest, RegionsHoldThePixelsTheyFill)
{
    CRgn rect;
    ASSERT_TRUE(rect.CreateRectRgn(10, 10, 20, 15));
    EXPECT_TRUE(rect.PtInRegion(10, 10));
    EXPECT_TRUE(rect.PtInRegion(19, 14));
    EXPECT_FALSE(rect.PtInRegion(20, 14));
    EXPECT_FALSE(rect.PtInRegion(19, 15));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, rect.GetRgnBox(&box));
    EXPECT_EQ(CRect(10, 10, 20, 15), box);
    rect.OffsetRgn(5, 5);
    EXPECT_FALSE(rect.PtInRegion(10, 10));
    EXPECT_TRUE(rect.PtInRegion(24, 19));

    // A five-point star crossing itself: its centre is inside by the
    // winding rule and outside by the alternate rule.
    CPoint star[] = { CPoint(30, 2), CPoint(38, 36), CPoint(12, 14), CPoint(48, 14),
                      CPoint(22, 36) };
    CRgn winding;
    CRgn alternate;
    ASSERT_TRUE(winding.CreatePolygonRgn(star, 5, WINDING));
    ASSERT_TRUE(alternate.CreatePolygonRgn(star, 5, ALTERNATE));
    EXPECT_TRUE(winding.PtInRegion(30, 20));
    EXPECT_FALSE(alternate.PtInRegion(30, 20));
    EXPECT_TRUE(alternate.PtInRegion(30, 8));
    EXPECT_FALSE(winding.PtInRegion(5, 5));

    // Filling paints exactly the pixels the hit test admits.
    CBrush red(kRed);
    ASSERT_TRUE(dc.FillRgn(&winding, &red));
    int mismatches = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 60; x++)
            mismatches += winding.PtInRegion(x, y) != (dc.GetPixel(x, y) == kRed);
    EXPECT_EQ(0, mismatches);

    CRgn none;
    EXPECT_FALSE(none.PtInRegion(0, 0));
    EXPECT_EQ(NULLREGION, none.GetRgnBox(&box));
    EXPECT_FALSE(dc.FillRgn(&none, &red));
    CPoint two[] = { CPoint(0, 0), CPoint(5, 5) };
    EXPECT_FALSE(none.CreatePolygonRgn(two, 2, WINDING));
}

// Pictures drawn into a PixelImage close their lines (both ends drawn);
// views drawing through LineTo leave the end pixel to the next segment.
// Apart from that pixel the two agree on straight and 45-degree lines.
TEST_F(DCTest, PictureLinesAreViewLinesWithTheirEndPixel)
{
    struct Row {
        CPoint from;
        CPoint to;
    } rows[] = {
        { CPoint(2, 3), CPoint(30, 3) },  { CPoint(30, 5), CPoint(2, 5) },
        { CPoint(4, 2), CPoint(4, 30) },  { CPoint(6, 30), CPoint(6, 2) },
        { CPoint(10, 10), CPoint(25, 25) }, { CPoint(40, 30), CPoint(28, 18) },
        { CPoint(45, 5), CPoint(57, 17) },
    };
    CPen pen(PS_SOLID, 1, kBlack);
    for (const Row& r : rows) {
        dc.FillSolidRect(CRect(0, 0, 60, 40), kWhite);
        dc.SelectObject(&pen);
        dc.MoveTo(r.from);
        dc.LineTo(r.to);
        PixelImage picture(60, 40);
        picture.Line(r.from.x, r.from.y, r.to.x, r.to.y, kBlack);
        int differences = 0;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 60; x++) {
                bool inPicture = !picture.IsTransparent(x, y);
                bool inView = dc.GetPixel(x, y) == kBlack || (x == r.to.x && y == r.to.y);
                differences += inPicture != inView;
            }
        EXPECT_EQ(0, differences) << r.from.x << "," << r.from.y << " to " << r.to.x << ","
                                  << r.to.y;
        EXPECT_EQ(kWhite, dc.GetPixel(r.to.x, r.to.y));
    }
}
