// Rendered elements read back pixel by pixel: the frame colour of the
// picture by live state on screen and on paper, selection handles around the
// drawn box, the split point's size, the blue text under a block.
#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "fbd/ElementPictures.h"
#include "platform/ImageFile.h"
#include "platform/PixelImage.h"
#include "tests/fbd_model/FbdFixture.h"
#include "tests/support/ImageCheck.h"
#include "resource.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// LEFT_OVER is an element whose value is still 1 while neither live flag is set. The enum is
// unscoped, so a state streams into failure messages as its number.
enum State { OFF, SIMULATED, MONITORED, LEFT_OVER };

// Sets all three fields each time, so no state depends on the one before. Every state but OFF has
// the value 1, and at most one of the two flags is set.
void SetState(CItemBase& item, State state)
{
    item.m_nValue = state == OFF ? 0 : 1;
    item.m_bSimulating = state == SIMULATED;
    item.m_bMonitoring = state == MONITORED;
}

// A pixel of the picture's frame: 14 device units in, 30 down, at zoom 1.
COLORREF FrameAt(CCanvas& canvas, const CItemBase& item)
{
    return canvas.Pixel(item.m_ptPos.x + 14, item.m_ptPos.y + 30);
}

// Accepts a range instead of one exact blue, so text pixels that are blended with the background
// still count while blue clearly dominates.
bool IsBluish(COLORREF c)
{
    return GetBValue(c) > 150 && GetRValue(c) < 120 && GetGValue(c) < 120;
}

// Coloured bands, so a picture ANDed onto them shows where it is white.
void Bands(CCanvas& canvas, int width, int height)
{
    for (int y = 0; y < height; y += 8)
        canvas.DC()->FillSolidRect(0, y, width, 8, y % 16 ? RGB(200, 255, 180) : RGB(255, 210, 250));
}

// Compares copies of the two device contexts' images, so every pixel counts, the background
// included.
bool SamePixels(const CDC& a, const CDC& b)
{
    return SameImage(CopyDCImage(a), CopyDCImage(b));
}

// Non-white pixels in the band under a block drawn at zoom 1, where its
// text goes.
int InkBelow(CCanvas& canvas, const CItemBase& item)
{
    // Starts two rows below the cell, so the picture's own lower edge is not taken for text. The
    // canvas has to be white there, and each pixel of another colour adds one.
    int ink = 0;
    for (int y = item.m_ptPos.y + ELEM_CELL + 2; y < item.m_ptPos.y + ELEM_CELL + 40; ++y)
        for (int x = item.m_ptPos.x; x < item.m_ptPos.x + 120; ++x)
            ink += canvas.Pixel(x, y) != kWhite;
    return ink;
}

} // namespace

TEST_F(FbdFixture, BaseDrawnFrameFollowsTheLiveStateOnScreenAndPaper)
{
    // Only the last row tells screen and paper apart: a value of 1 without a live flag shows the
    // off picture on screen but the monitoring picture in print.
    const struct {
        State state;
        COLORREF screen;
        COLORREF paper;
    } rows[] = {{OFF, kYellowFrame, kYellowFrame},
                {SIMULATED, kGreenFrame, kGreenFrame},
                {MONITORED, kMagentaFrame, kMagentaFrame},
                {LEFT_OVER, kYellowFrame, kMagentaFrame}};
    for (const auto& row : rows) {
        CInput input;
        input.m_ptPos = CPoint(40, 40);
        SetState(input, row.state);
        // Separate canvases, because a picture is ANDed onto what lies beneath it and a second one
        // on the same spot would mix with the first.
        CCanvas screen(160, 160), paper(160, 160);
        // The braces hold the device context, the offset in x and y, the scroll in x and y, and
        // the zoom.
        input.Draw({screen.DC(), 0, 0, 0, 0, 1.0f});
        input.PrintDraw({paper.DC(), 0, 0, 0, 0, 1.0f});
        EXPECT_EQ(row.screen, FrameAt(screen, input)) << row.state;
        EXPECT_EQ(row.paper, FrameAt(paper, input)) << row.state;
    }
}

