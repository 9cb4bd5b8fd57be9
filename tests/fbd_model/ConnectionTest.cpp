// Joining pins: the pin rules as a table of pairs, the join's bookkeeping
// and orientation, loops (through blocks and split points, and bounded on a
// diagram that already holds one), and the four route points of a wire.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// The fixture builds diagrams by hand: elements go into the program's item list under a name, and
// pins are made one at a time and refer to their element by that name. A test therefore needs the
// element in place before it checks or joins its pins, and it creates only the pins it uses.
class ConnectionTest : public ::testing::Test {
protected:
    // The mode reaches only timers, counters and comparators. For other kinds it is ignored, so a
    // test that needs a filter or AR mode sets it on the returned element.
    CItemBase* Element(int type, const char* name, int mode = 0)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        if (auto* t = dynamic_cast<CTimer*>(item)) t->m_nMode = mode;
        if (auto* c = dynamic_cast<CCounter*>(item)) c->m_nMode = mode;
        if (auto* g = dynamic_cast<CAnalogCompare*>(item)) g->m_nMode = mode;
        p.m_ItemList.Add(item);
        return item;
    }
    // A pin of the element: number and direction, at a point.
    CItemPin& Pin(const char* elem, int number, int direction, CPoint at = CPoint())
    {
        CItemPin pin;
        // One above the highest id keeps ids unique within the list. Wires and Current find pins
        // by this id, not by their place in the list.
        pin.m_nId = p.m_PinList.GetMaxId() + 1;
        pin.m_strElemName = elem;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        pin.m_ptPos = at;
        p.m_PinList.Add(pin);
        // Adding stores a copy, so the reference has to come from the list and not from the local
        // pin.
        return p.m_PinList.GetAt(p.m_PinList.GetCount() - 1);
    }
    // Out and In return copies taken before any join. Their link count and connected flag go stale
    // as soon as a wire is made, which is why later checks go through Current. Each call also adds
    // a new pin, even for a number that was used before.
    CItemPin Out(const char* elem, int number = 0) { return Pin(elem, number, PIN_OUTPUT); }
    CItemPin In(const char* elem, int number) { return Pin(elem, number, PIN_INPUT); }
    // Fetches the present state of a pin by its id. The pin must still be in the list, because the
    // index found is used unchecked.
    const CItemPin& Current(const CItemPin& pin) const
    {
        return p.m_PinList.GetAt(p.m_PinList.FindIndexById(pin.m_nId));
    }

    CFBDProgram p;
};

