// The FBD diagram painter on a memory DC and in the view: the layout and
// its centring, grey margins and page borders at chosen pixels, captions
// and pin labels, junction dots, the segment hit test, and the view showing
// a small diagram at 100 % and 200 % (screenshots fbd-view-*.png).
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCounter.h"
#include "fbd/CPWM.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "platform/CDC.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kBlack = RGB(0, 0, 0);

class FbdPaintTest : public FbdWindowFixture {
protected:
    // The whole paint into a client area of w x h at the scroll origin.
    PixelImage Render(int w, int h, const FbdEditorMarks& marks = FbdEditorMarks())
    {
        const FbdDiagramLayout layout = FbdDiagramLayout::Of(*program, w, h, CPoint(0, 0));
        const CSize size = layout.BitmapSize();
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
        CBitmap* old = dc.SelectObject(&bitmap);
        CFbdDiagramPainter painter(*program, layout);
        painter.Paint(&dc, marks);
        junctions = 0;
        for (int row = 0; row < FBD_JUNCTION_LISTS; ++row)
            junctions += int(painter.JunctionDots(row).size());
        PixelImage image = CopyDCImage(dc);
        dc.SelectObject(old);
        return image;
    }

    const CItemPin& Pin(const char* element, int number, int direction)
    {
        return program->m_PinList.GetAt(program->FindPin(element, number, direction));
    }

    void Join(const char* from, const char* to, int input)
    {
        program->Connect(Pin(from, 0, PIN_OUTPUT), Pin(to, input, PIN_INPUT), 1);
    }

    // Inputs, a gate, a timer and an output joined into one small program.
    void PlaceSmallProgram()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        ClickAt(CPoint(100, 220));
        Place(ID_FBD_PLACE_AND, CPoint(300, 120));
        Place(ID_FBD_PLACE_TIMER, CPoint(500, 120));
        Place(ID_FBD_PLACE_OUTPUT, CPoint(700, 120));
        Join("I01", "B001", 1);
        Join("I02", "B001", 2);
        Join("B001", "B002", 1);
        Join("B002", "Q01", 1);
    }

    // One paint of the view, as its paint message runs it.
    void PaintView()
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 1300, 900);
        CBitmap* old = dc.SelectObject(&bitmap);
        view->DrawDiagram(&dc);
        dc.SelectObject(old);
    }

    int junctions = 0;
};

} // namespace

TEST_F(FbdPaintTest, TheDiagramIsCentredInALargerWindowWithGreyMargins)
{
    const FbdDiagramLayout l = FbdDiagramLayout::Of(*program, 1200, 800, CPoint(0, 0));
    EXPECT_EQ(55, l.offsetX);
    EXPECT_EQ(60, l.offsetY);
    program->m_fZoom = 0.8f;
    EXPECT_EQ(63, FbdDiagramLayout::Of(*program, 1000, 800, CPoint(0, 0)).offsetX);
    const FbdDiagramLayout small = FbdDiagramLayout::Of(*program, 600, 400, CPoint(0, 0));
    EXPECT_TRUE(small.small);
    EXPECT_EQ(CSize(601, 401), small.BitmapSize());
    program->m_fZoom = 1.0f;

    const PixelImage image = Render(1200, 800);
    ExpectPixels(image, {{"left margin", CPoint(20, 400), kGrey},
                         {"top margin", CPoint(600, 30), kGrey},
                         {"right margin", CPoint(1180, 400), kGrey},
                         {"bottom margin", CPoint(600, 780), kGrey},
                         {"diagram", CPoint(600, 400), kWhite},
                         {"first column", CPoint(55, 400), kWhite},
                         {"last margin column", CPoint(54, 400), kGrey}});
    // A window smaller than a page both ways shows no grey.
    const PixelImage whole = Render(800, 500);
    EXPECT_TRUE(RectIs(whole, CRect(0, 0, 800, 500), kWhite));
}

TEST_F(FbdPaintTest, PagesDownAreBorderedByTwoPixelLines)
{
    program->m_nPagesDown = 2;
    const PixelImage image = Render(1090, 1360);
    EXPECT_TRUE(RectHas(image, CRect(500, 678, 501, 682), kBlack, 2));
    EXPECT_TRUE(PixelIs(image, CPoint(500, 600), kWhite));
    // One page across: no vertical line.
    EXPECT_TRUE(PixelIs(image, CPoint(1085, 300), kWhite));
}

