// A scroll view over a drawing larger than its window: the bars it shows,
// the scroll codes and the wheel moving the position within the total size,
// and the origin OnDraw sees, so logical drawing lands at the scrolled place
// and mouse points convert back to logical coordinates.
#include "platform/CDC.h"
#include "platform/CScrollView.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kMark = RGB(200, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

class OriginView : public CScrollView {
public:
    CPoint drawnOrigin{ -1, -1 };
    CRect drawnClip;
    int draws = 0;
    CPoint clickedAt{ -1, -1 };
    // Sets its unchanged sizes again on every draw, as a view that sizes
    // itself to its drawing does.
    bool resizeWhileDrawing = false;

    void Scroll(int bar, UINT code, UINT pos = 0)
    {
        if (bar == SB_HORZ)
            OnHScroll(code, pos, nullptr);
        else
            OnVScroll(code, pos, nullptr);
    }

protected:
    // A mark at logical (300, 400) and nothing else.
    void OnDraw(CDC* pDC) override
    {
        draws++;
        if (resizeWhileDrawing)
            SetScrollSizes(MM_TEXT, CSize(1000, 2000), CSize(100, 124), CSize(10, 62));
        drawnOrigin = pDC->GetViewportOrg();
        pDC->GetClipBox(&drawnClip);
        pDC->FillSolidRect(drawnClip, kPaper);
        pDC->FillSolidRect(CRect(300, 400, 310, 410), kMark);
    }
    void OnLButtonDown(UINT, CPoint point) override
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.DPtoLP(&point);
        clickedAt = point;
    }
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        view = new OriginView;
        ASSERT_TRUE(view->Create(nullptr, "scroll", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150),
                                 nullptr, 0));
        // Rows of 62 dots: a line is a row, a page two rows.
        view->SetScrollSizes(MM_TEXT, CSize(1000, 2000), CSize(100, 124), CSize(10, 62));
        view->GetClientRect(&client);
    }
    void TearDown() override { view->DestroyWindow(); }

    CPoint Paint()
    {
        view->UpdateWindow();
        return view->drawnOrigin;
    }
    COLORREF ClientPixel(int x, int y) { return CClientDC(view).GetPixel(x, y); }

    OriginView* view = nullptr;
    CRect client;
};

}  // namespace

TEST_F(ScrollViewTest, BarsNarrowTheClientAreaOnlyWhenTheDrawingIsLarger)
{
    EXPECT_LT(client.Width(), 200);
    EXPECT_LT(client.Height(), 150);
    view->SetScrollSizes(MM_TEXT, CSize(100, 100));
    CRect whole;
    view->GetClientRect(&whole);
    EXPECT_EQ(CRect(0, 0, 200, 150), whole);
    view->ScrollToPosition(CPoint(50, 50));
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());
    EXPECT_EQ(CSize(100, 100), view->GetTotalSize());
}

TEST_F(ScrollViewTest, ScrollCodesMoveWithinTheTotalSize)
{
    struct Step {
        int bar;
        UINT code;
        UINT pos;
        CPoint expected;
    } steps[] = {
        { SB_VERT, SB_LINEDOWN, 0, CPoint(0, 62) },
        { SB_VERT, SB_PAGEDOWN, 0, CPoint(0, 186) },
        { SB_VERT, SB_LINEUP, 0, CPoint(0, 124) },
        { SB_HORZ, SB_LINERIGHT, 0, CPoint(10, 124) },
        { SB_HORZ, SB_THUMBTRACK, 450, CPoint(450, 124) },
        { SB_VERT, SB_BOTTOM, 0, CPoint(450, 2000 - client.Height()) },
        { SB_VERT, SB_PAGEDOWN, 0, CPoint(450, 2000 - client.Height()) },
        { SB_HORZ, SB_TOP, 0, CPoint(0, 2000 - client.Height()) },
        { SB_HORZ, SB_PAGELEFT, 0, CPoint(0, 2000 - client.Height()) },
    };
    for (const Step& s : steps) {
        view->Scroll(s.bar, s.code, s.pos);
        EXPECT_EQ(s.expected, view->GetScrollPosition()) << "code " << s.code;
    }
    view->ScrollToPosition(CPoint(-5, 99999));
    EXPECT_EQ(CPoint(0, 2000 - client.Height()), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, DrawingSeesTheScrolledOriginAndLandsThere)
{
    EXPECT_EQ(CPoint(0, 0), Paint());
    view->ScrollToPosition(CPoint(250, 380));
    int before = view->draws;
    EXPECT_EQ(CPoint(-250, -380), Paint());
    EXPECT_GT(view->draws, before);
    // The clip box is the visible part of the drawing, in logical units.
    EXPECT_EQ(CRect(250, 380, 250 + client.Width(), 380 + client.Height()), view->drawnClip);
    EXPECT_EQ(kMark, ClientPixel(50, 20));
    EXPECT_EQ(kPaper, ClientPixel(49, 20));
    EXPECT_EQ(kPaper, ClientPixel(60, 30));
    // A click at that client point is the logical point of the mark.
    SimulateMouse(view, WM_LBUTTONDOWN, CPoint(55, 25));
    EXPECT_EQ(CPoint(305, 405), view->clickedAt);
}

TEST_F(ScrollViewTest, WheelScrollsThreeLinesAtMostAPage)
{
    ASSERT_TRUE(SimulateWheel(view, CPoint(20, 20), -120));
    EXPECT_EQ(CPoint(0, 124), view->GetScrollPosition());
    view->SetScrollSizes(MM_TEXT, CSize(1000, 2000), CSize(100, 400), CSize(10, 20));
    SimulateWheel(view, CPoint(20, 20), -240);
    EXPECT_EQ(CPoint(0, 244), view->GetScrollPosition());
    SimulateWheel(view, CPoint(20, 20), 120);
    EXPECT_EQ(CPoint(0, 184), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, UnchangedSizesSetWhileDrawingDoNotRepaintForever)
{
    view->resizeWhileDrawing = true;
    view->Invalidate();
    Paint();
    const int before = view->draws;
    AfxPumpUntil([] { return FALSE; }, 300);
    EXPECT_LE(view->draws - before, 2);
    // A real change still lays the bars out and repaints.
    view->resizeWhileDrawing = false;
    view->SetScrollSizes(MM_TEXT, CSize(100, 100));
    Paint();
    EXPECT_GT(view->draws, before);
}
