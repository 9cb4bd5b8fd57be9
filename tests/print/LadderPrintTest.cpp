// A ladder station printed to PDF through its view's print command and the
// print dialog: the page plan, the title block, the rungs drawn by the
// view's painter on paper, the block listing and the HMI/Text pages.
#include "tests/app/LadderWindowFixture.h"

#include "app/CHX5App.h"
#include "ladder/CoilRecords.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CFile.h"
#include "print/LadderPrintPlan.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Pixels of a page rasterised at 100 dpi for a point in millimetres on the
// paper, the page origin's shift of an A4 sheet at 600 dpi included.
const double kDpmm = 100 / 25.4;
CPoint PagePixel(double xmm, double ymm)
{
    const double ox = -(7016 / 288) * 5 / (600 / 25.4), oy = -(7016 / 201) * 2 / (600 / 25.4);
    return CPoint(int((xmm + ox) * kDpmm), int((ymm + oy) * kDpmm));
}

// The box around a point of the page, in pixels.
CRect Around(double xmm, double ymm, int half = 3)
{
    const CPoint p = PagePixel(xmm, ymm);
    return CRect(p.x - half, p.y - half, p.x + half + 1, p.y + half + 1);
}

// The view's painter units on paper: x from the left rail, y within a row.
double PaintX(int logical) { return 25 + (logical + 20) * 132.0 / 434; }
double RowY(int rowOnPage, int logical) { return 50 + 16 * rowOnPage + (logical - 20) * 16.0 / 62; }

const COLORREF kBlue = RGB(0, 0, 255);

class LadderPrintTest : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenLadderStation();
        dir = MakeTestDir("print_ladder");
        pdf = dir + "/station.pdf";
    }

    // A program line of the three-contact layout: three contact cells and
    // the coil cell, four characters each.
    void PutLine(int line, const char* cells)
    {
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth, cells, 16);
    }
    void PutVerticalLink(int line, int column)
    {
        program->m_CellAttr[line * program->m_nLineWidth + 4 * column + 2] = 3;
    }
    BYTE* Record(EBlockTable table, int number) { return program->BlockRecord(table, number); }

    // The station's print command (as the main frame's Print sends it),
    // the print dialog answered with the PDF writer and a page range.
    void PrintStation(int from = 0, int to = 0)
    {
        ModalScript script;
        script.PrintDialog(pdf.c_str(), from, to);
        view->SendMessage(WM_COMMAND, ID_PRINT_LADDER_STATION);
    }

    LadderPrintPlan Plan()
    {
        LadderPrintPlan plan;
        PlanLadderPrint(*program, plan);
        return plan;
    }

    std::string dir;
    std::string pdf;
};

TEST_F(LadderPrintTest, PagePlanCountsLadderListingAndHmiPages)
{
    struct Case {
        int usedRows;
        int commentRowAt; // -1: none
        int lastRow;
        int pages;
    };
    const Case cases[] = {
        {0, -1, 0, 4},    // HMI/Text pages only
        {12, -1, 12, 5},  // one ladder page
        {13, -1, 13, 6},  // row 13 alone on a second page
        {20, 29, 30, 7},  // a comment row below the last element counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedRows);
        OpenLadderStation();
        for (int line = 0; line < c.usedRows; ++line)
            PutLine(line, "I01-------- -Q01");
        if (c.commentRowAt >= 0) {
            const CString lines[4] = {"note", "", "", ""};
            ASSERT_TRUE(program->InsertCommentRow(c.commentRowAt, lines));
        }
        const LadderPrintPlan plan = Plan();
        EXPECT_EQ(c.lastRow, plan.lastRow);
        EXPECT_EQ(c.pages, plan.pageCount);
    }
}