// One row per rule: the two elements (type, mode), the two pins, whether
// the check lets them join, in both orders.
TEST_F(ConnectionTest, PinRulesDecideWhichPinsMayJoin)
{
    // The second pin has no direction column because it is always an input. Modes matter where the
    // same pin changes its role: a high-speed input may enter input 1 of a counter in mode 6 but
    // not in mode 0.
    const struct Row {
        const char* what;
        int typeA, modeA, numA, dirA;
        int typeB, modeB, numB;
        bool allowed;
    } rows[] = {
        {"input to gate", ELEM_INPUT, 0, 0, PIN_OUTPUT, ELEM_AND, 0, 1, true},
        {"HS-I to counter mode 6 input 1", ELEM_HSINPUT, 0, 0, PIN_OUTPUT, ELEM_COUNTER, 6, 1, true},
        {"HS-I to counter mode 0", ELEM_HSINPUT, 0, 0, PIN_OUTPUT, ELEM_COUNTER, 0, 1, false},
        {"HS-I to a timer", ELEM_HSINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 0, 1, false},
        {"input to counter mode 7 input 1", ELEM_INPUT, 0, 0, PIN_OUTPUT, ELEM_COUNTER, 7, 1, false},
        {"Ai to timer mode 0 input 2", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 0, 2, true},
        {"Ai to timer mode 0 input 3", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 0, 3, false},
        {"Ai to a gate", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_AND, 0, 1, false},
        {"Ai to timer mode 7", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 7, 2, false},
        {"Ai to timer mode 8 input 4", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 8, 4, true},
        {"Ai to timer mode 8 input 3", ELEM_AINPUT, 0, 0, PIN_OUTPUT, ELEM_TIMER, 8, 3, false},
        {"timer value to PID input 2", ELEM_TIMER, 0, 1, PIN_OUTPUT, ELEM_PID, 0, 2, true},
        {"timer output 0 to PID input 2", ELEM_TIMER, 0, 0, PIN_OUTPUT, ELEM_PID, 0, 2, false},
        {"timer value to an OR", ELEM_TIMER, 0, 1, PIN_OUTPUT, ELEM_OR, 0, 1, false},
        {"input to comparator mode 5 input 2", ELEM_INPUT, 0, 0, PIN_OUTPUT, ELEM_ANALOG_COMPARE, 5, 2, false},
        {"input to counter mode 8 input 3", ELEM_INPUT, 0, 0, PIN_OUTPUT, ELEM_COUNTER, 8, 3, false},
        {"gate to NAQ (no class check)", ELEM_AND, 0, 0, PIN_OUTPUT, ELEM_NAQ, 0, 1, true},
        {"into a split point", ELEM_INPUT, 0, 0, PIN_OUTPUT, ELEM_SPLIT, 0, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row uses the names A and B again, so leftovers from the previous row would make the
        // lookup by name ambiguous.
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        Element(row.typeA, "A", row.modeA);
        Element(row.typeB, "B", row.modeB);
        const CItemPin a = Pin("A", row.numA, row.dirA);
        const CItemPin b = Pin("B", row.numB, PIN_INPUT);
        EXPECT_EQ(row.allowed, p.CheckConnection(a, b, 0, 0) == 1);
        EXPECT_EQ(row.allowed, p.CheckConnection(b, a, 0, 0) == 1) << "the other way round";
        // A refusal by the pin rules must not raise the loop flag, which is kept apart for joins
        // refused because they close a loop.
        EXPECT_EQ(0, p.m_bLoopRefused);
    }
}

// The analog pins of each kind by mode (every pin not listed is digital),
// and the input count that staggers the wires into each kind.
TEST_F(ConnectionTest, EachKindHasItsAnalogPinsAndInputCount)
{
    // The sets hold pin numbers, outputs counted from 0 and inputs from 1. A timer in mode 6, for
    // instance, has inputs 2 and 3 and outputs 1 and 2 analog, with three inputs in total.
    const struct Row {
        int type, mode;
        std::set<int> analogIn, analogOut;
        int inputs;
    } rows[] = {
        {ELEM_TIMER, 0, {2}, {1}, 3},          {ELEM_TIMER, 4, {2}, {1}, 2},
        {ELEM_TIMER, 7, {2}, {1}, 2},          {ELEM_TIMER, 6, {2, 3}, {1, 2}, 3},
        {ELEM_TIMER, 8, {4}, {1}, 4},          {ELEM_TIMER, 1, {3}, {1}, 2},
        {ELEM_TIMER, 5, {3}, {1}, 3},          {ELEM_COUNTER, 7, {3, 4, 5}, {1}, 5},
        {ELEM_COUNTER, 9, {3}, {1}, 4},        {ELEM_COUNTER, 0, {4}, {1}, 4},
        {ELEM_ANALOG_COMPARE, 2, {2, 3, 4}, {}, 4}, {ELEM_ANALOG_COMPARE, 5, {2, 3}, {}, 4},
        {ELEM_ANALOG_COMPARE, 3, {2, 3}, {}, 3}, {ELEM_AQ, 0, {1}, {0}, 1},
        {ELEM_NAQ, 0, {1}, {0}, 1},            {ELEM_DR, 0, {2}, {1}, 2},
        {ELEM_AS, 0, {2, 3, 4}, {1}, 4},       {ELEM_MD, 0, {2, 3, 4}, {1}, 4},
        {ELEM_PID, 0, {2, 3, 4, 5, 6, 7}, {1}, 7}, {ELEM_MX, 0, {4, 5, 6, 7}, {1}, 7},
        {ELEM_AR, 1, {4, 5, 6, 7, 8, 9, 10}, {1}, 10}, {ELEM_FILTER, 1, {2, 3}, {1}, 3},
        {ELEM_FILTER, 2, {2, 3}, {1}, 3},      {ELEM_FILTER, 3, {2, 3}, {1}, 2},
        {ELEM_AINPUT, 0, {}, {0}, 1},          {ELEM_VINPUT, 0, {}, {0}, 1},
        {ELEM_AT, 0, {}, {0}, 1},              {ELEM_NAINPUT, 0, {}, {0}, 1},
        {ELEM_PWM, 1, {}, {}, 4},              {ELEM_SHIFT, 0, {}, {}, 2},
        {ELEM_RS, 0, {}, {}, 2},               {ELEM_XOR, 0, {}, {}, 2},
        {ELEM_AND, 0, {}, {}, 3},              {ELEM_NOR, 0, {}, {}, 3},
        {ELEM_NOT, 0, {}, {}, 1},              {ELEM_HSINPUT, 0, {}, {}, 1},
        {ELEM_BL, 0, {}, {}, 1},               {ELEM_LG, 0, {}, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type * 100 + row.mode);
        p.m_ItemList.DeleteAll();
        CItemBase* item = Element(row.type, "A", row.mode);
        // Element does not pass the mode to filters and AR blocks, so it is set here before the
        // pins are asked about.
        if (auto* f = dynamic_cast<CFilter*>(item)) f->m_nMode = row.mode;
        if (auto* a = dynamic_cast<CAR*>(item)) a->m_nMode = row.mode;
        // The range runs from output 0 to 11, one past the highest input listed, so numbers a kind
        // does not have are also checked to be digital.
        for (int n = 0; n <= 11; ++n) {
            // These pins never enter the list. The analog test is static and needs only number,
            // direction and element.
            CItemPin in, out;
            in.m_strPinNumber.Format("%d", n);
            in.m_nDirection = PIN_INPUT;
            out.m_strPinNumber = in.m_strPinNumber;
            out.m_nDirection = PIN_OUTPUT;
            EXPECT_EQ(row.analogIn.count(n) ? 1 : 0, CFBDProgram::IsAnalogPin(in, *item)) << "input " << n;
            EXPECT_EQ(row.analogOut.count(n) ? 1 : 0, CFBDProgram::IsAnalogPin(out, *item)) << "output " << n;
        }
        EXPECT_EQ(row.inputs, InputPinCount(item));
    }
}

// Three legal joins are made first, then four that must be refused without touching the books, and
// last a forced one that skips the rules.
TEST_F(ConnectionTest, JoinsRunFromOutputToInputAndKeepBothPinsBooks)
{
    Element(ELEM_INPUT, "I01");
    for (const char* gate : {"B001", "B002", "B003"})
        Element(ELEM_AND, gate);
    const CItemPin out = Out("I01");
    const CItemPin in1 = In("B001", 1), in2 = In("B002", 1), in3 = In("B003", 2);
    p.Connect(out, in1, 0);
    p.Connect(in2, out, 0); // dragged from the input: the same wire
    p.Connect(out, in3, 0);
    ASSERT_EQ(3, p.m_WireList.GetCount());
    // One output may feed several inputs and counts its links. An input takes one source, and so
    // holds a flag, the source's name and its pin id instead.
    EXPECT_EQ(3, Current(out).m_nLinkCount);
    for (int i = 0; i < 3; ++i) {
        const CWire& w = p.m_WireList.GetAt(i);
        EXPECT_EQ(CString("I01"), w.m_strSourceName);
        EXPECT_EQ(out.m_nId, w.m_nSourcePin);
        EXPECT_EQ(4u, w.m_route.size());
        const CItemPin& target = Current(p.m_PinList.GetAt(p.m_PinList.FindIndexById(w.m_nTargetPin)));
        EXPECT_EQ(1, target.m_bConnected);
        EXPECT_EQ(CString("I01"), target.m_strSource);
        EXPECT_EQ(out.m_nId, target.m_nPeerId);
    }
    // A second source, two inputs, two outputs, a block into itself.
    Element(ELEM_INPUT, "I02");
    const CItemPin out2 = Out("I02");
    // The current state of the pin is passed on purpose. The copy in in1 was taken before the join
    // and still says unconnected.
    p.Connect(out2, Current(in1), 0);
    p.Connect(In("B001", 3), In("B002", 3), 0);
    p.Connect(out2, Out("B001"), 0);
    p.Connect(Out("B003"), In("B003", 1), 0);
    EXPECT_EQ(3, p.m_WireList.GetCount());
    // The refused joins must leave no trace on the pin either. A link count raised before the
    // check would show here as 1 or 2.
    EXPECT_EQ(0, Current(out2).m_nLinkCount);

    // A forced join takes the first pin as the source, input or not.
    const CItemPin free = In("B002", 2);
    // With the last argument 1 the order of the pins is taken as given, while an ordinary join
    // turns the wire to run from output to input, as in the second join above.
    p.Connect(free, out2, 1);
    ASSERT_EQ(4, p.m_WireList.GetCount());
    // New wires are appended, so the forced one is at index 3 after the three made earlier.
    EXPECT_EQ(free.m_nId, p.m_WireList.GetAt(3).m_nSourcePin);
    EXPECT_EQ(4u, p.m_WireList.GetAt(3).m_route.size());
}

TEST_F(ConnectionTest, MovingAWireEndChecksOnlyTheNewEnd)
{
    Element(ELEM_INPUT, "I01");
    Element(ELEM_INPUT, "I02");
    Element(ELEM_AND, "B001");
    const CItemPin out = Out("I01"), in = In("B001", 1), taken = In("B001", 2);
    p.Connect(out, in, 0);
    // Input 2 gets its own source from I02, so it can stand for an occupied target below.
    p.Connect(Out("I02"), taken, 0);
    // The source end moves to I02: the wire's own connected target is fine.
    EXPECT_EQ(1, p.CheckConnection(Out("I02"), Current(in), 1, 0));
    // The target end moves onto an input that already has a source.
    EXPECT_EQ(0, p.CheckConnection(out, Current(taken), 1, 1));
    // The third argument says that an existing wire is being moved, the fourth which end: 0 for
    // the source, 1 for the target. The output already has a link here, which does not matter, and
    // input 3 is free.
    EXPECT_EQ(1, p.CheckConnection(out, In("B001", 3), 1, 1));
}

TEST_F(ConnectionTest, LoopsAreRefusedThroughBlocksAndSplitPointsButNotPastEdges)
{
    // B001 -> B002 -> B003; closing B003 -> B001 is a loop.
    for (const char* gate : {"B001", "B002", "B003"})
        Element(ELEM_AND, gate);
    p.Connect(Out("B001"), In("B002", 1), 0);
    p.Connect(Out("B002"), In("B003", 1), 0);
    const CItemPin back = In("B001", 1);
    // The check walks back from the output's block through its sources, B003 to B002 to B001.
    // Reaching the block that owns the target input means the new wire would close a ring.
    EXPECT_EQ(0, p.CheckConnection(Out("B003"), back, 0, 0));
    EXPECT_EQ(1, p.m_bLoopRefused);
    EXPECT_EQ(1, p.FindCircularPath(Out("B003"), back, "B001"));
    // A further output never closes a loop.
    Element(ELEM_TIMER, "B004", 1);
    p.Connect(Out("B003"), In("B004", 1), 0);
    // B004 is fed from B003 and so lies behind B001. Over output 0 the search would find the way
    // back, but a start from output 1 ends it at once.
    EXPECT_EQ(0, p.FindCircularPath(Out("B004", 1), In("B001", 2), "B001"));

    // A path back through an edge block is not followed.
    Element(ELEM_DIF, "B010");
    Element(ELEM_OR, "B011");
    // Joining B010 back to B011 does make a ring on paper. It is allowed because the search
    // follows none of the inputs of this kind, as the table in the next test also states.
    p.Connect(Out("B011"), In("B010", 1), 0);
    EXPECT_EQ(1, p.CheckConnection(Out("B010"), In("B011", 1), 0, 0));

    // Through a split pair: B020 feeds split 1001; 1002 (symbol B020) feeds B021.
    Element(ELEM_AND, "B020");
    Element(ELEM_AND, "B021");
    // No wire runs between the two split points. Their symbols link them: 1001 names the target
    // block and its input, 1002 the block the signal comes from, so the search has to jump from
    // 1002 to B020 by name.
    Element(ELEM_SPLIT, "1001")->SetSymbol("B021/1");
    Element(ELEM_SPLIT, "1002")->SetSymbol("B020");
    // These joins are forced because an ordinary join into a split point is refused by the pin
    // rules.
    p.Connect(Out("B020"), In("1001", 1), 1);
    p.Connect(Out("1002"), In("B021", 1), 1);
    EXPECT_EQ(0, p.CheckConnection(Out("B021"), In("B020", 1), 0, 0));
    EXPECT_EQ(1, p.m_bLoopRefused);
}

// Forced joins may already close a loop: the search still ends.
// The loop search follows back only the first k inputs of a block, k by
// its kind and mode; kinds outside the function blocks (the filter) end it.
TEST_F(ConnectionTest, LoopSearchFollowsTheInputsEachKindPassesOn)
{
    // The last column is the number of leading inputs the search follows. A timer passes on one
    // input in modes 0 and 6 but two in modes 1 and 8.
    const struct { int type, mode, followed; } rows[] = {
        {ELEM_PULSE, 0, 1},   {ELEM_RTC, 0, 1},   {ELEM_ANALOG_COMPARE, 0, 1}, {ELEM_NOT, 0, 1},
        {ELEM_DR, 0, 1},      {ELEM_AS, 0, 1},    {ELEM_MD, 0, 1},     {ELEM_PID, 0, 1},
        {ELEM_MU, 0, 1},      {ELEM_RS, 0, 2},    {ELEM_XOR, 0, 2},    {ELEM_TIMER, 0, 1},
        {ELEM_TIMER, 6, 1},   {ELEM_TIMER, 1, 2}, {ELEM_TIMER, 8, 2},  {ELEM_COUNTER, 7, 2},
        {ELEM_COUNTER, 0, 3}, {ELEM_AND, 0, 3},   {ELEM_NOR, 0, 3},    {ELEM_MX, 0, 3},
        {ELEM_AR, 1, 3},      {ELEM_BL, 0, 4},    {ELEM_DIF, 0, 0},    {ELEM_DDIF, 0, 0},
        {ELEM_ZINPUT, 0, 0},  {ELEM_AQ, 0, 0},    {ELEM_FILTER, 1, 0},
    };
    for (const auto& row : rows) {
        // Only the two inputs around the limit are tried. For RS with 2, input 2 must still be
        // followed and input 3 must not. With 0 the loop starts at 1, so just input 1 is tried,
        // and it must not be followed.
        for (int input = std::max(1, row.followed); input <= row.followed + 1; ++input) {
            SCOPED_TRACE(testing::Message() << row.type << " mode " << row.mode << " input " << input);
            p.m_ItemList.DeleteAll();
            p.m_PinList.RemoveAll();
            p.m_WireList.RemoveAll();
            Element(ELEM_AND, "B900");
            Element(row.type, "B901", row.mode);
            // The join is forced because some of the inputs tried are analog and would refuse the
            // output of a gate, while this test is about the search alone.
            p.Connect(Out("B900"), In("B901", input), 1);
            // B900 feeds B901, and the asked wire would lead from B901 back to B900. The search
            // finds that ring only if it follows the input the first wire ends on.
            EXPECT_EQ(input <= row.followed ? 1 : 0, p.FindCircularPath(Out("B901"), In("B900", 1), "B900"));
        }
    }
}

TEST_F(ConnectionTest, LoopSearchEndsOnADiagramThatAlreadyHoldsALoop)
{
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        CString name;
        name.Format("B%03d", i + 1);
        Element(ELEM_AND, name);
        // Each block adds its output and then its input, so block i has its pins at indices 2i and
        // 2i + 1. The wiring below relies on this order.
        Out(name);
        In(name, 1);
    }
    for (int i = 0; i < n; ++i) // B(i) feeds B(i+1), the last feeds the first
        p.Connect(p.m_PinList.GetAt(2 * i), p.m_PinList.GetAt((2 * i + 3) % (2 * n)), 1);
    Element(ELEM_AND, "B999");
    // B999 is not part of the ring, so the search can never meet its goal. It has to notice by
    // itself that it is going round, or this call would not return.
    EXPECT_EQ(0, p.FindCircularPath(Out("B200"), In("B999", 1), "B999"));
}

