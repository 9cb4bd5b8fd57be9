// Simulated clock switches, comparators, registers, log blocks, value
// blocks, PWM, sequencer and I/O link blocks, one table or sequence per
// kind, with the fake clock and counter of the simulation host.
#include "tests/ladder_model/SimFixture.h"

namespace {

// The weekday is passed apart from the date and nothing derives one from the other, so a test on
// dates has to give both. Weekday 0 is Sunday: the default 3 June 2024 is a Monday, which the
// fixture's own clock stores as 1.
LocalTime At(int weekday, int hour, int minute, int second = 0, int month = 6, int day = 3)
{
    return LocalTime{ 2024, month, day, weekday, hour, minute, second, 0 };
}

} // namespace

// Clock() writes the fake time and the enable before it evaluates clock switch 1. The enable stays
// set afterwards, so a test of the disabled switch has to clear it and call SimulateLineCoil
// directly.
class SimBlocks : public SimFixture {
protected:
    int Clock(const LocalTime& now)
    {
        host.now = now;
        p->m_SimClockEnable[0] = 1;
        return p->SimulateLineCoil(' ', 'R', 0);
    }
};

TEST_F(SimBlocks, DailyWindowOverMidnight)
{
    // On 22:00, off 06:00, Monday to Friday.
    Put(BLOCK_R, 1, { { 1, 0x10 }, { 2, 1 }, { 3, 0x05 }, { 4, 0x22 }, { 5, 0 }, { 6, 0x06 }, { 7, 0 } });
    // At 05:00 the switch is on both on Saturday, in the window opened on Friday at 22:00, and on
    // Monday. At 23:00 the day counts: Sunday is off, Wednesday is on.
    EXPECT_EQ(1, Clock(At(6, 5, 0)));
    EXPECT_EQ(1, Clock(At(1, 5, 0)));
    EXPECT_EQ(0, Clock(At(0, 23, 0)));
    EXPECT_EQ(1, Clock(At(3, 23, 0)));
    EXPECT_EQ(0, Clock(At(3, 12, 0)));
    p->m_SimClockEnable[0] = 0;
    EXPECT_EQ(0, p->SimulateLineCoil(' ', 'R', 0));
}

TEST_F(SimBlocks, ClockModesByTable)
{
    // Each pair is a byte offset in the record and its value. The high digit of byte 1 is the
    // mode, and times are stored with two decimal digits per byte, so 0x08, 0 is 08:00.
    struct Case { std::vector<std::pair<int, int>> bytes; LocalTime now; int out; };
    // In mode 2 the window runs through from Monday 08:00 to Wednesday 09:00: Tuesday 20:00 is
    // inside, and 09:00 on Wednesday is already off. In mode 3 the span from 1 June 2023 to 1 June
    // 2025 contains 1 July 2024. The mode 4 record is on in second 5 and off in second 6. Mode 0
    // is on and mode 6 is off, whatever else the record holds.
    const std::vector<Case> cases = {
        { { { 1, 0x10 }, { 2, 3 }, { 3, 0x03 }, { 4, 0x08 }, { 5, 0 }, { 6, 0x09 }, { 7, 0 } }, At(0, 8, 30), 1 },
        { { { 1, 0x20 }, { 2, 1 }, { 3, 0x03 }, { 4, 0x08 }, { 5, 0 }, { 6, 0x09 }, { 7, 0 } }, At(2, 20, 0), 1 },
        { { { 1, 0x20 }, { 2, 1 }, { 3, 0x03 }, { 4, 0x08 }, { 5, 0 }, { 6, 0x09 }, { 7, 0 } }, At(3, 9, 0), 0 },
        { { { 1, 0x30 }, { 2, 0 }, { 3, 0 }, { 4, 0x12 }, { 5, 0x01 }, { 6, 0x02 }, { 7, 0x01 } }, At(0, 0, 0, 0, 12, 24), 1 },
        { { { 1, 0x30 }, { 2, 0 }, { 3, 0 }, { 4, 0x12 }, { 5, 0x01 }, { 6, 0x02 }, { 7, 0x01 } }, At(0, 0, 0, 0, 1, 15), 0 },
        { { { 1, 0x30 }, { 2, 0x23 }, { 3, 0x25 }, { 4, 0x06 }, { 5, 0x01 }, { 6, 0x06 }, { 7, 0x01 } }, At(0, 0, 0, 0, 7, 1), 1 },
        { { { 1, 0x40 }, { 3, 0x01 }, { 4, 0x12 }, { 5, 0x00 }, { 6, 0x05 } }, At(1, 12, 0, 5), 1 },
        { { { 1, 0x40 }, { 3, 0x01 }, { 4, 0x12 }, { 5, 0x00 }, { 6, 0x05 } }, At(1, 12, 0, 6), 0 },
        { { { 1, 0x00 } }, At(1, 12, 0), 1 },
        { { { 1, 0x60 } }, At(1, 12, 0), 0 },
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        // SetUp builds a new program, so no byte of the previous case's record is left. The fake
        // host is a fixture member and is not renewed with it.
        SetUp();
        BYTE* r = Record(BLOCK_R, 1);
        // Put takes an initializer list, which cannot be made from a vector, so the bytes are
        // copied here by hand.
        for (auto b : cases[k].bytes)
            r[b.first] = BYTE(b.second);
        EXPECT_EQ(cases[k].out, Clock(cases[k].now)) << "case " << k;
        TearDown();
    }
}

