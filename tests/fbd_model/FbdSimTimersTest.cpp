// Timers of every mode and counters of every kind of mode, scan by scan
// with the timer clock adding 4 ticks (0.4 s) between scans, against values
// worked out by hand.
#include "tests/fbd_model/FbdSimFixture.h"

namespace {

// A trigger In (I01) and a reset R (I02) per scan: 'I' In alone, 'R' reset
// alone, 'B' both, '.' neither.
struct TimerRow {
    const char* what;
    int mode;
    float preset;
    const char* inputs;
    std::vector<int> expected;
};

} // namespace

TEST_F(FbdSimTest, TimerModesScanByScan)
{
    const TimerRow rows[] = {
        { "on-delay 2.0 s", 0, 2.0f, "IIIIIII.", { 0, 0, 0, 0, 0, 1, 1, 0 } },
        { "on-delay as a coil", 7, 0.8f, "III.I", { 0, 0, 1, 0, 0 } },
        { "retentive on-delay keeps its time", 1, 1.2f, "II..IIR", { 0, 0, 0, 0, 0, 1, 0 } },
        { "off-delay", 2, 0.8f, "I...", { 1, 1, 1, 0 } },
        { "off-delay ended by a rising R", 2, 0.8f, "I.R.", { 1, 1, 0, 0 } },
        { "pulse after the falling edge", 3, 0.8f, "I....", { 0, 1, 1, 0, 0 } },
        { "flasher while In", 4, 0.4f, "IIIII.", { 1, 0, 1, 0, 1, 0 } },
        { "flasher with reset", 5, 0.4f, "IIIRI", { 1, 0, 1, 0, 1 } },
        { "retentive with hold", 8, 0.8f, "IIII", { 0, 0, 1, 1 } },
    };
    for (const TimerRow& row : rows) {
        SCOPED_TRACE(row.what);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 4, 2);
        t.m_nMode = row.mode;
        t.m_nBase1 = TIMEBASE_100MS;
        t.m_fPreset1 = row.preset;
        Add(ELEM_INPUT, "I01");
        Add(ELEM_INPUT, "I02");
        Join("I01", "B001", 1);
        Join("I02", "B001", 2);
        sim.Start();
        std::vector<int> got;
        for (const char* c = row.inputs; *c; ++c) {
            sim.SetInput("I01", *c == 'I' || *c == 'B');
            sim.SetInput("I02", *c == 'R' || *c == 'B');
            Scan();
            got.push_back(V("B001"));
        }
        EXPECT_EQ(row.expected, got);
        sim.Stop();
    }
}

TEST_F(FbdSimTest, OnDelayShowsItsPresetWhenDoneAndClearsWhenInFalls)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 2, 2);
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_fPreset1 = 2.0f;
    Add(ELEM_INPUT, "I01");
    Join("I01", "B001", 1);
    sim.SetInput("I01", 1);
    sim.Start();
    Trace("B001", 6);
    EXPECT_FLOAT_EQ(2.0f, t.m_fCurrent1);
    EXPECT_EQ(20, t.m_nWork[2]); // five clock steps of 4 ticks
    sim.SetInput("I01", 0);
    Scan();
    EXPECT_EQ(0, t.m_nWork[2]);
}

// Ton 1.0 s, Toff 0.2 s: the short half runs as 0.5 s so it shows.
TEST_F(FbdSimTest, AsymmetricFlasherRunsAShortOffTimeAsHalfASecond)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 3, 2);
    t.m_nMode = TIMER_MODE_FLASH2;
    t.m_nBase1 = t.m_nBase2 = TIMEBASE_100MS;
    t.m_fPreset1 = 1.0f;
    t.m_fPreset2 = 0.2f;
    Add(ELEM_INPUT, "I01");
    Join("I01", "B001", 1);
    sim.SetInput("I01", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 1, 1, 1, 1, 0, 0, 1 }), Trace("B001", 7));
}

// Both presets from connected blocks: 1234 in unit 0.1 s is 123.4 s; a
// value above 9999 is limited.
TEST_F(FbdSimTest, TimerPresetsComeFromConnectedPins)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 3, 2);
    t.m_nMode = TIMER_MODE_FLASH2;
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_nBase2 = TIMEBASE_10MS;
    Add<CDR>(ELEM_DR, "B002", 2).m_nCurrent = 1234;
    Add<CDR>(ELEM_DR, "B003", 2).m_nCurrent = 20000;
    Join("B002", "B001", 2);
    Join("B003", "B001", 3);
    sim.Start();
    Scan();
    EXPECT_FLOAT_EQ(123.4f, t.m_fPreset1);
    EXPECT_FLOAT_EQ(99.99f, t.m_fPreset2);
}