TEST_F(ConnectionTest, RoutesAreFourPointsStaggeredByInput)
{
    Element(ELEM_AND, "B001");
    Element(ELEM_AND, "B002");
    // Forward wires bend halfway, at (100 + 300) / 2 = 200, and input 3 moves that bend left to
    // 190 so neighbouring wires do not overlap. A backward wire leaves 20 to the right of its
    // source, crosses at the middle height (200 + 260) / 2 = 230 and comes in 20 left of its
    // target.
    const struct {
        const char* what;
        CPoint source, target;
        int input;
        CPoint route[4];
    } rows[] = {
        {"straight", {100, 200}, {300, 200}, 1, {{200, 200}, {200, 200}, {200, 200}, {200, 200}}},
        {"one bend", {100, 200}, {300, 260}, 1, {{200, 200}, {200, 200}, {200, 260}, {200, 260}}},
        {"input 3 staggered", {100, 200}, {300, 260}, 3, {{190, 200}, {190, 200}, {190, 260}, {190, 260}}},
        {"input above the count", {100, 200}, {300, 260}, 5, {{200, 200}, {200, 200}, {200, 260}, {200, 260}}},
        {"backwards", {400, 200}, {300, 260}, 1, {{420, 200}, {420, 230}, {280, 230}, {280, 260}}},
        {"backwards on one line", {400, 200}, {300, 200}, 1, {{400, 200}, {400, 200}, {295, 200}, {295, 200}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The wires are cleared along with the pins, so the wire under test is always at index 0
        // and none refers to a pin that is gone.
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        const CItemPin s = Pin("B001", 0, PIN_OUTPUT, row.source);
        const CItemPin t = Pin("B002", row.input, PIN_INPUT, row.target);
        p.Connect(s, t, 1);
        ASSERT_EQ(1, p.m_WireList.GetCount());
        const std::vector<CPoint>& r = p.m_WireList.GetAt(0).m_route;
        ASSERT_EQ(4u, r.size());
        // Even a straight wire has four points, all the same, so code reading a route can count on
        // a fixed size.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(row.route[k], r[size_t(k)]) << "point " << k;
    }
    // A routed wire keeps its points.
    p.m_WireList.GetAt(0).m_route[0] = CPoint(1, 1);
    // The wire left over from the last row already has a route. Computing it again would put (400,
    // 200) back in place of the changed first point.
    p.RouteWire(0);
    EXPECT_EQ(CPoint(1, 1), p.m_WireList.GetAt(0).m_route[0]);
}

} // namespace