TEST_F(FbdFixture, BlocksOfTheirOwnShowMonitoringWheneverNotSimulating)
{
    // The last row differs from the base-drawn kinds: these blocks look only at the simulating
    // flag once the value is set, so a leftover value shows the monitoring frame on screen too.
    const struct {
        State state;
        COLORREF frame;
    } rows[] = {{OFF, kYellowFrame}, {SIMULATED, kGreenFrame}, {MONITORED, kMagentaFrame},
                {LEFT_OVER, kMagentaFrame}};
    for (const auto& row : rows) {
        CTimer timer;
        CAT at;
        CCounter counter;
        CItemBase* items[] = {&timer, &at, &counter};
        for (CItemBase* item : items) {
            item->m_ptPos = CPoint(40, 40);
            SetState(*item, row.state);
            // All three blocks stand at the same position, so each gets a fresh canvas.
            CCanvas canvas(200, 200);
            item->Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
            EXPECT_EQ(row.frame, FrameAt(canvas, *item))
                << row.state << " " << item->GetRuntimeClass()->m_lpszClassName;
        }
    }
}

TEST_F(FbdFixture, ConstantLowLooksTheSameInEveryState)
{
    // The frame stays yellow because the picture table gives this kind the same picture for all
    // three states.
    for (State state : {OFF, SIMULATED, MONITORED}) {
        CLowInput low;
        low.m_ptPos = CPoint(40, 40);
        SetState(low, state);
        CCanvas canvas(160, 160);
        low.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
        EXPECT_EQ(kYellowFrame, FrameAt(canvas, low)) << state;
    }
}

TEST_F(FbdFixture, PictureScalesWithTheZoomAndFollowsOffsetsAndScroll)
{
    CInput input;
    input.m_ptPos = CPoint(100, 100);
    CCanvas canvas(300, 300);
    input.Draw({canvas.DC(), 30, 20, 50, 40, 0.8f});
    // Device point: 0.8 x 100 - 50 + 30 = 60, 0.8 x 100 - 40 + 20 = 60; side 48.
    EXPECT_EQ(kWhite, canvas.Pixel(58, 80));
    // The frame point at 14 in and 30 down scales with the zoom: 14 x 0.8 = 11 and 30 x 0.8 = 24.
    EXPECT_NE(kWhite, canvas.Pixel(60 + 11, 60 + 24));  // the frame near the left
    // The side is 60 x 0.8 = 48, so x 60 + 48 is the first column outside the picture and must
    // still be white.
    EXPECT_EQ(kWhite, canvas.Pixel(60 + 48, 60 + 47));
}

TEST_F(FbdFixture, SelectionHandlesSitOnTheCornersOfTheDrawnBox)
{
    CCanvas canvas(400, 400);
    CInput input;
    input.m_ptPos = CPoint(40, 40);
    input.m_bSelected = 1;
    input.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
    // The box runs from 40 to 100, and the handles lie just outside it: 38 is before the first
    // corner and 101 past the opposite one.
    EXPECT_EQ(kHandleRed, canvas.Pixel(38, 38));
    EXPECT_EQ(kHandleRed, canvas.Pixel(101, 101));
    CMX mx;
    mx.m_nType = ELEM_MX;
    // This block is 60 wide and 120 tall, so its lower right handle is at 200 + 61, 40 + 121.
    // Nothing red may appear at y 101, where the corner of a square block would be.
    mx.m_ptPos = CPoint(200, 40);
    mx.m_bSelected = 1;
    mx.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
    EXPECT_EQ(kHandleRed, canvas.Pixel(261, 161));
    EXPECT_NE(kHandleRed, canvas.Pixel(261, 101));
    CSplitBlock split;
    // With 48 by 24 units the far corner handle is at 40 + 49, 300 + 25, not at the 60 by 60
    // corner of 101, 361.
    split.m_ptPos = CPoint(40, 300);
    split.m_bSelected = 1;
    split.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
    EXPECT_EQ(kHandleRed, canvas.Pixel(89, 325));
    EXPECT_NE(kHandleRed, canvas.Pixel(101, 361));
}

