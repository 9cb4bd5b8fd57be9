// An FBD station printed to PDF through its view's print command and the
// print dialog: the page plan (diagram, listing and HMI pages), the listing
// order and its pagination, the title block, and the diagram drawn by the
// elements' own painters with the junction dots of the station printed.
#include "tests/print/FbdPrintFixture.h"

#include "fbd/FbdDiagramPainter.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/CPrintPreview.h"
#include "print/FbdPagePrinter.h"
#include "print/FbdPrintPlan.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <utility>

namespace {

std::vector<CString> Listed(const CFBDProgram& program)
{
    std::vector<int> order;
    BuildFbdPrintOrder(program, order);
    std::vector<CString> names;
    for (int at : order)
        names.push_back(program.m_ItemList.GetAt(at)->m_strName);
    return names;
}

// Landscape A4 at 600 dpi read back at 100 dpi: device units / 6.
const FbdPageGeometry kA4 = FbdPageGeometry::Of(CRect(0, 0, 7016, 4961));
CPoint DiagramPixel(CPoint p, int column, int row)
{
    return CPoint(int(((p.x - 1090 * column) * kA4.scale + kA4.marginX) / 6),
                  int(((p.y - 680 * row) * kA4.scale) / 6));
}

TEST_F(FbdPrintTest, ListingLinesAndPaginationKeepPagesWithin22Lines)
{
    struct LineCase {
        int type;
        int symbolBytes;
        int lines;
    };
    const LineCase lineCases[] = {
        {ELEM_PWM, 65, 10}, {ELEM_PID, 0, 6}, {ELEM_AND, 60, 3}, {ELEM_AND, 59, 2},
        {ELEM_AR, 0, 7},    {ELEM_MX, 0, 4},  {ELEM_MU, 0, 3},   {ELEM_DR, 0, 1},
    };
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.type);
        CItemBase* item = CreateElementOfType(c.type);
        item->SetSymbol(CString('s', c.symbolBytes));
        EXPECT_EQ(c.lines, FbdListingLines(*item));
        delete item;
    }

    struct PageCase {
        const char* what;
        std::vector<int> symbolBytes; // one 1-line block per entry, plus symbol lines
        std::vector<int> pageEnds;
    };
    const PageCase pageCases[] = {
        {"22 lines fit", std::vector<int>(22, 0), {21}},
        {"the 23rd line starts page 2", std::vector<int>(23, 0), {21, 22}},
        {"21 lines leave no room for 2",
         [] { std::vector<int> v(21, 0); v.push_back(1); return v; }(), {20, 21}},
        // 1 + 1300/60 + 1 = 24 lines: a page of its own, no page ending at -1.
        {"a block taller than a page comes first", {1300, 0}, {0, 1}},
        {"empty", {}, {}},
    };
    for (const PageCase& c : pageCases) {
        SCOPED_TRACE(c.what);
        program->m_ItemList.DeleteAll();
        std::vector<int> order;
        for (size_t i = 0; i < c.symbolBytes.size(); ++i) {
            CString name;
            name.Format("B%03d", int(i) + 1);
            Element(ELEM_AND, name, 100, 100, 1, CString('s', c.symbolBytes[i]));
            order.push_back(int(i));
        }
        std::vector<int> ends;
        PaginateFbdBlocks(*program, order, ends);
        EXPECT_EQ(c.pageEnds, ends);
    }
}

TEST_F(FbdPrintTest, ListingOrderFollowsNameFamiliesNotPlacement)
{
    const int inputs = program->m_pCurModelType->m_nInputs;
    ASSERT_GT(inputs, 2);
    CString beyond;
    beyond.Format("I%.2X", inputs + 1);
    Element(ELEM_AND, "B010");
    Element(ELEM_AND, "B500");
    Element(ELEM_AND, "B009");
    Element(ELEM_HIGH, "High002");
    Element(ELEM_HIGH, "High001");
    Element(ELEM_OUTPUT, "Q01");
    Element(ELEM_HSINPUT, "HS-I01");
    Element(ELEM_INPUT, beyond);
    Element(ELEM_SPLIT, "I02");
    Element(ELEM_INPUT, "I02");
    Element(ELEM_INPUT, "I01");
    const std::vector<CString> expected = {"I01", "I02", "HS-I01", "Q01", "High001",
                                           "High002", "B009", "B010"};
    EXPECT_EQ(expected, Listed(*program));
    // The split point named I02 is passed over for the input of that name.
    std::vector<int> order;
    BuildFbdPrintOrder(*program, order);
    EXPECT_EQ(9, order[1]);
    EXPECT_EQ(CString("HS-I0A"), FbdBlockName(ELEM_HSINPUT, 10));
    EXPECT_EQ(CString("FF0"), FbdBlockName(ELEM_FILTER, 240));
}

