// Small programs through whole simulation scans against the fake clock:
// each case sets the inputs before a scan (with the simulated clock ticks
// between scans) and checks the watched operands of the status image after
// it. Then the simulate-control rules with their delay timers.
#include "tests/ladder_model/SimFixture.h"

#include "link/StationTimers.h"
#include "ladder/LadderLines.h"

#include <string>

namespace {

struct ScanRow {
    int ticksBefore;      // AdvanceSimClock calls before the scan
    const char* inputs;   // I01, I02, ... as '0'/'1'
    const char* expected; // the watched operands after the scan
};

struct ScanCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::pair<int, int>> joins; // line joined above at the right end of a cell
    std::vector<const char*> watched;       // "Q01", "T01", ...
    std::vector<ScanRow> rows;
};

const std::string SET = "\xE2";
const std::string RESET = "\xE3";

} // namespace

class SimScanTable : public SimFixture {
protected:
    void Load(const ScanCase& c)
    {
        for (size_t k = 0; k < c.lines.size(); ++k) {
            std::string text = c.lines[k];
            text.resize(size_t(p->m_nLineWidth), ' ');
            Line(int(k), text.c_str());
        }
        for (auto j : c.joins)
            p->m_CellAttr[j.first * p->m_nLineWidth + 4 * j.second + 2] = 3;
        p->m_bFirstScan = TRUE;
    }
    int Watched(const char* name)
    {
        const SlotRange r = StatusRange(name[0]);
        return ReadSlot(*p, r, OperandNumber(name[1], name[2]) - 1) != 0;
    }
    void Run(const ScanCase& c)
    {
        Load(c);
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const ScanRow& row = c.rows[k];
            Tick(row.ticksBefore);
            for (int i = 0; row.inputs[i]; ++i)
                Slot(STATUS_I, i) = row.inputs[i] == '1';
            RunSimulationScan(*p);
            std::string got;
            for (const char* w : c.watched)
                got += Watched(w) ? '1' : '0';
            EXPECT_EQ(row.expected, got) << c.name << ", scan " << k;
        }
    }
};

TEST_F(SimScanTable, ProgramsRunScanByScan)
{
    // Timer 01 on-delay of 0.8 s (two clock ticks); counter 01 counts up to
    // 3 with direction M01 and reset M02.
    auto timer = [this] {
        Put(BLOCK_T, 1, { { 1, (1 << 4) | 2 }, { 2, 0 }, { 3, 0x08 }, { 4, 'M' }, { 5, 0x10 } });
    };
    auto counter = [this] {
        Put(BLOCK_C, 1, { { 1, 0x10 }, { 2, 0 }, { 3, 0 }, { 8, 0x03 }, { 4, 'M' }, { 5, 1 }, { 6, 'M' }, { 7, 2 } });
    };
    const std::vector<ScanCase> cases = {
        { "rising edge", { "I01-D00----- Q01" }, {}, { "Q01" },
          { { 0, "0", "0" }, { 0, "1", "1" }, { 0, "1", "0" }, { 0, "0", "0" }, { 0, "1", "1" } } },
        { "falling edge", { "I01-d00----- Q01" }, {}, { "Q01" },
          { { 0, "1", "0" }, { 0, "0", "1" }, { 0, "0", "0" }, { 0, "1", "0" }, { 0, "0", "1" } } },
        { "no falling edge at the start", { "I01-d00----- Q01" }, {}, { "Q01" },
          { { 0, "0", "0" }, { 0, "0", "0" } } },
        { "edge contact in the first cell", { "D00--------- Q01" }, {}, { "Q01" },
          { { 0, "1", "0" }, { 0, "0", "0" }, { 0, "1", "0" } } },
        { "parallel branch", { "I01--------- Q01", "I02-" }, { { 1, 0 } }, { "Q01" },
          { { 0, "00", "0" }, { 0, "10", "1" }, { 0, "01", "1" }, { 0, "11", "1" } } },
        { "three lines joined behind the second cell",
          { "----I01----- Q01", "I02-I03----- Q02", "----I04----- Q03" }, { { 1, 1 }, { 2, 1 } },
          { "Q01", "Q02", "Q03" },
          { { 0, "0001", "111" }, { 0, "0000", "000" }, { 0, "0110", "111" }, { 0, "0010", "000" },
            { 0, "1000", "111" } } },
        { "set, reset and toggle",
          { "I01---------" + SET + "Q01", "I02---------" + RESET + "Q01", "I03---------PQ02" }, {},
          { "Q01", "Q02" },
          { { 0, "100", "10" }, { 0, "000", "10" }, { 0, "010", "00" }, { 0, "001", "01" },
            { 0, "001", "01" }, { 0, "000", "01" }, { 0, "001", "00" } } },
        { "a powered toggle coil toggles in the first scan", { "I01---------PQ01" }, {}, { "Q01" },
          { { 0, "1", "1" }, { 0, "1", "1" } } },
        { "system markers", { "M31--------- Q01", "M32--------- Q02" }, {}, { "Q01", "Q02", "M31" },
          { { 0, "", "110" }, { 0, "", "000" }, { 0, "", "010" } } },
        { "timer on-delay", { "I01--------- T01", "T01--------- Q01" }, {}, { "T01", "Q01" },
          { { 0, "1", "00" }, { 1, "1", "00" }, { 1, "1", "10" }, { 0, "1", "11" }, { 0, "0", "01" },
            { 0, "0", "00" } } },
        { "counter up and down", { "I01--------- C01", "I02--------- M01" }, {}, { "C01" },
          { { 0, "00", "0" }, { 0, "10", "0" }, { 0, "00", "0" }, { 0, "10", "0" }, { 0, "00", "0" },
            { 0, "10", "0" }, { 0, "00", "1" }, { 0, "01", "1" }, { 0, "11", "0" }, { 0, "01", "0" } } },
    };
    for (const ScanCase& c : cases) {
        SetUp();
        timer();
        counter();
        Run(c);
        TearDown();
    }
}

