// The PID and ramp kernels the ladder and FBD simulations share, on a fake
// clock: the values of a worked example, the limits, and a ramp step too
// large for an int that still stops on its target.
#include "link/SimKernels.h"
#include "tests/support/FakeSimClock.h"

#include <gtest/gtest.h>

namespace {

struct PidMemory {
    int errorPrev = 0;
    int pvPrev1 = 0;
    int pvPrev2 = 0;
    float accum = 0;
};

TEST(SimKernelsTest, PidStartsAndStepsInSinglePrecisionWithinTheLimits)
{
    PidMemory m;
    // Kp 200 %, Ts 0.5 s, Ti 1 s, Td 0.2 s; PV 10.
    PidLoop loop{ 200, 50, 10, 2, 10, m.errorPrev, m.pvPrev1, m.pvPrev2, m.accum };
    loop.Start(100);
    EXPECT_EQ(100, m.errorPrev);
    EXPECT_EQ(10, m.pvPrev1);
    EXPECT_FLOAT_EQ(2.0f * (100 + 0.5f * 100 / 1.0f), m.accum); // 300
    // PV moves to 20: D = 0.2 * (2*10 - 20 - 10) / 0.5 = -4, I = 0.5 * 80 = 40.
    loop.pv = 20;
    EXPECT_EQ(300 + 2 * (80 - 100 + 40 - 4), loop.Step(80));
    EXPECT_EQ(80, m.errorPrev);
    EXPECT_EQ(20, m.pvPrev1);
    EXPECT_EQ(10, m.pvPrev2);
    // A huge error saturates the output; a swing the other way moves it by
    // one limited increment only.
    PidLoop big{ 32767, 1, 0, 0, 0, m.errorPrev, m.pvPrev1, m.pvPrev2, m.accum };
    EXPECT_EQ(32767, big.Step(32767));
    EXPECT_EQ(32767 - 32768, big.Step(-32768));
}

TEST(SimKernelsTest, RampStepsTowardsTheSelectedLevelFrom100MsOn)
{
    CFakeClock clock;
    int output = 7;
    LONGLONG stamp = 0;
    // Rate 1000, gain 2: a step of 1000 / 2 / 10 = 50 per call.
    const LONGLONG start = clock.Counter();
    RampToLevel ramp{ 1, 0, 1, 0, { 10, 20, 120, 40 }, 1000, 2.0f, start, output, stamp };
    EXPECT_EQ(0, ramp.Run());
    EXPECT_EQ(0, output);
    EXPECT_EQ(start, stamp);
    ramp.enablePrev = 1;
    ramp.now = start + 99;
    ramp.Run();
    EXPECT_EQ(0, output);
    const int expected[] = { 50, 100, 120, 120 };
    for (int value : expected) {
        ramp.now += 400;
        ramp.Run();
        EXPECT_EQ(value, output);
    }
    ramp.select1 = 0; // back down to level 1
    ramp.Run();
    EXPECT_EQ(70, output);
    ramp.Run();
    ramp.Run();
    EXPECT_EQ(10, output);
    ramp.enable = 0;
    EXPECT_EQ(0, ramp.Run());
    EXPECT_EQ(0, output);
    EXPECT_EQ(0, stamp);
}

TEST(SimKernelsTest, RampRefusesAGainNotAboveZeroAndStopsAHugeStepOnTarget)
{
    CFakeClock clock;
    int output = 5;
    LONGLONG stamp = 1;
    RampToLevel ramp{ 1, 1, 0, 0, { 30000, 0, 0, 0 }, 32767, 0.0f, 9000, output, stamp };
    EXPECT_EQ(1, ramp.Run());
    EXPECT_EQ(0, output);
    // A gain this small makes a step far beyond the int range.
    ramp.gain = 1e-30f;
    EXPECT_EQ(0, ramp.Run());
    EXPECT_EQ(30000, output);
    ramp.levels[0] = -30000;
    ramp.Run();
    EXPECT_EQ(-30000, output);
}

} // namespace