TEST_F(FbdPaintTest, CaptionsAndPinLabelsFollowTypeAndMode)
{
    EXPECT_EQ(CString("AND(Edge)"), CFbdDiagramPainter::ElementCaption(ELEM_AND_EDGE));
    EXPECT_EQ(CString("Log"), CFbdDiagramPainter::ElementCaption(ELEM_LG));
    EXPECT_EQ(CString("New"), CFbdDiagramPainter::ElementCaption(45));
    EXPECT_EQ(CString(""), CFbdDiagramPainter::ElementCaption(ELEM_SPLIT));

    CCounter counter;
    counter.m_nType = ELEM_COUNTER;
    counter.m_nMode = 7;
    EXPECT_EQ(CString("T"), CFbdDiagramPainter::InputPinLabel(counter, 3));
    EXPECT_EQ(CString("Low"), CFbdDiagramPainter::InputPinLabel(counter, 6));
    counter.m_nMode = 0;
    EXPECT_EQ(CString("Dir"), CFbdDiagramPainter::InputPinLabel(counter, 2));
    CTimer timer;
    timer.m_nType = ELEM_TIMER;
    timer.m_nMode = 6;
    EXPECT_EQ(CString("Pre2"), CFbdDiagramPainter::InputPinLabel(timer, 3));
    EXPECT_EQ(CString("Off Time"), CFbdDiagramPainter::OutputPinLabel(timer, 2));
    timer.m_nMode = 8;
    EXPECT_EQ(CString("Pau"), CFbdDiagramPainter::InputPinLabel(timer, 3));
    std::unique_ptr<CItemBase> filter(CreateElementOfType(ELEM_FILTER));
    EXPECT_EQ(CString("Pre"), CFbdDiagramPainter::InputPinLabel(*filter, 3));
    std::unique_ptr<CItemBase> gate(CreateElementOfType(ELEM_AND));
    EXPECT_EQ(CString("2"), CFbdDiagramPainter::InputPinLabel(*gate, 2));
    EXPECT_EQ(CString(""), CFbdDiagramPainter::OutputPinLabel(*gate, 0));
}

TEST_F(FbdPaintTest, SegmentHitTestKeepsTheStartEdgesAndDropsTheFarOnes)
{
    const struct {
        CPoint at, from, to;
        bool hit;
    } rows[] = {
        {{30, 19}, {10, 20}, {50, 20}, true},  {{30, 20}, {10, 20}, {50, 20}, true},
        {{10, 20}, {10, 20}, {50, 20}, true},  {{50, 19}, {10, 20}, {50, 20}, true},
        {{30, 21}, {10, 20}, {50, 20}, false}, {{51, 20}, {10, 20}, {50, 20}, false},
        {{10, 19}, {10, 20}, {50, 20}, false}, {{9, 20}, {10, 20}, {50, 20}, false},
        {{9, 20}, {50, 20}, {10, 20}, true},   {{10, 19}, {50, 20}, {10, 20}, true},
        {{50, 19}, {50, 20}, {10, 20}, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.hit, bool(CFbdDiagramPainter::HitTestSegment(r.at.x, r.at.y, r.from.x, r.from.y,
                                                                  r.to.x, r.to.y)))
            << r.at.x << "," << r.at.y << " on " << r.from.x << "->" << r.to.x;
}

TEST_F(FbdPaintTest, ThreeWiresFromOneOutputGiveThreeJunctionDots)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 200));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 100));
    ClickAt(CPoint(400, 200));
    ClickAt(CPoint(400, 300));
    for (const char* q : {"Q01", "Q02", "Q03"})
        Join("I01", q, 1);
    ASSERT_EQ(3, Pin("I01", 0, PIN_OUTPUT).m_nLinkCount);
    const PixelImage image = Render(1090, 680);
    EXPECT_EQ(3, junctions);
}

TEST_F(FbdPaintTest, AWireToolOverAPinMarksItInBlue)
{
    Place(ID_FBD_PLACE_AND, CPoint(300, 200));
    FbdEditorMarks marks;
    marks.tool = FBD_TOOL_WIRE;
    marks.hoverPin = Pin("B001", 0, PIN_OUTPUT).m_nId;
    const PixelImage image = Render(1090, 680, marks);
    // The mark is 16 units square round the output pin at (360, 230).
    EXPECT_TRUE(RectHas(image, CRect(352, 222, 369, 223), RGB(0, 0, 255), 8));
}

