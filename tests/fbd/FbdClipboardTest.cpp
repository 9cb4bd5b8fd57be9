// Cut, copy and paste of FBD diagrams with the keys, the frame's commands
// and the context menu: new names and numbers, the wires between copied
// elements, pasting into another station, and the paste refused whole when
// the station cannot take it.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCounter.h"
#include "fbd/CTimer.h"
#include "fbd/FbdClipboard.h"
#include "link/CBlockNameTable.h"
#include "fbd/BlockNumbers.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <functional>
#include <iterator>
#include <string>

namespace {

class FbdClipboardTest : public FbdWindowFixture {
protected:
    const CItemPin& Pin(const char* name, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(name, number, direction));
    }
    void Join(const char* from, const char* to, int input)
    {
        program->Connect(Pin(from, 0, PIN_OUTPUT), Pin(to, input, PIN_INPUT), 0);
    }
    // I01 -> B001 (AND) -> Q01, wired.
    void PlaceChain()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_AND, CPoint(300, 100));
        Place(ID_FBD_PLACE_OUTPUT, CPoint(500, 100));
        Command(ID_FBD_TOOL_SELECT);
        Join("I01", "B001", 1);
        Join("B001", "Q01", 1);
        program->PushUndo();
    }
    // The update state as the main window's menu and accelerators see it.
    BOOL EnabledInMenu(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }
    // Every number of the element type's kind in use.
    void UseUp(int type)
    {
        CBlockKindEntry& entry = *BlockKindOf(*program->m_pBlockNames, type);
        while (CBlockNameTable::TakeNumber(entry) >= 0) {
        }
    }
    void SaveAndReload(CFBDProgram& reloaded, const char* dir)
    {
        const std::string path = MakeTestDir(dir) + "/station.fbd";
        ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
        ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    }
};

} // namespace