TEST_F(SimBlocks, AstronomicalSwitchFromSunriseToSunset)
{
    // 116 degrees east, 40 north, no correction, 21 June.
    Put(BLOCK_R, 1, { { 1, 0x50 }, { 2, 0x10 }, { 3, 0x16 }, { 4, 0x01 }, { 5, 1 }, { 6, 0x40 }, { 7, 0 } });
    // This evaluation also computes the sunrise and sunset times, so the range checks have to
    // follow it.
    EXPECT_EQ(0, Clock(At(5, 4, 30, 0, 6, 21)));
    // Both times are hours times 100 plus minutes: the bounds mean a sunrise between 04:30 and
    // 05:30 and a sunset between 19:00 and 20:00.
    EXPECT_GT(p->m_nSunriseTime, 430);
    EXPECT_LT(p->m_nSunriseTime, 530);
    EXPECT_GT(p->m_nSunsetTime, 1900);
    EXPECT_LT(p->m_nSunsetTime, 2000);
    EXPECT_EQ(1, Clock(At(5, 12, 0, 0, 6, 21)));
    EXPECT_EQ(0, Clock(At(5, 20, 30, 0, 6, 21)));
    // Polar night at 80 south in June: the switch stays off.
    Put(BLOCK_R, 1, { { 5, 0 }, { 6, 0x80 } });
    // Byte 5 chooses the hemisphere, 1 for north and 0 for south. The earlier Put left the
    // longitude in place, so just the latitude has changed, and noon is now off.
    EXPECT_EQ(0, Clock(At(5, 12, 0, 0, 6, 21)));
}

TEST_F(SimBlocks, LinkedStationReadsTheControllersClock)
{
    // The record matches 07:30:00 on weekday 2. The fake host clock says Monday 12:00, so an
    // output of 1 can come only from RelayClockTime.
    Put(BLOCK_R, 1, { { 1, 0x40 }, { 3, 0x02 }, { 4, 0x07 }, { 5, 0x30 }, { 6, 0 } });
    p->m_bLinked = 1;
    RelayClockTime = RelayClock{ 24, 6, 4, 2, 7, 30, 0 };
    EXPECT_EQ(1, Clock(At(1, 12, 0)));
    p->m_bLinked = 0;
}

TEST_F(SimBlocks, ComparatorModes)
{
    // a = 100 (constant pair), b = 90, c = 10 (two-digit preset).
    Put(BLOCK_G, 1, { { 6, 0x01 }, { 4, 0x00 }, { 7, 0x00 }, { 5, 0x90 }, { 2, 0x00 }, { 3, 0x10 } });
    // The operands sit on the boundary, since 100 - 90 is exactly c. A comparison that includes
    // equality therefore gives a different result from one that excludes it.
    const int expected[] = { 1, 1, 0, 1, 0, 1, 0, 1, 0 };
    for (int mode = 0; mode <= 8; ++mode) {
        // This rewrites byte 1 alone, with the mode in its high digit, and keeps the operands from
        // the first Put. Mode 8 becomes 0x80 and is expected off.
        Put(BLOCK_G, 1, { { 1, mode << 4 } });
        p->m_SimCompares[0].enable = 1;
        EXPECT_EQ(expected[mode], p->SimulateLineCoil(' ', 'G', 0)) << mode;
    }
    // The low pair of a goes from 00 to 01, so a is 101, one past b + c = 100, and mode 1 drops
    // out.
    Put(BLOCK_G, 1, { { 1, 0x10 }, { 4, 0x01 } });
    EXPECT_EQ(0, p->SimulateLineCoil(' ', 'G', 0));
    p->m_SimCompares[0].enable = 0;
    EXPECT_EQ(0, p->SimulateLineCoil(' ', 'G', 0));
}