// The scan decodes the lines once and keeps them: an edit between two scans
// (a contact changed, a branch joined, a coil renamed) must reach the next
// scan.
TEST_F(SimScanTable, EditsBetweenScansReachTheNextScan)
{
    Load({ "", { "I01--------- Q01", "I02---------" }, {}, {}, {} });
    Slot(STATUS_I, 1) = 1;
    RunSimulationScan(*p);
    EXPECT_EQ(0, Watched("Q01"));

    Line(0, "i01--------- Q01");
    RunSimulationScan(*p);
    EXPECT_EQ(1, Watched("Q01"));
    EXPECT_EQ(1, p->m_CellStateTable[0][0]);

    Line(0, "I01--------- Q01");
    p->m_CellAttr[1 * p->m_nLineWidth + 2] = 3; // I02 joined in parallel
    RunSimulationScan(*p);
    EXPECT_EQ(1, Watched("Q01"));

    p->m_CellAttr[1 * p->m_nLineWidth + 2] = 0;
    RunSimulationScan(*p);
    EXPECT_EQ(0, Watched("Q01"));
    EXPECT_EQ(1, p->m_CellStateTable[1][0]);

    // The block a coil runs, and where its enable and state go, follow it.
    Line(0, "i01--------- C01");
    RunSimulationScan(*p);
    EXPECT_EQ(1, p->m_SimCounters[0].enable);
    Line(0, "i01---------DR01");
    RunSimulationScan(*p);
    EXPECT_EQ(1, p->m_SimRegisters[0].enable);
    EXPECT_EQ(1, Slot(SLOTS_DR.first, 0));
    Line(0, "I01---------DR01");
    RunSimulationScan(*p);
    EXPECT_EQ(0, p->m_SimRegisters[0].enable);
    EXPECT_EQ(1, p->m_SimCounters[0].enable);
}

