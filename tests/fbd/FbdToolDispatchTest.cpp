// The FBD view hands the mouse to the tool in hand: each tool command puts
// its own tool object in hand, and a tool lent to the wire tool before a
// simulation does not come back in place of the one chosen afterwards.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/FbdPlaceTool.h"
#include "fbd/FbdSelectTool.h"
#include "fbd/FbdSplitTool.h"
#include "fbd/FbdWireTool.h"

#include <string>

namespace {

class FbdToolDispatchTest : public FbdWindowFixture {
protected:
    void MoveTo(CPoint diagram) { SimulateMouse(view, WM_MOUSEMOVE, ClientOf(diagram), 0); }
    std::string ToolInHand()
    {
        CFbdTool* tool = &view->CurrentTool();
        if (dynamic_cast<CFbdSelectTool*>(tool))
            return "select";
        if (dynamic_cast<CFbdWireTool*>(tool))
            return "wire";
        if (dynamic_cast<CFbdPlaceTool*>(tool))
            return "element";
        if (dynamic_cast<CFbdCommentTool*>(tool))
            return "comment";
        return dynamic_cast<CFbdSplitTool*>(tool) ? "split" : "?";
    }
};

} // namespace

TEST_F(FbdToolDispatchTest, EachToolCommandPutsItsToolInHand)
{
    PlaceInputToOutput();
    struct Case {
        UINT command;
        const char* tool;
    };
    const Case cases[] = {
        {ID_FBD_TOOL_WIRE, "wire"},     {ID_FBD_PLACE_TIMER, "element"}, {ID_FBD_TOOL_COMMENT, "comment"},
        {ID_FBD_TOOL_SPLIT, "split"},   {ID_FBD_PLACE_AND, "element"},   {ID_FBD_TOOL_SELECT, "select"},
        {ID_FBD_SHOW_IO_PALETTE, "element"}, {ID_CANCEL_TOOL, "select"},
    };
    for (const Case& c : cases) {
        Command(c.command);
        EXPECT_EQ(c.tool, ToolInHand()) << c.command;
    }
}

TEST_F(FbdToolDispatchTest, AToolLentOverAPinBeforeASimulationDoesNotReplaceTheNextChosenTool)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Command(ID_FBD_PLACE_OUTPUT);
    MoveTo(PinAt("I01", 0, PIN_OUTPUT));
    ASSERT_EQ(FBD_TOOL_WIRE, view->m_nTool);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);

    Command(ID_FBD_PLACE_AND);
    MoveTo(CPoint(400, 300));
    EXPECT_EQ(ELEM_AND, view->m_nTool);
    ClickAt(CPoint(400, 300));
    EXPECT_EQ(1, CountType(ELEM_AND));
    EXPECT_EQ(0, CountType(ELEM_OUTPUT));
}