TEST_F(SimBlocks, DataRegisterLimitsByType)
{
    // The high digit of byte 1 is the sign and the remaining digits are the number, so 0x10, 0x00,
    // 0x05 is -5.
    Put(BLOCK_DR, 1, { { 1, 0x10 }, { 2, 0x00 }, { 3, 0x05 } }); // -5
    SimRegisterState& r = p->m_SimRegisters[0];
    EXPECT_EQ(1, Coil('D', 'R', 0, 1, r.enable, &r.enablePrev));
    // With the register type the program starts with, a negative preset is clamped to 0. Type 1 is
    // signed and keeps -5, and the next run of the coil picks up the change.
    EXPECT_EQ(0, p->m_RegisterValues[0]);
    p->m_nRegisterType = 1;
    Coil('D', 'R', 0, 1, r.enable, &r.enablePrev);
    EXPECT_EQ(-5, p->m_RegisterValues[0]);
    // The preset is now +5, but an unpowered register does not load it: the coil returns 0 and the
    // value stays at -5.
    Put(BLOCK_DR, 1, { { 1, 0x00 } });
    EXPECT_EQ(0, Coil('D', 'R', 0, 0, r.enable, &r.enablePrev));
    EXPECT_EQ(-5, p->m_RegisterValues[0]);
}

TEST_F(SimBlocks, LogBlockRecordsOnlyAtTheRisingInput)
{
    Put(BLOCK_LG, 1, { { 2, 0x00 }, { 3, 0x01 }, { 4, 0x23 } });
    // Log blocks share the state and value arrays with the data registers and start right behind
    // them, at index SIM_REGISTER_COUNT.
    SimRegisterState& r = p->m_SimRegisters[SIM_REGISTER_COUNT];
    EXPECT_EQ(1, Coil('L', 'G', 0, 1, r.enable, &r.enablePrev));
    EXPECT_EQ(123, p->m_RegisterValues[SIM_REGISTER_COUNT]);
    // The preset becomes 199 while the input stays on. Coil() has copied the earlier enable into
    // enablePrev, so there is no rising edge: the block returns 0 and keeps 123.
    Put(BLOCK_LG, 1, { { 4, 0x99 } });
    EXPECT_EQ(0, Coil('L', 'G', 0, 1, r.enable, &r.enablePrev));
    EXPECT_EQ(123, p->m_RegisterValues[SIM_REGISTER_COUNT]);
}

TEST_F(SimBlocks, AddSubtractSaturatesAndSetsItsErrorMarker)
{
    // a = 30000, b = 5000, c = 0; error output M04.
    Put(BLOCK_AS, 1, { { 1, 0x03 }, { 2, 0 }, { 3, 0 }, { 4, 0x00 }, { 5, 0x50 }, { 6, 0 },
                       { 7, 0 }, { 8, 0 }, { 9, 0 }, { 10, 1 }, { 11, 4 } });
    SimArithState& s = p->m_SimAddSub[0];
    // The sum of 35000 is over the 16-bit limit, so the output stops at 32767 and the coil returns
    // 0 although it is powered.
    EXPECT_EQ(0, Coil('A', 'S', 0, 1, s.enable, &s.enablePrev));
    EXPECT_EQ(32767, s.output);
    EXPECT_EQ(1, Slot(STATUS_M, 3));
    // Without power the error marker is cleared, but the last output is kept.
    Coil('A', 'S', 0, 0, s.enable, &s.enablePrev);
    EXPECT_EQ(0, Slot(STATUS_M, 3));
    EXPECT_EQ(32767, s.output);
}

