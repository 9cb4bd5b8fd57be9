// Pins, wires and comment boxes: hit boxes, the pin lookup that skips split
// points, wire segment tests, the printed route, list hit tests and the comment
// box measured from its last drawing.
#include "fbd/AllElements.h"
#include "fbd/CCommentBoxList.h"
#include "fbd/CItemPin.h"
#include "fbd/CWireList.h"
#include "tests/fbd_model/FbdFixture.h"

namespace {

// Builds pins, wires, elements and comments by hand and checks them in two ways: by asking hit
// tests about chosen points, and by drawing on a small canvas and reading pixels back. A wire
// stores only the ids of its two pins, so its hit tests and drawing calls are handed the pin list
// to find the end positions. Elements, wires and comments are found by list index, pins by id, and
// -1 means nothing was hit. Drawing calls take a context whose zoom is 1 throughout, so canvas
// pixels can be worked out from the positions given.
CItemPin MakePin(int id, int x, int y, int direction, const char* elem, const char* number)
{
    CItemPin pin;
    pin.m_nId = id;
    pin.m_ptPos = CPoint(x, y);
    pin.m_nDirection = direction;
    pin.m_strElemName = elem;
    pin.m_strPinNumber = number;
    return pin;
}

CWire MakeWire(int source, int target)
{
    CWire wire;
    wire.m_nSourcePin = source;
    wire.m_nTargetPin = target;
    return wire;
}

// The pixels of the top-left width x 100 that are not white.
int Inked(const CCanvas& canvas, int width)
{
    // The callers' canvases are 100 pixels high and exactly width wide, so the loops stay on the
    // canvas.
    int dark = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < width; ++x)
            dark += canvas.Pixel(x, y) != kWhite;
    return dark;
}

} // namespace

TEST(PinWireCommentTest, PinLookupTakesTheFirstPinButNeverASplitPoints)
{
    CItemPinList pins;
    // An empty list answers 0, so a caller that takes GetMaxId() + 1 starts its ids at 1.
    EXPECT_EQ(0, pins.GetMaxId());
    pins.Add(MakePin(4, 100, 100, PIN_INPUT, "1001", "1"));
    pins.Add(MakePin(7, 100, 100, PIN_OUTPUT, "Q01", "0"));
    pins.Add(MakePin(9, 101, 100, PIN_OUTPUT, "0", "0"));
    // A negative id is found like any other, so callers must compare with -1 and not test for less
    // than zero.
    pins.Add(MakePin(-3, 300, 300, PIN_INPUT, "", "1"));
    EXPECT_EQ(9, pins.GetMaxId());
    // Pins 4, 7 and 9 all lie within reach of this point. Pin 4 is passed over as a split point's,
    // and 7 stands before 9 in the list.
    EXPECT_EQ(7, pins.FindAt(100, 100));
    EXPECT_EQ(7, pins.FindAt(96, 96));   // 4 left and above: inside
    EXPECT_EQ(-1, pins.FindAt(104, 90));
    EXPECT_EQ(9, pins.FindAt(104, 100)); // 4 right of Q01's pin: outside it
    EXPECT_EQ(-3, pins.FindAt(300, 300));
    EXPECT_EQ(-1, pins.FindAt(500, 500));
}

TEST(PinWireCommentTest, SegmentHitNarrowsNearItsEnds)
{
    // The segment runs along y = 50 from x = 100 to 200. The band is lopsided: 3 above hits, 3
    // below misses. So are the ends: 2 below the line still hits one pixel before the right end,
    // but misses one pixel after the left end.
    const struct {
        int x, y;
        bool hit;
    } rows[] = {{150, 52, true}, {150, 47, true}, {199, 52, true},
                {150, 53, false}, {203, 50, false}, {101, 52, false}};
    for (const auto& row : rows)
        EXPECT_EQ(row.hit, bool(CWire::HitTestSegment(row.x, row.y, 100, 50, 200, 50)))
            << row.x << "," << row.y;
    // Both ends coincide, as they do between the doubled points of a route; such a segment can
    // still be hit.
    EXPECT_TRUE(CWire::HitTestSegment(8, 8, 10, 10, 10, 10));
}