// Select All, Copy, Paste (the commands of Ctrl+A, Ctrl+C, Ctrl+V): the copy lands 50 units down and right under the
// next free names, wired as the original, selected, as one undo step; it
// reads back the same from the saved station.
TEST_F(FbdClipboardTest, CopyAndPasteWithTheKeysGivesFreshNamesAndTheInnerWires)
{
    PlaceChain();
    EXPECT_EQ(TheFbdClipboard().filled != 0, EnabledInMenu(ID_EDIT_PASTE) != 0);
    EXPECT_FALSE(EnabledInMenu(ID_EDIT_COPY));
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_TRUE(EnabledInMenu(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    ASSERT_TRUE(TheFbdClipboard().filled);
    const int undo = program->m_nUndoCount;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_EDIT_PASTE);

    ASSERT_EQ(6, program->m_ItemList.GetCount());
    for (const char* name : {"I02", "B002", "Q02"})
        ASSERT_NE(nullptr, Element(name)) << name;
    EXPECT_EQ(CPoint(150, 150), Element("I02")->m_ptPos);
    EXPECT_EQ(CPoint(550, 150), Element("Q02")->m_ptPos);
    ASSERT_EQ(4, program->m_WireList.GetCount());
    EXPECT_EQ(CString("I02"), program->m_WireList.GetAt(2).m_strSourceName);
    EXPECT_EQ(CString("B002"), program->m_WireList.GetAt(2).m_strTargetName);
    const CItemPin& input = Pin("Q02", 1, PIN_INPUT);
    EXPECT_TRUE(input.m_bConnected);
    EXPECT_EQ(CString("B002"), input.m_strSource);
    EXPECT_EQ(Pin("B002", 0, PIN_OUTPUT).m_nId, input.m_nPeerId);
    // The new pins' ids are new.
    EXPECT_NE(Pin("Q01", 1, PIN_INPUT).m_nId, input.m_nId);
    EXPECT_EQ(3, view->m_nSelItems);
    EXPECT_EQ(2, view->m_nSelWires);
    EXPECT_TRUE(Element("Q02")->m_bSelected && !Element("Q01")->m_bSelected);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    // A second paste lands a further step down and right.
    Command(ID_EDIT_PASTE);
    ASSERT_NE(nullptr, Element("I03"));
    EXPECT_EQ(CPoint(200, 200), Element("I03")->m_ptPos);

    CFBDProgram reloaded;
    SaveAndReload(reloaded, "fbd_clipboard");
    ASSERT_EQ(9, reloaded.m_ItemList.GetCount());
    ASSERT_EQ(6, reloaded.m_WireList.GetCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(program->m_WireList.GetAt(i) == reloaded.m_WireList.GetAt(i)) << i;
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-pasted").c_str()));
}

// What a copy leaves out: wires to elements not copied, and wires copied
// without both their ends.
TEST_F(FbdClipboardTest, OnlyWiresBetweenCopiedElementsArePasted)
{
    PlaceChain();
    // The gate alone: its input and output wires stay behind.
    ClickAt(CPoint(310, 110));
    ASSERT_EQ(1, view->m_nSelItems);
    Command(ID_EDIT_COPY);
    Command(ID_EDIT_PASTE);
    ASSERT_NE(nullptr, Element("B002"));
    EXPECT_EQ(2, program->m_WireList.GetCount());
    EXPECT_FALSE(Pin("B002", 1, PIN_INPUT).m_bConnected);
    EXPECT_TRUE(Pin("B002", 1, PIN_INPUT).m_strSource.IsEmpty());

    // Wires alone fill the clipboard but paste nothing.
    Command(ID_EDIT_SELECT_ALL);
    view->ClearSelection();
    view->m_selWires = {0};
    view->m_nSelWires = 1;
    view->m_bHasSelection = 1;
    program->m_WireList.GetAt(0).m_bSelected = 1;
    Command(ID_EDIT_COPY);
    const int undo = program->m_nUndoCount, items = program->m_ItemList.GetCount();
    EXPECT_TRUE(EnabledInMenu(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(items, program->m_ItemList.GetCount());
    EXPECT_EQ(2, program->m_WireList.GetCount());
    EXPECT_EQ(undo, program->m_nUndoCount);
}

// Cut takes the selection away as one undo step; the frame's Paste puts it
// into another station, whose own numbers start again at 1.
TEST_F(FbdClipboardTest, CutInOneStationPastesIntoAnother)
{
    const int freeInputs = FreeCount(ELEM_INPUT);
    PlaceChain();
    Command(ID_EDIT_SELECT_ALL);
    const int undo = program->m_nUndoCount;
    Command(ID_EDIT_CUT);
    EXPECT_EQ(0, program->m_ItemList.GetCount());
    EXPECT_EQ(0, program->m_WireList.GetCount());
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_EQ(freeInputs, FreeCount(ELEM_INPUT));

    AddStation(STATION_FBD, "second");
    ASSERT_TRUE(frame->SelectStation(2));
    CFBDProgram* second = frame->GetDocument()->GetCurrentFbdProgram();
    ASSERT_NE(program, second);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(3, second->m_ItemList.GetCount());
    EXPECT_NE(nullptr, second->m_ItemList.FindByName("I01"));
    EXPECT_NE(nullptr, second->m_ItemList.FindByName("Q01"));
    EXPECT_EQ(2, second->m_WireList.GetCount());
}

// A paste the station cannot take is refused whole with "Block over
// range!": no element, pin, wire or comment, no number taken, no undo step.
TEST_F(FbdClipboardTest, APasteTheStationCannotTakeChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> build;  // placed, then all copied
        std::function<void()> limit;  // the station's state after the copy
    };
    auto blocks = [this](UINT tool, int mode, int count) {
        return [this, tool, mode, count]() {
            dialogs.setUp = [tool, mode](CItemBase& e) {
                if (tool == ID_FBD_PLACE_TIMER)
                    static_cast<CTimer&>(e).m_nMode = mode;
                else
                    static_cast<CCounter&>(e).m_nMode = mode;
            };
            for (int i = 0; i < count; ++i)
                Place(tool, CPoint(100 + 100 * i, 300));
        };
    };
    auto leaveFree = [this](int type, int free) {
        return [this, type, free]() {
            CBlockKindEntry& entry = *BlockKindOf(*program->m_pBlockNames, type);
            while (entry.m_freeCount > free && CBlockNameTable::TakeNumber(entry) >= 0) {
            }
        };
    };
    const Case cases[] = {
        {"no Q number left, one Q among others", [this]() { PlaceChain(); },
         [this]() { UseUp(ELEM_OUTPUT); }},
        {"three timers, two T numbers free", blocks(ID_FBD_PLACE_TIMER, 0, 3), leaveFree(ELEM_TIMER, 2)},
        // A coil-mode timer takes a number when pasted, so it counts.
        {"three coil timers, two T numbers free", blocks(ID_FBD_PLACE_TIMER, 7, 3),
         leaveFree(ELEM_TIMER, 2)},
        {"two-timer mode needs two numbers", blocks(ID_FBD_PLACE_TIMER, 6, 1), leaveFree(ELEM_TIMER, 1)},
        // The A/B mode takes both channels: a copy of it needs two more.
        {"A/B counter beside an A/B counter", blocks(ID_FBD_PLACE_COUNTER, 9, 1), []() {}},
        {"a 1 kHz counter on a model without them", blocks(ID_FBD_PLACE_COUNTER, 6, 1),
         [this]() { program->m_nModelCode |= 8; }},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first)
            SetUp();
        first = false;
        SetFBDElementEditors(&dialogs);
        dialogs.setUp = nullptr;
        c.build();
        Command(ID_FBD_TOOL_SELECT);
        Command(ID_EDIT_SELECT_ALL);
        Command(ID_EDIT_COPY);
        c.limit();
        const int items = program->m_ItemList.GetCount(), pins = program->m_PinList.GetCount();
        const int undo = program->m_nUndoCount;
        const int freeQ = FreeCount(ELEM_OUTPUT), freeT = FreeCount(ELEM_TIMER);
        frame->GetDocument()->SetModifiedFlag(FALSE);
        {
            ModalScript script;
            script.Dialog(IDD_ERROR, IDOK);
            Command(ID_EDIT_PASTE);
            ASSERT_EQ(1u, script.dialogsShown.size()) << c.name;
        }
        EXPECT_EQ(items, program->m_ItemList.GetCount()) << c.name;
        EXPECT_EQ(pins, program->m_PinList.GetCount()) << c.name;
        EXPECT_EQ(undo, program->m_nUndoCount) << c.name;
        EXPECT_EQ(freeQ, FreeCount(ELEM_OUTPUT)) << c.name;
        EXPECT_EQ(freeT, FreeCount(ELEM_TIMER)) << c.name;
        EXPECT_FALSE(frame->GetDocument()->IsModified()) << c.name;
        EXPECT_FALSE(view->m_bHasSelection) << c.name;
        if (&c != &cases[std::size(cases) - 1])
            TearDown();
    }
}

// A two-timer copy takes two T numbers when it fits.
TEST_F(FbdClipboardTest, APastedTwoTimerBlockTakesTwoNumbers)
{
    SetFBDElementEditors(&dialogs);
    dialogs.setUp = [](CItemBase& e) { static_cast<CTimer&>(e).m_nMode = 6; };
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 300));
    Command(ID_FBD_TOOL_SELECT);
    Command(ID_EDIT_SELECT_ALL);
    Command(ID_EDIT_COPY);
    const int free = FreeCount(ELEM_TIMER);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(2, program->m_ItemList.GetCount());
    const CTimer& pasted = static_cast<const CTimer&>(*program->m_ItemList.GetAt(1));
    EXPECT_EQ(free - 2, FreeCount(ELEM_TIMER));
    EXPECT_NE(0, pasted.m_nNumber2);
    EXPECT_NE(pasted.m_nNumber, pasted.m_nNumber2);
    EXPECT_EQ(CString("B002"), pasted.m_strName);
}