// Rule 0: Q01 coming on switches I02 on one second later.
TEST_F(SimScanTable, ARuleArmsItsDelayOnceAndItsActionSwitchesTheInput)
{
    Load({ "", { "I01--------- Q01", "I02--------- Q02" }, {}, {}, {} });
    CSimRule rule;
    rule.m_nField1 = 0;  // Q01
    rule.m_nField2 = 0;  // on
    rule.m_nField5 = 1000;
    rule.m_nField6 = 1;  // I02
    rule.m_nField7 = 0;  // on
    p->m_SimRules = { CSimRule(), rule };
    p->m_SimRules[0].m_nField1 = 3; // Q04, never on
    RunSimulationScan(*p);
    EXPECT_TRUE(host.timers.empty());
    Slot(STATUS_I, 0) = 1;
    RunSimulationScan(*p);
    ASSERT_EQ(1u, host.timers.size());
    EXPECT_EQ(1000, host.timers[TIMER_SIM_RULE_BASE + 1]);
    host.timers.clear();
    RunSimulationScan(*p); // Q01 stays on: nothing more
    EXPECT_TRUE(host.timers.empty());
    host.timers[TIMER_SIM_RULE_BASE + 1] = 1000;
    ApplySimRuleAction(*p, 1);
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(1, Slot(STATUS_I, 1));
    RunSimulationScan(*p);
    EXPECT_EQ(1, Slot(STATUS_Q, 1));
}

TEST_F(SimScanTable, RuleConditionsAndActionsByKind)
{
    struct Case {
        const char* name;
        int andFlag, out1, status1, out2, status2;
        const char* before; // Q01, Q02 before the scan
        const char* after;  // and after it
        BOOL fires;
    };
    const Case cases[] = {
        { "on edge", 0, 0, 0, 0, 0, "00", "10", TRUE },
        { "off edge", 0, 0, 1, 0, 0, "10", "00", TRUE },
        { "no change", 0, 0, 0, 0, 0, "10", "10", FALSE },
        { "and: second changes into its state", 1, 0, 0, 1, 1, "11", "10", TRUE },
        { "and: one not in its state", 1, 0, 0, 1, 0, "00", "10", FALSE },
        { "output beyond Y0C", 0, 20, 0, 0, 0, "00", "10", FALSE },
    };
    for (const Case& c : cases) {
        SetUp();
        host.timers.clear();
        CSimRule rule;
        rule.m_bAnd = c.andFlag;
        rule.m_nField1 = c.out1;
        rule.m_nField2 = c.status1;
        rule.m_nField3 = c.out2;
        rule.m_nField4 = c.status2;
        rule.m_nField5 = 300;
        p->m_SimRules = { rule };
        SimRuleOutputs before;
        Slot(STATUS_Q, 0) = c.before[0] == '1';
        Slot(STATUS_Q, 1) = c.before[1] == '1';
        TakeRuleOutputs(*p, before);
        Slot(STATUS_Q, 0) = c.after[0] == '1';
        Slot(STATUS_Q, 1) = c.after[1] == '1';
        RunSimRules(*p, before);
        EXPECT_EQ(c.fires, host.timers.count(TIMER_SIM_RULE_BASE) == 1) << c.name;
        TearDown();
    }

    // Actions: X inputs from index 12, shared analog inputs by model, and
    // inputs beyond X0C or rules that no longer exist change nothing.
    struct Action { int model; int input; int slot; float volts; };
    const Action actions[] = {
        { 0x80, 12, STATUS_X, 0 },
        { 0x80, 5, STATUS_I + 5, 0 },
        { 0x80, 8, STATUS_I + 8, 9.8f },
        { 0x88, 7, STATUS_I + 7, 0 },
        { 0x8A, 11, STATUS_I + 11, 0 },
    };
    for (const Action& a : actions) {
        SetUp();
        p->m_nModelCode = a.model;
        CSimRule rule;
        rule.m_nField6 = a.input;
        p->m_SimRules = { rule };
        ApplySimRuleAction(*p, 0);
        EXPECT_EQ(1, p->m_StatusImage[a.slot]) << a.input;
        if (a.volts > 0) {
            EXPECT_FLOAT_EQ(a.volts, p->m_AnalogValues[a.input - 8 + 1]);
        }
        TearDown();
    }
    SetUp();
    host.timers.clear();
    CSimRule wild;
    wild.m_nField6 = 24;
    p->m_SimRules = { wild };
    host.timers[TIMER_SIM_RULE_BASE + 3] = 10;
    ApplySimRuleAction(*p, 0);
    ApplySimRuleAction(*p, 3); // deleted while its delay ran: the timer ends
    EXPECT_TRUE(host.timers.empty());
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(0, p->m_StatusImage[STATUS_I + k]);
}