TEST(PinWireCommentTest, WiresNeedBothPinsAndAreHitAlongTheirRoute)
{
    CItemPinList pins;
    pins.Add(MakePin(1, 100, 50, PIN_OUTPUT, "I01", "0"));
    pins.Add(MakePin(2, 200, 150, PIN_INPUT, "Q01", "1"));
    // Without a route the wire is taken as the straight line between its pins, whose middle is
    // (150, 100).
    CWire unrouted = MakeWire(1, 2);
    EXPECT_TRUE(unrouted.HitTest(150, 100, pins));
    CWire routed = MakeWire(1, 2);
    // The corners are doubled, leaving zero-length segments between them. The path goes right
    // along y = 50, down x = 150, then right along y = 150 to pin 2.
    routed.m_route = {CPoint(150, 50), CPoint(150, 50), CPoint(150, 150), CPoint(150, 150)};
    EXPECT_TRUE(routed.HitTest(120, 51, pins));
    EXPECT_TRUE(routed.HitTest(151, 100, pins));
    EXPECT_FALSE(routed.HitTest(120, 100, pins));
    EXPECT_TRUE(routed.IsInsideRect(CRect(90, 40, 210, 160), pins));
    // Pin 2 sits at x = 200, on the right edge of this rectangle, and a point on that edge counts
    // as outside.
    EXPECT_FALSE(routed.IsInsideRect(CRect(90, 40, 200, 160), pins));
    // Pin 5 is not in the list. A complete route does not help: a wire with a missing end is
    // neither hit nor inside a rectangle.
    CWire dangling = MakeWire(5, 2);
    dangling.m_route = routed.m_route;
    EXPECT_FALSE(dangling.HitTest(151, 100, pins));
    EXPECT_FALSE(dangling.IsInsideRect(CRect(0, 0, 1000, 1000), pins));

    CWireList list;
    CWire crossing = MakeWire(1, 2);
    list.Add(routed);
    list.Add(crossing);
    // Both wires pass through (150, 100): the first on its vertical run, the second on its
    // straight line. The one added last wins.
    EXPECT_EQ(1, list.HitTest(150, 100, pins));
    EXPECT_EQ(-1, list.HitTest(400, 400, pins));
    CWire reset = routed;
    reset.m_bSelected = 1;
    reset.Reset();
    EXPECT_TRUE(reset.m_route.empty());
    EXPECT_EQ(0, reset.m_nSourcePin);
    EXPECT_EQ(0, reset.m_bSelected);
}

TEST_F(FbdFixture, PrintingRoutesAWireAroundTheMidpointByInputPin)
{
    CAnd* gate = new CAnd;
    gate->SetName("B001");
    gate->m_nType = ELEM_AND;
    m_program.m_ItemList.Add(gate);
    CItemPinList pins;
    pins.Add(MakePin(1, 100, 50, PIN_OUTPUT, "I01", "0"));
    pins.Add(MakePin(2, 300, 150, PIN_INPUT, "B001", "3"));
    pins.Add(MakePin(3, 300, 130, PIN_INPUT, "B001", "1"));
    const COLORREF black = RGB(0, 0, 0);
    // The pins' x positions 100 and 300 put the midpoint at 200. Input 3 has its vertical run at
    // 190, input 1 at 200. The last row swaps the wire's ends and expects the same picture.
    const struct {
        const char* what;
        int source, target;
        int runX;        // the vertical run
        int cornerY;     // the run turns into the input here
    } rows[] = {
        {"third input: midpoint 200, 10 left", 1, 2, 190, 150},
        {"first input", 1, 3, 200, 130},
        {"given from the input end", 3, 1, 200, 130},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CCanvas canvas(400, 300);
        CWire wire = MakeWire(row.source, row.target);
        wire.PrintDraw({canvas.DC(), 0, 0, 0, 0, 1.0f, &m_program}, pins);
        // One point on each of the three runs: down at runX, out of the source at y = 50, and into
        // the input at cornerY. The white pixel 5 to the right pins down the column.
        EXPECT_EQ(black, canvas.Pixel(row.runX, 90));
        EXPECT_EQ(kWhite, canvas.Pixel(row.runX + 5, 90));
        EXPECT_EQ(black, canvas.Pixel(150, 50));
        EXPECT_EQ(black, canvas.Pixel(250, row.cornerY));
        // No straight line from the first end to a route point of the
        // other end: the route runs from the source.
        EXPECT_EQ(kWhite, canvas.Pixel(250, 90));
        // The route is the paper's: the wire stays unrouted.
        EXPECT_TRUE(wire.m_route.empty());
    }
    // The screen drawing draws no route of its own.
    CCanvas canvas(400, 300);
    CWire screen = MakeWire(1, 2);
    screen.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f}, pins);
    EXPECT_EQ(kWhite, canvas.Pixel(190, 90));
}