TEST_F(SimBlocks, MultiplyDivideByTable)
{
    struct Case { BYTE a0, a1, b, c; int output; int error; };
    // The result is a * b / c, cut toward zero: 7 * 3 / 2 = 10.5 gives 10, and -7 gives -10. A
    // zero divisor gives 0 with the error marker set. In the last two rows the product is far
    // beyond 16 bits and stops at the limit of its sign.
    const Case cases[] = {
        { 0x00, 0x07, 0x03, 0x02, 10, 0 },
        { 0x10, 0x07, 0x03, 0x02, -10, 0 },
        { 0x00, 0x07, 0x03, 0x00, 0, 1 },
        { 0x09, 0x99, 0x99, 0x01, 32767, 1 },
        { 0x19, 0x99, 0x99, 0x01, -32768, 1 },
    };
    for (const Case& c : cases) {
        // A new program per case keeps the error marker N01 of one case from showing up in the
        // next.
        SetUp();
        Put(BLOCK_MD, 1, { { 1, c.a0 }, { 2, 0 }, { 3, c.a1 }, { 4, 0 }, { 5, 0 }, { 6, c.b },
                           { 7, 0 }, { 8, 0 }, { 9, c.c }, { 10, 2 }, { 11, 1 } });
        SimArithState& s = p->m_SimMulDiv[0];
        Coil('M', 'D', 0, 1, s.enable, &s.enablePrev);
        // The casts to int make the failure message print numbers, since a BYTE would be printed
        // as a character.
        EXPECT_EQ(c.output, s.output) << int(c.a0) << " " << int(c.c);
        EXPECT_EQ(c.error, Slot(STATUS_N, 0));
        TearDown();
    }
}

TEST_F(SimBlocks, MultiplexerPicksByItsSelects)
{
    // Four values of three bytes each start at byte 2. With 0xFF in the third byte, the first two
    // are read as a constant, so 0x01, 0x01 is 101. Bytes 14 to 17 name the selects M01 and M02.
    Put(BLOCK_MX, 1, { { 2, 0x01 }, { 3, 0x01 }, { 4, 0xFF }, { 5, 0x02 }, { 6, 0 }, { 7, 0xFF },
                       { 8, 0x03 }, { 9, 0 }, { 10, 0xFF }, { 11, 0x04 }, { 12, 0 }, { 13, 0xFF },
                       { 14, 'M' }, { 15, 1 }, { 16, 'M' }, { 17, 2 } });
    SimMuxState& s = p->m_SimMux[0];
    const int expected[4] = { 101, 200, 300, 400 };
    for (int sel = 0; sel < 4; ++sel) {
        // M01 is the high bit of the choice and M02 the low bit: sel 2 sets M01 alone and picks
        // the third value, 300.
        Slot(STATUS_M, 0) = sel >> 1;
        Slot(STATUS_M, 1) = sel & 1;
        Coil('M', 'X', 0, 1, s.enable, &s.enablePrev);
        EXPECT_EQ(expected[sel], s.output) << sel;
    }
    // Losing power sets the output to 0, unlike the add-subtract block, which keeps its last
    // result.
    Coil('M', 'X', 0, 0, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.output);
}

TEST_F(SimBlocks, PidUpdatesOncePerSampleTime)
{
    // SV 1000, PV 0 (constants), Ts 500, Kp 100 (1.00), Ti 0, Td 0.
    Put(BLOCK_PI, 1, { { 2, 0x00 }, { 3, 0x10 }, { 4, 0x00 }, { 5, 0 }, { 6, 0 }, { 7, 0 },
                       { 8, 0x00 }, { 9, 0x05 }, { 10, 0x00 }, { 11, 0x00 }, { 12, 0x01 }, { 13, 0x00 },
                       { 14, 0 }, { 15, 0 }, { 16, 0 }, { 17, 0 }, { 18, 0 }, { 19, 0 }, { 20, 1 }, { 21, 5 } });
    SimPidState& s = p->m_SimPid[0];
    // The first powered run leaves the output at 0. The fake counter runs at 1000 per second, so
    // the steps of 400 and 100 below are milliseconds and together just reach Ts.
    Coil('P', 'I', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.output);
    host.counterMs += 400;
    Coil('P', 'I', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.output);
    host.counterMs += 100;
    Coil('P', 'I', 0, 1, s.enable, &s.enablePrev);
    // With Ti and Td at 0 just the proportional part remains: 1.00 * (1000 - 0) = 1000.
    EXPECT_EQ(1000, s.output);
    EXPECT_EQ(0, Slot(STATUS_M, 4));
    // Kp becomes 0, so all three gains are zero and the error marker M05 comes on. The counter has
    // not moved, so this check does not wait for the next sample.
    Put(BLOCK_PI, 1, { { 12, 0 } });
    Coil('P', 'I', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(1, Slot(STATUS_M, 4));
}

TEST_F(SimBlocks, RampToLevelStepsEachScanUpToTheRate)
{
    // Mode 0: level 1 = 1000, rate 100, gain 100 (1.00).
    Put(BLOCK_AR, 1, { { 1, 0x00 }, { 2, 0x00 }, { 3, 0x10 }, { 4, 0x00 }, { 14, 0 }, { 15, 0x01 },
                       { 16, 0x00 }, { 17, 0 }, { 18, 0x01 }, { 19, 0x00 }, { 23, 'L' }, { 24, 'o' },
                       { 25, 'L' }, { 26, 'o' } });
    SimRampState& s = p->m_SimRamp[0];
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.output);
    for (int scan = 1; scan <= 12; ++scan) {
        host.counterMs += 400;
        Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
        // The output climbs by 10 a scan and reaches 100 in scan 10. Scans 11 and 12 prove that it
        // stays there instead of overshooting.
        EXPECT_EQ(std::min(100, 10 * scan), s.output) << scan;
    }
    Coil('A', 'R', 0, 0, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.output);
}