namespace {

// A count input (I01), input 2 (direction, enable or reset: I02) and a
// reset (I03) per scan: 'c' a count pulse high, '.' low; 'd' a pulse and
// 'D' no pulse with input 2 on; 'X' the reset with input 2 on.
struct CounterRow {
    const char* what;
    int mode;
    int preset;
    int start;
    const char* inputs;
    std::vector<int> outputs;
    std::vector<int> counts;
};

} // namespace

TEST_F(FbdSimTest, CounterModesScanByScan)
{
    const CounterRow rows[] = {
        { "mode 0 to its preset, output the scan after", 0, 3, 0, "c.c.c.c.", { 0, 0, 0, 0, 0, 1, 1, 1 },
          { 1, 1, 2, 2, 3, 3, 3, 3 } },
        { "mode 1 on past the preset up to 9999", 1, 3, 9998, "c.c.", { 1, 1, 1, 1 }, { 9999, 9999, 9999, 9999 } },
        { "mode 4 down from 0 stays at 0", 4, 3, 0, "d.d.", { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
        { "mode 0 down: 1 at zero", 0, 3, 2, "dDdD", { 0, 0, 0, 1 }, { 1, 1, 0, 0 } },
        { "mode 0 reset with input 2 on loads the preset", 0, 5, 2, "DX", { 0, 0 }, { 2, 5 } },
        { "mode 4 reset clears", 4, 5, 2, "X", { 0 }, { 0 } },
        { "mode 8 follows its input", 8, 3, 0, "c.", { 1, 0 }, { 0, 0 } },
    };
    for (const CounterRow& row : rows) {
        SCOPED_TRACE(row.what);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
        c.m_nMode = row.mode;
        c.m_nPreset = row.preset;
        for (const char* name : { "I01", "I02", "I03" }) {
            Add(ELEM_INPUT, name);
            Join(name, "B001", name[2] - '0');
        }
        // The first scan applies the start rule; the row runs from its count after it.
        sim.Start();
        Scan();
        c.m_nCurrent = row.start;
        std::vector<int> outputs, counts;
        for (const char* k = row.inputs; *k; ++k) {
            sim.SetInput("I01", *k == 'c' || *k == 'd');
            sim.SetInput("I02", *k == 'd' || *k == 'D' || *k == 'X');
            sim.SetInput("I03", *k == 'X');
            Scan();
            outputs.push_back(V("B001"));
            counts.push_back(c.m_nCurrent);
        }
        EXPECT_EQ(row.outputs, outputs);
        EXPECT_EQ(row.counts, counts);
        sim.Stop();
    }
}

// The count a counter starts a new run with, by mode and the retentive
// setting.
TEST_F(FbdSimTest, CounterStartRuleAfterAStop)
{
    const struct {
        int mode, retentive, count;
    } rows[] = { { 0, 1, 0 }, { 2, 1, 2 }, { 2, 0, 0 }, { 4, 1, 0 }, { 5, 1, 2 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode * 10 + row.retentive);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
        c.m_nMode = row.mode;
        c.m_nPreset = 9;
        c.m_nCurrent = 2;
        p.m_nCounterRetentive = row.retentive;
        sim.Start();
        Scan();
        sim.Stop();
        sim.Start();
        Scan();
        EXPECT_EQ(row.count, c.m_nCurrent);
        sim.Stop();
    }
}

// A counter fresh from the file applies the start rule on its first run as
// after a stop: counting down, it starts at its preset with its output off.
TEST_F(FbdSimTest, DownCounterStartsItsFirstRunAtThePreset)
{
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
    c.m_nPreset = 5;
    for (const char* name : { "I01", "I02" }) {
        Add(ELEM_INPUT, name);
        Join(name, "B001", name[2] - '0');
    }
    sim.SetInput("I02", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 0 }), Trace("B001", 2));
    EXPECT_EQ(5, c.m_nCurrent);
}

// Mode 6 counts a frequency: 1 Hz over a 0.4 s scan truncates to 0 and
// counts as 1.
TEST_F(FbdSimTest, FrequencyCounterAddsAtLeastOnePerScan)
{
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
    c.m_nMode = 6;
    c.m_nPreset = 3;
    Add<CHSInput>(ELEM_HSINPUT, "HS-I01").m_nSetValue = 1;
    Add(ELEM_INPUT, "I02");
    Join("HS-I01", "B001", 1);
    Join("I02", "B001", 2);
    sim.SetInput("I02", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 0, 1, 1 }), Trace("B001", 4));
    EXPECT_EQ(3, c.m_nCurrent);
}

