// The simulation steps of the analog ramp and the PID block on a fake clock,
// and the defined result of a division by zero in the MD block.
#include "fbd/AllElements.h"
#include "tests/fbd_model/FbdFixture.h"

#include <climits>
#include <vector>

namespace {

// Enabled scans of a ramp, each `ms` after the last; the outputs in order.
std::vector<int> RunScans(CAR& ramp, CFakeClock& clock, int scans, int ms, int sel = 0,
                          int st = 0)
{
    // Fourth argument 1 and st passed as its own previous value mean that no scan here sees an
    // enable or stop edge; the caller makes the enable edge first.
    std::vector<int> out;
    for (int i = 0; i < scans; ++i) {
        clock.Advance(ms);
        ramp.Simulate(1, sel, st, 1, st);
        out.push_back(ramp.m_nCurrent);
    }
    return out;
}

} // namespace

TEST(SimulationStepTest, RampModeOneHoldsThenClimbsAtItsRate)
{
    CFakeClock clock;
    CAR ramp;
    ramp.m_fGain = 1.0f;
    ramp.m_nLevel[0] = 100;
    ramp.m_nRate = 50;
    ramp.Simulate(1, 0, 0, 0, 0);
    EXPECT_EQ(0, ramp.m_nCurrent);
    EXPECT_EQ(1, ramp.m_bStartPhase);
    // The scan after the edge ends the start phase without moving the output. Its 100 ms are not
    // made up later: the next output below is 20, not 25.
    clock.Advance(100);
    ramp.Simulate(1, 0, 0, 1, 0);
    EXPECT_EQ(0, ramp.m_nCurrent);
    EXPECT_EQ(0, ramp.m_bStartPhase);
    // 50 units a second over 400 ms is 20 a scan. The fifth scan reaches the level of 100 and the
    // sixth stays there.
    EXPECT_EQ((std::vector<int>{20, 40, 60, 80, 100, 100}), RunScans(ramp, clock, 6, 400));
    EXPECT_EQ(0, ramp.m_nValue);
}

TEST(SimulationStepTest, RampModeOneStartsAtTheStartStopLevelOverTheGain)
{
    CFakeClock clock;
    CAR ramp;
    ramp.m_nLevel[3] = 100;
    ramp.m_fGain = 2.0f;
    ramp.Simulate(1, 0, 0, 0, 0);
    EXPECT_EQ(50, ramp.m_nCurrent);
}

TEST(SimulationStepTest, RampModeOneWithZeroGainReportsThroughItsOutput)
{
    CFakeClock clock;
    CAR ramp;
    ramp.m_nCurrent = 7;
    // With a zero gain the enabled scan sets m_nValue to 1 and leaves the output at 7. The
    // disabled scan after it clears the output but not the error.
    ramp.Simulate(1, 0, 0, 1, 0);
    EXPECT_EQ(1, ramp.m_nValue);
    EXPECT_EQ(7, ramp.m_nCurrent);
    ramp.Simulate(0, 0, 0, 1, 0);
    EXPECT_EQ(0, ramp.m_nCurrent);
    EXPECT_EQ(1, ramp.m_nValue);
}

TEST(SimulationStepTest, RampModeOneStopsOnlyOnAStopEdgeAndRampsBack)
{
    CFakeClock clock;
    CAR ramp;
    ramp.m_fGain = 1.0f;
    ramp.m_nLevel[0] = 100;
    ramp.m_nRate = 50;
    ramp.Simulate(1, 0, 1, 0, 1);  // stop already on at the enable edge
    clock.Advance(100);
    ramp.Simulate(1, 0, 1, 1, 1);
    EXPECT_EQ(0, ramp.m_bStop);
    RunScans(ramp, clock, 3, 400, 0, 1);
    EXPECT_EQ(60, ramp.m_nCurrent);
    // The clock stands still for the release and the new edge, so the way back starts from 60: 400
    // ms later it is at 60 - 20 = 40.
    ramp.Simulate(1, 0, 0, 1, 1);
    ramp.Simulate(1, 0, 1, 1, 0);  // the stop edge
    EXPECT_EQ(1, ramp.m_bStop);
    clock.Advance(400);
    ramp.Simulate(1, 0, 1, 1, 1);
    EXPECT_EQ(40, ramp.m_nCurrent);
    clock.Advance(2000);
    ramp.Simulate(1, 0, 1, 1, 1);  // arrived at StSp + Offset: hold again
    EXPECT_EQ(0, ramp.m_nCurrent);
    EXPECT_EQ(1, ramp.m_bStartPhase);
    ramp.Simulate(0, 0, 1, 1, 1);
    EXPECT_EQ(0, ramp.m_bStop);
}