TEST_F(FbdFixture, WireColourFollowsValueAndMode)
{
    CItemPinList pins;
    pins.Add(MakePin(1, 10, 20, PIN_OUTPUT, "I01", "0"));
    pins.Add(MakePin(2, 90, 20, PIN_INPUT, "Q01", "1"));
    // Colour shows only for a value of 1: green when simulating, red when monitoring. A 0 is black
    // in both modes.
    const struct {
        int value, simulating, monitoring;
        COLORREF colour;
    } rows[] = {{0, 1, 0, RGB(0, 0, 0)}, {1, 1, 0, RGB(0, 250, 0)}, {1, 0, 1, RGB(255, 0, 0)},
                {0, 0, 1, RGB(0, 0, 0)}};
    for (const auto& row : rows) {
        CCanvas canvas(100, 40);
        CWire wire = MakeWire(1, 2);
        // The route points lie on the straight line between the pins, so (30, 20) is on the first
        // segment.
        wire.m_route = {CPoint(50, 20), CPoint(50, 20), CPoint(50, 20), CPoint(50, 20)};
        wire.m_nValue = row.value;
        wire.m_bSimulating = row.simulating;
        wire.m_bMonitoring = row.monitoring;
        wire.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f}, pins);
        EXPECT_EQ(row.colour, canvas.Pixel(30, 20)) << row.value << row.simulating;
    }
}

TEST(PinWireCommentTest, ElementListHitsTheTopmostAndFiltersPages)
{
    CItemList list;
    CInput a, b, c;
    a.m_nType = b.m_nType = c.m_nType = ELEM_INPUT;
    a.m_ptPos = CPoint(0, 0);
    b.m_ptPos = CPoint(20, 0);
    c.m_ptPos = CPoint(500, 500);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // This point lies in b, which was added after a. (10, 10) is left of b's start at x = 20, so
    // only a can answer there.
    EXPECT_EQ(1, list.HitTest(30, 10));
    EXPECT_EQ(0, list.HitTest(10, 10));
    EXPECT_EQ(-1, list.HitTest(300, 300));
    EXPECT_EQ(&b, list.RemoveAt(1));
    EXPECT_EQ(2, list.GetCount());
}

TEST_F(FbdFixture, PrintingAPageTakesElementsReachingItFromTheLeft)
{
    ASSERT_TRUE(AfxInitToolkit());
    CInput* input = new CInput;
    input->m_ptPos = CPoint(1060, 20);  // its right half on page 2
    input->m_nPage = 1;
    input->m_nPageRight = 2;
    m_program.m_ItemList.Add(input);
    CCanvas drawn(100, 100), printed(100, 100);
    // Screen drawing of page 2 leaves the element out because it starts on page 1, even though
    // m_nPageRight says 2. Printing the same page has to include it.
    m_program.m_ItemList.DrawAll(drawn.DC(), 2, 0, 0, 0, 0, 1.0f, &m_program);
    EXPECT_EQ(0, Inked(drawn, 100));
    // Moved to page 2's corner: the part right of the border at the left edge.
    m_program.m_ItemList.PrintAll(printed.DC(), 2, 0, 0, 0, 0, 1.0f, &m_program);
    EXPECT_GT(Inked(printed, 100), 50);
}

