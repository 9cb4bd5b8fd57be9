// The FBD view's right-click menus, its zoom commands, and the select
// tool's work on wires: dragging a segment of a selected wire and moving a
// wire's end onto another pin.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CTimer.h"
#include "fbd/FbdClipboard.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <algorithm>
#include <string>

namespace {

class FbdViewToolsTest : public FbdWindowFixture {
protected:
    CPoint PinAt(const char* name, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(name, number, direction)).m_ptPos;
    }
    void RightClickAt(CPoint diagram, UINT flags = MK_RBUTTON)
    {
        SimulateMouse(view, WM_RBUTTONDOWN, ClientOf(diagram), flags);
        SimulateMouse(view, WM_RBUTTONUP, ClientOf(diagram), flags & ~UINT(MK_RBUTTON));
    }
    // I01 and I02 beside an AND gate; I01 drives the gate's first input.
    void PlaceWiredGate()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 250));
        Place(ID_FBD_PLACE_AND, CPoint(400, 150));
        Command(ID_FBD_TOOL_SELECT);
        program->Connect(program->m_PinList.GetAt(program->FindPin("I01", 0, PIN_OUTPUT)),
                         program->m_PinList.GetAt(program->FindPin("B001", 1, PIN_INPUT)), 0);
        program->PushUndo();
        ASSERT_EQ(1, program->m_WireList.GetCount());
    }
    // The first vertical segment (1 to 3) of the wire's route, or 0.
    int VerticalSegment(const CWire& wire) const
    {
        for (int k = 1; k <= 3; ++k)
            if (wire.m_route[size_t(k - 1)].x == wire.m_route[size_t(k)].x &&
                wire.m_route[size_t(k - 1)].y != wire.m_route[size_t(k)].y)
                return k;
        return 0;
    }
    void Drag(CPoint from, CPoint to)
    {
        SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(from), MK_LBUTTON);
        SimulateMouse(view, WM_MOUSEMOVE, ClientOf(to), MK_LBUTTON);
        SimulateMouse(view, WM_LBUTTONUP, ClientOf(to));
    }
    static bool Has(const std::vector<UINT>& ids, UINT id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

} // namespace

// A right click on the diagram: on an element it selects that element alone
// and opens the selection's menu; on empty diagram it clears the selection
// and opens the diagram's menu, whose Paste puts the copy at the click.
TEST_F(FbdViewToolsTest, RightClickSelectsAndItsMenusReachTheirCommands)
{
    PlaceWiredGate();
    Command(ID_EDIT_SELECT_ALL);
    ModalScript script;
    script.PopupMenu(ID_EDIT_COPY);
    RightClickAt(CPoint(410, 160));
    ASSERT_EQ(1u, script.popupEnabled.size());
    EXPECT_TRUE(Has(script.popupEnabled[0], ID_EDIT_CUT));
    EXPECT_TRUE(Has(script.popupEnabled[0], ID_ALIGN_TOP));
    // The click was on the selection: it stays whole.
    EXPECT_EQ(3, view->m_nSelItems);

    // On an unselected element only that element stays selected.
    ClickAt(CPoint(600, 500));
    view->ClearSelection();
    ClickAt(CPoint(110, 110));
    script.PopupMenu(ID_EDIT_COPY);
    RightClickAt(CPoint(410, 160));
    EXPECT_EQ(1, view->m_nSelItems);
    EXPECT_TRUE(program->m_ItemList.FindByName("B001")->m_bSelected);
    EXPECT_FALSE(program->m_ItemList.FindByName("I01")->m_bSelected);

    // Empty diagram: the diagram's menu with Properties grayed and Paste on.
    script.PopupMenu(ID_FBD_PASTE_HERE);
    RightClickAt(CPoint(700, 400));
    ASSERT_EQ(3u, script.popupEnabled.size());
    const std::vector<UINT>& menu = script.popupEnabled[2];
    EXPECT_TRUE(Has(menu, ID_FBD_PASTE_HERE));
    EXPECT_TRUE(Has(menu, ID_EDIT_UNDO));
    EXPECT_FALSE(Has(menu, ID_EDIT_REDO));
    EXPECT_FALSE(Has(menu, ID_PROPERTIES));
    ASSERT_NE(nullptr, Element("B002"));
    EXPECT_EQ(CPoint(700, 400), Element("B002")->m_ptPos);
    EXPECT_TRUE(Element("B002")->m_bSelected);
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-context-menu").c_str()));
}

