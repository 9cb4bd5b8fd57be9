// Simulated timers and counters against a fake clock: every timer mode as
// a sequence of scans and clock ticks, the time bases, and the counter
// modes with direction, reset, high-speed inputs and the frequency gate.
#include "tests/ladder_model/SimFixture.h"

#include "link/OperandKind.h"

namespace {

// Drives timer and counter blocks one scan at a time: a test writes a block's parameter bytes with
// Put, sets the operands it reads with Slot, then alternates Tick and Scan. Scan passes the
// block's stored enable to Coil and writes the output back to the status image, so successive
// calls form the edges and intervals under test. One tick is 0.4 s, so a preset between two ticks
// is reached at the later one. Blocks and operands are numbered from 1 but slots and states from
// 0: M01 is slot 0.
struct TimerStep {
    int enable;
    int reset;
    // Time passes before the scan: { 0, 0, 1, 1 } lets one tick go by, then scans with enable off
    // and expects 1.
    int ticksBefore;
    int out;
};

struct TimerCase {
    const char* name;
    int mode;
    std::vector<TimerStep> steps;
};

} // namespace

class SimTimers : public SimFixture {
protected:
    // Timer 01 in base 2 (tenths) with preset 8 (0.8 s, two ticks), reset M01.
    void TimerOne(int mode, int preset = 0x08)
    {
        Line(0, "-----------  T01");
        // Byte 1 holds the mode in its high half and the time base in its low half, so mode 5
        // gives 0x52. The preset is BCD: 0x50 means 50 tenths, not 80.
        Put(BLOCK_T, 1, { { 1, (mode << 4) | 2 }, { 2, 0 }, { 3, preset }, { 4, 'M' }, { 5, 1 } });
    }
    int Scan(int enable)
    {
        SimTimerState& t = p->m_SimTimers[0];
        int out = Coil(' ', 'T', 0, enable, t.enable, &t.enablePrev);
        Slot(STATUS_T, 0) = out;
        return out;
    }
};

TEST_F(SimTimers, ModesFollowTheirSequences)
{
    // The retentive case shows how time adds up: one tick (0.4 s), a scan with enable off that
    // keeps it, then a second tick reaching 0.8 s. The output then stays on without enable until
    // M01 resets it.
    const std::vector<TimerCase> cases = {
        { "follow", 0, { { 1, 0, 0, 1 }, { 0, 0, 0, 0 } } },
        { "retentive", 2, { { 1, 0, 0, 0 }, { 1, 0, 1, 0 }, { 0, 0, 0, 0 }, { 1, 0, 0, 0 },
                            { 1, 0, 1, 1 }, { 0, 0, 0, 1 }, { 0, 1, 0, 0 } } },
        { "off delay", 3, { { 1, 0, 0, 1 }, { 0, 0, 0, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 0 } } },
        { "pulse after drop", 4, { { 1, 0, 0, 0 }, { 0, 0, 0, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 0 } } },
        { "flasher", 5, { { 1, 0, 0, 1 }, { 1, 0, 2, 0 }, { 1, 0, 2, 1 }, { 0, 0, 0, 0 } } },
        { "flasher to reset", 6, { { 1, 0, 0, 1 }, { 0, 0, 2, 0 }, { 0, 0, 2, 1 }, { 0, 1, 0, 0 } } },
    };
    for (const TimerCase& c : cases) {
        // Each mode needs fresh timer state, or time from the previous case would count.
        // GoogleTest also calls SetUp before the body and TearDown after it, so both must bear
        // being run twice in a row.
        SetUp();
        TimerOne(c.mode);
        for (size_t k = 0; k < c.steps.size(); ++k) {
            const TimerStep& s = c.steps[k];
            Tick(s.ticksBefore);
            Slot(STATUS_M, 0) = s.reset;
            EXPECT_EQ(s.out, Scan(s.enable)) << c.name << " step " << k;
        }
        TearDown();
    }
}

