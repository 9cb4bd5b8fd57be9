// Where a pin takes the mouse of the wire tool: the pixels around a pin
// that take it at every zoom the view offers, scrolled or not, against the
// pin mark the painter draws there; and for every element kind, the stubs
// its picture draws lie on its pins, so the mouse on a drawn stub finds one.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/FbdDiagramPainter.h"
#include "platform/CDC.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMarkBlue = RGB(0, 0, 255);

// The client pixels along one line through a pin that take it: first and
// last, relative to the pixel the pin is drawn at.
struct Reach {
    int first = 1000;
    int last = -1000;
    int count = 0;
};

class FbdPinHitWindowTest : public FbdWindowFixture {
protected:
    void SetUp() override
    {
        FbdWindowFixture::SetUp();
        SetFBDElementEditors(&dialogs);
    }

    const CItemPin& Pin(const char* element, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(element, number, direction));
    }

    // The wire tool moved over the client point: the pin it took, 0 none.
    int HoverAt(CPoint client)
    {
        SimulateMouse(view, WM_MOUSEMOVE, client);
        return view->m_nHoverPin;
    }

    Reach ReachAlong(const CItemPin& pin, bool vertical)
    {
        const CPoint at = ClientOf(pin.m_ptPos);
        Reach r;
        for (int d = -30; d <= 30; ++d) {
            const CPoint p = vertical ? CPoint(at.x, at.y + d) : CPoint(at.x + d, at.y);
            if (HoverAt(p) != pin.m_nId)
                continue;
            r.first = std::min(r.first, d);
            r.last = std::max(r.last, d);
            ++r.count;
        }
        return r;
    }

    // The view's own paint of its client area.
    PixelImage PaintView()
    {
        CRect client;
        view->GetClientRect(&client);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* old = dc.SelectObject(&bitmap);
        const CPoint scroll = view->GetScrollPosition();
        // The paint copies its bitmap to the scroll position, as the window's
        // prepared DC expects.
        dc.SetViewportOrg(-scroll.x, -scroll.y);
        view->DrawDiagram(&dc);
        dc.SetViewportOrg(0, 0);
        PixelImage image = CopyDCImage(dc);
        dc.SelectObject(old);
        return image;
    }

    // The middle of the blue pin mark along one line through the point: its
    // two edges that cross the line.
    static double MarkMiddle(const PixelImage& image, CPoint through, bool vertical)
    {
        std::vector<int> hits;
        for (int d = -60; d <= 60; ++d) {
            const CPoint p = vertical ? CPoint(through.x, through.y + d) : CPoint(through.x + d, through.y);
            if (p.x >= 0 && p.y >= 0 && p.x < image.Width() && p.y < image.Height() && image.ColorAt(p.x, p.y) == kMarkBlue)
                hits.push_back(d);
        }
        return hits.size() < 2 ? 1e9 : (hits.front() + hits.back()) / 2.0;
    }
};

} // namespace

