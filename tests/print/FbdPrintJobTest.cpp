// The FBD print job around its pages: the preview shows the pages the
// printout has, a missing printer is named before any dialog, and print-all
// ends at the station whose print dialog the user cancels.
#include "tests/print/FbdPrintFixture.h"

#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"
#include "tests/support/ImageCheck.h"

#include <filesystem>

namespace {

int InkOf(const PixelImage& image)
{
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += image.ColorAt(x, y) == kBlack;
    return count;
}

TEST_F(FbdPrintTest, PreviewShowsTheListingAndHmiPagesAfterTheDiagram)
{
    Element(ELEM_AND, "B001", 100, 100, 1, "Feed pump");
    int pages = 0;
    PixelImage listing, hmi;
    {
        ModalScript script;
        script.PrintPreview(IDOK, [&](CPrintPreview& preview) {
            pages = preview.GetPageCount();
            EXPECT_TRUE(preview.RenderPage(2, 100, listing));
            EXPECT_TRUE(preview.RenderPage(3, 100, hmi));
        });
        script.PrintDialog(pdf.c_str());
        Command(ID_FILE_PRINT_PREVIEW);
    }
    EXPECT_EQ(0u, LastCommandNotBuilt());
    EXPECT_EQ(3, pages);
    ASSERT_EQ(3, PdfPageCount(pdf));
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 2).find("Feed pump"));
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 3).find("H10"));
    // Both carry their own table, not a blank page inside the frame.
    EXPECT_GT(InkOf(listing), 1000);
    EXPECT_GT(InkOf(hmi), InkOf(listing) / 2);
}

TEST_F(FbdPrintTest, AMissingPrinterIsNamedAndNothingPrints)
{
    PRINTDLG defaults;
    ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&defaults));
    const DEVNAMES saved = *defaults.pDevNames;
    defaults.pDevNames->strDevice = "Back Office Laser";
    {
        ModalScript script;
        script.MessageBox(IDOK);
        view->SendMessage(WM_COMMAND, ID_PRINT_FBD_STATION);
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_NE(-1, script.messageTexts[0].Find("Back Office Laser")) << script.messageTexts[0].GetString();
    }
    *defaults.pDevNames = saved;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Ladder, FBD and a second FBD station: the FBD station's dialog is
// cancelled, so the third station never asks.
TEST_F(FbdPrintTest, PrintAllEndsAtACancelledPrintDialog)
{
    AddStation(STATION_FBD, "fbd2");
    ASSERT_EQ(3u, frame->GetDocument()->GetStationList().size());
    const std::string ladderPdf = MakeTestDir("print_fbd") + "/ladder.pdf";
    {
        ModalScript script; // an unscripted third dialog fails the test
        script.PrintDialog(ladderPdf.c_str());
        script.PrintDialog("");
        Command(ID_FILE_PRINT);
    }
    EXPECT_EQ(4, PdfPageCount(ladderPdf));
    // The next print-all starts afresh: a cancelled ladder station is
    // skipped alone, the cancelled FBD station ends the walk again.
    {
        ModalScript script;
        script.PrintDialog("").PrintDialog("");
        Command(ID_FILE_PRINT);
    }
}

} // namespace