TEST_F(SimBlocks, RampWithStopHoldsThenRamps)
{
    // Mode 1: level 1 = 500, level 3 = 1000, level 4 = 100, rate 1000/s, gain 1.00, stop M02.
    Put(BLOCK_AR, 1, { { 1, 0x10 }, { 3, 0x05 }, { 4, 0 }, { 9, 0x10 }, { 10, 0 }, { 12, 0x01 },
                       { 13, 0 }, { 15, 0x10 }, { 16, 0 }, { 18, 0x01 }, { 19, 0 }, { 20, 0 },
                       { 21, 0 }, { 22, 0 }, { 23, 'M' }, { 24, 1 }, { 25, 'M' }, { 26, 2 } });
    SimRampState& s = p->m_SimRamp[0];
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    // The first run puts out the start level, level 4, and begins the hold. After 150 ms the hold
    // is over, and the ramp starts from 100.
    EXPECT_EQ(100, s.output);
    host.counterMs += 150;
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(0, s.holding);
    host.counterMs += 200;
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    // 200 ms at 1000 per second add 200 to the start level of 100.
    EXPECT_EQ(300, s.output);
    host.counterMs += 400;
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    // Another 400 ms would lead to 700, but the ramp stops at its target, level 1 = 500.
    EXPECT_EQ(500, s.output);
    // Bytes 27 and 28 name M03 as the error output, and clearing byte 18 makes the gain 0, which
    // has to switch it on.
    Put(BLOCK_AR, 1, { { 18, 0 }, { 27, 1 }, { 28, 3 } });
    Coil('A', 'R', 0, 1, s.enable, &s.enablePrev);
    EXPECT_EQ(1, Slot(STATUS_M, 2));
}

TEST_F(SimBlocks, FilterStagesAndHolds)
{
    // Mode 1, stage 1, constant input 100 after a reset.
    Put(BLOCK_F, 1, { { 1, 0x11 }, { 2, 0x01 }, { 3, 0x00 } });
    SimFilterState& f = p->m_SimFilters[0];
    // After the reset the output starts at 0 and then rises in thirds of the input, cut to whole
    // numbers, until it settles at 100.
    const int outputs[5] = { 0, 33, 66, 100, 100 };
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(1, Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev));
        EXPECT_EQ(outputs[k], f.output) << k;
    }
    // Mode 3, peak hold: follows rising inputs, keeps the maximum.
    Put(BLOCK_F, 1, { { 1, 0x30 } });
    // The unpowered run clears the 100 left by mode 1, so the peak search starts afresh.
    Coil(' ', 'F', 0, 0, f.enable, &f.enablePrev);
    const BYTE inputs[4] = { 0x05, 0x09, 0x03, 0x07 };
    const int peaks[4] = { 500, 900, 900, 900 };
    for (int k = 0; k < 4; ++k) {
        Put(BLOCK_F, 1, { { 2, inputs[k] } });
        Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev);
        EXPECT_EQ(peaks[k], f.output) << k;
    }
    // The mode changes without a power-off, and the input is still 700 from the last loop pass.
    // Mode 4 must follow it down and not keep the peak of 900.
    Put(BLOCK_F, 1, { { 1, 0x40 } });
    Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev);
    EXPECT_EQ(700, f.output);
}

