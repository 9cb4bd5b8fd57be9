// Wiring the FBD diagram with the mouse: the wire tool's two presses, the
// one-shot wire tool over a pin, refused connections, the marquee, and the
// double-click into an element's or comment box's dialog.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCommentBox.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"

#include <string>

namespace {

class FbdWiringTest : public FbdWindowFixture {
protected:
    CPoint PinAt(const char* name, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(name, number, direction)).m_ptPos;
    }
    void MoveTo(CPoint diagram, UINT flags = 0)
    {
        SimulateMouse(view, WM_MOUSEMOVE, ClientOf(diagram), flags);
    }
    // The mouse moves onto the pin and clicks it.
    void ClickPin(CPoint pin)
    {
        MoveTo(pin);
        ClickAt(pin);
    }
    void PlaceInputAndGate()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_AND, CPoint(300, 100));
        Command(ID_FBD_TOOL_SELECT);
    }
    // The same, I01 wired to the gate's first input with the wire tool.
    void PlaceWiredInputAndGate()
    {
        PlaceInputAndGate();
        Command(ID_FBD_TOOL_WIRE);
        ClickPin(PinAt("I01", 0, PIN_OUTPUT));
        ClickPin(PinAt("B001", 1, PIN_INPUT));
        Command(ID_FBD_TOOL_SELECT);
    }
};

} // namespace

TEST_F(FbdWiringTest, TwoPressesOnPinsDrawARoutedWireThatSurvivesASaveAndReload)
{
    PlaceInputAndGate();
    const int undo = program->m_nUndoCount;
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    EXPECT_TRUE(view->WireTool().rubber);
    // The rubber line follows the mouse.
    MoveTo(CPoint(200, 160));
    EXPECT_EQ(view->LogicalPointOf(ClientOf(CPoint(200, 160))), view->WireTool().to);
    EXPECT_EQ(0, program->m_WireList.GetCount());
    ClickPin(PinAt("B001", 1, PIN_INPUT));

    ASSERT_EQ(1, program->m_WireList.GetCount());
    const CWire& wire = program->m_WireList.GetAt(0);
    EXPECT_EQ(CString("I01"), wire.m_strSourceName);
    EXPECT_EQ(CString("B001"), wire.m_strTargetName);
    EXPECT_EQ(4u, wire.m_route.size());
    EXPECT_FALSE(view->WireTool().rubber);
    EXPECT_TRUE(view->WireTool().armed);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    const std::string path = MakeTestDir("fbd_wiring") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ASSERT_EQ(1, reloaded.m_WireList.GetCount());
    EXPECT_TRUE(wire == reloaded.m_WireList.GetAt(0));

    // A connected input cannot start another wire.
    ClickPin(PinAt("B001", 1, PIN_INPUT));
    EXPECT_FALSE(view->WireTool().rubber);

    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-wired").c_str()));
}

TEST_F(FbdWiringTest, RefusedConnectionsDrawNoWireButEndTheAttempt)
{
    PlaceInputAndGate();
    struct Case {
        const char* name;
        CPoint from, to;
    };
    const Case cases[] = {
        {"output to output", PinAt("I01", 0, PIN_OUTPUT), PinAt("B001", 0, PIN_OUTPUT)},
        {"a gate onto itself", PinAt("B001", 0, PIN_OUTPUT), PinAt("B001", 2, PIN_INPUT)},
    };
    Command(ID_FBD_TOOL_WIRE);
    for (const Case& c : cases) {
        const int undo = program->m_nUndoCount;
        ClickPin(c.from);
        ASSERT_TRUE(view->WireTool().rubber) << c.name;
        ClickPin(c.to);
        EXPECT_EQ(0, program->m_WireList.GetCount()) << c.name;
        EXPECT_TRUE(view->WireTool().armed) << c.name;
        EXPECT_EQ(undo + 1, program->m_nUndoCount) << c.name;
    }
    // A press away from any pin leaves the tool as it was.
    MoveTo(CPoint(600, 400));
    ClickAt(CPoint(600, 400));
    EXPECT_TRUE(view->WireTool().armed);
    EXPECT_FALSE(view->WireTool().rubber);
}

