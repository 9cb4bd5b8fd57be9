// Moving an element takes its pins along and re-routes the wires at them:
// a wire turns backward with its 20-unit stubs when the source passes the
// target, forward through the midpoint when it comes back, input 2 turns
// back 10 units sooner, and wires inside a moved group keep their route.
#include "tests/fbd/FbdWindowFixture.h"

namespace {

class FbdMoveTest : public FbdWindowFixture {
protected:
    void SetUp() override
    {
        FbdWindowFixture::SetUp();
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_AND, CPoint(400, 200));
        const CItemPin source = Pin("I01", 0, PIN_OUTPUT), target = Pin("B001", 2, PIN_INPUT);
        program->Connect(source, target, 1);
        ASSERT_EQ(1, program->m_WireList.GetCount());
    }

    const CItemPin& Pin(const char* element, int number, int direction)
    {
        return program->m_PinList.GetAt(program->FindPin(element, number, direction));
    }

    // Shifts the element through the program's move door.
    void Move(const char* name, int dx, int dy)
    {
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
            if (program->m_ItemList.GetAt(i)->m_strName == name) {
                EXPECT_TRUE(program->MoveElements({i}, CPoint(dx, dy)));
            }
    }

    std::vector<CPoint>& Route() { return program->m_WireList.GetAt(0).m_route; }
};

} // namespace

TEST_F(FbdMoveTest, TheWireTurnsBackwardAndForwardWithTheSource)
{
    // Input 2 of the AND sits at (400, 230); the source pin moves from
    // (160, 130) to 10 units short of it: backward already (stagger 10).
    Move("I01", 231, 0);
    EXPECT_EQ(CPoint(391, 130), Pin("I01", 0, PIN_OUTPUT).m_ptPos);
    EXPECT_EQ((std::vector<CPoint>{{411, 130}, {411, 180}, {380, 180}, {380, 230}}), Route());
    // Back to the left: forward through the midpoint.
    Move("I01", -291, 0);
    EXPECT_EQ((std::vector<CPoint>{{250, 130}, {250, 230}, {400, 230}, {400, 230}}), Route());
    EXPECT_EQ(CPoint(400, 230), Pin("B001", 2, PIN_INPUT).m_ptPos);
}

TEST_F(FbdMoveTest, TheTargetEndFollowsAndAGroupKeepsItsInnerWires)
{
    Move("B001", 0, 40);
    EXPECT_EQ(CPoint(400, 270), Pin("B001", 2, PIN_INPUT).m_ptPos);
    EXPECT_EQ(270, Route()[3].y);
    EXPECT_EQ(Route()[2], Route()[3]);
    // The selected wire between two moved elements is carried whole.
    std::vector<CPoint> carried = Route();
    for (CPoint& p : carried)
        p.Offset(30, 30);
    program->m_WireList.GetAt(0).m_bSelected = 1;
    const int undo = program->m_nUndoCount;
    EXPECT_TRUE(program->MoveElements({0, 1}, CPoint(30, 30)));
    EXPECT_EQ(carried, Route());
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    // No shift, or an element that is not there, is no edit.
    EXPECT_FALSE(program->MoveElements({0}, CPoint(0, 0)));
    EXPECT_FALSE(program->MoveElements({0, 9}, CPoint(10, 0)));
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
}
