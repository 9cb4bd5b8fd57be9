// The scan as a whole: wires' live values, outputs and markers in the
// status image, the simulate-control rules with their delays (restarted,
// AND-joined, dropped with their rule) and the inputs they switch.
#include "tests/fbd_model/FbdSimFixture.h"

#include "link/StationSettings.h"

#include <algorithm>

namespace {

class FbdSimScanTest : public FbdSimTest {
protected:
    // Q01 follows I01, Q02 follows I02.
    void Follow()
    {
        for (const char* pair : { "1", "2" }) {
            const CString in = CString("I0") + pair, out = CString("Q0") + pair;
            Add(ELEM_INPUT, in);
            Add(ELEM_OUTPUT, out, 1);
            Join(in, out, 1);
        }
    }
    // Output 1 (index, wanted state 0 = on), the input switched (index,
    // action state 0 = on), the delay.
    CSimRule& Rule(int output, int wanted, int input, int action, int delay)
    {
        CSimRule r;
        r.m_nField1 = output;
        r.m_nField2 = wanted;
        r.m_nField6 = input;
        r.m_nField7 = action;
        r.m_nField5 = delay;
        p.m_SimRules.push_back(r);
        return p.m_SimRules.back();
    }
};

} // namespace

// Wires carry their source's value, except those from the analog and
// high-speed inputs and from further outputs.
TEST_F(FbdSimScanTest, WiresCarryTheirSourcesValue)
{
    Add(ELEM_INPUT, "I01");
    Add<CAinput>(ELEM_AINPUT, "Ai02").m_fAnalogValue = 5.0f;
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 2, 2);
    t.m_nMode = 0;
    Add(ELEM_AND, "B002", 3);
    Add(ELEM_DR, "B003", 2);
    Join("I01", "B002", 1);  // wire 0
    Join("Ai02", "B002", 3); // wire 1
    Join("I01", "B001", 1);  // wire 2
    Join("B001", "B003", 2, 1); // wire 3: the timer's further output
    Join("B001", "B002", 2); // wire 4
    sim.SetInput("I01", 1);
    t.m_fPreset1 = 0;
    sim.Start();
    Scan();
    EXPECT_EQ(1, sim.WireValue(0));
    EXPECT_EQ(0, sim.WireValue(1));
    EXPECT_EQ(1, sim.WireValue(2));
    EXPECT_EQ(0, sim.WireValue(3));
    EXPECT_EQ(1, sim.WireValue(4));
    EXPECT_EQ(1, p.m_WireList.GetAt(4).m_nValue);
    EXPECT_EQ(0, sim.WireValue(99));
}

// Outputs and markers go to the image by the hexadecimal number of their
// name; outputs keep their first-scan value, markers read 0 in it.
TEST_F(FbdSimScanTest, OutputsAndMarkersFillTheStatusImage)
{
    Add(ELEM_HIGH, "B001");
    for (const char* name : { "Q08", "Y0C", "M1A", "N3F" })
        Add(name[0] == 'Q' ? ELEM_OUTPUT : name[0] == 'Y' ? ELEM_YOUTPUT : name[0] == 'M' ? ELEM_MARKER : ELEM_NMARKER,
            name, 1);
    for (const char* name : { "Q08", "Y0C", "M1A", "N3F" })
        Join("B001", name, 1);
    sim.Start();
    Scan();
    EXPECT_EQ(1, p.m_StatusImage[STATUS_Q + 7]);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_Y + 11]);
    EXPECT_EQ(0, p.m_StatusImage[STATUS_M + 0x1A - 1]);
    EXPECT_EQ(0, p.m_StatusImage[STATUS_N + 0x3F - 1]);
    Scan();
    EXPECT_EQ(1, p.m_StatusImage[STATUS_M + 0x1A - 1]);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_N + 0x3F - 1]);
}

// Q01 on in a scan arms rule 0; 500 ms later I03 goes on, in the image
// and on its element.
TEST_F(FbdSimScanTest, RuleSetsItsInputAfterItsDelay)
{
    Follow();
    Add(ELEM_INPUT, "I03");
    Rule(0, 0, 2, 0, 500);
    sim.Start();
    Scan();
    EXPECT_EQ(-1, sim.RuleDueIn(0));
    sim.SetInput("I01", 1);
    Scan(); // t = 800: Q01 on, the delay runs to 1300
    EXPECT_EQ(500, sim.RuleDueIn(0));
    sim.Advance(400);
    EXPECT_EQ(0, p.m_StatusImage[STATUS_I + 2]);
    sim.Advance(100);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_I + 2]);
    EXPECT_EQ(1, V("I03"));
    EXPECT_EQ(-1, sim.RuleDueIn(0));
}

// Q01 off and on again while the delay runs: the delay starts again.
TEST_F(FbdSimScanTest, RuleDelayRestartsWhenItsConditionHoldsAgain)
{
    Follow();
    Rule(0, 0, 3, 0, 1000);
    sim.Start();
    sim.SetInput("I01", 1);
    Scan(); // t = 400: due at 1400
    sim.SetInput("I01", 0);
    Scan();
    sim.SetInput("I01", 1);
    Scan(); // t = 1200: due at 2200
    sim.Advance(400);
    EXPECT_EQ(0, p.m_StatusImage[STATUS_I + 3]);
    EXPECT_EQ(600, sim.RuleDueIn(0));
    sim.Advance(600);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_I + 3]);
}