TEST_F(FbdFixture, SplitPointCoversFortyEightByTwentyFourUnits)
{
    CSplitBlock split;
    split.m_ptPos = CPoint(50, 50);
    CCanvas canvas(200, 200);
    split.Draw({canvas.DC(), 0, 0, 0, 0, 0.8f});
    // The scan keeps the largest x and y with ink. At -1 both lower bounds below fail if nothing
    // was drawn at all. The split point starts at 50 x 0.8 = 40 in both directions.
    int right = -1, bottom = -1;
    for (int y = 30; y < 100; ++y)
        for (int x = 30; x < 120; ++x)
            if (canvas.Pixel(x, y) != kWhite) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    EXPECT_LE(right, 40 + 38 - 1);  // 48 x 0.8 = 38 device units from x 40
    EXPECT_GT(right, 40 + 32);
    EXPECT_LE(bottom, 40 + 19 - 1);  // 24 x 0.8 = 19
    EXPECT_GT(bottom, 40 + 10);
}

TEST_F(FbdFixture, BlockTextIsBlueBelowThePictureAndTheColourIsRestored)
{
    CCanvas canvas(300, 300);
    CDR dr;
    dr.m_ptPos = CPoint(40, 40);
    // Gives the context a known text colour, so that the check after Draw can tell a restored
    // colour from one left blue.
    canvas.DC()->SetTextColor(RGB(0, 0, 0));
    dr.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
    EXPECT_EQ(RGB(0, 0, 0), canvas.DC()->GetTextColor());
    // The lower scan starts at y 100, the bottom of the picture (40 + 60); the upper one covers
    // the rows above the block, where the name goes.
    int blue = 0, above = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 40; x < 200; ++x)
            blue += IsBluish(canvas.Pixel(x, y));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            above += IsBluish(canvas.Pixel(x, y));
    EXPECT_GT(blue, 20);
    EXPECT_EQ(0, above);  // the name above is drawn in the current (black) colour
}

TEST_F(FbdFixture, PwmAndLogTextsAppearOnlyWhileLive)
{
    // One block keeps its initial mode and the other gets mode 2, since the two show different
    // texts: an output with its times, or the PN and PF counts.
    CPWM pair, pulses;
    pulses.m_nMode = 2;
    CLG lg;
    // Without live display, and without a program at all, the text is empty, so LiveText accepts a
    // null program.
    EXPECT_EQ(CString(), pair.LiveText(&m_program));
    EXPECT_EQ(CString(), pair.LiveText(nullptr));
    // The order matters: the loop ends with the live display on, and the two text checks after it
    // rely on that.
    for (BYTE live : {0, 1}) {
        m_program.m_bLiveDisplay = live;
        for (CItemBase* item : {static_cast<CItemBase*>(&pair), static_cast<CItemBase*>(&pulses),
                                static_cast<CItemBase*>(&lg)}) {
            CCanvas canvas(200, 200);
            item->m_ptPos = CPoint(40, 40);
            item->Draw({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program});
            // Both directions are checked at once: more than 20 inked pixels when live, and at
            // most 20 when not.
            EXPECT_EQ(live != 0, InkBelow(canvas, *item) > 20) << item->m_nType << " live " << live;
        }
    }
    EXPECT_EQ(CString("Output1\nT:0 t:0"), pair.LiveText(&m_program));
    EXPECT_EQ(CString("PN:0 \r\nPF:0"), pulses.LiveText(&m_program));
}

// Drawing and printing read an element and leave it as it was: every kind,
// live, drawn on screen and printed at another zoom, still equals a copy
// taken before.
TEST_F(FbdFixture, DrawingLeavesEveryKindEqualToItsCopy)
{
    m_program.m_bLiveDisplay = 1;
    int count = 0;
    const int* types = ElementTypes(&count);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CItemBase> item(CreateElementOfType(types[i]));
        ASSERT_NE(nullptr, item);
        item->m_ptPos = CPoint(40, 60);
        SetState(*item, SIMULATED);
        // Taken after the position and the state are set; an earlier copy would differ from the
        // item before anything was drawn.
        const std::unique_ptr<CItemBase> before(item->Clone());
        ASSERT_NE(nullptr, before) << types[i];
        CCanvas canvas(300, 300);
        item->Draw({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program});
        // Runs on the same canvas, as only the element's data is compared here and not the pixels.
        item->PrintDraw({canvas.DC(), 0, 0, 0, 0, 0.5f, &m_program});
        EXPECT_TRUE(item->IsSameData(*before)) << "kind " << types[i];
    }
}