// A wire ends on the input stub the PWM picture draws, in the four-input
// mode and in the one-input mode its dialog switches it to.
TEST_F(FbdPaintTest, PwmWiresEndOnTheDrawnInputStubs)
{
    program->m_nModel = 8;  // a transistor model: it has PWM outputs
    program->LoadModelTables();
    Place(ID_FBD_PLACE_PWM, CPoint(400, 200));
    for (int input = 1; input <= 4; ++input) {
        Place(ID_FBD_PLACE_MARKER, CPoint(100, 100 * input));
        CString marker;
        marker.Format("M%02X", input);
        Join(marker, "P01", input);
    }
    for (const int mode : {1, 2}) {
        SetFBDElementEditors(&dialogs);
        dialogs.setUp = [mode](CItemBase& e) { static_cast<CPWM&>(e).m_nMode = mode; };
        Command(ID_FBD_TOOL_SELECT);
        SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(430, 230)));
        const CItemBase& pwm = *Element("P01");
        ASSERT_EQ(mode, pwm.BlockMode());
        const PixelImage image = Render(1090, 680);
        SaveScreenshot(image, mode == 1 ? "fbd-pwm-stubs-four-inputs" : "fbd-pwm-stubs-one-input");
        for (int input = 1; input <= pwm.m_nPinCount; ++input) {
            const CPoint pin = Pin("P01", input, PIN_INPUT).m_ptPos;
            SCOPED_TRACE(input);
            EXPECT_TRUE(PixelIs(image, CPoint(pin.x - 3, pin.y), kBlack)) << "wire end";
            EXPECT_TRUE(PixelIs(image, CPoint(pin.x + 4, pin.y), kBlack)) << "stub";
        }
    }
}

// What a user sees after placing two inputs, an AND, a timer and an output
// and joining them: the elements drawn at their places, twice as large at
// zoom 2.
TEST_F(FbdPaintTest, TheViewShowsASmallProgramAtOneAndTwoTimesZoom)
{
    PlaceSmallProgram();
    for (float zoom : {1.0f, 2.0f}) {
        program->m_fZoom = zoom;
        view->ScrollToPosition(CPoint(0, 0));
        view->Invalidate();
        const std::string name = zoom == 1.0f ? "fbd-view-100" : "fbd-view-200";
        ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath(name).c_str()));
        PixelImage shot;
        ASSERT_TRUE(ReadImageFile(ScreenshotPath(name).c_str(), shot));
        EXPECT_GT(shot.Width(), 0);
        // The painter's own image of the view: the AND's yellow frame where
        // the element lies, white between the elements.
        CRect client;
        view->GetClientRect(&client);
        const PixelImage image = Render(client.Width(), client.Height());
        const FbdDiagramLayout l = FbdDiagramLayout::Of(*program, client.Width(), client.Height(), CPoint(0, 0));
        EXPECT_TRUE(RectHas(image, CRect(l.X(300), l.Y(120), l.X(360), l.Y(180)), RGB(255, 255, 0), 10, 60))
            << zoom;
        EXPECT_TRUE(PixelIs(image, CPoint(l.X(420), l.Y(300)), kWhite)) << zoom;
    }
}

// While a new wire rests on a pin, a refused join says why in the tool tip:
// a loop, or pins that do not go together; another tool takes the tip away.
TEST_F(FbdPaintTest, TheConnectionCheckNamesWhyAJoinIsRefused)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    ClickAt(CPoint(100, 300));
    Place(ID_FBD_PLACE_AND, CPoint(300, 100));
    Place(ID_FBD_PLACE_AND, CPoint(500, 100));
    Join("B001", "B002", 1);
    auto restWireOn = [this](CPoint start, CPoint hover) {
        Command(ID_FBD_TOOL_WIRE);
        ClickPin(start);
        SimulateMouse(view, WM_MOUSEMOVE, ClientOf(hover));
        return view->m_tip.GetToolText(view);
    };
    EXPECT_EQ(CString("Circle Line"),
              restWireOn(PinAt("B002", 0, PIN_OUTPUT), PinAt("B001", 1, PIN_INPUT)));
    Command(ID_FBD_TOOL_SELECT);
    EXPECT_TRUE(view->m_tip.GetToolText(view).IsEmpty());
    EXPECT_EQ(CString("Incompatible Connectors"),
              restWireOn(PinAt("I01", 0, PIN_OUTPUT), PinAt("I02", 0, PIN_OUTPUT)));
    EXPECT_TRUE(view->WireTool().tipShown);
    Command(ID_FBD_TOOL_SELECT);
    EXPECT_FALSE(view->WireTool().tipShown);
    EXPECT_TRUE(view->m_tip.GetToolText(view).IsEmpty());
}