TEST_F(FbdPrintTest, PrintsDiagramListingAndHmiPagesWithTitleBlock)
{
    program->m_nPagesAcross = 2;
    program->m_nPagesDown = 1;
    program->m_strPrintTitle[0] = "Pump house";
    program->m_strPrintTitle[2] = "Lee";
    // M01 fans out to two blocks: a junction dot on page 1.
    Element(ELEM_MARKER, "M01", 100, 200);
    Element(ELEM_AND, "B001", 400, 100, 1, "Feed pump");
    Element(ELEM_AND, "B002", 400, 300);
    Element(ELEM_AND, "B003", 1300, 200, 2);
    const CItemPin m01 = Pin("M01", 0, PIN_OUTPUT);
    program->Connect(m01, Pin("B001", 1, PIN_INPUT), 1);
    program->Connect(program->m_PinList.GetAt(program->m_PinList.FindIndexById(m01.m_nId)),
                     Pin("B002", 1, PIN_INPUT), 1);
    program->m_ItemList.GetAt(1)->m_bSelected = 1;

    CFbdDiagramPainter painter(*program, FbdDiagramLayout{});
    CDC scratch;
    scratch.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&scratch, 1, 1);
    CBitmap* old = scratch.SelectObject(&bitmap);
    painter.DrawJunctionDots(&scratch);
    scratch.SelectObject(old);
    ASSERT_FALSE(painter.JunctionDots(0).empty());

    PrintStation();
    // 2 diagram pages, 1 listing page, 1 HMI page.
    ASSERT_EQ(4, PdfPageCount(pdf));
    const std::string page1 = PdfPageText(pdf, 1), page4 = PdfPageText(pdf, 4);
    for (const char* text : {"Title:", "Pump house", "Company Name:", "Programmer:", "Lee",
                             "Remark:", "Version:", "Date:", "Page:"})
        EXPECT_NE(std::string::npos, page1.find(text)) << text;
    EXPECT_NE(std::string::npos, page4.find("Page:"));
    // The listing page names the blocks in listing order with their symbols.
    const std::string page3 = PdfPageText(pdf, 3);
    const size_t label = page3.find("Label:"), m = page3.find("M01"), b1 = page3.find("B001"),
                 pump = page3.find("Feed pump"), b3 = page3.find("B003");
    EXPECT_NE(std::string::npos, label) << page3;
    EXPECT_LT(label, m);
    EXPECT_LT(m, b1);
    EXPECT_LT(b1, pump);
    EXPECT_LT(pump, b3);
    SaveScreenshot(RasterisePdfPage(pdf, 3, 100), "print-fbd-listing");
    EXPECT_NE(std::string::npos, page4.find(" 4")) << page4;

    PixelImage image = RasterisePdfPage(pdf, 1, 100);
    SaveScreenshot(image, "print-fbd-p1");
    const CPoint dot = DiagramPixel(painter.JunctionDots(0)[0], 0, 0);
    const CPoint border(int(kA4.marginX / 6) + 1, int(kA4.marginY / 6));
    EXPECT_TRUE(RectHas(image, CRect(dot.x - 1, dot.y - 1, dot.x + 2, dot.y + 2), kBlack, 4, 60));
    EXPECT_TRUE(RectHas(image, CRect(border.x - 2, 200, border.x + 2, 300), kBlack, 50, 60));
    // The wire from M01 to the junction, drawn though the station was
    // never shown on screen.
    const CPoint from = m01.m_ptPos, to = painter.JunctionDots(0)[0];
    const CPoint wire = DiagramPixel(CPoint((from.x + to.x) / 2, to.y), 0, 0);
    EXPECT_TRUE(RectHas(image, CRect(wire.x - 2, wire.y - 1, wire.x + 3, wire.y + 2), kBlack, 3, 80));
    const CPoint stale = DiagramPixel(CPoint(900, 500), 0, 0);
    EXPECT_TRUE(RectIs(image, CRect(stale.x - 2, stale.y - 2, stale.x + 3, stale.y + 3), kWhite, 20));
    // Page 2 shows B003, moved left by one page width.
    PixelImage image2 = RasterisePdfPage(pdf, 2, 100);
    const CPoint b003 = DiagramPixel(CPoint(1300, 200), 1, 0);
    EXPECT_TRUE(RectHas(image2, CRect(b003.x, b003.y, b003.x + 60, b003.y + 60), kBlack, 20, 60));

    // The paper leaves the selection handles out; the selection stays.
    const CPoint handle = DiagramPixel(CPoint(400 + 60, 100 + 60), 0, 0);
    EXPECT_FALSE(RectHas(image, CRect(handle.x - 1, handle.y - 1, handle.x + 2, handle.y + 2),
                         RGB(250, 0, 0), 1, 60));
    EXPECT_EQ(1, program->m_ItemList.GetAt(1)->m_bSelected);
}

