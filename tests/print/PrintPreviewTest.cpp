// File > Print Preview of a ladder station: the pages of the printout,
// drawn by the same page printer, shown in the preview window without the
// print dialog; its Print button prints the station.
#include "tests/app/LadderWindowFixture.h"

#include "platform/CPrintPreview.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <filesystem>

namespace {

const COLORREF kBlue = RGB(0, 0, 255);

int CountNear(const PixelImage& image, COLORREF color, int tolerance)
{
    auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const COLORREF c = image.ColorAt(x, y);
            count += near(GetRValue(c), GetRValue(color)) && near(GetGValue(c), GetGValue(color)) &&
                     near(GetBValue(c), GetBValue(color));
        }
    return count;
}

class PrintPreviewTest : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenLadderStation();
        dir = MakeTestDir("print_preview");
        pdf = dir + "/station.pdf";
        for (int line = 0; line < 13; ++line)
            std::memcpy(program->m_LadderText + line * program->m_nLineWidth, "I01-i02------T01", 16);
        std::strcpy(program->m_PrintTitle.company, "Pump Works");
    }

    std::string dir;
    std::string pdf;
};

TEST_F(PrintPreviewTest, ShowsThePagesOfThePrintoutAndPrintsFromItsButton)
{
    int pages = 0;
    PixelImage first, listing;
    {
        ModalScript script;
        script.PrintPreview(IDOK, [&](CPrintPreview& preview) {
            pages = preview.GetPageCount();
            EXPECT_TRUE(preview.RenderPage(1, 100, first));
            preview.SetCurrentPage(3);
            preview.SetZoom(100);
            EXPECT_TRUE(preview.RenderCurrentPage(listing));
            SaveScreenshot(preview.SnapWindow(900, 760), "print-preview");
        });
        script.PrintDialog(pdf.c_str());
        Command(ID_FILE_PRINT_PREVIEW);
    }
    EXPECT_EQ(0u, LastCommandNotBuilt());
    // Two ladder pages, one listing page and four HMI/Text pages, as printed.
    EXPECT_EQ(7, pages);
    ASSERT_EQ(7, PdfPageCount(pdf));

    // The preview's first page carries the rungs the paper does: about as
    // much of the painter's blue at the same resolution.
    const PixelImage printed = RasterisePdfPage(pdf, 1, 100);
    ASSERT_FALSE(printed.IsNull());
    ASSERT_FALSE(first.IsNull());
    EXPECT_NEAR(printed.Width(), first.Width(), 2);
    const int bluePrinted = CountNear(printed, kBlue, 90);
    const int bluePreview = CountNear(first, kBlue, 90);
    EXPECT_GT(bluePrinted, 1000);
    EXPECT_NEAR(bluePrinted, bluePreview, bluePrinted / 4);
    // The listing page has text and no rungs.
    EXPECT_EQ(0, CountNear(listing, kBlue, 40));
    EXPECT_GT(CountNear(listing, RGB(0, 0, 0), 60), 200);
}

TEST_F(PrintPreviewTest, ClosingThePreviewPrintsNothing)
{
    {
        ModalScript script;
        script.PrintPreview(IDCANCEL);
        Command(ID_FILE_PRINT_PREVIEW);
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
