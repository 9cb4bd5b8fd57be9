// Placing FBD elements with the palette's tools and the left button: names
// and numbers from the model's tables, pins at their offsets, the block
// dialogs' OK and Cancel, the limits, the page pane, one undo step per
// placement, and the diagram surviving a save and a reload.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCounter.h"
#include "fbd/CFilter.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"
#include "platform/CDialog.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "resource.h"

#include <string>

using Pins = std::vector<CString>;

namespace {

class FbdPlacingTest : public FbdWindowFixture {};

} // namespace

TEST_F(FbdPlacingTest, GateAndTimerTakeBlockNamesNumbersAndPinsAtTheirOffsets)
{
    Place(ID_FBD_PLACE_AND, CPoint(100, 200));
    ASSERT_NE(nullptr, Element("B001"));
    EXPECT_EQ(ELEM_AND, Element("B001")->m_nType);
    EXPECT_EQ((Pins{"0/out@160,230", "1/in@100,215", "2/in@100,230", "3/in@100,245"}), PinsOf("B001"));

    dialogs.setUp = [](CItemBase& item) { static_cast<CTimer&>(item).m_nMode = 1; };
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 200));
    CTimer* timer = static_cast<CTimer*>(Element("B002"));
    ASSERT_NE(nullptr, timer);
    EXPECT_EQ(1, timer->m_nNumber);
    EXPECT_EQ(5, timer->m_nPinCount);
    EXPECT_EQ((Pins{"0/out@160,220", "1/out@160,240", "1/in@100,215", "2/in@100,230", "3/in@100,245"}),
              PinsOf("B002"));
    // Pin ids follow the largest in use.
    EXPECT_EQ(9, program->m_PinList.GetMaxId());
    EXPECT_EQ(CString("Capacity:498"), fbdFrame->GetStatusPane(FBD_PANE_CAPACITY));
}

// The kind's row decides a placed element's pins: inputs only, one input,
// a second output, inputs numbered from pin 2.
TEST_F(FbdPlacingTest, EachKindGetsThePinsItsRowDescribes)
{
    struct Row { UINT tool; int type; Pins pins; };
    const Row rows[] = {
        {ID_FBD_PLACE_SHIFT, ELEM_SHIFT, {"1/in", "2/in"}},
        {ID_FBD_PLACE_HMI, ELEM_HMI, {"1/in"}},
        {ID_FBD_PLACE_KOUTPUT, ELEM_KOUTPUT, {"1/in"}},
        {ID_FBD_PLACE_RS, ELEM_RS, {"0/out", "1/in", "2/in"}},
        {ID_FBD_PLACE_MU, ELEM_MU, {"0/out", "1/in"}},
        {ID_FBD_PLACE_DR, ELEM_DR, {"0/out", "1/out", "1/in", "2/in"}},
        {ID_FBD_PLACE_COUNTER, ELEM_COUNTER, {"0/out", "1/out", "1/in", "2/in", "3/in", "4/in"}},
    };
    int at = 0;
    for (const Row& row : rows) {
        const int count = program->m_ItemList.GetCount();
        Place(row.tool, CPoint(100 + at % 4 * 200, 100 + at / 4 * 200));
        ++at;
        ASSERT_EQ(count + 1, program->m_ItemList.GetCount()) << row.type;
        const CItemBase& placed = *program->m_ItemList.GetAt(count);
        EXPECT_EQ(row.type, placed.m_nType);
        Pins pins;
        for (const CString& pin : PinsOf(placed.m_strName.GetString()))
            pins.push_back(pin.Left(pin.Find('@')));
        EXPECT_EQ(row.pins, pins) << row.type;
    }
}

TEST_F(FbdPlacingTest, OperandsTakeTheLowestFreeNumberAndStopWhenNoneIsLeft)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    ClickAt(CPoint(100, 200));
    ClickAt(CPoint(100, 300));
    ASSERT_NE(nullptr, Element("I02"));
    view->ClearSelection();
    Element("I02")->m_bSelected = 1;
    view->m_selItems.push_back(1);
    view->m_nSelItems = view->m_bHasSelection = 1;
    Command(ID_FBD_TOOLBAR_DELETE);
    EXPECT_EQ(nullptr, Element("I02"));
    Place(ID_FBD_PLACE_INPUT, CPoint(300, 100));
    ASSERT_NE(nullptr, Element("I02"));
    EXPECT_EQ(CPoint(300, 100), Element("I02")->m_ptPos);

    // With every input taken the tool is disabled and a click places nothing.
    while (FreeCount(ELEM_INPUT) > 0)
        ClickAt(CPoint(400, 400));
    const int count = program->m_ItemList.GetCount();
    EXPECT_FALSE(Enabled(ID_FBD_PLACE_INPUT));
    ClickAt(CPoint(500, 100));
    EXPECT_EQ(count, program->m_ItemList.GetCount());
    EXPECT_EQ(ELEM_INPUT, view->m_nTool);
}