TEST_F(FbdWiringTest, AnElementToolLendsItselfToTheWireToolOverAPin)
{
    PlaceInputAndGate();
    Command(ID_FBD_PLACE_OUTPUT);
    const int tool = view->m_nTool;
    MoveTo(PinAt("I01", 0, PIN_OUTPUT));
    EXPECT_EQ(FBD_TOOL_WIRE, view->m_nTool);
    MoveTo(CPoint(600, 400));
    EXPECT_EQ(tool, view->m_nTool);

    // A wire started on the pin keeps the wire tool until it is finished.
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    MoveTo(CPoint(600, 400));
    EXPECT_EQ(FBD_TOOL_WIRE, view->m_nTool);
    ClickPin(PinAt("B001", 2, PIN_INPUT));
    EXPECT_EQ(1, program->m_WireList.GetCount());
    EXPECT_EQ(tool, view->m_nTool);
    EXPECT_EQ(2, program->m_ItemList.GetCount());
}

TEST_F(FbdWiringTest, AMarqueeAddsWhatItCoversToTheSelection)
{
    PlaceInputAndGate();
    Place(ID_FBD_PLACE_OUTPUT, CPoint(500, 300));
    Command(ID_FBD_TOOL_SELECT);
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(CPoint(50, 50)), MK_LBUTTON);
    MoveTo(CPoint(400, 200), MK_LBUTTON);
    SimulateMouse(view, WM_LBUTTONUP, ClientOf(CPoint(400, 200)));
    EXPECT_TRUE(Element("I01")->m_bSelected);
    EXPECT_TRUE(Element("B001")->m_bSelected);
    EXPECT_FALSE(Element("Q01")->m_bSelected);
    EXPECT_EQ(2, view->m_nSelItems);

    // A press beside the selection drops it; a click selects nothing new.
    ClickAt(CPoint(600, 250));
    EXPECT_EQ(0, view->m_nSelItems);
    EXPECT_FALSE(Element("I01")->m_bSelected);
}

TEST_F(FbdWiringTest, DraggingAnElementMovesItsPinsAndWiresAndIsOneUndoStep)
{
    PlaceWiredInputAndGate();
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoCount;
    const CPoint pin = PinAt("B001", 1, PIN_INPUT);

    // Pressed and released in place: nothing moved, nothing to undo.
    ClickAt(CPoint(320, 120));
    EXPECT_TRUE(Element("B001")->m_bSelected);
    EXPECT_EQ(undo, program->m_nUndoCount);
    EXPECT_FALSE(frame->GetDocument()->IsModified());

    SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(CPoint(320, 120)), MK_LBUTTON);
    MoveTo(CPoint(370, 160), MK_LBUTTON);
    SimulateMouse(view, WM_LBUTTONUP, ClientOf(CPoint(370, 160)));
    EXPECT_EQ(CPoint(350, 140), Element("B001")->m_ptPos);
    EXPECT_EQ(CPoint(pin.x + 50, pin.y + 40), PinAt("B001", 1, PIN_INPUT));
    EXPECT_EQ(CPoint(100, 100), Element("I01")->m_ptPos);
    ASSERT_EQ(1, program->m_WireList.GetCount());
    EXPECT_EQ(4u, program->m_WireList.GetAt(0).m_route.size());
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    // Beyond the left edge the group is held at x 0 and still follows the
    // mouse down; beyond the top-left corner it stops.
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(CPoint(370, 160)), MK_LBUTTON);
    MoveTo(CPoint(10, 200), MK_LBUTTON);
    EXPECT_EQ(CPoint(0, 180), Element("B001")->m_ptPos);
    MoveTo(CPoint(5, 5), MK_LBUTTON);
    EXPECT_EQ(CPoint(0, 180), Element("B001")->m_ptPos);
    SimulateMouse(view, WM_LBUTTONUP, ClientOf(CPoint(5, 5)));
}