// File > Print walks the project: each station prints as its own job
// through its own view, the ladder station and the FBD station alike.
TEST_F(FbdPrintTest, PrintAllPrintsEveryStationKind)
{
    // The new project's first station is a ladder station.
    ASSERT_EQ(2u, frame->GetDocument()->GetStationList().size());
    const std::string ladderPdf = MakeTestDir("print_fbd") + "/ladder.pdf";
    {
        ModalScript script;
        script.PrintDialog(ladderPdf.c_str());
        script.PrintDialog(pdf.c_str());
        Command(ID_FILE_PRINT);
        EXPECT_EQ(0u, LastCommandNotBuilt());
    }
    EXPECT_EQ(2, PdfPageCount(pdf));
    EXPECT_EQ(4, PdfPageCount(ladderPdf)); // the four HMI/Text pages of an empty ladder
}

TEST_F(FbdPrintTest, EmptyProgramPrintsItsDiagramPageAndTheHmiPage)
{
    PrintStation();
    ASSERT_EQ(2, PdfPageCount(pdf));
    const std::string page2 = PdfPageText(pdf, 2);
    EXPECT_NE(std::string::npos, page2.find("Page:"));
    EXPECT_NE(std::string::npos, page2.find("2")) << page2;
    EXPECT_EQ(0u, LastCommandNotBuilt());
}

} // namespace