TEST_F(SimBlocks, FilterTimeAverageOverItsPeriod)
{
    // Mode 2 in 100 ms units, period 12 (1.2 s): three samples per mean.
    Put(BLOCK_F, 1, { { 1, 0x22 }, { 2, 0x01 }, { 3, 0x00 }, { 5, 0x00 }, { 6, 0x12 } });
    SimFilterState& f = p->m_SimFilters[0];
    // The counter is not moved here: each powered run counts as one sample. The coil returns 0
    // until the third one completes the mean.
    EXPECT_EQ(0, Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev));
    EXPECT_EQ(0, Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev));
    EXPECT_EQ(1, Coil(' ', 'F', 0, 1, f.enable, &f.enablePrev));
    EXPECT_EQ(100, f.output);
}

TEST_F(SimBlocks, PwmDrivesQ01ByPhase)
{
    // Mode 1: set 1 period 1000 ms, width 400 ms.
    Put(BLOCK_P, 1, { { 1, 0x10 }, { 2, 0 }, { 3, 0x10 }, { 4, 0x00 }, { 5, 0 }, { 6, 0x04 },
                      { 7, 0x00 }, { 50, 'L' }, { 51, 1 }, { 52, 'L' }, { 53, 1 }, { 54, 'M' }, { 55, 1 } });
    SimPwmState& w = p->m_SimPwm[0];
    struct Step { float phase; int out; };
    // The output is on below the width of 0.4 s and off from there on, including the run that
    // finds the period exceeded.
    const Step steps[] = { { 0.0f, 1 }, { 0.2f, 1 }, { 0.4f, 0 }, { 1.0f, 0 }, { 1.2f, 0 }, { 0.0f, 1 } };
    for (const Step& s : steps) {
        // A phase of 0 is not written, so the last step uses what the block itself left after 1.2
        // s. Its expected 1 proves that the block restarted the period.
        if (s.phase > 0)
            p->m_PwmPhaseTime[0] = s.phase;
        EXPECT_EQ(s.out, Coil(' ', 'P', 0, 1, w.enable, &w.enablePrev)) << s.phase;
        EXPECT_EQ(s.out, Slot(STATUS_Q, 0));
    }
    // 400 is the interval of the frame timer, not the pulse width: the second PWM block uses the
    // same interval with a width of 200 ms.
    EXPECT_EQ(400, host.timers[TIMER_SIM_ELAPSED_A]);
    EXPECT_FLOAT_EQ(0.0f, p->m_PwmPhaseTime[0]);
    p->m_PwmPhaseTime[0] = 0.2f;
    // The third select, M01, has the weight 4, and sets are counted from 1, so 4 + 1 gives set 5.
    Slot(STATUS_M, 0) = 1; // select set 5: the period restarts
    Coil(' ', 'P', 0, 1, w.enable, &w.enablePrev);
    EXPECT_EQ(5, w.selection);
    EXPECT_FLOAT_EQ(0.0f, p->m_PwmPhaseTime[0]);
    Coil(' ', 'P', 0, 0, w.enable, &w.enablePrev);
    // Losing power also stops the frame timer.
    EXPECT_EQ(0u, host.timers.count(TIMER_SIM_ELAPSED_A));
}

TEST_F(SimBlocks, PwmWithWidthOverPeriodStaysOn)
{
    Put(BLOCK_P, 2, { { 1, 0x30 }, { 2, 0 }, { 3, 0x01 }, { 4, 0 }, { 5, 0 }, { 6, 0x02 }, { 7, 0 },
                      { 50, 'L' }, { 52, 'L' }, { 54, 'L' } });
    SimPwmState& w = p->m_SimPwm[1];
    // The phase is far past both the period of 100 ms and the width of 200 ms, yet the output must
    // stay on. Index 1 drives Q02 and has its own timer.
    p->m_PwmPhaseTime[1] = 5.0f;
    EXPECT_EQ(1, Coil(' ', 'P', 1, 1, w.enable, &w.enablePrev));
    EXPECT_EQ(1, Slot(STATUS_Q, 1));
    EXPECT_EQ(400, host.timers[TIMER_SIM_ELAPSED_B]);
}