// Right clicks that open nothing: with Shift held, outside the pages, while
// simulating, and with the split tool, which returns to the select tool.
TEST_F(FbdViewToolsTest, RightClicksThatOpenNoMenu)
{
    PlaceWiredGate();
    ModalScript script;  // no popup scripted: one opening fails the test
    RightClickAt(CPoint(410, 160), MK_RBUTTON | MK_SHIFT);
    RightClickAt(CPoint(-30, -30));
    program->m_bSimulating = 1;
    RightClickAt(CPoint(410, 160));
    program->m_bSimulating = 0;
    EXPECT_EQ(0, view->m_nSelItems);
    Command(ID_FBD_TOOL_SPLIT);
    RightClickAt(CPoint(410, 160));
    EXPECT_EQ(FBD_TOOL_SELECT, view->m_nTool);
    EXPECT_TRUE(script.popupPoints.empty());
}

// Zoom Out and In step by 0.8 and 1.25 within their bounds; Zoom Back
// returns to 0.8. The document stays unmodified.
TEST_F(FbdViewToolsTest, ZoomStepsStopAtTheirBounds)
{
    frame->GetDocument()->SetModifiedFlag(FALSE);
    struct Case {
        UINT command;
        int presses;
        double expected;
    };
    const Case cases[] = {
        {ID_ZOOM_OUT, 1, 0.64},
        {ID_ZOOM_OUT, 12, 0.2097152},
        {ID_ZOOM_IN, 1, 1.0},
        {ID_ZOOM_IN, 12, 4.76837158203125},
    };
    for (const Case& c : cases) {
        Command(ID_ZOOM_BACK);
        EXPECT_FLOAT_EQ(0.8f, program->m_fZoom);
        for (int i = 0; i < c.presses; ++i)
            Command(c.command);
        EXPECT_FLOAT_EQ(float(c.expected), program->m_fZoom) << c.command << " x" << c.presses;
    }
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

// A press on a wire's vertical segment selects the wire; dragging moves the
// segment sideways between the wire's ends, as one undo step.
TEST_F(FbdViewToolsTest, DraggingAWireSegmentMovesItBetweenTheEnds)
{
    PlaceWiredGate();
    const CWire& wire = program->m_WireList.GetAt(0);
    const int k = VerticalSegment(wire);
    ASSERT_NE(0, k);
    const CPoint a = wire.m_route[size_t(k - 1)], b = wire.m_route[size_t(k)];
    const CPoint grab(a.x, (a.y + b.y) / 2);
    const int undo = program->m_nUndoCount;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Drag(grab, CPoint(grab.x + 30, grab.y + 7));
    EXPECT_TRUE(wire.m_bSelected);
    EXPECT_EQ(a.x + 30, wire.m_route[size_t(k)].x);
    EXPECT_EQ(a.x + 30, wire.m_route[size_t(k - 1)].x);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    // Not past the target's pin.
    const CPoint moved(a.x + 30, grab.y);
    Drag(moved, CPoint(PinAt("B001", 1, PIN_INPUT).x + 40, grab.y));
    EXPECT_EQ(a.x + 30, wire.m_route[size_t(k)].x);

    CFBDProgram reloaded;
    const std::string path = MakeTestDir("fbd_segment") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    EXPECT_TRUE(wire == reloaded.m_WireList.GetAt(0));
}

// With only the wire selected, its target end dragged onto another free
// input moves there; dropped away from any pin, nothing changes.
TEST_F(FbdViewToolsTest, AWireEndDraggedOntoAnotherInputMovesThere)
{
    PlaceWiredGate();
    const CWire& wire = program->m_WireList.GetAt(0);
    const int k = VerticalSegment(wire);
    ASSERT_NE(0, k);
    ClickAt(CPoint(wire.m_route[size_t(k)].x, (wire.m_route[size_t(k - 1)].y + wire.m_route[size_t(k)].y) / 2));
    ASSERT_EQ(1, view->m_nSelWires);
    const CPoint end = PinAt("B001", 1, PIN_INPUT), other = PinAt("B001", 2, PIN_INPUT);

    const int undo = program->m_nUndoCount;
    Drag(end, CPoint(600, 500));
    EXPECT_EQ(undo, program->m_nUndoCount);
    EXPECT_EQ(1, program->m_WireList.GetCount());

    if (view->m_nSelWires == 0)
        ClickAt(CPoint(wire.m_route[size_t(k)].x, (wire.m_route[size_t(k - 1)].y + wire.m_route[size_t(k)].y) / 2));
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(end), MK_LBUTTON);
    EXPECT_TRUE(view->WireTool().reattach);
    SimulateMouse(view, WM_MOUSEMOVE, ClientOf(other), MK_LBUTTON);
    SimulateMouse(view, WM_LBUTTONUP, ClientOf(other));
    ASSERT_EQ(1, program->m_WireList.GetCount());
    const CWire& moved = program->m_WireList.GetAt(0);
    EXPECT_EQ(program->m_PinList.GetAt(program->FindPin("B001", 2, PIN_INPUT)).m_nId, moved.m_nTargetPin);
    EXPECT_FALSE(program->m_PinList.GetAt(program->FindPin("B001", 1, PIN_INPUT)).m_bConnected);
    EXPECT_TRUE(program->m_PinList.GetAt(program->FindPin("B001", 2, PIN_INPUT)).m_bConnected);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
}