TEST_F(FbdFixture, CommentBoxIsMeasuredFromItsLastDrawing)
{
    CCommentBox box;
    box.m_ptPos = CPoint(10, 10);
    box.m_rcText = CRect(0, 0, 80, 16);
    box.m_fZoom = 1.0f;
    EXPECT_EQ(CRect(10, 10, 90, 26), box.GetBox());
    box.m_fZoom = 0.8f;
    // The text rectangle is divided by the zoom. 0.8f is slightly more than 0.8, so 80 / 0.8 falls
    // just short of 100 and is cut to 99, giving a right edge of 109; 16 likewise becomes 19,
    // giving a bottom of 29.
    EXPECT_EQ(CRect(10, 10, 109, 29), box.GetBox());
    CCommentBox empty;
    CCanvas canvas(200, 100);
    // After being laid out without text, the box has no area to hit, not even at its own corner.
    empty.LayOut({canvas.DC(), 0, 0, 0, 0, 1.0f});
    EXPECT_FALSE(empty.HitTest(0, 0));

    CCommentBox note;
    note.m_strText = "Pump on\nline two";
    note.m_ptPos = CPoint(20, 20);
    note.m_bSelected = 1;
    // Laying out measures the text and fills m_rcText, which the size, hit and handle checks below
    // rely on.
    note.LayOut({canvas.DC(), 0, 0, 0, 0, 1.0f});
    note.Draw({canvas.DC(), 0, 0, 0, 0, 1.0f});
    EXPECT_GT(note.m_rcText.Width(), 20);
    EXPECT_GT(note.m_rcText.Height(), 16);
    EXPECT_TRUE(note.HitTest(22, 22));
    EXPECT_EQ(1, note.m_nPage);
    // Handles 8 device units at zoom 1, just outside the corners.
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(note.m_rcText.left - 4, note.m_rcText.top - 4));

    // Assignment copies the text but leaves the target's own page number alone.
    CCommentBox target;
    target.m_nPage = 5;
    target = note;
    EXPECT_EQ(5, target.m_nPage);
    EXPECT_EQ(note.m_strText, target.m_strText);
    CCommentBoxList list;
    list.Add(note);
    list.Add(note);
    EXPECT_EQ(1, list.HitTest(22, 22));
}

TEST_F(FbdFixture, ACommentIsPrintedOnlyOnThePageOfItsCorner)
{
    CCanvas canvas(300, 100);
    CCommentBoxList list;
    CCommentBox note;
    note.m_strText = "a long note running over the page border";
    note.m_ptPos = CPoint(1080, 10);  // page 1, text running into page 2
    list.Add(note);
    // The page follows from the corner at x = 1080, not from where the text ends.
    EXPECT_EQ(1, list.GetAt(0).PageOf(&m_program));
    // Page 1 scrolled to its corner, page 2 to its own.
    list.DrawAll(canvas.DC(), 1, 0, 0, 1060, 0, 1.0f, &m_program);
    EXPECT_GT(Inked(canvas, 300), 0);
    CCanvas page2(300, 100);
    // Same scroll position as for page 1, so an empty canvas can only come from the page filter.
    list.DrawAll(page2.DC(), 2, 0, 0, 1060, 0, 1.0f, &m_program);
    EXPECT_EQ(0, Inked(page2, 300));
}

TEST(PinWireCommentTest, RecordsCompareByWhatTheStationFileKeeps)
{
    CItemPin a = MakePin(1, 10, 20, PIN_OUTPUT, "I01", "0");
    CItemPin b = a;
    b.m_nValue = 1;  // live only
    EXPECT_TRUE(a == b);
    b.m_nLinkCount = 2;
    EXPECT_FALSE(a == b);
    CWire w = MakeWire(1, 2);
    CWire v = w;
    // Selection and live value do not make two wires differ, but a single extra route point does.
    v.m_bSelected = 1;
    v.m_nValue = 1;
    EXPECT_TRUE(w == v);
    v.m_route.push_back(CPoint(1, 1));
    EXPECT_FALSE(w == v);
}