// Elements on the page borders (right, below, diagonal, a tall block), a
// fan-out with a junction, a wire the file stored without a route, a
// comment, and a selection: painting the screen at other zooms and scrolls
// and previewing every page leave the saved bytes and the selection as
// they were, and the pages show the pieces that cross onto them.
TEST_F(FbdPrintTest, PaintingAndPrintingLeaveTheStationAsSaved)
{
    program->m_nPagesAcross = 2;
    program->m_nPagesDown = 2;
    Element(ELEM_INPUT, "I01", 100, 300);
    Element(ELEM_AND, "B001", 1060, 100);
    Element(ELEM_AND, "B002", 300, 650);
    Element(ELEM_AND, "B003", 1070, 660);
    Element(ELEM_PID, "PI01", 600, 600);
    Element(ELEM_OUTPUT, "Q01", 1400, 900);
    const CItemPin i01 = Pin("I01", 0, PIN_OUTPUT);
    program->Connect(i01, Pin("B001", 1, PIN_INPUT), 1);
    program->Connect(program->m_PinList.GetAt(program->m_PinList.FindIndexById(i01.m_nId)),
                     Pin("B002", 1, PIN_INPUT), 1);
    program->Connect(Pin("B003", 0, PIN_OUTPUT), Pin("Q01", 1, PIN_INPUT), 1);
    ASSERT_EQ(3, program->m_WireList.GetCount());
    CCommentBox note;
    note.m_ptPos = CPoint(1040, 640);
    note.m_strText = "crosses\ntwo borders";
    program->AddComment(note);

    // The last wire as an older file stored it: no route.
    program->m_WireList.GetAt(2).m_route.clear();
    const std::string dir = MakeTestDir("print_fbd_side_effects");
    ASSERT_TRUE(fbd_station::SaveFbd(*program, dir + "/unrouted.fbd"));
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(*program, dir + "/unrouted.fbd"));
    ASSERT_TRUE(program->m_WireList.GetAt(2).m_route.empty());
    program->m_ItemList.GetAt(1)->m_bSelected = 1;
    program->m_WireList.GetAt(2).m_bSelected = 1;
    program->m_CommentList.GetAt(0).m_bSelected = 1;
    view->Invalidate();
    view->UpdateWindow();
    ASSERT_TRUE(fbd_station::SaveFbd(*program, dir + "/before.fbd"));

    for (const auto& [zoom, scroll] : {std::pair{0.5f, CPoint(0, 0)}, {2.0f, CPoint(900, 700)}}) {
        FbdDiagramLayout layout = FbdDiagramLayout::Of(*program, 640, 480, scroll);
        layout.zoom = zoom;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 640, 480);
        CBitmap* old = dc.SelectObject(&bitmap);
        CFbdDiagramPainter(*program, layout).Paint(&dc, FbdEditorMarks{});
        dc.SelectObject(old);
    }
    std::vector<PixelImage> pages;
    {
        ModalScript script;
        script.PrintPreview(IDCANCEL, [&](CPrintPreview& preview) {
            for (int page = 1; page <= 4; ++page) {
                PixelImage image;
                EXPECT_TRUE(preview.RenderPage(page, 100, image));
                pages.push_back(image);
            }
        });
        frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    }
    ASSERT_EQ(4u, pages.size());
    for (int page = 1; page <= 4; ++page) {
        char name[64];
        std::snprintf(name, sizeof name, "print-preview-fbd-borders-p%d", page);
        SaveScreenshot(pages[size_t(page - 1)], name);
    }
    view->Invalidate();
    view->UpdateWindow();
    ASSERT_TRUE(fbd_station::SaveFbd(*program, dir + "/after.fbd"));

    EXPECT_TRUE(ReadFileBytes(dir + "/before.fbd") == ReadFileBytes(dir + "/after.fbd"));
    EXPECT_TRUE(program->m_WireList.GetAt(2).m_route.empty());
    EXPECT_EQ(1, program->m_ItemList.GetAt(1)->m_bSelected);
    EXPECT_EQ(1, program->m_WireList.GetAt(2).m_bSelected);
    EXPECT_EQ(1, program->m_CommentList.GetAt(0).m_bSelected);
    // Page 3 (second column, first row) shows B001's right part, moved left
    // by one page width.
    const CPoint b001 = DiagramPixel(CPoint(1091, 110), 1, 0);
    EXPECT_TRUE(RectHas(pages[2], CRect(b001.x, b001.y, b001.x + 20, b001.y + 40), kBlack, 10, 60));
}

// At the screen's own zoom, with no other drawing before the preview: a
// block and a tall block whose pictures cross the bottom border show their
// lower parts at the top of the page below, and the pages look the same
// whichever order they are shown in.
TEST_F(FbdPrintTest, BlocksCrossingTheBottomBorderShowOnThePageBelow)
{
    program->m_nPagesAcross = 1;
    program->m_nPagesDown = 2;
    Element(ELEM_AND, "B001", 300, 650);
    Element(ELEM_PID, "PI01", 600, 600);
    view->Invalidate();
    view->UpdateWindow();
    std::vector<PixelImage> pages;
    {
        ModalScript script;
        script.PrintPreview(IDCANCEL, [&](CPrintPreview& preview) {
            for (int page : {2, 1, 2}) {
                PixelImage image;
                EXPECT_TRUE(preview.RenderPage(page, 100, image));
                pages.push_back(image);
            }
        });
        frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    }
    ASSERT_EQ(3u, pages.size());
    SaveScreenshot(pages[0], "print-preview-fbd-crossing-below");
    const COLORREF yellow = RGB(255, 255, 0);
    for (const CPoint corner : {CPoint(300, 680), CPoint(600, 680)}) {
        const CPoint top = DiagramPixel(corner, 0, 1);
        EXPECT_TRUE(RectHas(pages[0], CRect(top.x, top.y, top.x + 60, top.y + 20), yellow, 10, 60))
            << corner.x;
    }
    EXPECT_TRUE(SameImage(pages[0], pages[2]));
}