// Mode 9 counts the simulated high-speed input: 10 Hz is 4 a scan; its
// reset holds it at 0.
TEST_F(FbdSimTest, HighSpeedCounterHeldByItsReset)
{
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 2);
    c.m_nMode = COUNTER_MODE_AB;
    c.m_nPreset = 8;
    Add(ELEM_INPUT, "I01");
    Add(ELEM_INPUT, "I02");
    Join("I01", "B001", 1);
    Join("I02", "B001", 2);
    sim.SetInput("I01", 1);
    sim.SetInput("I02", 1);
    p.m_nHsSetValue[1] = 10;
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 0 }), Trace("B001", 2));
    EXPECT_EQ(0, c.m_nCurrent);
    sim.SetInput("I02", 0);
    EXPECT_EQ((std::vector<int>{ 0, 1, 1 }), Trace("B001", 3));
    EXPECT_EQ(8, c.m_nCurrent);
}

// The value the high-speed tools set while the simulation runs reaches the
// next scan: 100 Hz adds 40 a scan in mode 6 (fed by HS-I01) and in mode 9.
TEST_F(FbdSimTest, HighSpeedValueSetWhileRunningDrivesTheCounters)
{
    for (const char* name : { "B001", "B002" }) {
        CCounter& c = Add<CCounter>(ELEM_COUNTER, name, 4);
        c.m_nMode = name[3] == '1' ? 6 : COUNTER_MODE_AB;
        c.m_nPreset = 999;
    }
    CHSInput& hs = Add<CHSInput>(ELEM_HSINPUT, "HS-I01");
    Add(ELEM_INPUT, "I01");
    Join("HS-I01", "B001", 1);
    Join("I01", "B001", 2);
    Join("I01", "B002", 1);
    sim.SetInput("I01", 1);
    p.SetHsInputValue(hs, 10);
    sim.Start();
    Scan();
    const int before[2] = { static_cast<CCounter&>(E("B001")).m_nCurrent, static_cast<CCounter&>(E("B002")).m_nCurrent };
    EXPECT_EQ(4, before[1]);
    p.SetHsInputValue(hs, 100);
    Scan();
    EXPECT_EQ(before[0] + 40, static_cast<CCounter&>(E("B001")).m_nCurrent);
    EXPECT_EQ(before[1] + 40, static_cast<CCounter&>(E("B002")).m_nCurrent);
}

// Mode 9 takes a wired preset from its third input, the one it has for it.
TEST_F(FbdSimTest, HighSpeedCounterTakesItsWiredPresetFromInputThree)
{
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 3);
    c.m_nMode = COUNTER_MODE_AB;
    c.m_nPreset = 100;
    Add<CDR>(ELEM_DR, "B002", 2).m_nCurrent = 6;
    Add(ELEM_INPUT, "I01");
    Join("I01", "B001", 1);
    Join("B002", "B001", 3);
    sim.SetInput("I01", 1);
    p.m_nHsSetValue[1] = 10;
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 1 }), Trace("B001", 2));
    EXPECT_EQ(6, c.m_nPreset);
    EXPECT_EQ(6, c.m_nCurrent);
}

// Mode 7: the gate clock adds 0.5 s every 500 ms from the rising enable;
// at the gate time the frequency x gate time is compared with the
// thresholds (on 8, off 5).
TEST_F(FbdSimTest, FrequencyComparatorSwitchesAtTheGateTime)
{
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 5);
    c.m_nMode = COUNTER_MODE_HS_COMPARE;
    c.m_fFixedTime = 1.0f;
    c.m_nUpper = 8;
    c.m_nLower = 5;
    CHSInput& hs = Add<CHSInput>(ELEM_HSINPUT, "HS-I01");
    hs.m_nSetValue = 10;
    Add(ELEM_INPUT, "I02");
    Join("HS-I01", "B001", 1);
    Join("I02", "B001", 2);
    sim.SetInput("I02", 1);
    sim.Start();
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 1 }), Trace("B001", 4));
    EXPECT_EQ(10, c.m_nCurrent);
    // 4 Hz: 4 over the next gate, below the off threshold: off when that
    // gate closes.
    hs.m_nSetValue = 4;
    EXPECT_EQ((std::vector<int>{ 1, 0, 0 }), Trace("B001", 3));
    sim.SetInput("I02", 0);
    Scan();
    EXPECT_EQ(0, c.m_nCurrent);
    EXPECT_FLOAT_EQ(0.0f, c.m_fCurFixedTime);
}