TEST_F(LadderPrintTest, ListsKeepBlockOrderAndSkipCoilsWithoutARecord)
{
    PutLine(0, "I01-------- -T05");
    PutLine(1, "I02-------- -T02");
    PutLine(2, "I03-------- -T05");
    PutLine(3, "I04-------- -T03"); // flashing pair: T03 and T04
    PutLine(4, "I05-------- -T1F"); // mode 7 on the last timer: no pair
    PutLine(5, "I06-------- -T00"); // no block 00
    PutLine(6, "I07-------- -LG01");
    PutLine(7, "I08-------- -P01");
    SetTimerMode(Record(BLOCK_T, 3), 7);
    SetTimerMode(Record(BLOCK_T, 0x1F), 7);
    LadderPrintLists lists;
    EXPECT_EQ(6, lists.Build(*program));
    const std::vector<CString>& timers = lists.Lines(OPKIND_T);
    std::vector<std::string> names;
    for (const CString& line : timers)
        names.push_back(line.Left(3).GetString());
    EXPECT_EQ((std::vector<std::string>{"T02", "T03", "T04", "T05", "T05", "T1F"}), names);
    EXPECT_TRUE(lists.Lines(OPKIND_G).empty());
    EXPECT_EQ(-1, lists.FindPrintListLine(OPKIND_T, 1));
    EXPECT_EQ(4, lists.FindPrintListLine(OPKIND_T, 0x10));
    EXPECT_EQ(-1, lists.FindPrintListLine(OPKIND_P, 5));
}