// A pin's box is 8 x 8 diagram units around it: at zoom z it spans 8 z
// pixels, and the blue mark the painter draws around the taken pin is
// centred on it, whatever the zoom and the scroll position. A wire then joins
// the two pins pressed at the middle of their reach.
TEST_F(FbdPinHitWindowTest, APinTakesTheMouseWithinItsBoxAtEveryZoomScrolledOrNot)
{
    program->m_nPagesAcross = 3;
    program->m_nPagesDown = 3;
    fbdFrame->MoveWindow(0, 0, 700, 520);
    view->UpdateScrollSizes();
    Place(ID_FBD_PLACE_INPUT, CPoint(1500, 900));
    Place(ID_FBD_PLACE_AND, CPoint(1700, 900));
    Command(ID_ZOOM_BACK);
    for (int i = 0; i < 6; ++i)
        Command(ID_ZOOM_OUT);
    for (int step = 0; step <= 14; ++step, Command(ID_ZOOM_IN)) {
        const float zoom = program->m_fZoom;
        for (const bool scrolled : {false, true}) {
            Command(ID_FBD_TOOL_WIRE);
            // The pair in sight when scrolled to it; unscrolled only while
            // the whole diagram fits the window.
            const CPoint to = scrolled ? CPoint(int(1400 * zoom), int(850 * zoom)) : CPoint(0, 0);
            view->ScrollToPosition(to);
            const FbdDiagramLayout l = view->CurrentLayout();
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " scroll " << l.scrollX << "," << l.scrollY);
            const CItemPin& out = Pin("I01", 0, PIN_OUTPUT);
            const CItemPin& in = Pin("B001", 2, PIN_INPUT);
            const CRect client(0, 0, l.clientWidth, l.clientHeight);
            if (!client.PtInRect(ClientOf(in.m_ptPos)))
                continue; // out of the unscrolled window at this zoom
            CPoint press[2];
            int k = 0;
            for (const CItemPin* pin : {&out, &in}) {
                const Reach across = ReachAlong(*pin, false), down = ReachAlong(*pin, true);
                // One run of 8 z pixels, give or take the truncation's pixel,
                // at the drawn pixel or the one after it.
                for (const Reach& r : {across, down}) {
                    EXPECT_EQ(r.last - r.first + 1, r.count);
                    EXPECT_NEAR(8 * zoom, r.count, 1.01);
                    EXPECT_LE(r.first, 1);
                    EXPECT_GE(r.last, 0);
                }
                const CPoint at = ClientOf(pin->m_ptPos);
                press[k++] = CPoint(at.x + (across.first + across.last) / 2, at.y + (down.first + down.last) / 2);
                ASSERT_EQ(pin->m_nId, HoverAt(press[k - 1]));
                const PixelImage image = PaintView();
                if (step == 6 && scrolled)
                    SaveScreenshot(image, "fbd-pin-mark-zoom-080-scrolled");
                EXPECT_NEAR(0, MarkMiddle(image, press[k - 1], false), 1.01 + zoom / 2);
                EXPECT_NEAR(0, MarkMiddle(image, press[k - 1], true), 1.01 + zoom / 2);
            }
            SimulateMouse(view, WM_MOUSEMOVE, press[0]);
            SimulateMouse(view, WM_LBUTTONDOWN, press[0]);
            SimulateMouse(view, WM_LBUTTONUP, press[0]);
            SimulateMouse(view, WM_MOUSEMOVE, press[1]);
            SimulateMouse(view, WM_LBUTTONDOWN, press[1]);
            SimulateMouse(view, WM_LBUTTONUP, press[1]);
            ASSERT_EQ(1, program->m_WireList.GetCount());
            EXPECT_EQ(in.m_nId, program->m_WireList.GetAt(0).m_nTargetPin);
            // Undone for the next zoom.
            Command(ID_EDIT_UNDO);
            ASSERT_EQ(0, program->m_WireList.GetCount());
        }
    }
}

