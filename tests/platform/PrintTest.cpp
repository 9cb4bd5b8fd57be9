// Printing a view to PDF and reading the pages back: the print entry points
// in order over the chosen page range, the page rectangle in printer dots,
// a ladder-like page drawn by the same code as the screen and found at the
// same places once rasterised, jobs that are cancelled or cannot start, and
// the preview of the same pages.
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"
#include "platform/CScrollView.h"
#include "platform/CWinApp.h"
#include "platform/ImageFile.h"
#include "platform/Shell.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/LadderSheet.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const int kRowsPerPage = 3;
const COLORREF kWhite = RGB(255, 255, 255);

// Five rows over two pages; the page's rows are moved up with the window origin.
class SheetView : public CScrollView {
public:
    LadderSheet sheet;
    std::vector<std::string> calls;
    CRect pageRect;
    int pageWidthMM = 0;

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect clip;
        pDC->GetClipBox(&clip);
        pDC->FillSolidRect(clip, kWhite);
        DrawLadderSheet(pDC, sheet);
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        calls.push_back("prepare");
        pInfo->SetMaxPage((sheet.rows + kRowsPerPage - 1) / kRowsPerPage);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { calls.push_back("begin"); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        calls.push_back("page " + std::to_string(pInfo->m_nCurPage));
        pageRect = pInfo->m_rectDraw;
        pageWidthMM = pDC->GetDeviceCaps(HORZSIZE);
        LadderSheet paper = sheet;
        paper.scaleNum = pDC->GetDeviceCaps(LOGPIXELSX);
        paper.scaleDen = 96;
        int first = int(pInfo->m_nCurPage - 1) * kRowsPerPage;
        int shift = paper.CellRect(0, first).top - paper.origin.y;
        pDC->SetWindowOrg(0, shift * paper.scaleNum / paper.scaleDen);
        DrawLadderSheet(pDC, paper, first, first + kRowsPerPage);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
};

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        dir = MakeTestDir("print");
        pdf = dir + "/sheet.pdf";
        view = new SheetView;
        ASSERT_TRUE(view->Create(nullptr, "sheet", WS_POPUP | WS_VISIBLE, CRect(0, 0, 340, 400),
                                 nullptr, 0));
        view->SetScrollSizes(MM_TEXT, view->sheet.Size());
    }
    void TearDown() override { view->DestroyWindow(); }

    SheetView* view = nullptr;
    std::string dir;
    std::string pdf;
};

// Where the checks look, in screen pixels of the sheet's first rows.
void ExpectSheetRows(const PixelImage& image, const LadderSheet& sheet, int rows, int tolerance)
{
    for (int row = 0; row < rows; row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        CRect box = sheet.ContactRect(1, row);
        box.DeflateRect(3, 3);
        EXPECT_TRUE(RectIs(image, box, LadderSheet::kContact, tolerance));
        EXPECT_TRUE(RectHas(image, sheet.NameRect(1, row), LadderSheet::kWire, 4, 90));
        EXPECT_TRUE(RectHas(image, sheet.SymbolRect(1, row), LadderSheet::kSymbol, 4, 90));
        int mid = sheet.CellRect(0, row).CenterPoint().y;
        CRect rail(sheet.LeftRailX() - 1, mid - 8, sheet.LeftRailX() + 2, mid - 4);
        EXPECT_TRUE(RectHas(image, rail, LadderSheet::kWire, 4, 90));
    }
}

}  // namespace

TEST_F(PrintTest, PrintedPageShowsTheScreenDrawingAtTheSamePlaces)
{
    view->UpdateWindow();
    PixelImage screen = CopyDCImage(CClientDC(view));
    SaveScreenshot(screen, "print-sheet-screen");
    ExpectSheetRows(screen, view->sheet, view->sheet.rows, 0);

    {
        ModalScript script;
        script.PrintDialog(pdf.c_str());
        view->OnFilePrint();
    }
    std::vector<std::string> expected = { "prepare", "begin", "page 1", "page 2", "end" };
    EXPECT_EQ(expected, view->calls);
    ASSERT_EQ(2, PdfPageCount(pdf));
    // A4 at 600 dots per inch, the whole sheet printable.
    EXPECT_NEAR(4960, view->pageRect.Width(), 3);
    EXPECT_NEAR(7016, view->pageRect.Height(), 3);
    EXPECT_NEAR(210, view->pageWidthMM, 1);

    // At 96 dots per inch a printed dot row falls where the screen pixel was.
    PixelImage first = RasterisePdfPage(pdf, 1, 96);
    ASSERT_FALSE(first.IsNull());
    SaveScreenshot(first, "print-sheet-page1");
    ExpectSheetRows(first, view->sheet, kRowsPerPage, 24);
    EXPECT_TRUE(RectIs(first, view->sheet.CellRect(1, kRowsPerPage), kWhite, 8));

    // The second page starts with row 3, moved up by the window origin.
    PixelImage second = RasterisePdfPage(pdf, 2, 96);
    ASSERT_FALSE(second.IsNull());
    ExpectSheetRows(second, view->sheet, 2, 24);
    EXPECT_TRUE(RectIs(second, view->sheet.CellRect(1, 2), kWhite, 8));
}