TEST_F(FbdPlacingTest, TheBlockLimitRefusesBlocksButNotHighAndLow)
{
    for (int i = 0; i < FBD_BLOCK_CAPACITY; ++i) {
        CItemBase* gate = CreateElementOfType(ELEM_OR);
        CString name;
        name.Format("B%03d", i + 1);
        gate->SetName(name);
        program->m_ItemList.Add(gate);
    }
    EXPECT_FALSE(Enabled(ID_FBD_PLACE_AND));
    EXPECT_FALSE(Enabled(ID_FBD_PLACE_TIMER));
    EXPECT_TRUE(Enabled(ID_FBD_PLACE_INPUT));
    EXPECT_TRUE(Enabled(ID_FBD_PLACE_HIGH));
    Place(ID_FBD_PLACE_AND, CPoint(100, 100));
    EXPECT_EQ(FBD_BLOCK_CAPACITY, program->m_ItemList.GetCount());
    Place(ID_FBD_PLACE_HIGH, CPoint(100, 100));
    Place(ID_FBD_PLACE_LOW, CPoint(100, 300));
    EXPECT_NE(nullptr, Element("High001"));
    EXPECT_NE(nullptr, Element("Low001"));
}

// Cancel abandons every numbered kind, the filter too: no element, no
// number used, no undo step, the document unchanged. BL keeps its defaults.
TEST_F(FbdPlacingTest, CancelInABlockDialogAbandonsThePlacement)
{
    SetFBDElementEditors(&dialogs);
    dialogs.answer = IDCANCEL;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoCount;
    for (UINT tool : {ID_FBD_PLACE_FILTER, ID_FBD_PLACE_TIMER, ID_FBD_PLACE_COUNTER, ID_FBD_PLACE_MU}) {
        Place(tool, CPoint(100, 100));
        EXPECT_EQ(0, program->m_ItemList.GetCount()) << tool;
    }
    EXPECT_EQ(4u, dialogs.types.size());
    EXPECT_EQ(undo, program->m_nUndoCount);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    const int filters = FreeCount(ELEM_FILTER);

    Place(ID_FBD_PLACE_BL, CPoint(100, 100));
    EXPECT_EQ(1, CountType(ELEM_BL));

    // A filter placed after the cancelled one takes number 1, once.
    dialogs.answer = IDOK;
    Place(ID_FBD_PLACE_FILTER, CPoint(300, 100));
    Place(ID_FBD_PLACE_FILTER, CPoint(300, 300));
    ASSERT_EQ(2, CountType(ELEM_FILTER));
    EXPECT_EQ(1, static_cast<CFilter*>(Element("B002"))->m_nNumber);
    EXPECT_EQ(2, static_cast<CFilter*>(Element("B003"))->m_nNumber);
    EXPECT_EQ(filters - 2, FreeCount(ELEM_FILTER));
}

// A block dialog opens on the press and takes the button's release, so the
// press alone must bring the placed block onto the screen.
TEST_F(FbdPlacingTest, ABlockPlacedThroughItsDialogShowsWithoutTheRelease)
{
    SetFBDElementEditors(&dialogs);
    const std::string shot = ScreenshotPath("fbd-placed-through-dialog");
    ASSERT_TRUE(SaveWindowImage(view, shot.c_str()));
    Command(ID_FBD_PLACE_TIMER);
    SimulateMouse(view, WM_LBUTTONDOWN, ClientOf(CPoint(300, 200)));
    ASSERT_NE(nullptr, Element("B001"));
    ASSERT_TRUE(SaveWindowImage(view, shot.c_str()));
    PixelImage image;
    ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
    const CPoint from = ClientOf(CPoint(280, 180)), to = ClientOf(CPoint(380, 280));
    EXPECT_TRUE(RectHas(image, CRect(from.x, from.y, to.x, to.y), RGB(255, 255, 0), 10, 60));
}

TEST_F(FbdPlacingTest, WithoutDialogsABlockKeepsTheNumberItWasGiven)
{
    Place(ID_FBD_PLACE_COUNTER, CPoint(100, 100));
    Place(ID_FBD_PLACE_COUNTER, CPoint(100, 300));
    EXPECT_EQ(1, static_cast<CCounter*>(Element("B001"))->m_nNumber);
    EXPECT_EQ(2, static_cast<CCounter*>(Element("B002"))->m_nNumber);
}