// Every kind the palettes place, at the zoom a station opens with: the
// wire tool on each stub the picture draws, at its outer end, takes a pin of
// that side, and every pin is taken so. A stub between two pins, or a pin
// with no stub, fails here.
TEST_F(FbdPinHitWindowTest, TheWireToolFindsAPinOnEveryStubEachKindDraws)
{
    program->m_nModel = 8; // a transistor model: it has PWM outputs
    program->LoadModelTables();
    Command(ID_ZOOM_BACK);
    // A window just large enough for the element: each kind paints it once.
    fbdFrame->MoveWindow(0, 0, 520, 420);
    const UINT tools[] = {
        ID_FBD_PLACE_INPUT,  ID_FBD_PLACE_AINPUT,    ID_FBD_PLACE_VINPUT, ID_FBD_PLACE_HSINPUT,   ID_FBD_PLACE_ZINPUT,
        ID_FBD_PLACE_JINPUT, ID_FBD_PLACE_AT,        ID_FBD_PLACE_NAINPUT, ID_FBD_PLACE_OUTPUT,   ID_FBD_PLACE_MARKER,
        ID_FBD_PLACE_NMARKER, ID_FBD_PLACE_KOUTPUT,  ID_FBD_PLACE_HIGH,   ID_FBD_PLACE_LOW,       ID_FBD_PLACE_XINPUT,
        ID_FBD_PLACE_YOUTPUT, ID_FBD_PLACE_HMI,      ID_FBD_PLACE_PWM,    ID_FBD_PLACE_SHIFT,     ID_FBD_PLACE_LG,
        ID_FBD_PLACE_AQ,     ID_FBD_PLACE_NAQ,       ID_FBD_PLACE_AND,    ID_FBD_PLACE_AND_EDGE,  ID_FBD_PLACE_NAND,
        ID_FBD_PLACE_NAND_EDGE, ID_FBD_PLACE_OR,     ID_FBD_PLACE_NOR,    ID_FBD_PLACE_XOR,       ID_FBD_PLACE_NOT,
        ID_FBD_PLACE_PULSE,  ID_FBD_PLACE_RS,        ID_FBD_PLACE_BL,     ID_FBD_PLACE_TIMER,     ID_FBD_PLACE_COUNTER,
        ID_FBD_PLACE_RTC,    ID_FBD_PLACE_COMPARE,   ID_FBD_PLACE_AS,     ID_FBD_PLACE_MD,        ID_FBD_PLACE_PID,
        ID_FBD_PLACE_MX,     ID_FBD_PLACE_AR,        ID_FBD_PLACE_DR,     ID_FBD_PLACE_MU,        ID_FBD_PLACE_FILTER,
    };
    const CPoint at(300, 200);
    for (const UINT tool : tools) {
        Place(tool, at);
        ASSERT_EQ(1, program->m_ItemList.GetCount()) << tool;
        const CItemBase& e = *program->m_ItemList.GetAt(0);
        SCOPED_TRACE(testing::Message() << e.m_strName.GetString() << " type " << e.m_nType);
        Command(ID_FBD_TOOL_WIRE);
        const PixelImage image = PaintView();
        if (tool == ID_FBD_PLACE_SHIFT || tool == ID_FBD_PLACE_PID)
            SaveScreenshot(image, tool == ID_FBD_PLACE_SHIFT ? "fbd-stubs-shift" : "fbd-stubs-pid");
        const FbdDiagramLayout l = view->CurrentLayout();
        const int cy = e.GetCellSize().cy;
        std::vector<int> found;
        for (const int direction : {PIN_INPUT, PIN_OUTPUT}) {
            // A column through the stubs near the pins' ends, and the mouse
            // on the stub's outer end.
            const bool input = direction == PIN_INPUT;
            const int column = l.X(e.m_ptPos.x + (input ? 2 : 52));
            const int tip = input ? l.X(e.m_ptPos.x) + 1 : l.X(e.m_ptPos.x + 60) - 2;
            bool inStub = false;
            int top = 0;
            for (int y = l.Y(e.m_ptPos.y) + 1; y <= l.Y(e.m_ptPos.y + cy); ++y) {
                const bool ink = y < l.Y(e.m_ptPos.y + cy) && image.ColorAt(column, y) != kWhite;
                if (ink && !inStub)
                    top = y;
                if (!ink && inStub) {
                    const int pin = HoverAt(CPoint(tip, (top + y - 1) / 2));
                    const int index = program->m_PinList.FindIndexById(pin);
                    EXPECT_GE(index, 0) << "stub at row " << top - l.Y(e.m_ptPos.y) << (input ? " left" : " right");
                    if (index >= 0) {
                        EXPECT_EQ(direction, program->m_PinList.GetAt(index).m_nDirection);
                        found.push_back(pin);
                    }
                }
                inStub = ink;
            }
        }
        for (int i = 0; i < program->m_PinList.GetCount(); ++i) {
            const CItemPin& pin = program->m_PinList.GetAt(i);
            EXPECT_NE(found.end(), std::find(found.begin(), found.end(), pin.m_nId))
                << "no stub at pin " << pin.m_strPinNumber.GetString() << (pin.m_nDirection ? " out" : " in");
        }
        // Taken out again: selected with a click and deleted.
        Command(ID_FBD_TOOL_SELECT);
        ClickAt(CPoint(at.x + 30, at.y + 30));
        Command(ID_DELETE);
        ASSERT_EQ(0, program->m_ItemList.GetCount());
    }
}
