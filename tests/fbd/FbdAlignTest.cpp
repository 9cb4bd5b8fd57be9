// The FBD frame's diagram-wide commands: alignment of the selection on one
// edge within the page grid, Automatic arrangement, Clear Comments, and
// their undo steps and enabling.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCommentBox.h"

namespace {

// Adds to the window fixture a small diagram, comments set at exact places, and checks on pins and
// on command enabling.
class FbdAlignTest : public FbdWindowFixture {
protected:
    // Three gates on different rows and columns.
    void PlaceGates()
    {
        // The smallest x and the smallest y belong to different gates, the first and the second,
        // so Left and Top cannot both pass by following one gate.
        Place(ID_FBD_PLACE_AND, CPoint(100, 300));
        Place(ID_FBD_PLACE_AND, CPoint(300, 120));
        Place(ID_FBD_PLACE_AND, CPoint(500, 500));
        // Back to the select tool, so a later click selects a gate instead of placing another.
        Command(ID_FBD_TOOL_SELECT);
        ASSERT_EQ(3, program->m_ItemList.GetCount());
    }
    // Writes straight into the program's list, without a command and so without an undo step; a
    // test that wants to undo back to these comments has to push one itself.
    void AddComment(CPoint at, int width, int height)
    {
        CCommentBox box;
        box.m_ptPos = at;
        box.m_strText = "note";
        box.m_rcText = CRect(0, 0, width, height);
        program->m_CommentList.Add(box);
    }
    CPoint PosOf(int index) const { return program->m_ItemList.GetAt(index)->m_ptPos; }
    // Every pin of the element still sits where its element's place puts it.
    void ExpectPinsFollow(int index)
    {
        const CItemBase& e = *program->m_ItemList.GetAt(index);
        for (int k = 0; k < program->m_PinList.GetCount(); ++k) {
            const CItemPin& pin = program->m_PinList.GetAt(k);
            // Pins refer to their element by name, so the whole pin list is searched and those of
            // other elements are passed over.
            if (pin.m_strElemName != e.m_strName)
                continue;
            const int number = atoi(pin.m_strPinNumber);
            // The offset is looked up by pin number and direction and added to the element's
            // place; a move that shifted the gate but not its pins fails here.
            const CPoint offset = e.PinOffset(number, pin.m_nDirection);
            EXPECT_EQ(e.m_ptPos.x + offset.x, pin.m_ptPos.x) << e.m_strName << "/" << number;
            EXPECT_EQ(e.m_ptPos.y + offset.y, pin.m_ptPos.y) << e.m_strName << "/" << number;
        }
    }
    BOOL Modified() { return frame->GetDocument()->IsModified(); }
    // The state the menus show: through the main window's routing.
    BOOL Offered(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        // TRUE asks, as in MFC, that a command without a handler be shown disabled, so an unrouted
        // id is reported as not offered.
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }
};

} // namespace

TEST_F(FbdAlignTest, TopAndLeftMoveTheSelectionToItsSmallestEdgeWithItsPins)
{
    PlaceGates();
    // At 90 the comment stands above all gates, the highest of which was placed at 120, so the
    // common top must come from the comment.
    AddComment(CPoint(700, 90), 80, 20);
    Command(ID_EDIT_SELECT_ALL);
    const int undo = program->m_nUndoPosition;
    Command(ID_ALIGN_TOP);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(90, PosOf(i).y) << i;
        ExpectPinsFollow(i);
    }
    EXPECT_EQ(90, program->m_CommentList.GetAt(0).m_ptPos.y);
    // Four moved items make a single undo step.
    EXPECT_EQ(undo + 1, program->m_nUndoPosition);

    Command(ID_ALIGN_LEFT);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PosOf(0).x, PosOf(i).x) << i;
    // The leftmost gate was placed at 100 and the comment stands at 700, so the common edge cannot
    // lie further right than 100.
    EXPECT_LE(PosOf(0).x, 100);
    ExpectPinsFollow(2);

    // Undo gives the rows back.
    Command(ID_EDIT_UNDO);
    // Only the Left step is undone, which is enough to give the gates different columns again.
    EXPECT_NE(PosOf(0).x, PosOf(2).x);
}

TEST_F(FbdAlignTest, NothingToLineUpIsNoEditAtAll)
{
    PlaceGates();
    // A point 20 pixels inside the second gate, so that gate alone gets selected and is already
    // its own edge.
    ClickAt(CPoint(PosOf(1).x + 20, PosOf(1).y + 20));
    ASSERT_EQ(1, view->m_nSelItems);
    // Placing the gates changed the document, so the flag is cleared first; otherwise it could not
    // show whether an alignment sets it.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoPosition;
    for (UINT id : {UINT(ID_ALIGN_TOP), UINT(ID_ALIGN_LEFT), UINT(ID_ALIGN_BOTTOM), UINT(ID_ALIGN_RIGHT)}) {
        Command(id);
        EXPECT_EQ(undo, program->m_nUndoPosition) << id;
        EXPECT_FALSE(Modified()) << id;
    }
}

