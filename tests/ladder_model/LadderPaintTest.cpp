// The ladder painter drawing into a memory image, checked at chosen pixels:
// contacts, coils, horizontal and vertical links, comment rows, the selected
// cell and marked rows, the box outline of each block family, the energised
// colours of simulation and monitoring, and a damaged program that still
// paints. Pictures of a ten-line program go to build/screenshots/.
#include "ladder/CoilRecords.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderPainter.h"
#include "platform/CWinApp.h"
#include "tests/ladder_model/LadderProgramBuilder.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ladder_build;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kHighlight = RGB(75, 125, 100);
const COLORREF kComment = RGB(130, 115, 2);

const int kWidth = 1300;
const int kHeight = 1200;
// Three contacts in a view 1200 pixels wide: the grid origin is at 400.
const int X0 = 400;

class LadderPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        p = std::make_unique<CLadderProgram>();
        std::memset(sel, 0, sizeof sel);
        state.program = p.get();
        state.selection = &sel;
        state.width = 1200;
    }

    void Paint(int scale = 1)
    {
        dc = std::make_unique<CDC>();
        bmp = std::make_unique<CBitmap>();
        ASSERT_TRUE(dc->CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bmp->CreateScaledBitmap(kWidth, kHeight, scale));
        dc->SelectObject(bmp.get());
        CLadderPainter(dc.get(), state).PaintDiagram(CRect(0, 0, kWidth, kHeight));
    }
    COLORREF At(int x, int y) const { return dc->GetPixel(x, y); }
    // Pixels of a rectangle that have exactly one colour.
    int Count(const CRect& r, COLORREF color) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == color;
        return n;
    }

    // Pixels of a rectangle in the magenta of live values (text edges blend).
    int CountMagentaLike(const CRect& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = At(x, y);
                n += GetRValue(c) > 180 && GetBValue(c) > 180 && GetGValue(c) < 120;
            }
        return n;
    }

    std::unique_ptr<CLadderProgram> p;
    LadderSelection sel;
    LadderPaintState state;
    std::unique_ptr<CDC> dc;
    std::unique_ptr<CBitmap> bmp;
};

TEST_F(LadderPaintTest, ContactsLinksAndCoilsInTheirPlaces)
{
    Contact(*p, 0, 0, "I01");
    Contact(*p, 0, 1, "i02");
    Contact(*p, 1, 1, "---");
    VerticalLink(*p, 2, 0);
    Coil(*p, 0, 7, "Q01");
    Coil(*p, 1, char(0xE2), "M01");
    Paint();
    // Normally open contact I01: wire, gap, bars.
    EXPECT_EQ(kBlue, At(X0 - 10, 51));
    EXPECT_EQ(kBlue, At(X0 + 7, 45));
    EXPECT_EQ(kBlue, At(X0 + 17, 45));
    EXPECT_EQ(kWhite, At(X0 + 12, 51));
    // Normally closed i02 has the diagonal through the gap.
    EXPECT_GT(Count(CRect(X0 + 133, 48, X0 + 140, 55), kBlue), 1);
    // A horizontal link runs through the whole cell of line 1.
    for (int x = X0 + 80; x < X0 + 195; x += 20)
        EXPECT_EQ(kBlue, At(x, 62 + 51)) << x;
    // The vertical link of line 2 joins line 1's wire to its own.
    EXPECT_EQ(kBlue, At(X0 + 75, 62 * 2 - 5));
    EXPECT_EQ(kBlue, At(X0 + 75, 62 * 2 + 40));
    // Coil Q01: the wire into the circle and the circle's top.
    EXPECT_EQ(kBlue, At(X0 + 323 + 30, 51));
    EXPECT_GT(Count(CRect(X0 + 323 + 60, 39, X0 + 323 + 73, 42), kBlue), 2);
    // The set coil's up arrow stands in its circle.
    EXPECT_EQ(kBlue, At(X0 + 323 + 66, 62 + 55));
    // Power rails, three pixels of black.
    EXPECT_EQ(kBlack, At(X0 - 20, 300));
    EXPECT_EQ(kBlack, At(X0 + 414, 300));
}

TEST_F(LadderPaintTest, CommentRowsSelectionAndMarkedRows)
{
    CommentRow(*p, 3, "MOTOR START");
    Contact(*p, 3, 0, "I01");
    VerticalLink(*p, 3, 0);
    sel[2][0] = 1;
    state.markStartSet = state.markEndSet = 1;
    state.markStartRow = 7;
    state.markEndRow = 5;
    Paint();
    EXPECT_GT(Count(CRect(X0 - 18, 62 * 3 + 21, X0 + 200, 62 * 3 + 36), kComment), 5);
    // Line 3 follows the comment row; its vertical link crosses the comment.
    EXPECT_EQ(kBlue, At(X0 + 75, 62 * 3 + 40));
    EXPECT_EQ(kBlue, At(X0 - 10, 62 * 4 + 51));
    // The selected cell (column 2, row 0) and rows 5 to 7 are filled.
    EXPECT_EQ(kHighlight, At(X0 + 110, 25));
    for (int row : {5, 6, 7})
        EXPECT_EQ(kHighlight, At(X0 + 300, 62 * row + 30)) << row;
    EXPECT_EQ(kWhite, At(X0 + 300, 62 * 8 + 30));
}

