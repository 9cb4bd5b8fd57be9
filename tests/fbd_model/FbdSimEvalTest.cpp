// The digital blocks scan by scan, fed from inputs the test switches between
// scans; outputs and markers fed back into their own blocks; loops the
// connection check would refuse; split pairs; the shift register and the
// system markers.
#include "tests/fbd_model/FbdSimFixture.h"

#include <string>

namespace {

const char* const kInputs[] = { "I01", "I02", "I03", "I04" };

struct GateRow {
    const char* what;
    int type;
    int inputs;    // pins of the block
    int connected; // inputs fed from I01 upward
    std::vector<std::vector<int>> scans;
    std::vector<int> expected;
};

} // namespace

TEST_F(FbdSimTest, DigitalBlocksFollowTheirRulesScanByScan)
{
    const GateRow rows[] = {
        { "AND", ELEM_AND, 3, 3, { { 1, 1, 1 }, { 1, 0, 1 } }, { 1, 0 } },
        { "AND without inputs", ELEM_AND, 3, 0, { {} }, { 1 } },
        { "NAND", ELEM_NAND, 3, 2, { { 1, 1 }, { 0, 1 } }, { 0, 1 } },
        { "AND with edge", ELEM_AND_EDGE, 3, 3, { { 0, 0, 0 }, { 1, 1, 1 }, { 1, 1, 1 } }, { 0, 1, 0 } },
        { "NAND with edge", ELEM_NAND_EDGE, 3, 3, { { 1, 1, 1 }, { 1, 1, 1 }, { 1, 0, 1 }, { 1, 0, 1 } },
          { 0, 0, 1, 0 } },
        { "OR", ELEM_OR, 3, 3, { { 0, 0, 0 }, { 0, 1, 0 } }, { 0, 1 } },
        { "OR without inputs", ELEM_OR, 3, 0, { {} }, { 0 } },
        { "NOR", ELEM_NOR, 3, 2, { { 0, 0 }, { 1, 0 } }, { 1, 0 } },
        { "XOR", ELEM_XOR, 2, 2, { { 1, 0 }, { 1, 1 }, { 0, 0 } }, { 1, 0, 0 } },
        { "NOT", ELEM_NOT, 1, 1, { { 0 }, { 1 } }, { 1, 0 } },
        { "NOT without input", ELEM_NOT, 1, 0, { {} }, { 0 } },
        { "RS: reset wins", ELEM_RS, 2, 2, { { 1, 0 }, { 0, 0 }, { 1, 1 }, { 0, 0 } }, { 1, 1, 0, 0 } },
        { "rising edge", ELEM_DIF, 1, 1, { { 0 }, { 1 }, { 1 }, { 0 } }, { 0, 1, 0, 0 } },
        { "falling edge", ELEM_DDIF, 1, 1, { { 1 }, { 1 }, { 0 }, { 0 } }, { 0, 0, 1, 0 } },
        { "pulse toggles on rising edges", ELEM_PULSE, 1, 1, { { 1 }, { 0 }, { 1 }, { 1 }, { 0 } },
          { 1, 1, 0, 0, 0 } },
        { "Modbus block", ELEM_MU, 1, 1, { { 5 }, { 0 } }, { 1, 0 } },
    };
    for (const GateRow& row : rows) {
        SCOPED_TRACE(row.what);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        Add(row.type, "B001", row.inputs);
        for (int n = 0; n < row.connected; ++n) {
            Add(ELEM_INPUT, kInputs[n]);
            Join(kInputs[n], "B001", n + 1);
        }
        sim.Start();
        std::vector<int> got;
        for (const std::vector<int>& values : row.scans) {
            for (size_t n = 0; n < values.size(); ++n)
                sim.SetInput(kInputs[n], values[n]);
            Scan();
            got.push_back(V("B001"));
        }
        EXPECT_EQ(row.expected, got);
        sim.Stop();
    }
}

TEST_F(FbdSimTest, TruthTableBlockReadsItsBitByTheFourInputs)
{
    CBL& bl = Add<CBL>(ELEM_BL, "B001", 4);
    bl.m_nTruthTable = 0x8000;
    for (int n = 0; n < 4; ++n) {
        Add(ELEM_INPUT, kInputs[n]);
        Join(kInputs[n], "B001", n + 1);
        sim.SetInput(kInputs[n], 1);
    }
    sim.Start();
    Scan();
    EXPECT_EQ(1, V("B001"));
    sim.SetInput("I03", 0);
    Scan();
    EXPECT_EQ(0, V("B001"));
}