TEST_F(SimTimers, OnDelayComesOnAfterThirteenTicksAndShowsThePreset)
{
    // 5.0 s lies between 12 ticks (4.8 s) and 13 (5.2 s). The value shown stops at the preset, 50
    // rather than 52.
    TimerOne(1, 0x50);
    EXPECT_EQ(0, Scan(1));
    for (int tick = 1; tick <= 12; ++tick) {
        Tick();
        EXPECT_EQ(0, Scan(1)) << tick;
    }
    Tick();
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(50, p->m_SimTimers[0].current);
    EXPECT_FLOAT_EQ(50.0f, p->m_SimTimers[0].elapsed);
    EXPECT_EQ(0, Scan(0));
    EXPECT_EQ(0, p->m_SimTimers[0].current);
}

TEST_F(SimTimers, MinuteBaseShowsWholeMinutes)
{
    Line(0, "-----------  T01");
    // 0x14 is mode 1 in base 4, minutes, with a preset of 2. The ticks add up: 140 give 56 s, 160
    // give 64 s and 310 give 124 s, past the two minutes.
    Put(BLOCK_T, 1, { { 1, 0x14 }, { 2, 0 }, { 3, 0x02 } });
    Scan(1);
    Tick(140); // 56 s
    Scan(1);
    EXPECT_EQ(0, p->m_SimTimers[0].current);
    Tick(20); // 64 s
    Scan(1);
    EXPECT_EQ(1, p->m_SimTimers[0].current);
    Tick(150); // 124 s
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(2, p->m_SimTimers[0].current);
}

TEST_F(SimTimers, PausedRetentiveTimerFreezesItsValueButKeepsTiming)
{
    TimerOne(8, 0x20);
    // Adds M03 as the pause operand to the record TimerOne has just written, so it must come
    // second.
    Put(BLOCK_T, 1, { { 7, 'M' }, { 8, 3 } });
    Scan(1);
    Tick(2);
    Scan(1);
    EXPECT_EQ(8, p->m_SimTimers[0].current);
    Slot(STATUS_M, 2) = 1;
    Tick(2);
    Scan(1);
    EXPECT_EQ(8, p->m_SimTimers[0].current);
    // The two paused ticks count although the display stayed at 8: 2 + 2 + 1 ticks make 2.0 s, so
    // one tick after the pause is enough to reach the preset.
    Slot(STATUS_M, 2) = 0;
    Tick(1);
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(20, p->m_SimTimers[0].current);
}

TEST_F(SimTimers, PulsePairAlternatesWithTheNextTimer)
{
    TimerOne(7, 0x08);
    // T01 is on for its own 0.8 s, then off for T02's 0.4 s. T02 needs no line of its own, since
    // T01's coil runs it.
    Put(BLOCK_T, 2, { { 1, 0x12 }, { 2, 0 }, { 3, 0x04 } });
    EXPECT_EQ(1, Scan(1));
    Tick(2);
    EXPECT_EQ(0, Scan(1));
    EXPECT_EQ(1, p->m_SimTimers[1].running);
    Tick(1);
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(1, Slot(STATUS_T, 1));
    // No tick in between: T02's output lasts a single scan, while T01 stays on in its new period.
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(0, Slot(STATUS_T, 1));
    EXPECT_EQ(0, Scan(0));
}

TEST_F(SimTimers, LastTimerInPulsePairModeTouchesNothingBeyond)
{
    Put(BLOCK_T, 31, { { 1, 0x72 }, { 2, 0 }, { 3, 0x08 } });
    SimTimerState& t = p->m_SimTimers[30];
    // T31 has state index 30 and no next timer to pair with, so it stays off even when enabled,
    // where T01 in the same mode comes on.
    EXPECT_EQ(0, Coil(' ', 'T', 30, 1, t.enable, &t.enablePrev));
    EXPECT_EQ(0, p->SimulateLineCoil(' ', 'T', 31));
}