// While simulating, a click turns an input or marker over and writes its
// status image entry.
TEST_F(FbdViewToolsTest, ASimulatedClickTurnsInputsAndMarkersOver)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 20));
    Place(ID_FBD_PLACE_MARKER, CPoint(400, 100));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_NE(nullptr, Element("M01"));
    program->m_bSimulating = 1;
    struct Case {
        const char* name;
        int entry;
        int value;
    };
    const Case cases[] = {{"I01", STATUS_I, 1}, {"M01", STATUS_M, 1}};
    for (const Case& c : cases) {
        const CPoint at = Element(c.name)->m_ptPos;
        ClickAt(CPoint(at.x + 10, at.y + 10));
        EXPECT_EQ(c.value, Element(c.name)->m_nValue) << c.name;
        EXPECT_EQ(c.value, program->m_StatusImage[c.entry]) << c.name;
    }
    ClickAt(CPoint(110, 30));
    EXPECT_EQ(0, Element("I01")->m_nValue);
    EXPECT_EQ(1, Element("I01")->m_nPrevValue);
    program->m_bSimulating = 0;
}

// A timer's dialog changing its mode to the two-timer mode gives it a third
// input and a second output; the wires at its inputs stay on their pins and
// run from the pins' new places. Back in mode 0 the extra pins go.
TEST_F(FbdViewToolsTest, ATimerModeChangeReworksItsPinsAndKeepsItsWires)
{
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_TIMER, CPoint(400, 150));
    Command(ID_FBD_TOOL_SELECT);
    const CString name = program->m_ItemList.GetAt(1)->m_strName;
    auto join = [&](const char* from, int input) {
        program->Connect(program->m_PinList.GetAt(program->FindPin(from, 0, PIN_OUTPUT)),
                         program->m_PinList.GetAt(program->FindPin(name, input, PIN_INPUT)), 0);
    };
    join("I01", 1);
    ASSERT_EQ(1, program->m_WireList.GetCount());
    auto targetOf = [&](const char* source) {
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            if (wire.m_strSourceName == source) {
                const CItemPin& pin = program->m_PinList.GetAt(program->m_PinList.FindIndexById(wire.m_nTargetPin));
                return pin.m_strPinNumber;
            }
        }
        return CString();
    };
    const CPoint at = program->m_ItemList.GetAt(1)->m_ptPos;

    dialogs.setUp = [](CItemBase& e) { static_cast<CTimer&>(e).m_nMode = 6; };
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(at.x + 20, at.y + 20)));
    EXPECT_EQ(6, program->m_ItemList.GetAt(1)->m_nPinCount);
    EXPECT_GE(program->FindPin(name, 3, PIN_INPUT), 0);
    EXPECT_GE(program->FindPin(name, 2, PIN_OUTPUT), 0);
    ASSERT_EQ(1, program->m_WireList.GetCount());
    EXPECT_EQ(CString("1"), targetOf("I01"));
    // The wire runs to the input's new place.
    CPoint s, t;
    ASSERT_TRUE(program->m_WireList.GetAt(0).FindEnds(program->m_PinList, s, t));
    EXPECT_EQ(program->m_PinList.GetAt(program->FindPin(name, 1, PIN_INPUT)).m_ptPos, t);

    dialogs.setUp = [](CItemBase& e) { static_cast<CTimer&>(e).m_nMode = 0; };
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(at.x + 20, at.y + 20)));
    EXPECT_EQ(4, program->m_ItemList.GetAt(1)->m_nPinCount);
    EXPECT_LT(program->FindPin(name, 3, PIN_INPUT), 0);
    EXPECT_LT(program->FindPin(name, 2, PIN_OUTPUT), 0);
    EXPECT_EQ(CString("1"), targetOf("I01"));

    CFBDProgram reloaded;
    const std::string path = MakeTestDir("fbd_timer_mode") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    EXPECT_EQ(program->m_PinList.GetCount(), reloaded.m_PinList.GetCount());
    EXPECT_EQ(1, reloaded.m_WireList.GetCount());
}