// In mode 2 m_nRate is the maximum and m_fGain the ramp time in seconds. A scan of 100 ms adds
// maximum / time x 0.1: 1000 / 10 x 0.1 = 10 in the first row, 1000 / 100 x 0.1 = 1 in the second.
// The level is the target and does not change the slope.
TEST(SimulationStepTest, RampModeTwoStepsTowardsTheSelectedLevel)
{
    const struct {
        int maxL;
        float ta;
        int level;
        int sel;
        int st;
        std::vector<int> outputs;
    } rows[] = {
        {1000, 10.0f, 300, 0, 0, {0, 10, 20, 30}},
        {1000, 100.0f, 5000, 1, 1, {0, 1, 2, 3}},
        {100, 200.0f, 300, 0, 0, {0, 0, 0, 0}},   // the truncation eats a 0.05 step
    };
    for (const auto& row : rows) {
        CFakeClock clock;
        CAR ramp;
        ramp.m_nMode = 2;
        ramp.m_nRate = row.maxL;
        ramp.m_fGain = row.ta;
        ramp.m_nLevel[row.sel * 2 + row.st] = row.level;
        ramp.Simulate(1, row.sel, row.st, 0, 0);
        std::vector<int> out = {ramp.m_nCurrent};
        std::vector<int> later = RunScans(ramp, clock, 3, 100, row.sel, row.st);
        out.insert(out.end(), later.begin(), later.end());
        EXPECT_EQ(row.outputs, out) << row.maxL << " " << row.ta;
    }
}

TEST(SimulationStepTest, RampModeTwoStopsAtTheMaximumAndFailsWithoutARampTime)
{
    CFakeClock clock;
    CAR ramp;
    ramp.m_nMode = 2;
    ramp.m_nRate = 1000;
    ramp.m_fGain = 1.0f;
    ramp.m_nLevel[3] = 5000;
    ramp.Simulate(1, 1, 1, 0, 0);
    // A scan adds 1000 / 1 x 0.4 = 400, so 20 scans could pass even the level of 5000; the maximum
    // of 1000 holds the output earlier.
    RunScans(ramp, clock, 20, 400, 1, 1);
    EXPECT_EQ(1000, ramp.m_nCurrent);
    ramp.m_fGain = 0.0f;
    // A zero ramp time clears the output, unlike the zero gain in mode 1, which leaves it.
    ramp.Simulate(1, 1, 1, 1, 1);
    EXPECT_EQ(0, ramp.m_nCurrent);
    EXPECT_EQ(1, ramp.m_nValue);
}

TEST(SimulationStepTest, PidReportsAZeroSamplingTimeOrGainOnlyWhileEnabled)
{
    CFakeClock clock;
    for (int field = 0; field < 2; ++field) {
        CPID pid;
        (field == 0 ? pid.m_nTs : pid.m_nKp) = 0;
        pid.m_nMV = 11;
        // Neither 0 nor 1, so the first check proves that Simulate wrote the flag.
        int error = -1;
        pid.Simulate(1, 0, error);
        EXPECT_EQ(1, error);
        EXPECT_EQ(11, pid.m_nMV);
        pid.Simulate(0, 0, error);
        EXPECT_EQ(0, error);
    }
}

