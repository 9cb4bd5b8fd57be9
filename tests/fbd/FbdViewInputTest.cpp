// The FBD view's mouse beyond the tools: the box a group drag is held in
// when tall blocks are selected, the wheel, and the hands over the operands
// a click drives while the diagram is simulated.
#include "tests/fbd/FbdWindowFixture.h"

#include "platform/CScrollView.h"
#include "platform/Resources.h"
#include "tests/support/ImageCheck.h"

namespace {

class FbdViewInputTest : public FbdWindowFixture {
protected:
    void SetUp() override
    {
        FbdWindowFixture::SetUp();
        SetFBDElementEditors(&dialogs);
    }
    CItemBase* PlaceAt(UINT tool, CPoint at)
    {
        Place(tool, at);
        Command(ID_FBD_TOOL_SELECT);
        return program->m_ItemList.GetAt(program->m_ItemList.GetCount() - 1);
    }
    void Press(CPoint diagram) { SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(diagram), MK_LBUTTON); }
    void Release(CPoint diagram) { SimulateMouse(view, WM_LBUTTONUP, ClientOf(diagram)); }
};

// A press on the selection bounds the coming drag by the group's box; its
// bottom counts a tall block (the ramp, 120 high) as the group's lowest
// only by the tall-block rule, whatever lies below it within reach.
TEST_F(FbdViewInputTest, GroupBoxBottomFollowsTheTallBlockRule)
{
    struct Case {
        const char* what;
        bool andFirst;   // the AND placed (and so selected) before the ramp
        int andBelow;    // the AND's top below the ramp's (no AND: 0)
        int bottom;      // the box bottom below the ramp's top
    };
    const Case cases[] = {
        {"the ramp alone", false, 0, 130},
        {"an AND 40 lower: the ramp leads", false, 40, 130},
        {"an AND 100 lower leads", false, 100, 160},
        {"an AND 45 lower selected first: the ramp leads", true, 45, 130},
    };
    for (const Case& c : cases) {
        Command(ID_EDIT_SELECT_ALL);
        Command(ID_FBD_TOOLBAR_DELETE);
        const CPoint ramp(300, 200), gate(440, 200 + c.andBelow);
        if (c.andFirst)
            PlaceAt(ID_FBD_PLACE_AND, gate);
        PlaceAt(ID_FBD_PLACE_AR, ramp);
        if (!c.andFirst && c.andBelow)
            PlaceAt(ID_FBD_PLACE_AND, gate);
        const bool withGate = c.andFirst || c.andBelow;
        ASSERT_EQ(withGate ? 2 : 1, program->m_ItemList.GetCount()) << c.what;
        const CPoint top = program->m_ItemList.GetAt(c.andFirst ? 1 : 0)->m_ptPos;
        const CPoint press(top.x + 20, top.y + 20);
        if (withGate) {
            Command(ID_EDIT_SELECT_ALL);
        } else {
            // The press that selects the ramp counts its plain height.
            Press(press);
            EXPECT_EQ(120 - 20, view->SelectTool().dragMax.y) << c.what;
            Release(press);
        }
        Press(press);
        EXPECT_EQ(c.bottom - 20, view->SelectTool().dragMax.y) << c.what;
        EXPECT_EQ(top.x - press.x, view->SelectTool().dragMin.x) << c.what;
        Release(press);
    }
}

// An AND gate's box ends 60 below its top, on the selecting press and on
// the press on the selection alike.
TEST_F(FbdViewInputTest, PlainBlockBoxIsSixtyHigh)
{
    const CPoint at = PlaceAt(ID_FBD_PLACE_AND, CPoint(300, 200))->m_ptPos;
    const CPoint press(at.x + 10, at.y + 25);
    for (int i = 0; i < 2; ++i) {
        Press(press);
        EXPECT_EQ(60 - 25, view->SelectTool().dragMax.y) << i;
        Release(press);
    }
}

// The wheel scrolls a diagram larger than the window a step down per notch
// towards the user and back up per notch away.
TEST_F(FbdViewInputTest, WheelScrollsTheDiagram)
{
    PlaceAt(ID_FBD_PLACE_AND, CPoint(300, 400));
    for (int i = 0; i < 3; ++i)
        Command(ID_ZOOM_IN);
    AfxPumpMessages();
    const CPoint top = view->GetScrollPosition();
    SimulateWheel(view, CPoint(300, 300), -120);
    AfxPumpMessages();
    const CPoint down = view->GetScrollPosition();
    EXPECT_GT(down.y, top.y);
    EXPECT_TRUE(SaveWindowImage(view, ScreenshotPath("fbd-view-wheel").c_str()));
    SimulateWheel(view, CPoint(300, 300), 120);
    AfxPumpMessages();
    EXPECT_EQ(top, view->GetScrollPosition());
}

// While simulating, the hand shows over the inputs and markers a click
// turns over, and the high-speed hand over a high-speed input.
TEST_F(FbdViewInputTest, SimulationShowsHandsOverClickableOperands)
{
    program->m_nModel = 8;  // a transistor model: it has high-speed inputs
    program->LoadModelTables();
    PlaceAt(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    PlaceAt(ID_FBD_PLACE_HSINPUT, CPoint(100, 250));
    PlaceAt(ID_FBD_PLACE_MARKER, CPoint(100, 400));
    PlaceAt(ID_FBD_PLACE_MARKER, CPoint(500, 100));
    ASSERT_EQ(4, program->m_ItemList.GetCount());
    const CString fed = program->m_ItemList.GetAt(3)->m_strName;
    const int from = program->FindPin("I01", 0, PIN_OUTPUT), to = program->FindPin(fed, 1, PIN_INPUT);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    program->Connect(program->m_PinList.GetAt(from), program->m_PinList.GetAt(to), 0);
    ASSERT_EQ(1, program->m_WireList.GetCount());
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);

    struct Hover {
        CPoint at;
        UINT cursor;
    };
    auto on = [this](int index) {
        const CPoint at = program->m_ItemList.GetAt(index)->m_ptPos;
        return CPoint(at.x + 20, at.y + 20);
    };
    const Hover hovers[] = {{on(0), 221}, {on(1), 565}, {on(2), 221}, {on(3), 221}};
    for (const Hover& h : hovers) {
        SimulateMouse(view, WM_MOUSEMOVE, ClientOf(h.at));
        EXPECT_EQ(h.cursor, WindowCursorId(view)) << h.at.x << "," << h.at.y;
    }

}

} // namespace

// Every cursor the view shows is a picture of its own, not the arrow the
// platform falls back to for an id it lacks: the tools, the hands and the
// segment drag's double arrows.
TEST(FbdViewCursors, EveryCursorTheViewShowsIsAPicture)
{
    for (UINT id : {158u, 248u, 249u, 576u, 221u, 565u, 255u, 256u}) {
        const CursorImage* cursor = ResourceLoadCursor(id);
        ASSERT_NE(nullptr, cursor) << id;
        EXPECT_FALSE(cursor->image.IsNull()) << id;
    }
}