// Bottom and Right keep every item inside the whole page grid: all page
// rows down, all page columns across.
TEST_F(FbdAlignTest, BottomAndRightClampToThePageGrid)
{
    program->m_nPagesAcross = 2;
    // The view has to learn of the second page before a gate is placed on it at x 2150.
    view->UpdateScrollSizes();
    PlaceGates();
    // Beyond both limits checked below, 2180 - 52 = 2128 across and 680 - 52 = 628 down, so
    // without the clamp the others would be drawn past the grid.
    Place(ID_FBD_PLACE_AND, CPoint(2150, 640));
    ASSERT_EQ(4, program->m_ItemList.GetCount());
    AddComment(CPoint(40, 40), 120, 60);
    Command(ID_EDIT_SELECT_ALL);
    Command(ID_ALIGN_BOTTOM);
    // Lower edges are lined up, not places: a gate 52 high goes to 628, the comment 60 high to
    // 620.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(680 - 52, PosOf(i).y) << i;
    EXPECT_EQ(680 - 60, program->m_CommentList.GetAt(0).m_ptPos.y);
    Command(ID_ALIGN_RIGHT);
    // Two pages of 1090 make 2180, so the gates stand at 2128 and the comment, 120 wide, at 2060.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(2 * 1090 - 52, PosOf(i).x) << i;
        ExpectPinsFollow(i);
    }
    EXPECT_EQ(2 * 1090 - 120, program->m_CommentList.GetAt(0).m_ptPos.x);
}

TEST_F(FbdAlignTest, AlignmentIsOffOnAnEmptyDiagramAndWhileSimulating)
{
    EXPECT_FALSE(Offered(ID_ALIGN_TOP));
    EXPECT_FALSE(Offered(ID_ALIGN_AUTOMATIC));
    PlaceGates();
    EXPECT_TRUE(Offered(ID_ALIGN_RIGHT));
    EXPECT_TRUE(Offered(ID_ALIGN_AUTOMATIC));
    Command(ID_SIMULATOR);
    EXPECT_FALSE(Offered(ID_ALIGN_RIGHT));
    EXPECT_FALSE(Offered(ID_ALIGN_AUTOMATIC));
    // The command is a switch; sending it again ends the simulation before the fixture is torn
    // down.
    Command(ID_SIMULATOR);
}

TEST_F(FbdAlignTest, AutomaticArrangesAndIsOneUndoStep)
{
    PlaceGates();
    Command(ID_EDIT_SELECT_ALL);
    const int undo = program->m_nUndoPosition;
    Command(ID_ALIGN_AUTOMATIC);
    EXPECT_EQ(undo + 1, program->m_nUndoPosition);
    // Arranging drops the selection, although all three gates were selected before.
    EXPECT_EQ(0, view->m_nSelItems);
    EXPECT_TRUE(Modified());
}

TEST_F(FbdAlignTest, ClearCommentsKeepsTheElementSelectionAndUndoBringsThemBack)
{
    PlaceGates();
    // Gates alone do not enable the command; it takes a comment.
    EXPECT_FALSE(Offered(ID_CLEAR_COMMENTS));
    AddComment(CPoint(40, 40), 80, 20);
    AddComment(CPoint(40, 600), 80, 20);
    // Records the state with both comments, which the undo below has to bring back.
    program->PushUndo();
    EXPECT_TRUE(Offered(ID_CLEAR_COMMENTS));

    Command(ID_EDIT_SELECT_ALL);
    Command(ID_CLEAR_COMMENTS);
    EXPECT_EQ(0, program->m_CommentList.GetCount());
    EXPECT_EQ(0, view->m_nSelComments);
    // Select All took gates and comments; only the comment part of the selection goes, so the flag
    // stays set for the three gates.
    EXPECT_EQ(3, view->m_nSelItems);
    EXPECT_TRUE(view->m_bHasSelection);
    EXPECT_FALSE(Offered(ID_CLEAR_COMMENTS));

    Command(ID_EDIT_UNDO);
    EXPECT_EQ(2, program->m_CommentList.GetCount());

    // Only comments selected: nothing stays selected.
    view->ClearSelection();
    // The selection is written directly into the view, so indices, count and flag must agree. Once
    // the comments are gone the flag has nothing left to stand for and must be cleared.
    view->m_selComments = {0, 1};
    view->m_nSelComments = 2;
    view->m_bHasSelection = 1;
    Command(ID_CLEAR_COMMENTS);
    EXPECT_FALSE(view->m_bHasSelection);
}
