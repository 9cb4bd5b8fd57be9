// The program's edit doors: a placement either goes in whole, with its
// number, its pins, one undo step and the modified mark, or leaves the
// program as it was; a deletion takes a split point's partner and gives the
// numbers back; a parameter dialog's Cancel records nothing; a mode change
// reworks the pins in one undo step or, refused, records nothing.
#include "tests/fbd_model/FbdStationFixture.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "link/CBlockNameTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FbdEditDoorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fbd_station::UseProgramDirectory();
        program.m_nSeries = 0;
        program.m_nModel = 8;
        program.LoadModelTables();
        program.ResetUndoHistory();
        program.m_onModified = [this]() { modified = true; };
    }

    CItemBase* Place(int type, CPoint at, const CFBDProgram::ParameterAsk& ask = {})
    {
        CItemBase* item = nullptr;
        EXPECT_EQ(FBD_PLACE_DONE, program.PlaceElement(type, at, ask, &item)) << type;
        return item;
    }
    int Pin(const CItemBase* item, int number, int direction) const
    {
        return program.FindPin(item->m_strName, number, direction);
    }

    CFBDProgram program;
    bool modified = false;
};

// Pins by the kind's rule: the timer's second output is pin 1, its inputs
// count from the third pin on as 1, 2.
TEST_F(FbdEditDoorTest, PlacingTakesTheNumberAddsThePinsAndIsOneUndoStep)
{
    CItemBase* input = Place(ELEM_INPUT, CPoint(100, 100));
    CItemBase* timer = Place(ELEM_TIMER, CPoint(300, 100));
    ASSERT_TRUE(input && timer);
    EXPECT_EQ(CString("I01"), input->m_strName);
    EXPECT_EQ(1, BlockKindOf(*program.m_pBlockNames, ELEM_INPUT)->m_used[0]);
    EXPECT_GE(Pin(input, 0, PIN_OUTPUT), 0);
    EXPECT_GE(Pin(timer, 1, PIN_OUTPUT), 0);
    EXPECT_GE(Pin(timer, 1, PIN_INPUT), 0);
    EXPECT_TRUE(modified);
    EXPECT_EQ(2, program.m_nUndoPosition);
    ASSERT_TRUE(program.Undo());
    EXPECT_EQ(1, program.m_ItemList.GetCount());
}

// A refusal, by the dialog's Cancel or for want of a number, leaves the
// elements, pins, number table and undo history as they were.
TEST_F(FbdEditDoorTest, RefusedPlacementChangesNothing)
{
    const auto cancel = [](CItemBase&, BOOL placing, BOOL&) { return placing ? IDCANCEL : IDOK; };
    CBlockKindEntry& timers = *BlockKindOf(*program.m_pBlockNames, ELEM_TIMER);
    const int free = timers.m_freeCount;
    EXPECT_EQ(FBD_PLACE_REFUSED, program.PlaceElement(ELEM_TIMER, CPoint(100, 100), cancel));
    EXPECT_EQ(free, timers.m_freeCount);

    CBlockKindEntry& pwms = *BlockKindOf(*program.m_pBlockNames, ELEM_PWM);
    while (pwms.m_freeCount > 0)
        Place(ELEM_PWM, CPoint(100, 100));
    modified = false;
    const int items = program.m_ItemList.GetCount(), pins = program.m_PinList.GetCount();
    const int undo = program.m_nUndoPosition;
    EXPECT_EQ(FBD_PLACE_REFUSED, program.PlaceElement(ELEM_PWM, CPoint(100, 100), {}));
    EXPECT_EQ(FBD_PLACE_NO_KIND, program.PlaceElement(ELEM_SPLIT, CPoint(100, 100), {}));
    EXPECT_EQ(items, program.m_ItemList.GetCount());
    EXPECT_EQ(pins, program.m_PinList.GetCount());
    EXPECT_EQ(undo, program.m_nUndoPosition);
    EXPECT_FALSE(modified);
}

// Deleting one split point of a cut wire takes its partner and both wires;
// deleting the element gives its number back.
TEST_F(FbdEditDoorTest, DeletionTakesTheSplitPartnerAndReturnsTheNumber)
{
    CItemBase* input = Place(ELEM_INPUT, CPoint(100, 100));
    CItemBase* output = Place(ELEM_OUTPUT, CPoint(400, 100));
    program.WirePins(Pin(input, 0, PIN_OUTPUT), Pin(output, 1, PIN_INPUT));
    ASSERT_EQ(1, program.m_WireList.GetCount());
    program.SplitWire(0);
    ASSERT_EQ(4, program.m_ItemList.GetCount());
    FbdSelection split;
    split.items.push_back(2);
    program.DeleteSelection(split);
    EXPECT_EQ(2, program.m_ItemList.GetCount());
    EXPECT_EQ(0, program.m_WireList.GetCount());

    FbdSelection element;
    element.items.push_back(0);
    program.DeleteSelection(element);
    EXPECT_EQ(0, BlockKindOf(*program.m_pBlockNames, ELEM_INPUT)->m_used[0]);
    EXPECT_EQ(-1, program.FindPin("I01", 0, PIN_OUTPUT));
}