TEST_F(LadderPaintTest, OneBoxOutlineForEveryBlockFamily)
{
    struct Family {
        char prefix;
        const char* cell;
    };
    const Family families[] = {
        {7, "T01"}, {7, "C01"}, {7, "R01"}, {7, "G01"}, {7, "H01"}, {7, "P01"}, {7, "L01"},
        {7, "S01"}, {'A', "S01"}, {'M', "D01"}, {'P', "I01"}, {'M', "X01"}, {'A', "R01"},
        {'D', "R01"}, {'L', "G01"}, {'M', "U01"}, {7, "F01"},
    };
    int line = 0;
    for (const Family& f : families) {
        Coil(*p, line, f.prefix, f.cell);
        p->m_PinnedBox[line++] = 1;
    }
    Coil(*p, line, 7, "Q02");
    p->m_HoverBox[line] = 1;
    Paint();
    const int shift = -248;
    for (int i = 0; i < line; ++i) {
        const int y0 = 62 * i;
        EXPECT_EQ(kBlack, At(X0 + shift + 672, y0 + 50)) << i;
        EXPECT_EQ(kBlack, At(X0 + shift + 730, y0 + 82)) << i;
        EXPECT_EQ(kBlack, At(X0 + shift + 788, y0 + 50)) << i;
        const bool comparator = i == 3;
        EXPECT_EQ(kBlack, At(X0 + shift + (comparator ? 704 : 698), y0 + 66)) << i;
        EXPECT_NE(kBlack, At(X0 + shift + (comparator ? 698 : 704), y0 + 66)) << i;
    }
    // PID and ramp blocks open their second box.
    EXPECT_EQ(kBlack, At(X0 + shift + 897, 62 * 10 + 50));
    EXPECT_EQ(kBlack, At(X0 + shift + 897, 62 * 12 + 50));
    // An output coil gets no box even when hovered.
    EXPECT_NE(kBlack, At(X0 + shift + 672, 62 * line + 50));
}

TEST_F(LadderPaintTest, EnergisedColoursOfSimulationAndMonitoring)
{
    Contact(*p, 0, 0, "I01");
    Contact(*p, 1, 0, "I02");
    VerticalLink(*p, 1, 1);
    Coil(*p, 0, 7, "T01");
    SetTimerMode(p->BlockRecord(BLOCK_T, 1), 1);
    SetTimerTimeBase(p->BlockRecord(BLOCK_T, 1), 3);
    p->m_PinnedBox[0] = 1;
    p->m_CellStateTable[0][0] = 1;
    p->m_SimTimers[0].current = 42;
    const CRect current(X0 - 248 + 705, 35, X0 - 248 + 745, 48);
    Paint();
    EXPECT_EQ(kBlue, At(X0 - 10, 51));
    p->m_bSimulating = 1;
    Paint();
    EXPECT_GE(Count(CRect(X0 - 10, 48, X0 - 9, 55), kGreen), 2);
    EXPECT_EQ(kBlue, At(X0 - 10, 62 + 51));
    EXPECT_GE(Count(CRect(X0 + 196, 92, X0 + 203, 93), kGreen), 2);
    EXPECT_GT(CountMagentaLike(current), 10);
    p->m_bSimulating = 0;
    p->m_bMonitoring = 1;
    Paint();
    EXPECT_GE(Count(CRect(X0 - 10, 48, X0 - 9, 55), kMagenta), 2);
    EXPECT_EQ(kBlue, At(X0 - 10, 62 + 51));
    // A vertical link is magenta while monitoring, whatever its line's states.
    EXPECT_GE(Count(CRect(X0 + 196, 92, X0 + 203, 93), kMagenta), 2);
}

TEST_F(LadderPaintTest, DamagedProgramStillPaints)
{
    for (int i = 0; i < 600 * 16; ++i)
        p->m_LadderText[i] = char(i * 37 + 11);
    for (int& pinned : p->m_PinnedBox)
        pinned = 1;
    std::memset(p->m_CellAttr, 3, sizeof p->m_CellAttr);
    p->m_nRowCount = 100000;
    for (int row = 0; row < LADDER_MAX_ROWS; ++row)
        sel[row % LADDER_SEL_COLUMNS][row] = 1;
    state.markStartSet = state.markEndSet = 1;
    state.markStartRow = -40;
    state.markEndRow = 99999;
    p->m_bSimulating = 1;
    // Garbage cells are drawn blank or as what they spell; the rails stand.
    Paint();
    EXPECT_NE(kWhite, At(X0 - 20, 300));
    state.scroll = CPoint(0, 62 * 590);
    Paint();
    EXPECT_NE(kWhite, At(X0 - 20, 300));
}

TEST_F(LadderPaintTest, PicturesOfATenLineProgram)
{
    TenLineProgram(*p);
    for (int scale : {1, 2}) {
        const std::string suffix = scale == 1 ? "-100" : "-200";
        p->m_bSimulating = 0;
        Paint(scale);
        EXPECT_TRUE(bmp->SavePng(ScreenshotPath("ladder-ten-lines-edited" + suffix).c_str()));
        p->m_bSimulating = 1;
        for (int line = 0; line < 10; ++line)
            p->m_CellStateTable[line][0] = p->m_CellStateTable[line][3] = line % 2;
        p->m_SimTimers[0].current = 321;
        p->m_SimAddSub[0].output = 77;
        Paint(scale);
        EXPECT_TRUE(bmp->SavePng(ScreenshotPath("ladder-ten-lines-simulation" + suffix).c_str()));
    }
}

} // namespace