// A latch: the OR is fed by the marker it drives; it reads the marker's
// stored value instead of evaluating it again.
TEST_F(FbdSimTest, MarkerFedBackIntoItsBlockHoldsItsValue)
{
    Add(ELEM_INPUT, "I01");
    Add(ELEM_OR, "B001", 3);
    Add(ELEM_MARKER, "M01", 1);
    Join("I01", "B001", 1);
    Join("M01", "B001", 2);
    Join("B001", "M01", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0 }), Trace("M01", 1));
    sim.SetInput("I01", 1);
    Scan();
    sim.SetInput("I01", 0);
    EXPECT_EQ((std::vector<int>{ 1, 1, 1 }), Trace("M01", 3));
    EXPECT_EQ(1, p.m_StatusImage[STATUS_M]);
}

// Two NOT blocks feeding each other (a station file can hold such a loop):
// the scan ends, the block that closes the loop reading the value the
// other held when the evaluation entered it.
TEST_F(FbdSimTest, LoopWithoutMarkerEndsEveryScan)
{
    Add(ELEM_NOT, "B001", 1);
    Add(ELEM_NOT, "B002", 1);
    Add(ELEM_OUTPUT, "Q01", 1);
    Join("B001", "B002", 1);
    Join("B002", "B001", 1);
    Join("B002", "Q01", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 0, 0 }), Trace("Q01", 3));
    EXPECT_EQ(1, V("B001"));
    EXPECT_EQ(0, V("B002"));
}

// Split point 1001 takes what feeds it; its partner 1002 shows that value.
TEST_F(FbdSimTest, EmittingSplitEndShowsItsPartnersValue)
{
    Add(ELEM_INPUT, "I01");
    Add(ELEM_SPLIT, "1001", 1, 0);
    Add<CSplitBlock>(ELEM_SPLIT, "1002").m_nSide = SPLIT_TARGET_SIDE;
    Add(ELEM_OUTPUT, "Q01", 1);
    Join("I01", "1001", 1);
    Join("1002", "Q01", 1);
    sim.Start();
    sim.SetInput("I01", 1);
    Scan();
    EXPECT_EQ(1, V("1001"));
    EXPECT_EQ(1, V("1002"));
    EXPECT_EQ(1, V("Q01"));
    EXPECT_EQ(1, p.m_StatusImage[STATUS_Q]);
}

TEST_F(FbdSimTest, ShiftRegisterWrapsAndRestartsWhenDisabled)
{
    CShift& shift = Add<CShift>(ELEM_SHIFT, "S01", 2, 0);
    shift.m_nCoilCount = 3;
    shift.m_nFirstCoil = 5;
    Add(ELEM_INPUT, "I01");
    Add(ELEM_INPUT, "I02");
    Add(ELEM_OUTPUT, "Q06", 0);
    Join("I01", "S01", 1);
    Join("I02", "S01", 2);
    sim.Start();
    sim.SetInput("I01", 1);
    std::vector<int> positions;
    for (int k = 0; k < 4; ++k) {
        sim.SetInput("I02", 1);
        Scan();
        sim.SetInput("I02", 0);
        Scan();
        positions.push_back(sim.m_run.m_nShiftPosition);
    }
    EXPECT_EQ((std::vector<int>{ 2, 3, 1, 2 }), positions);
    // Position 2 of start 5: Q06 on, Q05 and Q07 off, Q08 untouched.
    p.m_StatusImage[STATUS_Q + 7] = 7;
    Scan();
    EXPECT_EQ(0, p.m_StatusImage[STATUS_Q + 4]);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_Q + 5]);
    EXPECT_EQ(0, p.m_StatusImage[STATUS_Q + 6]);
    EXPECT_EQ(7, p.m_StatusImage[STATUS_Q + 7]);
    EXPECT_EQ(1, V("Q06"));
    sim.SetInput("I01", 0);
    Scan();
    EXPECT_EQ(1, sim.m_run.m_nShiftPosition);
}

TEST_F(FbdSimTest, SystemMarkersOneFirstScanAndBlinking)
{
    Add(ELEM_MARKER, "M31", 1);
    Add(ELEM_MARKER, "M32", 1);
    Add(ELEM_AND, "B001", 3);
    Add(ELEM_OUTPUT, "Q01", 1);
    Join("M31", "B001", 1);
    Join("B001", "Q01", 1);
    sim.Start();
    std::vector<int> q, blink;
    for (int k = 0; k < 4; ++k) {
        Scan();
        q.push_back(V("Q01"));
        blink.push_back(p.m_StatusImage[STATUS_M + 0x32 - 1]);
    }
    // M31 is on while the first scan evaluates; every marker reads 0 in the
    // image of the first scan.
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0 }), q);
    EXPECT_EQ((std::vector<int>{ 0, 1, 0, 1 }), blink);
}