TEST_F(SimBlocks, PulseTrainCountsPulses)
{
    // Mode 2: 10 pulses per second, limit 3.
    Put(BLOCK_P, 1, { { 1, 0x20 }, { 2, 0 }, { 3, 0 }, { 4, 0x10 }, { 5, 0 }, { 6, 0 }, { 7, 0x03 } });
    SimPwmState& w = p->m_SimPwm[0];
    Coil(' ', 'P', 0, 1, w.enable, &w.enablePrev);
    p->m_PwmPhaseTime[0] = 0.4f;
    int ons = 0;
    // Ten runs are more than the limit of 3. The coil stays at 1 throughout, while the pulse count
    // and both program counters stop at 3.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(1, Coil(' ', 'P', 0, 1, w.enable, &w.enablePrev));
        ons += Slot(STATUS_Q, 0);
    }
    EXPECT_EQ(3, w.pulses);
    EXPECT_EQ(3, p->m_nPulseTrainCount);
    EXPECT_EQ(3, p->m_nPulseOutputTotal);
    EXPECT_EQ(0, Coil(' ', 'P', 0, 0, w.enable, &w.enablePrev));
    EXPECT_EQ(0, w.pulses);
}

TEST_F(SimBlocks, SequencerStepsThroughItsOutputs)
{
    // Four outputs from M05, trigger M01; the scan writes the outputs.
    Put(BLOCK_S, 1, { { 1, 4 }, { 2, 'M' }, { 3, 5 }, { 4, 'M' }, { 5, 1 } });
    // Line() copies a full line width from the text, so the literal must not be shorter than that.
    Line(0, "-----------  S01");
    std::vector<int> lit;
    // The second scan of each pass, with M01 off, makes the next pass a new rising edge. Five
    // triggers over four outputs show the wrap from M08 back to M05.
    for (int k = 0; k < 5; ++k) {
        Slot(STATUS_M, 0) = 1;
        RunSimulationScan(*p);
        for (int j = 0; j < 4; ++j)
            if (Slot(STATUS_M, 4 + j))
                lit.push_back(5 + j);
        Slot(STATUS_M, 0) = 0;
        RunSimulationScan(*p);
    }
    EXPECT_EQ((std::vector<int>{ 5, 6, 7, 8, 5 }), lit);
}

TEST_F(SimBlocks, LinkBlocksSendAndReceiveWithinTheLinkBits)
{
    // Station 2 sends I01-I04: link bits 17-20.
    p->m_nStationId = 2;
    // The high digit of byte 1 is the number of bits and the low digit the direction, 1 to send
    // and 0 to receive. I02 is the second input sent and lands in link bit 18.
    Put(BLOCK_L, 1, { { 1, 0x41 }, { 2, 'I' }, { 3, 1 } });
    Slot(STATUS_I, 1) = 1;
    p->m_SimLinkEnable[0] = 1;
    EXPECT_EQ(1, p->SimulateLineCoil(' ', 'L', 0));
    EXPECT_EQ(1, p->m_pLadderLinkBits->GetBit(18));
    EXPECT_EQ(0, p->m_pLadderLinkBits->GetBit(17));
    // Receiving 15 bits from bit 60 into Q07: only Q07-Q08 and bits up to 64.
    p->m_pLadderLinkBits->SetBit(61, 1);
    Put(BLOCK_L, 2, { { 1, 0xF0 }, { 2, 'Q' }, { 3, 7 }, { 4, 0x60 } });
    p->m_SimLinkEnable[1] = 1;
    // Saved to show that a receive longer than its target does not spill into the Y outputs. Bit
    // 60 goes to Q07 and bit 61 to Q08, and there the copy must end.
    const int y0 = Slot(STATUS_Y, 0);
    EXPECT_EQ(1, p->SimulateLineCoil(' ', 'L', 1));
    EXPECT_EQ(0, Slot(STATUS_Q, 6));
    EXPECT_EQ(1, Slot(STATUS_Q, 7));
    EXPECT_EQ(y0, Slot(STATUS_Y, 0));
    // Index 8 is refused with 0, and the three calls together leave the refresh count at 2.
    EXPECT_EQ(0, p->SimulateLineCoil(' ', 'L', 8));
    EXPECT_EQ(2, host.linkRefreshes);
}
