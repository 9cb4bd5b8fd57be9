// Clock blocks of every mode on a wall clock the test sets, the relay clock
// while linked, and the PWM outputs: pulse-width modulation and the pulse
// train on Q01 with their phase clocks.
#include "tests/fbd_model/FbdSimFixture.h"

#include "link/CRelayLink.h"

namespace {

enum { SUN = 0, MON, TUE, WED, THU, FRI, SAT };

class FbdSimClockTest : public FbdSimTest {
protected:
    CRTC& Clock(int mode)
    {
        CRTC& r = Add<CRTC>(ELEM_RTC, "B001", 1);
        r.m_nMode = mode;
        Add(ELEM_INPUT, "I01");
        Join("I01", "B001", 1);
        sim.SetInput("I01", 1);
        sim.Start();
        return r;
    }
    void Window(CRTC& r, int from, int to, int onHour, int onMinute, int offHour, int offMinute)
    {
        r.m_nOnWeekday = from;
        r.m_nOffWeekday = to;
        r.m_nOnHour = onHour;
        r.m_nOnMinute = onMinute;
        r.m_nOffHour = offHour;
        r.m_nOffMinute = offMinute;
    }
    int At(int weekday, int hour, int minute, int second = 0)
    {
        clock.Set(weekday, hour, minute, second);
        Scan();
        return V("B001");
    }
    int OnDate(int year, int month, int day)
    {
        clock.Set(MON, 12, 0, 0, year, month, day);
        Scan();
        return V("B001");
    }
};

} // namespace

TEST_F(FbdSimClockTest, DailyWindowOverMidnightOnWorkdays)
{
    CRTC& r = Clock(0);
    Window(r, MON, FRI, 22, 0, 6, 0);
    EXPECT_EQ(1, At(MON, 23, 0));
    EXPECT_EQ(1, At(TUE, 5, 0));
    EXPECT_EQ(1, At(SAT, 5, 0)); // the night from Friday
    EXPECT_EQ(0, At(SAT, 23, 0));
    EXPECT_EQ(0, At(MON, 5, 0)); // the first night starts on Monday evening
    EXPECT_EQ(0, At(SUN, 5, 0));
}

TEST_F(FbdSimClockTest, DailyWindowByDayRange)
{
    const struct {
        int from, to, day, hour, on;
    } rows[] = {
        { WED, WED, SUN, 10, 1 }, { WED, WED, SUN, 18, 0 }, { FRI, MON, SAT, 10, 1 },
        { FRI, MON, WED, 10, 0 }, { MON, FRI, SAT, 10, 0 }, { MON, FRI, FRI, 16, 1 },
    };
    CRTC& r = Clock(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from * 100 + row.day * 10);
        Window(r, row.from, row.to, 8, 0, 17, 0);
        EXPECT_EQ(row.on, At(row.day, row.hour, 0));
    }
    r.m_nOffHour = 8;
    EXPECT_EQ(0, At(WED, 8, 0)); // on = off: never
}

TEST_F(FbdSimClockTest, WeeklyWindow)
{
    const struct {
        int from, onHour, to, offHour, day, hour, on;
    } rows[] = {
        { MON, 8, FRI, 17, WED, 3, 1 },  { MON, 8, FRI, 17, FRI, 18, 0 }, { MON, 8, FRI, 17, MON, 7, 0 },
        { FRI, 17, MON, 8, SAT, 12, 1 }, { FRI, 17, MON, 8, WED, 12, 0 }, { WED, 18, WED, 8, WED, 10, 0 },
        { WED, 18, WED, 8, THU, 10, 1 }, { WED, 8, WED, 18, WED, 10, 1 }, { WED, 8, WED, 18, THU, 10, 0 },
    };
    CRTC& r = Clock(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from * 1000 + row.to * 100 + row.day * 10);
        Window(r, row.from, row.to, row.onHour, 0, row.offHour, 0);
        EXPECT_EQ(row.on, At(row.day, row.hour, 0));
    }
}

TEST_F(FbdSimClockTest, DateWindowWithAndWithoutYears)
{
    CRTC& r = Clock(RTC_MODE_MONTH);
    r.m_strOnYear = "0";
    r.m_strOffYear = "";
    r.m_nOnMonth = 12;
    r.m_nOnDay = 1;
    r.m_nOffMonth = 2;
    r.m_nOffDay = 1;
    EXPECT_EQ(1, OnDate(2026, 12, 15));
    EXPECT_EQ(1, OnDate(2027, 1, 15));
    EXPECT_EQ(0, OnDate(2027, 3, 1));
    EXPECT_EQ(0, OnDate(2027, 2, 1));
    r.m_strOnYear = "26";
    r.m_strOffYear = "27";
    EXPECT_EQ(1, OnDate(2027, 1, 15));
    EXPECT_EQ(0, OnDate(2026, 11, 30));
    EXPECT_EQ(0, OnDate(2028, 1, 15));
}

