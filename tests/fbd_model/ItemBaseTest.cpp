// The element base: hit and selection boxes by kind, the copy contract, and
// the page numbers each drawing works out.
#include "fbd/AllElements.h"
#include "tests/fbd_model/FbdFixture.h"

#include <memory>

// Checks what elements get from their common base: the areas that answer a click or a rubber band,
// copying and deletion through a base pointer, and page numbers worked out from position. The
// geometry and copy tests need no canvas or program. The page tests run LayOutPages first, because
// Draw leaves the page members alone and PrintDraw needs them to choose its offset. The expected
// page is column times m_nPagesDown plus row plus 1, counting columns and rows from 0.
TEST(ItemBaseTest, HitBoxLeavesThePinStripsButTheRubberBandTakesTheCell)
{
    CAnd gate;
    gate.m_nType = ELEM_AND;
    gate.m_ptPos = CPoint(100, 200);
    // With the element at x 100 the hit box runs from 106 up to but not including 154, so 103
    // misses, while a rectangle from 100 to 104 still touches the cell.
    EXPECT_FALSE(gate.HitTest(103, 210));
    EXPECT_TRUE(gate.IntersectsRect(CRect(100, 205, 104, 215)));
    EXPECT_TRUE(gate.HitTest(106, 200));   // top-left corner of the hit box
    EXPECT_FALSE(gate.HitTest(154, 210));  // right edge outside
    EXPECT_FALSE(gate.HitTest(120, 260));  // bottom edge outside
    EXPECT_FALSE(gate.IntersectsRect(CRect(160, 200, 170, 210)));
}

TEST(ItemBaseTest, TallBlocksAndSplitPointsHaveBoxesOfTheirOwn)
{
    CPID pid;
    pid.m_nType = ELEM_PID;
    pid.m_ptPos = CPoint(0, 0);
    EXPECT_TRUE(pid.HitTest(30, 119));
    EXPECT_FALSE(pid.HitTest(30, 120));
    CSplitBlock split;
    split.m_ptPos = CPoint(0, 0);
    EXPECT_TRUE(split.HitTest(0, 0));
    EXPECT_TRUE(split.HitTest(47, 23));
    EXPECT_FALSE(split.HitTest(47, 24));
    EXPECT_FALSE(split.HitTest(48, 10));
}

TEST(ItemBaseTest, CloneCarriesTheCopySetButNoLiveStateOrSelection)
{
    CTimer timer;
    timer.m_nType = ELEM_TIMER;
    timer.m_nPinCount = 3;
    timer.m_ptPos = CPoint(40, 80);
    timer.m_fScale = 2.0f;
    timer.SetName("T01");
    timer.SetSymbol("Pump");
    timer.m_bSelected = 1;
    timer.m_bSimulating = 1;
    timer.m_nValue = 5;
    timer.m_nPage = 3;
    std::unique_ptr<CItemBase> copy(timer.Clone());
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(&timer, copy.get());
    // IsSameData has to skip selection, live state and page, since the copy holds 0 there while
    // the source holds 1, 5 and 3.
    EXPECT_TRUE(copy->IsSameData(timer));
    EXPECT_EQ(0, copy->m_bSelected);
    EXPECT_EQ(0, copy->m_bSimulating);
    EXPECT_EQ(0, copy->m_nValue);
    EXPECT_EQ(0, copy->m_nPage);
    EXPECT_EQ(2.0f, copy->m_fScale);
    EXPECT_EQ(CString("Pump"), copy->m_strSymbol);
    // The copy's texts are its own.
    copy->SetName("T02");
    EXPECT_EQ(CString("T01"), timer.m_strName);
    EXPECT_FALSE(copy->IsSameData(timer));
}

TEST(ItemBaseTest, DeletingThroughTheBaseRunsTheElementsDestructor)
{
    // Static because a member of a local struct may not use the test's automatic variables.
    static int destroyed = 0;
    struct Counted : CInput {
        ~Counted() override { ++destroyed; }
    };
    CItemBase* item = new Counted;
    delete item;
    EXPECT_EQ(1, destroyed);
}

TEST_F(FbdFixture, LayingOutWorksOutThePagesTheCellReaches)
{
    CCanvas canvas(200, 200);
    CInput input;
    input.m_ptPos = CPoint(0, 20);
    input.Draw({canvas.DC(), 0, 0, 0, 0, 0.8f});
    EXPECT_EQ(0, input.m_nPage);  // drawing only reads them
    input.LayOutPages({canvas.DC(), 0, 0, 0, 0, 0.8f});
    // Without a program the numbers come out as for a sheet one page high, so the next row and the
    // next column are both page 2.
    EXPECT_EQ(1, input.m_nPage);
    EXPECT_EQ(2, input.m_nPageBelow);
    EXPECT_EQ(2, input.m_nPageRight);
    EXPECT_EQ(3, input.m_nPageDiagonal);

    m_program.m_nPagesDown = 2;
    CInput right;
    right.m_ptPos = CPoint(1100, 20);
    right.LayOutPages({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program});
    EXPECT_EQ(3, right.m_nPage);
    // At zoom 1 the cell at x 1100 lies past the page border test of column 1.
    EXPECT_EQ(5, right.m_nPageRight);
}

TEST_F(FbdFixture, PrintingMovesAnElementToTheOriginOfThePageDrawn)
{
    CCanvas canvas(400, 400);
    CInput input;
    input.m_ptPos = CPoint(1100, 700);  // column 1, row 1 of a 2-down sheet
    m_program.m_nPagesDown = 2;
    CDrawPlace place{canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program};
    input.LayOutPages(place);
    EXPECT_EQ(4, input.m_nPage);
    place.page = 4;
    // Page 4 begins at (1090, 680), which is subtracted from (1100, 700) to give the place checked
    // below.
    input.PrintDraw(place);
    // Drawn relative to its own page: at (10, 20) on the sheet.
    EXPECT_EQ(kYellowFrame, canvas.Pixel(10 + 14, 20 + 30));
    CCanvas other(400, 400);
    place.pDC = other.DC();
    place.page = 9;  // none of its pages: the offsets stay
    input.PrintDraw(place);
    // With no offset taken the element stays at (1100, 700), beyond the 400 by 400 canvas, so this
    // pixel keeps its background.
    EXPECT_EQ(kWhite, other.Pixel(10 + 14, 20 + 30));
}

TEST_F(FbdFixture, AnElementOutsideTheDcIsLaidOutAndItsDrawingWritesNothing)
{
    CCanvas canvas(100, 100);
    m_program.m_nPagesDown = 3;
    m_program.m_bLiveDisplay = 1;
    CHSInput hs;
    hs.m_ptPos = CPoint(2200, 1400);
    hs.m_nSetValue = 7;
    CPWM pwm;
    pwm.m_ptPos = CPoint(2200, 1400);
    // The casts give both list entries one type; a braced list of CHSInput* and CPWM* would not
    // compile here.
    for (CItemBase* item : {static_cast<CItemBase*>(&hs), static_cast<CItemBase*>(&pwm)}) {
        item->LayOutPages({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program});
        EXPECT_EQ(2 * 3 + 2 + 1, item->m_nPage);
        const std::unique_ptr<CItemBase> before(item->Clone());
        item->Draw({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program});
        EXPECT_TRUE(item->IsSameData(*before)) << item->m_nType;
    }
}