TEST_F(LadderPrintTest, LineTextsOfTheBlockKinds)
{
    struct Case {
        const char* coil;
        std::function<void(CLadderProgram&)> set;
        const char* line;
    };
    auto timer = [](int unit, int mode) {
        return [=](CLadderProgram& p) {
            BYTE* r = p.BlockRecord(BLOCK_T, 1);
            r[1] = BYTE(mode << 4 | unit);
            SetBcdWordValue(r + TIMER_PRESET, 1234);
            r[6] = 0;
            r[4] = 'I', r[5] = 0x0A;
        };
    };
    // Counter 2 in mode 8 with its interval cell: bytes 8, 9 and extra byte 352.
    auto interval = [](std::array<BYTE, 2> head, BYTE extra) {
        return [=](CLadderProgram& p) {
            BYTE* r = p.BlockRecord(BLOCK_C, 2);
            r[1] = 0x81;
            r[8] = head[0], r[9] = head[1];
            p.m_CounterParams[352] = extra;
        };
    };
    const Case cases[] = {
        {"-T01", timer(1, 1), "T01;1:On-延时定时器模式1;12.34 sec"},
        {"-T01", timer(2, 1), "T01;1:On-延时定时器模式1;123.4 sec"},
        {"-T01", timer(3, 1), "T01;1:On-延时定时器模式1;1234 sec"},
        {"-T01", timer(4, 2), "T01;2:On-延时定时器模式2;1234 min 复位:I0A"},
        {"-R01", [](CLadderProgram& p) { p.BlockRecord(BLOCK_R, 1)[1] = 0; }, "R01;0:线圈模式; ;"},
        {"-R01",
         [](CLadderProgram& p) {
             BYTE* r = p.BlockRecord(BLOCK_R, 1);
             const BYTE v[] = {0x10, 1, 5, 0x08, 0x00, 0x17, 0x30};
             std::memcpy(r + 1, v, sizeof v);
         },
         "R01;1:天间隔动作模式;MO-FR 08:00 17:30"},
        {"-C01", [](CLadderProgram& p) { p.BlockRecord(BLOCK_C, 1)[1] = 0x90; }, "C01;9:AB相计数;"},
        {"-C02", interval({0xA0, 1}, 1), ";AT01 "}, // third byte in the counter's extra byte
        {"-C02", interval({0x01, 0x50}, 0), ";01.50 "},
        {"-G01", [](CLadderProgram& p) { p.BlockRecord(BLOCK_G, 1)[1] = 0; }, "G01;0:线圈模式; ;"},
        {"AS01",
         [](CLadderProgram& p) {
             BYTE* r = p.BlockRecord(BLOCK_AS, 1);
             r[10] = 1, r[11] = 5;
             SetNibbleCellConstant(r + 1, 10), SetNibbleCellConstant(r + 4, 20), SetNibbleCellConstant(r + 7, 0);
         },
         "AS01;Error Output:M05;V1:00010 V2:00020 V3:00000 "},
        {"AS01", [](CLadderProgram& p) { p.BlockRecord(BLOCK_AS, 1)[10] = 2, p.BlockRecord(BLOCK_AS, 1)[11] = 5; },
         "AS01;Error Output:N05;"},
        {"AS01", [](CLadderProgram& p) { p.BlockRecord(BLOCK_AS, 1)[10] = 0; }, "AS01;Error Output:Nop;"},
        {"MU01",
         [](CLadderProgram& p) {
             BYTE* r = p.BlockRecord(BLOCK_MU, 1);
             r[2] = 0x80, r[3] = 0x05, r[4] = 0;
         },
         "Add.:DR05,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenLadderStation();
        char line[17] = "I01--------     ";
        std::memcpy(line + 16 - std::strlen(c.coil), c.coil, std::strlen(c.coil));
        PutLine(0, line);
        c.set(*program);
        LadderPrintLists lists;
        lists.Build(*program);
        CString all;
        for (int kind : {OPKIND_T, OPKIND_R, OPKIND_C, OPKIND_G, OPKIND_AS, OPKIND_MU})
            for (const CString& l : lists.Lines(kind))
                all += l;
        EXPECT_NE(-1, all.Find(Gbk(c.line)));
    }
}

TEST_F(LadderPrintTest, StationPrintsTitleRungsListingAndHmiPagesToPdf)
{
    std::strcpy(program->m_PrintTitle.title, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::strcpy(program->m_PrintTitle.company, "Pump Works");
    std::strcpy(program->m_PrintTitle.remark2, "second remark");
    for (int line = 0; line < 13; ++line)
        PutLine(line, "I01-i02------T01");
    PutVerticalLink(12, 0); // joins row 13 (page 2) to row 12 (page 1)
    PrintStation();
    // 13 rows: two ladder pages, one listing page, four HMI/Text pages.
    ASSERT_EQ(7, PdfPageCount(pdf));

    const std::string first = PdfPageText(pdf, 1);
    for (const char* text : {"Title:", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Pump Works", "second remark",
                             "1/7", "001", "012", "I01", "i02", "T01"})
        EXPECT_NE(std::string::npos, first.find(text)) << text;
    EXPECT_EQ(std::string::npos, first.find("013"));
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 2).find("013"));
    const std::string listing = PdfPageText(pdf, 3);
    EXPECT_NE(std::string::npos, listing.find("功能块")) << listing;
    EXPECT_NE(std::string::npos, listing.find("定时器"));
    size_t timerLines = 0;
    for (size_t at = listing.find("T01"); at != std::string::npos; at = listing.find("T01", at + 1))
        ++timerLines;
    EXPECT_EQ(13u, timerLines); // one line per coil
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 7).find("H19:"));
    EXPECT_EQ(std::string::npos, PdfPageText(pdf, 7).find("H20:"));

    PixelImage page1 = RasterisePdfPage(pdf, 1, 100);
    ASSERT_FALSE(page1.IsNull());
    SaveScreenshot(page1, "print-ladder-p1");
    // Contact 1's bars on row 1 and its wire, blue as the view paints them.
    EXPECT_TRUE(RectHas(page1, Around(PaintX(7), RowY(0, 51), 2), kBlue, 2, 90));
    EXPECT_TRUE(RectHas(page1, Around(PaintX(40), RowY(0, 51), 2), kBlue, 1, 90));
    // The link to the next page leaves row 12 downward; none above row 1.
    EXPECT_TRUE(RectHas(page1, Around(PaintX(75), RowY(11, 75), 2), kBlue, 1, 90));
    EXPECT_TRUE(RectIs(page1, Around(PaintX(75), RowY(0, 25), 2), RGB(255, 255, 255), 8));
    PixelImage page2 = RasterisePdfPage(pdf, 2, 100);
    EXPECT_TRUE(RectHas(page2, Around(PaintX(75), RowY(0, 28), 2), kBlue, 1, 90));

    PixelImage parameters = RasterisePdfPage(pdf, 3, 100);
    SaveScreenshot(parameters, "print-parameters");
}