TEST_F(PrintTest, PageRangePrintsOnlyItsPages)
{
    {
        ModalScript script;
        script.PrintDialog(pdf.c_str(), 2, 2);
        view->OnFilePrint();
    }
    std::vector<std::string> expected = { "prepare", "begin", "page 2", "end" };
    EXPECT_EQ(expected, view->calls);
    EXPECT_EQ(1, PdfPageCount(pdf));
}

TEST_F(PrintTest, CancelledOrUnstartableJobsPrintNothing)
{
    {
        ModalScript script;
        script.PrintDialog("");
        view->OnFilePrint();
    }
    EXPECT_EQ(std::vector<std::string>{ "prepare" }, view->calls);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    view->calls.clear();
    std::string unwritable = dir + "/missing/folder/sheet.pdf";
    {
        ModalScript script;
        script.PrintDialog(unwritable.c_str()).MessageBox(IDOK);
        view->OnFilePrint();
        ASSERT_EQ(1u, script.messageTexts.size());
        // The message names what failed: the file that cannot be written.
        EXPECT_NE(nullptr, strstr(script.messageTexts[0], "could not start"));
        EXPECT_NE(nullptr, strstr(script.messageTexts[0], unwritable.c_str()));
    }
    EXPECT_EQ(std::vector<std::string>{ "prepare" }, view->calls);
    EXPECT_FALSE(std::filesystem::exists(unwritable));

    // A DC on a printer that is not installed cannot be made.
    CDC dc;
    DEVMODE a4;
    EXPECT_FALSE(dc.CreateDC(nullptr, "No Such Printer", nullptr, &a4));
    EXPECT_FALSE(dc.CreateDC(nullptr, kPdfPrinter, "", &a4));
    EXPECT_EQ(SP_ERROR, dc.StartDoc("none"));
}

TEST_F(PrintTest, DirectPrintUsesTheApplicationPrinterSettings)
{
    PRINTDLG defaults;
    ASSERT_TRUE(AfxGetApp() ? AfxGetApp()->GetPrinterDeviceDefaults(&defaults)
                            : AfxGetPrinterDeviceDefaults(&defaults));
    DEVNAMES kept = *defaults.pDevNames;
    defaults.pDevNames->strDevice = kPdfPrinter;
    defaults.pDevNames->strOutput = pdf.c_str();
    defaults.pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    CPrintInfo info;
    info.m_bDirect = TRUE;
    ASSERT_TRUE(view->DoPreparePrinting(&info));
    CDC dc;
    ASSERT_TRUE(info.m_pPD->CreatePrinterDC(dc));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    ASSERT_GT(dc.StartDoc("direct"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.Rectangle(100, 100, 600, 600);
    dc.EndPage();
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(1, PdfPageCount(pdf));
    *defaults.pDevNames = kept;
    defaults.pDevMode->dmOrientation = DMORIENT_PORTRAIT;
}

TEST_F(PrintTest, PreviewShowsThePrintedPagesWithoutAskingAndItsPrintButtonPrints)
{
    PixelImage page2;
    int pages = 0;
    {
        ModalScript script; // no print dialog: the preview takes the application's printer
        script.PrintPreview(IDCANCEL, [&](CPrintPreview& preview) {
            pages = preview.GetPageCount();
            preview.SetZoom(100);
            preview.NextPage();
            preview.NextPage(); // stays on the last page
            EXPECT_EQ(2, preview.GetCurrentPage());
            EXPECT_TRUE(preview.RenderCurrentPage(page2));
            EXPECT_FALSE(preview.RenderPage(3, 96, page2));
        });
        view->OnFilePrintPreview();
    }
    EXPECT_EQ(2, pages);
    std::vector<std::string> expected = { "prepare", "begin", "page 2", "end" };
    EXPECT_EQ(expected, view->calls);
    // At 100% the page is the A4 sheet at 96 dots per inch, drawn where the
    // screen drew the rows: the second page starts with row 3.
    EXPECT_NEAR(794, page2.Width(), 1);
    EXPECT_NEAR(1123, page2.Height(), 1);
    ExpectSheetRows(page2, view->sheet, 2, 24);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    view->calls.clear();
    {
        ModalScript script;
        script.PrintPreview(IDOK).PrintDialog(pdf.c_str());
        view->OnFilePrintPreview();
    }
    expected = { "prepare", "begin", "end", "prepare", "begin", "page 1", "page 2", "end" };
    EXPECT_EQ(expected, view->calls);
    EXPECT_EQ(2, PdfPageCount(pdf));
}

TEST_F(PrintTest, PreviewZoomStepsStayWithinTheirBounds)
{
    CPrintInfo info;
    info.SetMaxPage(3);
    CPrintPreview preview(view, &info);
    for (int i = 0; i < 20; ++i)
        preview.ZoomIn();
    EXPECT_EQ(int(CPrintPreview::kMaxZoom), preview.GetZoom());
    preview.SetZoom(120); // between two steps: the lower one is next
    preview.ZoomOut();
    EXPECT_EQ(100, preview.GetZoom());
    preview.SetZoom(1);
    EXPECT_EQ(int(CPrintPreview::kMinZoom), preview.GetZoom());
    preview.SetCurrentPage(9);
    EXPECT_EQ(3, preview.GetCurrentPage());
    preview.SetCurrentPage(-1);
    EXPECT_EQ(1, preview.GetCurrentPage());
}