TEST_F(FbdEditDoorTest, ParameterDoorRecordsOnlyAnOk)
{
    Place(ELEM_TIMER, CPoint(100, 100));
    modified = false;
    const int undo = program.m_nUndoPosition;
    const auto answer = [](int result) {
        return [result](CItemBase&, BOOL, BOOL&) { return result; };
    };
    EXPECT_FALSE(program.EditParameters(0, answer(IDCANCEL)));
    EXPECT_FALSE(modified);
    EXPECT_EQ(undo, program.m_nUndoPosition);
    EXPECT_TRUE(program.EditParameters(0, answer(IDOK)));
    EXPECT_TRUE(modified);
    EXPECT_EQ(undo + 1, program.m_nUndoPosition);
}

int PinsOf(const CFBDProgram& program, const CItemBase& item)
{
    int pins = 0;
    for (int i = 0; i < program.m_PinList.GetCount(); ++i)
        pins += program.m_PinList.GetAt(i).m_strElemName == item.m_strName;
    return pins;
}

// The stopwatch mode has a fourth input; its wire survives the way back only
// as far as the old mode has the pin.
TEST_F(FbdEditDoorTest, ModeDoorReworksThePinsInOneUndoStep)
{
    CItemBase* timer = Place(ELEM_TIMER, CPoint(300, 100));
    Place(ELEM_INPUT, CPoint(100, 100));
    ASSERT_TRUE(timer);
    const int pinsBefore = PinsOf(program, *timer);
    modified = false;
    const int undo = program.m_nUndoPosition;
    EXPECT_TRUE(program.ChangeMode(0, 8));
    EXPECT_EQ(8, ParamInt(*timer, "mode"));
    EXPECT_EQ(6, timer->m_nPinCount); // inputs 1 to 4, outputs 0 and 1
    EXPECT_EQ(6, PinsOf(program, *timer));
    EXPECT_GT(PinsOf(program, *timer), pinsBefore);
    EXPECT_TRUE(modified);
    EXPECT_EQ(undo + 1, program.m_nUndoPosition);
    ASSERT_TRUE(program.Undo());
    EXPECT_EQ(0, ParamInt(*program.m_ItemList.GetAt(0), "mode"));
    EXPECT_EQ(pinsBefore, PinsOf(program, *program.m_ItemList.GetAt(0)));
}

TEST_F(FbdEditDoorTest, ModeDoorRefusesAModeTheKindDoesNotHave)
{
    Place(ELEM_TIMER, CPoint(300, 100));
    Place(ELEM_INPUT, CPoint(100, 100));
    modified = false;
    const int undo = program.m_nUndoPosition, pins = program.m_PinList.GetCount();
    EXPECT_FALSE(program.ChangeMode(0, 9));  // past the timer's modes
    EXPECT_FALSE(program.ChangeMode(0, -1));
    EXPECT_FALSE(program.ChangeMode(1, 1));  // an input keeps no mode
    EXPECT_FALSE(program.ChangeMode(2, 1));  // no such element
    EXPECT_EQ(0, ParamInt(*program.m_ItemList.GetAt(0), "mode"));
    EXPECT_EQ(pins, program.m_PinList.GetCount());
    EXPECT_EQ(undo, program.m_nUndoPosition);
    EXPECT_FALSE(modified);
}

} // namespace

// A source join the connection check refuses (the value of an AS block on
// the timer's trigger input, which takes no analog value) changes nothing:
// the input keeps the wire it had, no undo step, no modified mark, the
// station file as before.
TEST_F(FbdEditDoorTest, RefusedSourceJoinKeepsTheOldWire)
{
    CItemBase* input = Place(ELEM_INPUT, CPoint(100, 100));
    CItemBase* timer = Place(ELEM_TIMER, CPoint(300, 100));
    CItemBase* as = Place(ELEM_AS, CPoint(500, 100));
    ASSERT_TRUE(input && timer && as);
    program.WirePins(Pin(input, 0, PIN_OUTPUT), Pin(timer, 1, PIN_INPUT));
    // Names only from here: a refused edit may put copies in place.
    const CString source = input->m_strName, name = timer->m_strName;
    const int number = CFBDProgram::GetElementNumber(as->m_strName);
    ASSERT_EQ(source, program.PanelPinSource(name, 1));
    ASSERT_TRUE(program.IsPanelSourceAvailable(*timer, 0, number));
    const std::string path = MakeTestDir("FbdEditDoor") + "/before.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(program, path));
    const int undo = program.m_nUndoPosition, wires = program.m_WireList.GetCount();
    modified = false;

    EXPECT_FALSE(program.WireInputToOperand(1, 1, 0, number));
    EXPECT_EQ(source, program.PanelPinSource(name, 1));
    EXPECT_EQ(wires, program.m_WireList.GetCount());
    EXPECT_EQ(undo, program.m_nUndoPosition);
    EXPECT_FALSE(modified);
    CFBDProgram before;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(before, path));
    const std::string after = MakeTestDir("FbdEditDoor") + "/after.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(program, after));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, after));
    EXPECT_EQ(fbd_station::DownloadFrames(before), fbd_station::DownloadFrames(reloaded));
    EXPECT_EQ(source, reloaded.PanelPinSource(name, 1));
}