TEST_F(LadderPrintTest, LinksPrintOnRowsBeyondTheEightHundredth)
{
    // The last two program lines, moved down to display rows 901 and 902
    // by comment rows above them.
    PutLine(598, "I01----------Q01");
    PutLine(599, "I02----------Q02");
    PutVerticalLink(599, 0);
    const CString lines[4] = {"note", "", "", ""};
    for (int i = 0; i < 302; ++i)
        ASSERT_TRUE(program->InsertCommentRow(0, lines));
    EXPECT_EQ(902, Plan().lastRow);
    PrintStation(76, 76); // rows 901 to 912
    ASSERT_EQ(1, PdfPageCount(pdf));
    const std::string text = PdfPageText(pdf, 1);
    EXPECT_NE(std::string::npos, text.find("902"));
    EXPECT_NE(std::string::npos, text.find("Q02"));
    // Row 902's link runs up into row 901.
    PixelImage page = RasterisePdfPage(pdf, 1, 100);
    EXPECT_TRUE(RectHas(page, Around(PaintX(75), RowY(1, 28), 2), kBlue, 1, 90));
    EXPECT_TRUE(RectHas(page, Around(PaintX(75), RowY(0, 70), 2), kBlue, 1, 90));
}

TEST_F(LadderPrintTest, CommentRowsPrintInPlaceAndLinksCrossThem)
{
    PutLine(0, "I01----------Q01");
    PutLine(1, "I02----------Q02");
    PutVerticalLink(1, 0);
    const CString lines[4] = {"pump start", "second line", "", ""};
    ASSERT_TRUE(program->InsertCommentRow(1, lines));
    PrintStation();
    ASSERT_EQ(5, PdfPageCount(pdf));
    const std::string text = PdfPageText(pdf, 1);
    for (const char* expected : {"pump start", "second line", "001", "002", "003", "Q02"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected;
    PixelImage page = RasterisePdfPage(pdf, 1, 100);
    // The link of row 3 runs up through the comment row to the rung of row 1.
    const struct { int row, y; } kOnLink[] = {{0, 70}, {1, 50}, {2, 40}};
    for (const auto& at : kOnLink)
        EXPECT_TRUE(RectHas(page, Around(PaintX(75), RowY(at.row, at.y), 2), kBlue, 1, 90)) << at.row;
}

TEST_F(LadderPrintTest, PageRangePrintsItsPagesNumberedAgainstItsLastPage)
{
    PrintStation(2, 3);
    ASSERT_EQ(2, PdfPageCount(pdf));
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 1).find("2/3"));
    EXPECT_NE(std::string::npos, PdfPageText(pdf, 2).find("3/3"));
}

TEST_F(LadderPrintTest, FilePrintWalksEveryStationAndACancelMovesOnToTheNext)
{
    AddStation(STATION_LADDER, "Second");
    const std::string second = dir + "/second.pdf";
    {
        ModalScript script;
        script.PrintDialog("").PrintDialog(second.c_str());
        Command(ID_FILE_PRINT);
    }
    EXPECT_EQ(4, PdfPageCount(second));
    EXPECT_EQ(0, frame->m_nCurStation);
    EXPECT_EQ(0u, LastCommandNotBuilt());
}

// The HMI/Text pages draw each screen's characters with the LCD's glyphs.
TEST_F(LadderPrintTest, HmiTextPagesShowTheScreensCharacters)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    auto ink = [&] {
        PrintStation();
        const PixelImage page = RasterisePdfPage(pdf, 1, 100);
        int count = 0;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x) {
                const COLORREF c = page.ColorAt(x, y);
                count += GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
            }
        return count;
    };
    const int blank = ink();
    std::memcpy(program->m_HmiScreens[0].codes, "PUMP 1  RUNNING ", 16);
    const int shown = ink();
    SaveScreenshot(RasterisePdfPage(pdf, 1, 100), "print-ladder-hmi");
    delete g_pGlyphFontFile;
    g_pGlyphFontFile = nullptr;
    EXPECT_GT(shown, blank + 100);
}

} // namespace
