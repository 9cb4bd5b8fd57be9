// The services called after a block dialog closes: pins added, removed and
// renumbered with the layout that follows, wires found and re-routed at one
// pin, a counter's input 1 cut loose, a simulated count held at its preset.
#include "tests/fbd_model/PinFixture.h"

#include <vector>

namespace {

// Adds the lookups the layout tests share. Blocks stand at a known corner and pins are found by
// element name, number and direction, so expected coordinates can be worked out from the corner.
class EditServicesTest : public PinFixture {
protected:
    // The cast is unchecked: T must be the class that Element creates for the type code, or a base
    // of it. CItemBase is enough where no field of the block's own is set.
    template <class T>
    T* Block(int type, const char* name, int x, int y)
    {
        T* item = static_cast<T*>(Element(type, name));
        item->m_ptPos = CPoint(x, y);
        return item;
    }
    // A pin that is missing answers (-1, -1), so a failed lookup shows up as a wrong position
    // instead of an access at index -1.
    CPoint PosOf(const char* elem, int number, int direction) const
    {
        const int i = p.FindPin(elem, number, direction);
        return i >= 0 ? CPoint(p.m_PinList.GetAt(i).m_ptPos) : CPoint(-1, -1);
    }
    // The index in the result is the pin number, from 0 to last inclusive. Missing numbers keep
    // their slot with -1, so gaps show in the expected list.
    std::vector<int> InputYs(const char* elem, int last) const
    {
        std::vector<int> ys;
        for (int n = 0; n <= last; ++n)
            ys.push_back(PosOf(elem, n, PIN_INPUT).y);
        return ys;
    }
};

TEST_F(EditServicesTest, AddedPinTakesTheNextIdAndInputsCloseUpInNumberOrder)
{
    CCounter* c = Block<CCounter>(ELEM_COUNTER, "C01", 100, 200);
    // Takes a pin id ahead of the counter's. With C01's inputs 1 and 3 there are three pins, so
    // the one added next gets 4.
    Pin("I01", 0, PIN_OUTPUT);
    c->m_nPinCount = 4;
    Pin("C01", 1, PIN_INPUT);
    Pin("C01", 3, PIN_INPUT);
    // Input 2 is appended at the end of the pin list but laid out between 1 and 3. The places run
    // 12 apart from the block's corner: 200 + 12, + 24, + 36.
    p.AddOrRemovePin(*c, 2, TRUE, PIN_INPUT);
    EXPECT_EQ(4, p.m_PinList.GetAt(p.m_PinList.GetCount() - 1).m_nId);
    // The counter's input places, in number order whatever the list order.
    EXPECT_EQ(CPoint(100, 212), PosOf("C01", 1, PIN_INPUT));
    EXPECT_EQ(CPoint(100, 224), PosOf("C01", 2, PIN_INPUT));
    EXPECT_EQ(CPoint(100, 236), PosOf("C01", 3, PIN_INPUT));

    // The count is set to its value after the edit before the pin goes: two inputs and the output.
    // The inputs left keep their numbers 2 and 3 but move up to the first two places.
    c->m_nPinCount = 3;
    p.AddOrRemovePin(*c, 1, FALSE, PIN_INPUT);
    EXPECT_EQ(-1, p.FindPin("C01", 1, PIN_INPUT));
    EXPECT_EQ(CPoint(100, 212), PosOf("C01", 2, PIN_INPUT));
    EXPECT_EQ(CPoint(100, 224), PosOf("C01", 3, PIN_INPUT));
}

TEST_F(EditServicesTest, ModeLayoutsAfterAnAddedOrRemovedPin)
{
    CCounter* hs = Block<CCounter>(ELEM_COUNTER, "C02", 100, 200);
    hs->m_nMode = 7;
    // Mode 7 with five inputs has offsets of its own: 3, 15, 27, 40 and 52 below y 200. The
    // leading -1 in the expected list is input 0, which the block lacks.
    hs->m_nPinCount = 6;
    for (int n = 1; n <= 4; ++n)
        Pin("C02", n, PIN_INPUT);
    p.AddOrRemovePin(*hs, 5, TRUE, PIN_INPUT);
    EXPECT_EQ((std::vector<int>{-1, 203, 215, 227, 240, 252}), InputYs("C02", 5));

    // The block stands at the origin, so the expected values are plain offsets. Input 2 is missing
    // and leaves no hole: input 3 takes the second place, 24.
    CCounter* nine = Block<CCounter>(ELEM_COUNTER, "C03", 0, 0);
    nine->m_nMode = 9;
    nine->m_nPinCount = 4;
    Pin("C03", 1, PIN_INPUT);
    p.AddOrRemovePin(*nine, 3, TRUE, PIN_INPUT);
    EXPECT_EQ((std::vector<int>{-1, 12, -1, 24}), InputYs("C03", 3));

    // Outputs sit on the right side, x 100 + 60. In mode 6 the pair lies at 15 and 30 below the
    // corner; after the change to mode 0 and a third output, outputs 0 and 1 lie at 20 and 40.
    CTimer* t = Block<CTimer>(ELEM_TIMER, "T01", 100, 200);
    Pin("T01", 0, PIN_OUTPUT);
    t->m_nMode = 6;
    p.AddOrRemovePin(*t, 1, TRUE, PIN_OUTPUT);
    EXPECT_EQ(CPoint(160, 215), PosOf("T01", 0, PIN_OUTPUT));
    EXPECT_EQ(CPoint(160, 230), PosOf("T01", 1, PIN_OUTPUT));
    t->m_nMode = 0;
    p.AddOrRemovePin(*t, 2, TRUE, PIN_OUTPUT);
    EXPECT_EQ(CPoint(160, 220), PosOf("T01", 0, PIN_OUTPUT));
    EXPECT_EQ(CPoint(160, 240), PosOf("T01", 1, PIN_OUTPUT));

    // Inputs 0 to 10 are 11 apart: number 3 at 100 + 33, number 10 at 100 + 110. With number 10
    // gone the rest spread out, and number 3 moves to 100 + 39.
    CItemBase* ar = Block<CItemBase>(ELEM_AR, "B001", 0, 100);
    for (int n = 0; n <= 9; ++n)
        Pin("B001", n, PIN_INPUT);
    p.AddOrRemovePin(*ar, 10, TRUE, PIN_INPUT);
    EXPECT_EQ(CPoint(0, 210), PosOf("B001", 10, PIN_INPUT));
    EXPECT_EQ(CPoint(0, 133), PosOf("B001", 3, PIN_INPUT));
    ar->m_nPinCount = 11;
    p.AddOrRemovePin(*ar, 10, FALSE, PIN_INPUT);
    EXPECT_EQ(CPoint(0, 139), PosOf("B001", 3, PIN_INPUT));

    CItemBase* pwm = Block<CItemBase>(ELEM_PWM, "P01", 0, 300);
    // The variable holds a copy of the pin, so the position is written to the list entry found by
    // its id. Input 3 is then placed from that entry, 312 + 12 = 324, and taking it away leaves
    // the enable input in place.
    const CItemPin enable = Pin("P01", 1, PIN_INPUT);
    p.m_PinList.GetAt(p.m_PinList.FindIndexById(enable.m_nId)).m_ptPos = CPoint(0, 312);
    p.AddOrRemovePin(*pwm, 3, TRUE, PIN_INPUT);
    EXPECT_EQ(CPoint(0, 324), PosOf("P01", 3, PIN_INPUT)) << "next below the enable input";
    p.AddOrRemovePin(*pwm, 3, FALSE, PIN_INPUT);
    EXPECT_EQ(CPoint(0, 312), At(enable).m_ptPos);
}

TEST_F(EditServicesTest, RenumberAndConnectedAskThePinsAndTheirLabels)
{
    CItemBase* g = Block<CItemBase>(ELEM_ANALOG_COMPARE, "G01", 0, 0);
    const CItemPin ax = Pin("G01", 2, PIN_INPUT);
    Pin("G01", 3, PIN_INPUT);
    // Only the source label is set and no wire is made, which separates a check of the label from
    // a check of the wire list.
    p.m_PinList.GetAt(p.m_PinList.FindIndexById(ax.m_nId)).m_strSource = "Ai01";
    EXPECT_EQ(1, p.IsInputPinConnected("G01", 2)) << "a label counts without its wire";
    EXPECT_EQ(0, p.IsInputPinConnected("G01", 3));
    EXPECT_EQ(0, p.IsInputPinConnected("G02", 2));
    // The label moves along with the number, so input 1 now counts as connected and number 2 no
    // longer exists.
    p.RenumberPin(*g, 2, 1);
    EXPECT_EQ(CString("1"), At(ax).m_strPinNumber);
    EXPECT_EQ(1, p.IsInputPinConnected("G01", 1));
    EXPECT_EQ(0, p.IsInputPinConnected("G01", 2));
    // There is no input 7, so the call changes nothing and creates no pin 4.
    p.RenumberPin(*g, 7, 4);
    EXPECT_EQ(-1, p.FindPin("G01", 4, PIN_INPUT));
}

TEST_F(EditServicesTest, WireEndPinsAreFoundFromEitherEndOrLeftUnset)
{
    CItemBase* in = Element(ELEM_INPUT, "I01");
    CItemBase* gate = Element(ELEM_AND, "B001");
    // An unrelated pin goes in first, so that the output stands at place 1 of the pin list and the
    // target at place 2.
    Pin("B001", 2, PIN_INPUT);
    const CItemPin out = Pin("I01", 0, PIN_OUTPUT);
    const CItemPin target = Pin("B001", 1, PIN_INPUT);
    // Both start at -1 because the search writes them only when it finds a wire; the first call,
    // made before Connect, must leave them alone.
    int s = -1, t = -1;
    p.FindWireEndPins(*gate, 1, PIN_INPUT, s, t);
    EXPECT_EQ(-1, s);
    EXPECT_EQ(-1, t);
    p.Connect(out, target, 1);
    p.FindWireEndPins(*gate, 1, PIN_INPUT, s, t);
    EXPECT_EQ(1, s);
    EXPECT_EQ(2, t);
    s = t = -1;
    p.FindWireEndPins(*in, 0, PIN_OUTPUT, s, t);
    EXPECT_EQ(1, s);
    EXPECT_EQ(2, t);
}

// After a timer's outputs have moved, its wires are routed from the new
// place; a wire into a split pair comes back to the same pair.
TEST_F(EditServicesTest, ReconnectingAPinReroutesEveryWireAndKeepsSplitPairs)
{
    CTimer* t = Block<CTimer>(ELEM_TIMER, "T01", 100, 100);
    Block<CItemBase>(ELEM_AND, "B001", 400, 0);
    Block<CItemBase>(ELEM_AND, "B002", 400, 100);
    Block<CItemBase>(ELEM_AND, "B003", 400, 200);
    // Each half of the pair names the far side: 1001, which takes the timer's wire, names the
    // input B001/1, and 1002, which feeds that input, names T01.
    Element(ELEM_SPLIT, "1001")->SetSymbol("B001/1");
    Element(ELEM_SPLIT, "1002")->SetSymbol("T01");
    const CItemPin out = Pin("T01", 0, PIN_OUTPUT);
    p.PlacePins(*t);
    p.Connect(out, Pin("B002", 1, PIN_INPUT), 1);
    p.Connect(out, Pin("1001", 1, PIN_INPUT), 1);
    p.Connect(Pin("1002", 0, PIN_OUTPUT), Pin("B001", 1, PIN_INPUT), 1);
    p.Connect(out, Pin("B003", 1, PIN_INPUT), 1);
    // Wires to B002, 1001 and B003 leave the output; the fourth wire starts at 1002 and does not
    // count here.
    ASSERT_EQ(3, At(out).m_nLinkCount);

    t->m_ptPos = CPoint(100, 300);
    // The pins must be placed before the wires are reconnected, since the routes start from the
    // stored pin positions.
    p.PlacePins(*t);
    p.ReconnectPinWires(*t, 0, PIN_OUTPUT);
    EXPECT_EQ(3, At(out).m_nLinkCount);
    EXPECT_EQ(4, p.m_WireList.GetCount());
    ASSERT_NE(nullptr, p.m_ItemList.FindByName("1001"));
    EXPECT_EQ(CString("1002"), p.m_PinList.GetAt(p.FindPin("B001", 1, PIN_INPUT)).m_strSource);
    for (int w = 0; w < p.m_WireList.GetCount(); ++w) {
        const CWire& wire = p.m_WireList.GetAt(w);
        if (wire.m_nSourcePin != out.m_nId)
            continue;
        // The first route point is the source end, so its y must match the moved output; the size
        // is asserted first because front() needs a route that is not empty.
        ASSERT_EQ(4u, wire.m_route.size());
        EXPECT_EQ(At(out).m_ptPos.y, wire.m_route.front().y) << wire.m_strTargetName.GetString();
    }
}

TEST_F(EditServicesTest, FirstInputIsCutWithTheSplitPairFeedingIt)
{
    Element(ELEM_MARKER, "M01");
    Element(ELEM_COUNTER, "C01");
    Element(ELEM_SPLIT, "1001");
    Element(ELEM_SPLIT, "1002");
    const CItemPin m = Pin("M01", 0, PIN_OUTPUT);
    p.Connect(m, Pin("1001", 1, PIN_INPUT), 1);
    const CItemPin one = Pin("C01", 1, PIN_INPUT);
    p.Connect(Pin("1002", 0, PIN_OUTPUT), one, 1);
    const CItemPin two = Pin("C01", 2, PIN_INPUT);
    // A second wire from the same marker, straight to input 2. It must survive the cut, so the
    // marker's link count drops from 2 to 1, not to 0.
    p.Connect(m, two, 1);

    p.DisconnectFirstInput("C01");
    EXPECT_EQ(0, At(one).m_bConnected);
    EXPECT_TRUE(At(one).m_strSource.IsEmpty());
    EXPECT_EQ(nullptr, p.m_ItemList.FindByName("1001"));
    EXPECT_EQ(0, PinsOf("1001") + PinsOf("1002"));
    ASSERT_EQ(1, p.m_WireList.GetCount());
    EXPECT_EQ(two.m_nId, p.m_WireList.GetAt(0).m_nTargetPin);
    EXPECT_EQ(1, At(m).m_nLinkCount);
    // The marker has no input 1 here, so nothing is cut and the remaining wire stays.
    p.DisconnectFirstInput("M01");
    EXPECT_EQ(1, p.m_WireList.GetCount());
}

TEST_F(EditServicesTest, SimulatedCountStopsAtThePresetInCountingUpModes)
{
    // The count changes only when simulating, in mode 0 or 2, and above the preset: 12 against 10
    // becomes 10, while 5 stays 5. Without simulation, or in modes 1 and 7, the 12 stays.
    const struct {
        int simulating, mode, count, preset, expected;
    } rows[] = {
        {1, 0, 12, 10, 10}, {1, 2, 10, 10, 10}, {1, 2, 5, 10, 5},
        {0, 0, 12, 10, 12}, {1, 1, 12, 10, 12}, {1, 7, 12, 10, 12},
    };
    CCounter* c = static_cast<CCounter*>(Element(ELEM_COUNTER, "C01"));
    for (const auto& row : rows) {
        p.m_bSimulating = row.simulating;
        c->m_nMode = row.mode;
        c->m_nCurrent = row.count;
        c->m_nPreset = row.preset;
        p.ClampSimValueToPreset("C01");
        EXPECT_EQ(row.expected, c->m_nCurrent) << row.simulating << " mode " << row.mode;
    }
}

} // namespace