TEST_F(SimTimers, ElapsedToUnits)
{
    // Base 4 drops the part minute: 59 gives nothing, 60 the first step. Base 1 divides by ten and
    // keeps the fraction.
    EXPECT_FLOAT_EQ(0.0f, CLadderProgram::ElapsedToUnits(59.0f, 4));
    EXPECT_FLOAT_EQ(0.1f, CLadderProgram::ElapsedToUnits(60.0f, 4));
    EXPECT_FLOAT_EQ(2.5f, CLadderProgram::ElapsedToUnits(25.0f, 1));
}

class SimCounters : public SimFixture {
protected:
    // Counter 01: mode, preset (three BCD bytes), direction M01, reset M02.
    void CounterOne(int modeByte, int preset)
    {
        // Packs two decimal digits into a byte, for 0 to 99 only, so the preset may be at most
        // 9999. 250 becomes 0x02 in byte 3 and 0x50 in byte 8.
        auto bcd = [](int v) { return v / 10 * 16 + v % 10; };
        Put(BLOCK_C, 1, { { 1, modeByte }, { 2, 0 }, { 3, bcd(preset / 100) }, { 8, bcd(preset % 100) },
                          { 4, 'M' }, { 5, 1 }, { 6, 'M' }, { 7, 2 } });
    }
    // With frameCopiesPrev FALSE, Coil gets no pointer to enablePrev; the high-speed test uses
    // this, where the edges come from the input while enable stays 1.
    int Scan(int enable, BOOL frameCopiesPrev = TRUE)
    {
        SimCounterState& c = p->m_SimCounters[0];
        int out = Coil(' ', 'C', 0, enable, c.enable, frameCopiesPrev ? &c.enablePrev : nullptr);
        Slot(STATUS_C, 0) = out;
        return out;
    }
    // One rising edge. The result is that of the second scan, which already sees the new count.
    int Pulse()
    {
        Scan(1);
        return Scan(0);
    }
};

TEST_F(SimCounters, StopAtTargetJudgesTheValueBeforeTheCount)
{
    CounterOne(0x10, 3);
    EXPECT_EQ(0, Pulse());
    EXPECT_EQ(0, Pulse());
    // The third edge raises the count to 3, but the output was decided while it was still 2, so it
    // comes on one scan later.
    EXPECT_EQ(0, Scan(1));
    EXPECT_EQ(3, p->m_SimCounters[0].current);
    EXPECT_EQ(1, Scan(0));
    EXPECT_EQ(1, Pulse());
    EXPECT_EQ(3, p->m_SimCounters[0].current);
    Slot(STATUS_M, 1) = 1;
    EXPECT_EQ(0, Scan(0));
    EXPECT_EQ(0, p->m_SimCounters[0].current);
}

TEST_F(SimCounters, CountingDownFromZeroIsOnAtOnce)
{
    CounterOne(0x10, 3);
    Slot(STATUS_M, 0) = 1;
    // M01 turns the direction to down. The count is already at 0, so the output is on in the first
    // scan and the value does not go negative.
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(0, p->m_SimCounters[0].current);
}

TEST_F(SimCounters, ModesCountWithinTheirRange)
{
    struct Case { int mode; int start; int edges; int current; int out; };
    const Case cases[] = {
        { 0x20, 3, 2, 5, 1 },       // counts on past the target
        { 0x50, 999999, 1, 999999, 1 }, // stays at the top
        { 0x60, 0, 2, 2, 0 },
        { 0x40, 1, 1, 2, 0 },
    };
    for (const Case& c : cases) {
        SetUp();
        CounterOne(c.mode, 3);
        p->m_SimCounters[0].current = c.start;
        int out = 0;
        for (int k = 0; k < c.edges; ++k)
            out = Pulse();
        EXPECT_EQ(c.current, p->m_SimCounters[0].current) << std::hex << c.mode;
        EXPECT_EQ(c.out, out) << std::hex << c.mode;
        TearDown();
    }
}

