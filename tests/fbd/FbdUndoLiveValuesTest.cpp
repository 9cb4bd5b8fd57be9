// Undo steps recorded while the station is simulated keep the diagram, not
// what the run showed on it: after the stop, Undo and Redo bring back no
// live state.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCommentBox.h"
#include "fbd/CTimer.h"
#include "link/StationTimers.h"
#include "tests/support/ImageCheck.h"

namespace {

class FbdUndoLiveValuesTest : public FbdWindowFixture {
protected:
    void DoubleClickAt(CPoint diagram) { SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(diagram)); }
    void PressOn(const char* name) { ClickAt(CPoint(Element(name)->m_ptPos.x + 20, Element(name)->m_ptPos.y + 20)); }
    CTimer* Timer(const char* name) const { return static_cast<CTimer*>(Element(name)); }
    // Nothing of the run is shown: no element, pin or wire live.
    void ExpectNoLiveState(const char* when) const
    {
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
            const CItemBase& e = *program->m_ItemList.GetAt(i);
            EXPECT_EQ(0, e.m_nValue) << when << " " << e.m_strName.GetString();
            EXPECT_FALSE(e.m_bSimulating) << when << " " << e.m_strName.GetString();
        }
        for (int p = 0; p < program->m_PinList.GetCount(); ++p)
            EXPECT_EQ(0, program->m_PinList.GetAt(p).m_nValue) << when << " pin " << p;
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            EXPECT_EQ(0, program->m_WireList.GetAt(w).m_nValue) << when << " wire " << w;
            EXPECT_FALSE(program->m_WireList.GetAt(w).m_bSimulating) << when << " wire " << w;
        }
    }
};

} // namespace

// An element's dialog and a comment's text, each confirmed while I01 is
// pressed on in the simulation, are two undo steps; after the stop, undoing
// and redoing them shows the diagram at rest.
TEST_F(FbdUndoLiveValuesTest, StepsRecordedWhileSimulatingHoldNoLiveValues)
{
    PlaceInputToOutput();
    CCommentBox box;
    box.m_strText = "note";
    box.m_ptPos = CPoint(600, 400);
    box.m_rcText = CRect(0, 0, 60, 20);
    program->m_CommentList.Add(box);
    program->PushUndo();
    ScriptedCommentDialogs dialogs;
    dialogs.reply = "new note";
    SetFBDElementEditors(&dialogs);

    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    const CPoint i01 = Element("I01")->m_ptPos;
    ClickAt(CPoint(i01.x + 20, i01.y + 20));
    ASSERT_EQ(1, program->m_WireList.GetAt(0).m_nValue);
    const int undo = program->m_nUndoCount;
    const CPoint q01 = Element("Q01")->m_ptPos;
    DoubleClickAt(CPoint(q01.x + 20, q01.y + 20));
    DoubleClickAt(CPoint(605, 405));
    ASSERT_EQ(undo + 2, program->m_nUndoCount);
    ASSERT_EQ(CString("new note"), program->m_CommentList.GetAt(0).m_strText);

    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);
    ExpectNoLiveState("stopped");
    Command(ID_EDIT_UNDO);
    ExpectNoLiveState("undone once");
    Command(ID_EDIT_UNDO);
    ExpectNoLiveState("undone twice");
    Command(ID_EDIT_REDO);
    Command(ID_EDIT_REDO);
    ExpectNoLiveState("redone");
    EXPECT_EQ(CString("new note"), program->m_CommentList.GetAt(0).m_strText);
}

// A timer running while a step is recorded: after the stop, Undo and Redo
// show it at rest, its current time gone with the run.
TEST_F(FbdUndoLiveValuesTest, ATimersCurrentTimeBelongsToNoStep)
{
    PlaceInputToOutput();
    dialogs.setUp = [](CItemBase& item) {
        CTimer& timer = static_cast<CTimer&>(item);
        timer.m_nBase1 = TIMEBASE_100MS;
        timer.m_fPreset1 = 100.0f;
    };
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_TIMER, CPoint(400, 300));
    dialogs.setUp = nullptr;
    ASSERT_NE(nullptr, Timer("B001"));
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt("B001", 1, PIN_INPUT));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_EQ(2, program->m_WireList.GetCount());
    const CString atRest = Timer("B001")->BuildText(FALSE);

    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    PressOn("I01");
    for (int tick = 0; tick < 12; ++tick)
        fbdFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN);
    ASSERT_GT(Timer("B001")->m_fCurrent1, 0.0f);
    // A step recorded while the timer runs: Q01's dialog confirmed.
    const int undo = program->m_nUndoCount;
    const CPoint q01 = Element("Q01")->m_ptPos;
    DoubleClickAt(CPoint(q01.x + 20, q01.y + 20));
    ASSERT_EQ(undo + 1, program->m_nUndoCount);
    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);

    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_REDO);
    ASSERT_NE(nullptr, Timer("B001"));
    EXPECT_EQ(0.0f, Timer("B001")->m_fCurrent1);
    EXPECT_EQ(atRest, Timer("B001")->BuildText(FALSE));
    ExpectNoLiveState("redone");
    view->Invalidate();
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-timer-after-stop-undo-redo").c_str()));
}