TEST(SimulationStepTest, PidInitialisesOnTheEnableEdgeAndStepsEverySamplingTime)
{
    CFakeClock clock;
    CPID pid;
    pid.m_nSV = 100;
    pid.m_nPV = 0;
    pid.m_nTs = 10;   // 0.1 s
    pid.m_nKp = 100;  // gain 1
    pid.m_nTi = 0;
    pid.m_nTd = 0;
    pid.m_nMV = 5;
    int error = -1;
    // The first error is 100 - 0 at gain 1, hence the accumulator of 100. A zero Ti or Td drops
    // its term and is no error, unlike Ts or Kp.
    pid.Simulate(1, 0, error);
    EXPECT_EQ(0, error);
    EXPECT_EQ(5, pid.m_nMV);          // the edge leaves the output alone
    EXPECT_EQ(100.0f, pid.m_fAccum);  // the proportional part alone
    clock.Advance(5);
    pid.Simulate(1, 1, error);
    EXPECT_EQ(5, pid.m_nMV);          // less than Ts has passed
    clock.Advance(10);
    pid.m_nPV = 40;
    pid.Simulate(1, 1, error);
    // Increment (60 - 100) plus the derivative of the PV jump, Td 0: -40.
    EXPECT_EQ(60, pid.m_nMV);
}

TEST(SimulationStepTest, PidDefaultsScaleInFloatingPointAndOutputsSaturate)
{
    CFakeClock clock;
    CPID pid;  // Ts, Kp, Ti, Td all 1: 0.01 s, 1 %, 0.1 s, 0.1 s
    pid.m_nSV = 32767;
    pid.m_nPV = -32768;
    int error = -1;
    pid.Simulate(1, 0, error);
    EXPECT_EQ(0, error);
    // e clamped to 32767; 0.01 x (32767 + 0.01 x 32767 / 0.1) = 360.437
    EXPECT_NEAR(360.437, pid.m_fAccum, 0.01);
    // With the error held at 32767 a step adds 0.01 x 0.01 / 0.1 x 32767 = 32.767. From 360 the
    // limit is about 989 steps away, so 1100 go past it and the output must saturate.
    for (int i = 0; i < 1100; ++i) {
        clock.Advance(20);
        pid.Simulate(1, 1, error);
    }
    EXPECT_EQ(32767, pid.m_nMV);
    pid.m_fAccum = -2.7f;
    pid.m_nSV = pid.m_nPV = 0;
    pid.m_nTi = 0;
    pid.m_nTd = 0;
    // With no error now or before, the step adds nothing and -2.7 reaches the output as it is. A
    // previous error left at 32767 would add about -328.
    pid.m_nPrevError = 0;
    clock.Advance(20);
    pid.Simulate(1, 1, error);
    EXPECT_EQ(-2, pid.m_nMV);  // truncated toward zero
}

TEST(SimulationStepTest, PidCutsParametersAbove32767InPlace)
{
    CFakeClock clock;
    CPID pid;
    pid.m_nTs = 40000;
    pid.m_nKp = 50000;
    pid.m_nTi = 99999;
    pid.m_nTd = 32768;
    pid.m_nSV = 70000;
    int error = -1;
    // The limits apply even in a disabled scan. The 32768 in m_nTd is the first value above them.
    pid.Simulate(0, 0, error);
    EXPECT_EQ(32767, pid.m_nTs);
    EXPECT_EQ(32767, pid.m_nKp);
    EXPECT_EQ(32767, pid.m_nTi);
    EXPECT_EQ(32767, pid.m_nTd);
    EXPECT_EQ(32767, pid.m_nSV);
}

TEST(SimulationStepTest, MultiplyDivideByZeroGivesZero)
{
    EXPECT_EQ(0, CMD::Compute(5, 7, 0));
    EXPECT_EQ(17, CMD::Compute(5, 7, 2));
    // The product does not fit an int, so the result is held at INT_MAX instead of wrapping.
    EXPECT_EQ(INT_MAX, CMD::Compute(INT_MAX, INT_MAX, 1));
    EXPECT_EQ(-3, CMD::Compute(-7, 1, 2));
}