TEST_F(SimCounters, HighSpeedInputAddsItsPulseCount)
{
    CounterOne(0x71, 25);
    // The pulse count is indexed by input number, so I01 uses entry 1 although its status slot is
    // 0. Three edges of 10 would make 30; the value stops at the preset, 25.
    p->m_HighSpeedPulseCount[1] = 10;
    for (int k = 0; k < 3; ++k) {
        Slot(STATUS_I, 0) = 1;
        Scan(1, FALSE);
        Slot(STATUS_I, 0) = 0;
        Scan(1, FALSE);
    }
    EXPECT_EQ(25, p->m_SimCounters[0].current);
    EXPECT_EQ(1, Slot(STATUS_C, 0));
}

TEST_F(SimCounters, ModeNineCountsWhenTheEnableRisesWhileTheInputIsOn)
{
    CounterOne(0x92, 100);
    // The low half of 0x92 selects I02, which is slot 1. The second scan finds enable unchanged
    // and adds nothing.
    Slot(STATUS_I, 1) = 1;
    Scan(1);
    Scan(1);
    EXPECT_EQ(1, p->m_SimCounters[0].current);
}

TEST_F(SimCounters, FrequencyGateComparesWithHysteresis)
{
    // On level 5, off level 3, gate time 0: compared at every scan.
    Put(BLOCK_C, 1, { { 1, 0x81 }, { 2, 0 }, { 3, 0 }, { 6, 5 }, { 4, 0 }, { 5, 0 }, { 7, 3 },
                      { 8, 0 }, { 9, 0 } });
    p->m_HighSpeedPulseCount[1] = 6;
    Slot(STATUS_I, 0) = 1;
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(500, host.timers[TIMER_FREQUENCY_GATE]);
    // With gate time 0 each compare starts a new count, so a scan without an input edge sees 0
    // pulses, below the off level of 3.
    Slot(STATUS_I, 0) = 0;
    EXPECT_EQ(0, Scan(1));
    // Dropping enable also stops the host's 500 ms gate timer.
    EXPECT_EQ(0, Scan(0));
    EXPECT_EQ(0u, host.timers.count(TIMER_FREQUENCY_GATE));
}

TEST_F(SimCounters, FrequencyGateWaitsForItsTime)
{
    Put(BLOCK_C, 1, { { 1, 0x81 }, { 2, 0 }, { 3, 0 }, { 6, 1 }, { 4, 0 }, { 5, 0 }, { 7, 1 },
                      { 8, 0x01 }, { 9, 0 } });
    for (int k = 0; k < 2; ++k) {
        Slot(STATUS_I, 0) = 1;
        Scan(1);
        Slot(STATUS_I, 0) = 0;
        EXPECT_EQ(0, Scan(1));
    }
    // Edges gathered so far have left the output off. Once both gate steps have passed, the next
    // scan compares them and starts the count again at 0.
    AdvanceFrequencyGate(*p);
    AdvanceFrequencyGate(*p);
    EXPECT_EQ(1, Scan(1));
    EXPECT_EQ(0, p->m_SimCounters[0].current);
}

TEST_F(SimCounters, FirstScanRecordsTheInputWithoutCounting)
{
    CounterOne(0x10, 3);
    Line(0, "M03---------C01");
    // A coil cell is four characters, the first being the coil kind; blank is the plain coil, so
    // the name moves one place right.
    std::memcpy(p->m_LadderText + 12, " C01", 4);
    Slot(STATUS_M, 2) = 1;
    p->m_bFirstScan = TRUE;
    RunSimulationScan(*p);
    EXPECT_EQ(1, p->m_SimCounters[0].enable);
    EXPECT_EQ(0, p->m_SimCounters[0].current);
    RunSimulationScan(*p);
    EXPECT_EQ(0, p->m_SimCounters[0].current); // no edge: powered from the start
    Slot(STATUS_M, 2) = 0;
    RunSimulationScan(*p);
    Slot(STATUS_M, 2) = 1;
    RunSimulationScan(*p);
    EXPECT_EQ(1, p->m_SimCounters[0].current);
}