// With the AND flag both outputs must be at their states (Q01 on, Q02 off)
// and one of them must just have changed.
TEST_F(FbdSimScanTest, AndJoinedRuleWantsBothOutputs)
{
    Follow();
    CSimRule& r = Rule(0, 0, 4, 0, 0);
    r.m_bAnd = 1;
    r.m_nField3 = 1;
    r.m_nField4 = 1;
    sim.Start();
    sim.SetInput("I02", 1);
    Scan();
    sim.SetInput("I01", 1);
    Scan(); // Q01 on, but Q02 on too
    EXPECT_EQ(-1, sim.RuleDueIn(0));
    sim.SetInput("I02", 0);
    Scan(); // Q02 falls: both as wanted, and no delay
    EXPECT_EQ(1, p.m_StatusImage[STATUS_I + 4]);
}

// A rule deleted while its delay runs: its timer ends without an action
// and never fires again.
TEST_F(FbdSimScanTest, DeletedRulesTimerIsKilled)
{
    Follow();
    Rule(0, 0, 2, 0, 500);
    sim.Start();
    sim.SetInput("I01", 1);
    Scan();
    p.m_SimRules.clear();
    sim.Advance(2000);
    EXPECT_EQ(-1, sim.RuleDueIn(0));
    EXPECT_EQ(0, p.m_StatusImage[STATUS_I + 2]);
}

// Inputs I07-I0C by the model bits: on a model without the analog bits,
// I09 is analog input 1 and follows with 9.8 V on and 4.99 V off; the
// other rows switch X inputs and plain inputs.
TEST_F(FbdSimScanTest, RuleActionsOnSharedAndExpansionInputs)
{
    const struct {
        int model, input, action, slot;
        float volts;
    } rows[] = {
        { 0x00, 8, 0, STATUS_I + 8, 9.8f }, { 0x00, 8, 1, STATUS_I + 8, 4.99f }, { 0x10, 10, 0, STATUS_I + 10, 9.8f },
        { 0x10, 6, 0, STATUS_I + 6, 0 },   { 0x48, 9, 0, STATUS_I + 9, 0 },      { 0x00, 14, 0, STATUS_X + 2, 0 },
        { 0x0A, 7, 0, STATUS_I + 7, 0 },   { 0x00, 7, 0, -1, 0 },
    };
    Follow();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.model * 100 + row.input);
        p.m_SimRules.clear();
        Rule(0, 0, row.input, row.action, 0);
        p.m_nModelCode = row.model;
        std::fill(std::begin(p.m_StatusImage), std::end(p.m_StatusImage), 0);
        std::fill(std::begin(p.m_fAiValue), std::end(p.m_fAiValue), 0.0f);
        if (row.action)
            p.m_StatusImage[row.slot] = 1;
        sim.Start();
        sim.SetInput("I01", 0);
        Scan();
        sim.SetInput("I01", 1);
        Scan();
        sim.Advance(0);
        if (row.slot >= 0) {
            EXPECT_EQ(row.action == 0 ? 1 : 0, p.m_StatusImage[row.slot]);
        } else {
            EXPECT_EQ(0, p.m_StatusImage[STATUS_I + 7]);
        }
        const int channel = row.input - 7;
        if (row.volts != 0) {
            EXPECT_FLOAT_EQ(row.volts, p.m_fAiValue[channel]);
        }
        sim.Stop();
    }
}

// Inputs already on when a run starts are no rising edge for the AND with
// edge and the counter's count input, in the first run and after a
// restart; an input switched on after the start is one.
TEST_F(FbdSimScanTest, InputsOnAtTheStartAreNoEdge)
{
    for (const char* name : { "I01", "I02", "I03" })
        Add(ELEM_INPUT, name);
    Add(ELEM_AND_EDGE, "B001", 3);
    for (int n = 1; n <= 3; ++n)
        Join(n == 1 ? "I01" : n == 2 ? "I02" : "I03", "B001", n);
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B002", 4);
    c.m_nMode = 2;
    c.m_nPreset = 9;
    Join("I01", "B002", 1);
    CCounter& clicked = Add<CCounter>(ELEM_COUNTER, "B003", 4);
    clicked.m_nPreset = 9;
    Join("I02", "B003", 1);
    p.m_nCounterRetentive = 1;
    for (const char* name : { "I01", "I02", "I03" })
        sim.SetInput(name, 1);

    sim.Start();
    const std::vector<int> edges = Trace("B001", 2);
    EXPECT_EQ(0, c.m_nCurrent);
    sim.SetInput("I01", 0);
    Scan();
    sim.SetInput("I01", 1);
    Scan();
    EXPECT_EQ((std::vector<int>{ 0, 0 }), edges);
    EXPECT_EQ(1, V("B001"));
    EXPECT_EQ(1, c.m_nCurrent);
    sim.Stop();

    sim.Start();
    sim.SetInput("I02", 0);
    Scan();
    EXPECT_EQ(0, V("B001"));
    EXPECT_EQ(1, c.m_nCurrent) << "a count kept through the stop grows by no edge at the restart";
    sim.Stop();

    sim.Start();
    sim.SetInput("I02", 1);
    Scan();
    EXPECT_EQ(1, clicked.m_nCurrent) << "a click after the start counts in the first scan";
}