TEST_F(FbdPlacingTest, ThePagePaneNamesThePageUnderThePress)
{
    program->m_nPagesAcross = 2;
    view->UpdateScrollSizes();
    view->ScrollToPosition(CPoint(0, 0));
    ClickAt(CPoint(1100, 100));
    EXPECT_EQ(CString(" Page:1-B"), fbdFrame->GetStatusPane(FBD_PANE_PAGE));
    ClickAt(CPoint(100, 100));
    EXPECT_EQ(CString(" Page:1-A"), fbdFrame->GetStatusPane(FBD_PANE_PAGE));
    // On the border between the pages the pane stays.
    ClickAt(CPoint(FBD_PAGE_WIDTH, 100));
    EXPECT_EQ(CString(" Page:1-A"), fbdFrame->GetStatusPane(FBD_PANE_PAGE));
}

TEST_F(FbdPlacingTest, NothingIsPlacedWhileMonitoringOrSimulating)
{
    Command(ID_FBD_PLACE_AND);
    program->m_bMonitoring = 1;
    ClickAt(CPoint(100, 100));
    program->m_bMonitoring = 0;
    program->m_bSimulating = 1;
    ClickAt(CPoint(100, 100));
    program->m_bSimulating = 0;
    EXPECT_EQ(0, program->m_ItemList.GetCount());
}

// Each placement is one undo step; Undo and Redo of the frame step through
// them, and the diagram reads back the same from a saved station.
TEST_F(FbdPlacingTest, PlacementsUndoRedoAndSurviveASaveAndReload)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_AND, CPoint(300, 100));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(500, 100));
    program->Connect(program->m_PinList.GetAt(program->FindPin("I01", 0, PIN_OUTPUT)),
                     program->m_PinList.GetAt(program->FindPin("B001", 1, PIN_INPUT)), 0);
    program->Connect(program->m_PinList.GetAt(program->FindPin("B001", 0, PIN_OUTPUT)),
                     program->m_PinList.GetAt(program->FindPin("Q01", 1, PIN_INPUT)), 0);
    program->PushUndo();
    ASSERT_EQ(3, program->m_ItemList.GetCount());
    ASSERT_EQ(2, program->m_WireList.GetCount());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(2, program->m_ItemList.GetCount());
    Command(ID_EDIT_REDO);
    Command(ID_EDIT_REDO);
    ASSERT_EQ(3, program->m_ItemList.GetCount());

    const std::string path = MakeTestDir("fbd_placing") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ASSERT_EQ(program->m_ItemList.GetCount(), reloaded.m_ItemList.GetCount());
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        EXPECT_TRUE(program->m_ItemList.GetAt(i)->IsSameData(*reloaded.m_ItemList.GetAt(i))) << i;
    ASSERT_EQ(program->m_PinList.GetCount(), reloaded.m_PinList.GetCount());
    for (int i = 0; i < program->m_PinList.GetCount(); ++i)
        EXPECT_TRUE(program->m_PinList.GetAt(i) == reloaded.m_PinList.GetAt(i)) << i;
    ASSERT_EQ(2, reloaded.m_WireList.GetCount());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(program->m_WireList.GetAt(i) == reloaded.m_WireList.GetAt(i)) << i;
    EXPECT_NE(nullptr, reloaded.m_ItemList.FindByName("Q01"));
}

// With the program's own block dialogs: the timer's dialog proposes the
// lowest free number, and a kind whose dialog is still missing is placed
// with that number.
TEST_F(FbdPlacingTest, TheInstalledDialogsProposeTheTakenNumber)
{
    SetFBDElementEditors(m_pInstalled);
    CString proposed;
    {
        ModalScript script;
        script.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) { d.GetDlgItemText(IDC_FT_NUMBER, proposed); });
        Place(ID_FBD_PLACE_TIMER, CPoint(100, 200));
    }
    EXPECT_EQ(CString("01"), proposed);
    ASSERT_EQ(1, CountType(ELEM_TIMER));
    {
        ModalScript script;
        script.Dialog(IDD_FBD_COMPARE, IDOK, [&](CDialog& d) { d.GetDlgItemText(IDC_FG_NUMBER, proposed); });
        Place(ID_FBD_PLACE_COMPARE, CPoint(300, 200));
    }
    EXPECT_EQ(CString("01"), proposed);
    EXPECT_EQ(1, CountType(ELEM_ANALOG_COMPARE));
}
