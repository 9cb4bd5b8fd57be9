// Text drawn again is drawn from the lines laid out at an earlier drawing:
// the later drawings of each text, in every placement, give the very
// pixels and extent of the first.
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Draws each row of a table three times and demands the same pixels each time. A row gives the
// text, font, flags and box. Draw builds a new device context, bitmap and font on every call, so
// what the toolkit itself keeps from an earlier drawing is what can make a later one differ. The
// pixels and the DrawText height come back in a Drawn for comparison.
struct TextCase {
    const char* what;
    const char* utf8;
    UINT format;       // DrawText flags; ~0u for TextOut
    int height;        // font height (negative: character height)
    const char* face;
    CRect box;
};

// Has every bit set, which no row's combination of DrawText flags does, so it can mark the rows
// that go through TextOut.
const UINT kTextOut = ~0u;
// Lies off the origin and well inside the 120 by 48 bitmap, so text placed wrongly shows up as
// different pixels.
const CRect kBox(7, 5, 97, 37);

// Rows differ in alignment, clipping, face, weight and line count. TextOut rows use just the left
// and top of the box, which is why one can have zeros for right and bottom. New boxes should stay
// within the bitmap, as pixels outside it are not compared.
const TextCase kCases[] = {
    { "text out", "B001 Timer", kTextOut, -12, "Arial", kBox },
    { "text out, odd place", "Q01 M0F", kTextOut, -13, "Courier New", CRect(3, 11, 0, 0) },
    { "top left", "AND", DT_LEFT | DT_TOP | DT_SINGLELINE, -12, "Arial", kBox },
    { "centred in both", "OR 12", DT_CENTER | DT_VCENTER | DT_SINGLELINE, -12, "Arial", kBox },
    { "odd widths centred", "Ai01", DT_CENTER | DT_VCENTER | DT_SINGLELINE, -11, "Tahoma", CRect(4, 3, 35, 20) },
    { "right, bottom", "T=100.5s", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, -12, "Arial", kBox },
    { "wider than its box, clipped", "a name longer than the box", DT_CENTER | DT_SINGLELINE, -14, "Arial", CRect(20, 8, 60, 20) },
    { "wider than its box, not clipped", "another long name here", DT_CENTER | DT_SINGLELINE | DT_NOCLIP, -14, "Arial", CRect(20, 8, 60, 20) },
    { "no prefix", "P1 x", DT_CENTER | DT_NOPREFIX, -12, "Arial", kBox },
    { "multi-line flags on one line", "Counter", DT_CENTER, -12, "System", kBox },
    { "bold", "Set/Reset", DT_LEFT | DT_VCENTER | DT_SINGLELINE, 700, "Arial", kBox },
    { "CJK", "\xE5\xAE\x9A\xE6\x97\xB6\xE5\x99\xA8 T01", DT_CENTER | DT_VCENTER | DT_SINGLELINE, -12, "SimSun", kBox },
    { "default height", "I01", DT_CENTER | DT_SINGLELINE, 0, "Arial", kBox },
    { "lines below an element", "T=10.00s\nMode 3\nB007", DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP, -11, "Arial", kBox },
    { "lines centred, clipped", "On 1\nOff 22\n\nlast", DT_CENTER, -10, "Tahoma", CRect(10, 4, 70, 30) },
    { "lines right, ending in a break", "Ax=1\nBx=300\n", DT_RIGHT, -9, "Courier New", kBox },
    { "lines of another face", "\xE8\xAE\xA1\xE6\x95\xB0\nC01", DT_LEFT | DT_NOCLIP, -12, "SimSun", kBox },
};

struct Drawn {
    std::vector<COLORREF> pixels;
    // Stays 0 for TextOut rows, which report no height.
    int height;
};

Drawn Draw(const TextCase& c)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 120, 48);
    dc.SelectObject(&bitmap);
    // A new bitmap has no defined contents, so it is painted white first. The final check also
    // relies on white meaning untouched.
    dc.FillSolidRect(CRect(0, 0, 120, 48), RGB(255, 255, 255));
    CFont font;
    // A positive height in the table is a weight at the usual height.
    const bool weight = c.height > 100;
    // A table value of 700 gives height -12 and weight 700, while -14 gives height -14 and normal
    // weight.
    font.CreateFont(weight ? -12 : c.height, 0, 0, 0, weight ? c.height : FW_NORMAL, 0, 0, 0, 0, 0, 0,
                    0, 0, c.face);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 128));
    const CString text = Gbk(c.utf8);
    Drawn drawn{ {}, 0 };
    if (c.format == kTextOut) {
        dc.TextOut(c.box.left, c.box.top, text);
    } else {
        // DrawText takes a rectangle it may change, so it gets a copy and the table row stays as
        // it is for the next drawing.
        CRect box = c.box;
        drawn.height = dc.DrawText(text, &box, c.format);
    }
    // Reads row by row into 120 * 48 = 5760 entries, the same order for each drawing, so the
    // vectors compare directly.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 120; ++x)
            drawn.pixels.push_back(dc.GetPixel(x, y));
    return drawn;
}

}  // namespace

TEST(KeptTextTest, DrawingATextAgainGivesTheSamePixelsAndExtent)
{
    ASSERT_TRUE(AfxInitToolkit());
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Drawn first = Draw(c);
        const Drawn again = Draw(c);
        const Drawn third = Draw(c);
        EXPECT_EQ(first.height, again.height);
        EXPECT_EQ(first.pixels, again.pixels);
        EXPECT_EQ(first.pixels, third.pixels);
        // Three blank bitmaps would also be equal, so at least one pixel must differ from white.
        EXPECT_NE(std::count(first.pixels.begin(), first.pixels.end(), RGB(255, 255, 255)),
                  std::ptrdiff_t(first.pixels.size())) << "nothing drawn";
    }
}