TEST_F(FbdWiringTest, DoubleClickOpensTheDialogOfWhatLiesUnderTheMouse)
{
    // A wire, so that the split tool can be chosen.
    PlaceWiredInputAndGate();
    ScriptedCommentDialogs comments;
    SetFBDElementEditors(&comments);
    const int undo = program->m_nUndoCount;
    const CPoint gate = ClientOf(CPoint(320, 120));
    SimulateMouse(view, WM_LBUTTONDBLCLK, gate);
    ASSERT_EQ(1u, comments.types.size());
    EXPECT_EQ(ELEM_AND, comments.types[0]);
    EXPECT_EQ(1, view->m_nSelItems);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);

    // Empty diagram clears the selection and opens nothing.
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(600, 250)));
    EXPECT_EQ(0, view->m_nSelItems);
    EXPECT_EQ(1u, comments.types.size());

    // The split tool keeps double-clicks from changing anything.
    Command(ID_FBD_TOOL_SPLIT);
    ASSERT_EQ(FBD_TOOL_SPLIT, view->m_nTool);
    SimulateMouse(view, WM_LBUTTONDBLCLK, gate);
    EXPECT_EQ(1u, comments.types.size());
    EXPECT_EQ(0, view->m_nSelItems);
    Command(ID_FBD_TOOL_SELECT);

    // A comment box wins over an element; the same text is no change.
    CCommentBox box;
    box.m_strText = "note";
    box.m_ptPos = CPoint(310, 110);
    box.m_rcText = CRect(0, 0, 60, 20);
    program->m_CommentList.Add(box);
    comments.reply = "note";
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(315, 115)));
    EXPECT_EQ(1, comments.opened);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    comments.reply = "new note";
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(315, 115)));
    EXPECT_EQ(CString("new note"), program->m_CommentList.GetAt(0).m_strText);
    EXPECT_EQ(undo + 2, program->m_nUndoCount);
    EXPECT_EQ(1u, comments.types.size());
}

// A wire started on one station is not finished on another: the station
// switch puts the tool down, and a press on the other station's pin adds
// nothing there.
TEST_F(FbdWiringTest, AStationSwitchPutsAStartedWireDown)
{
    AddStation(STATION_FBD, "fbd2");
    ASSERT_TRUE(frame->SelectStation(2));
    ASSERT_EQ(view, fbdFrame->GetFbdView());
    CFBDProgram* second = frame->GetDocument()->GetCurrentFbdProgram();
    ASSERT_NE(program, second);
    std::swap(program, second);
    Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 300));
    Place(ID_FBD_PLACE_AND, CPoint(100, 300));
    Command(ID_FBD_TOOL_SELECT);
    const CPoint q01 = PinAt("Q01", 1, PIN_INPUT);
    const int undo = program->m_nUndoCount;
    std::swap(program, second);

    ASSERT_TRUE(frame->SelectStation(1));
    PlaceInputAndGate();
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("B001", 0, PIN_OUTPUT));
    ASSERT_TRUE(view->WireTool().rubber);

    ASSERT_TRUE(frame->SelectStation(2));
    EXPECT_EQ(FBD_TOOL_SELECT, view->m_nTool);
    EXPECT_FALSE(view->WireTool().rubber);
    ClickPin(q01);
    EXPECT_EQ(0, second->m_WireList.GetCount());
    EXPECT_EQ(undo, second->m_nUndoCount);
    EXPECT_EQ(0, program->m_WireList.GetCount());
}

// An output may feed several inputs: an MX's analog output that already has
// a wire starts another, whether its first wire began there or ended there,
// with the wire tool or with an element tool lent to it over the pin.
TEST_F(FbdWiringTest, AnOutputWithAWireStartsAnother)
{
    Place(ID_FBD_PLACE_MX, CPoint(100, 100));
    Place(ID_FBD_PLACE_COMPARE, CPoint(400, 100));
    Place(ID_FBD_PLACE_COMPARE, CPoint(400, 300));
    Place(ID_FBD_PLACE_COMPARE, CPoint(400, 500));
    const CPoint out = PinAt("B001", 1, PIN_OUTPUT);
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("B002", 2, PIN_INPUT));
    ClickPin(out);
    ASSERT_EQ(1, program->m_WireList.GetCount());

    ClickPin(out);
    EXPECT_TRUE(view->WireTool().rubber);
    ClickPin(PinAt("B003", 2, PIN_INPUT));
    EXPECT_EQ(2, program->m_WireList.GetCount());

    Command(ID_FBD_PLACE_COMPARE);
    ClickPin(out);
    EXPECT_TRUE(view->WireTool().rubber);
    ClickPin(PinAt("B004", 3, PIN_INPUT));
    EXPECT_EQ(3, program->m_WireList.GetCount());
    EXPECT_EQ(3, program->m_PinList.GetAt(program->FindPin("B001", 1, PIN_OUTPUT)).m_nLinkCount);
    EXPECT_EQ(4, program->m_ItemList.GetCount());
}