TEST_F(FbdSimClockTest, MomentModeIsOnForItsSecondOnly)
{
    CRTC& r = Clock(RTC_MODE_COMPENSATE);
    r.m_nOnWeekday = WED;
    r.m_nOnHour = 10;
    r.m_nOnMinute = 20;
    r.m_nOffMinute = 30; // the second
    EXPECT_EQ(1, At(WED, 10, 20, 30));
    EXPECT_EQ(1, At(WED, 10, 20, 30));
    EXPECT_EQ(0, At(WED, 10, 20, 31));
    EXPECT_EQ(0, At(THU, 10, 20, 30));
}

TEST_F(FbdSimClockTest, AlwaysOnModeFollowsItsEnable)
{
    Clock(RTC_MODE_COIL);
    EXPECT_EQ(1, At(SUN, 0, 0));
    sim.SetInput("I01", 0);
    EXPECT_EQ(0, At(SUN, 0, 0));
}

// While linked the relay's clock counts, not the PC's.
TEST_F(FbdSimClockTest, LinkedStationReadsTheRelayClock)
{
    CRTC& r = Clock(0);
    Window(r, MON, FRI, 8, 0, 17, 0);
    p.m_bLinked = 1;
    const RelayClock saved = RelayClockTime;
    RelayClockTime = RelayClock{ 26, 6, 3, WED, 9, 30, 0 };
    EXPECT_EQ(1, At(SUN, 3, 0));
    RelayClockTime = RelayClock{ 26, 6, 3, WED, 19, 30, 0 };
    EXPECT_EQ(0, At(WED, 10, 0));
    RelayClockTime = saved;
    p.m_bLinked = 0;
}

// East 120 degrees, north 30 degrees, June 1: sunrise 05:08, sunset 18:54
// (worked out from the formula), into DR206 and DR207.
TEST_F(FbdSimClockTest, SunModeBetweenSunriseAndSunset)
{
    CRTC& r = Clock(RTC_MODE_SUN);
    r.m_nOnWeekday = 0;   // east
    r.m_nOffWeekday = 120;
    r.m_nOffDay = 1;      // north
    r.m_nOffHour = 30;
    r.m_nOffMinute = 1;   // plus
    r.m_nOffMonth = 0;
    p.m_nDaylightSaving = 0;
    clock.Set(MON, 12, 0, 0, 2026, 6, 1);
    Scan();
    EXPECT_EQ(1, V("B001"));
    EXPECT_EQ(508, sim.m_run.m_SystemRegisters[5]);
    EXPECT_EQ(1854, sim.m_run.m_SystemRegisters[6]);
    clock.Set(MON, 5, 7, 0, 2026, 6, 1);
    Scan();
    EXPECT_EQ(0, V("B001"));
    clock.Set(MON, 18, 54, 0, 2026, 6, 1);
    Scan();
    EXPECT_EQ(0, V("B001"));
}

// Period 1000 ms, width 400 ms: on while the phase is below 0.4 s, off to
// 1.0 s, then a new period; Q01 and its image entry follow.
TEST_F(FbdSimTest, PulseWidthModulationOnQ01)
{
    CPWM& pwm = Add<CPWM>(ELEM_PWM, "P01", 4, 0);
    pwm.m_nMode = 1;
    pwm.m_nWidth[0] = 400;
    pwm.m_nPeriod[0] = 1000;
    Add(ELEM_OUTPUT, "Q01");
    Add(ELEM_INPUT, "I01");
    Join("I01", "P01", 1);
    sim.SetInput("I01", 1);
    sim.Start();
    std::vector<int> image;
    for (int k = 0; k < 6; ++k) {
        Scan();
        image.push_back(p.m_StatusImage[STATUS_Q]);
    }
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 1, 0, 0 }), image);
    EXPECT_EQ(1000, pwm.m_nLivePeriod);
    EXPECT_EQ(400, pwm.m_nLivePulse);
    // Disabled: the phase clock stops, the output stays as it was.
    sim.SetInput("I01", 0);
    Scan();
    const float phase = sim.m_run.m_fPwmPhase[0];
    Scan();
    EXPECT_FLOAT_EQ(phase, sim.m_run.m_fPwmPhase[0]);
    EXPECT_EQ(0, V("P01"));
}

// 10 Hz and 5 pulses: Q01 toggles once a scan until five rising edges are
// out, then stays off; DR201 counts the pulses due by the elapsed time.
TEST_F(FbdSimTest, PulseTrainPutsOutItsCountOnQ01)
{
    CPWM& pwm = Add<CPWM>(ELEM_PWM, "P01", 1, 0);
    pwm.m_nMode = 2;
    pwm.m_nWidth[0] = 10; // the frequency, read through pin 6
    pwm.m_nPeriod[0] = 5; // the pulse count, through pin 5
    Add(ELEM_OUTPUT, "Q01");
    Add(ELEM_INPUT, "I01");
    Join("I01", "P01", 1);
    sim.SetInput("I01", 1);
    sim.Start();
    std::vector<int> q;
    for (int k = 0; k < 12; ++k) {
        Scan();
        q.push_back(p.m_StatusImage[STATUS_Q]);
    }
    EXPECT_EQ((std::vector<int>{ 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0 }), q);
    EXPECT_EQ(5, sim.m_run.m_nPtoPulsesOut);
    EXPECT_EQ(5, sim.m_run.m_SystemRegisters[0]);
    EXPECT_EQ(0, V("Q01"));
}
