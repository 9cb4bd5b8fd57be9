// The HMI page of a printed FBD station: screens H01 to H10 in four rows of
// four boxes on the page grid, their cells drawn with the LCD's pictures and
// the built-in or the station's own 16 x 16 glyphs.
#include "tests/print/FbdPrintFixture.h"

#include "app/CHX5App.h"
#include "link/AppGlobals.h"
#include "platform/CDC.h"
#include "platform/CFile.h"
#include "platform/CGdiObject.h"
#include "platform/ImageFile.h"
#include "print/FbdPrintJob.h"
#include "tests/support/ImageCheck.h"

#include <cstring>

namespace {

// 2880 x 2010 pixels: grid units of 10 x 10, boxes (2880 - 100) / 4 = 695
// pixels wide and 400 high.
const CRect kArea(0, 0, 2880, 2010);
const int kMarginX = 50, kMarginY = 20, kBoxWidth = 695;

// The top left of cell `cell` (0-63) of screen `screen` (1-16).
CPoint CellAt(int screen, int cell)
{
    const int row = (screen - 1) / 4, column = (screen - 1) % 4;
    return CPoint(kMarginX + column * kBoxWidth + 10 * (4 * (cell % 16) + 6),
                  kMarginY + 400 * row + 10 * (10 + 7 * (cell / 16)));
}

int InkIn(const PixelImage& image, const CRect& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += image.ColorAt(x, y) != RGB(255, 255, 255);
    return count;
}

class FbdHmiPrintTest : public FbdPrintTest {
protected:
    CFbdPrintJob job;
    // The LCD's characters come from the glyph font, as in the running program.
    void SetUp() override
    {
        FbdPrintTest::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
    }
    void TearDown() override
    {
        delete g_pGlyphFontFile;
        g_pGlyphFontFile = nullptr;
        FbdPrintTest::TearDown();
    }
    CHMI* Screen(const char* name, const char* text, int at = 0)
    {
        CHMI* hmi = static_cast<CHMI*>(Element(ELEM_HMI, name));
        std::memcpy(hmi->m_chScreen + at, text, std::strlen(text));
        return hmi;
    }
    PixelImage PrintPage()
    {
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kArea.right, kArea.bottom);
        CBitmap* old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(kArea, RGB(255, 255, 255));
        job.program = program;
        job.PrintHMIScreens(&dc, 1, kMarginX, kMarginX, kMarginY, kMarginY, kArea, 2.0f);
        PixelImage image = CopyDCImage(dc);
        dc.SelectObject(old);
        return image;
    }
};

TEST_F(FbdHmiPrintTest, ScreensFillTheirBoxesCellByCell)
{
    // H02: a user glyph (two cells) then fourteen characters fill line 0.
    Screen("H02", "\xFE\x08" "ABCDEFGHIJKLMN");
    std::memset(program->m_UserGlyphs[3], 0xFF, GLYPH_BYTES);
    Screen("H10", "Z");
    Screen("H11", "Y");
    const PixelImage image = PrintPage();
    SaveScreenshot(image, "fbd-print-hmi");

    // The user glyph: a black 16 x 16 square in a white border of 2, at
    // twice the size.
    const CPoint g = CellAt(2, 0);
    EXPECT_TRUE(RectIs(image, CRect(g.x + 4, g.y + 4, g.x + 36, g.y + 36), kBlack));
    EXPECT_TRUE(RectIs(image, CRect(g.x, g.y, g.x + 40, g.y + 4), kWhite));
    // The cell after the glyph's index cell holds "A"; the fourteenth
    // character sits in the line's last place, nothing after it.
    const CPoint a = CellAt(2, 2), n = CellAt(2, 15);
    EXPECT_GT(InkIn(image, CRect(a.x, a.y, a.x + 16, a.y + 36)), 10);
    EXPECT_GT(InkIn(image, CRect(n.x, n.y, n.x + 16, n.y + 36)), 10);
    EXPECT_EQ(0, InkIn(image, CRect(n.x + 40, n.y, n.x + 80, n.y + 36)));
    // H10 is the last box of the bottom row; H11 has no box.
    const CPoint z = CellAt(16, 0);
    EXPECT_GT(InkIn(image, CRect(z.x, z.y, z.x + 16, z.y + 36)), 10);
    // Screens without a block show their label alone; the rules part the boxes.
    const CPoint empty = CellAt(5, 0);
    EXPECT_GT(InkIn(image, CRect(empty.x, empty.y - 70, empty.x + 60, empty.y - 30)), 10);
    EXPECT_EQ(0, InkIn(image, CRect(empty.x, empty.y, empty.x + 600, empty.y + 250)));
    EXPECT_TRUE(RectIs(image, CRect(kMarginX + 1, kMarginY + 400, 2880 - kMarginX - 1, kMarginY + 401), kBlack));
    EXPECT_TRUE(RectIs(image, CRect(kMarginX + kBoxWidth, kMarginY, kMarginX + kBoxWidth + 1, kMarginY + 1600),
                       kBlack));

    // The next printout shows the glyph as the user edited it.
    std::memset(program->m_UserGlyphs[3], 0x00, GLYPH_BYTES);
    EXPECT_TRUE(RectIs(PrintPage(), CRect(g.x, g.y, g.x + 40, g.y + 40), kWhite));
}

// The station's printout ends with the HMI page, after the listing.
TEST_F(FbdHmiPrintTest, HmiPageEndsTheStationsPrintout)
{
    Screen("H01", "PUMP ON");
    PrintStation();
    ASSERT_EQ(3, PdfPageCount(pdf));
    const std::string page3 = PdfPageText(pdf, 3);
    for (const char* label : {"H01", "H04", "H0D", "H10", "Page:"})
        EXPECT_NE(std::string::npos, page3.find(label)) << label << "\n" << page3;
    EXPECT_EQ(std::string::npos, page3.find("H11"));
    SaveScreenshot(RasterisePdfPage(pdf, 3, 100), "fbd-print-hmi-page");
}

} // namespace