TEST_F(FbdFixture, APictureNoSetHoldsLeavesAGreyOutline)
{
    CCanvas canvas(100, 100);
    // Id 1 has no picture: the call returns false and draws a grey line along the edge, leaving
    // the middle white.
    EXPECT_FALSE(DrawElementPicture(canvas.DC(), 1, 10, 10, 60, 60));
    EXPECT_EQ(RGB(128, 128, 128), canvas.Pixel(10, 30));
    EXPECT_EQ(kWhite, canvas.Pixel(40, 40));
    EXPECT_TRUE(DrawElementPicture(canvas.DC(), IDB_ELEM_INPUT, 10, 10, 60, 60));
}

// Every element picture drawn at the sizes of several zooms, back and forth,
// at odd positions and under a moved origin, gives the pixels of the
// picture stretched straight onto the same background.
TEST_F(FbdFixture, PicturesAtEveryZoomMatchAStretchOfThePicture)
{
    int count = 0;
    const int* types = ElementTypes(&count);
    // Holds three ids, off, simulating and monitoring, for each kind that has shared pictures.
    // Kinds that draw themselves answer null and are passed over.
    std::vector<UINT> ids;
    for (int k = 0; k < count; ++k)
        if (const UINT* set = FindElementPictures(types[k]))
            ids.insert(ids.end(), set, set + 3);
    ASSERT_FALSE(ids.empty());
    // Sizes come back after others were drawn, 60x60 and 48x48 among them, so a result kept from
    // an earlier size would show as a mismatch. Taller boxes such as 60x90 and uneven ones such as
    // 37x53 stretch the two sides differently.
    const struct {
        int cx, cy;
        CPoint at, origin;
    } draws[] = {{60, 60, {10, 10}, {0, 0}},   {48, 48, {7, 13}, {0, 0}},  {75, 75, {3, 1}, {5, -2}},
                 {30, 30, {21, 9}, {0, 0}},    {48, 48, {0, 0}, {11, 3}},  {120, 180, {5, 5}, {0, 0}},
                 {37, 53, {13, 2}, {-4, 9}},   {60, 60, {1, 17}, {0, 0}},  {60, 90, {2, 4}, {0, 0}}};
    // Large enough for the largest draw: 120x180 at (5, 5) ends at 125 and 185.
    const int w = 140, h = 200;
    for (const auto& draw : draws) {
        for (UINT id : ids) {
            SCOPED_TRACE(::testing::Message() << "picture " << id << " at " << draw.cx << "x" << draw.cy);
            CCanvas drawn(w, h), stretched(w, h);
            // The bands are painted before the origin moves, so both backgrounds cover the whole
            // canvas from its corner.
            Bands(drawn, w, h);
            Bands(stretched, w, h);
            drawn.DC()->SetViewportOrg(draw.origin);
            stretched.DC()->SetViewportOrg(draw.origin);
            ASSERT_TRUE(DrawElementPicture(drawn.DC(), id, draw.at.x, draw.at.y, draw.cx, draw.cy));
            // Declared before the source context, so it is destroyed after it; a bitmap must
            // outlive the context it is selected into.
            CBitmap picture;
            ASSERT_TRUE(picture.LoadBitmap(id));
            CDC source;
            source.CreateCompatibleDC(nullptr);
            source.SelectObject(&picture);
            const CSize size = picture.GetSize();
            // Combines with AND, so white parts of the picture leave the bands as they are. This
            // direct stretch is the reference that the drawn picture must match pixel by pixel.
            stretched.DC()->StretchBlt(draw.at.x, draw.at.y, draw.cx, draw.cy, &source, 0, 0, size.cx, size.cy,
                                       SRCAND);
            ASSERT_TRUE(SamePixels(*drawn.DC(), *stretched.DC()));
        }
    }
}
