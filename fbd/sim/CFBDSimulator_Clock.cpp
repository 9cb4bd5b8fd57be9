// The real-time clock blocks (their windows shared with the ladder's,
// link/SimClock.h) and the PWM outputs P01 and P02: pulse-width modulation
// on Q01 or Q02 and the pulse train on Q01, timed by phase clocks that
// advance 0.4 s between scans.
#include "fbd/sim/CFBDSimulator.h"
#include "fbd/sim/CFBDSimulator_Inline.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "link/SimClock.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Timer ids count up from 16, so channel 1 uses 16 and channel 2 uses 17. PHASE_MS must stay equal
// to the 0.4 s step in AdvancePwmPhase, or the phase drifts from the timer.
enum : int { TIMER_PWM_PHASE_1 = 16, PHASE_MS = 400 };

int Minutes(int hour, int minute)
{
    return hour * 60 + minute;
}

// Date windows compare year * 10000 + month * 100 + day; with no years the
// window repeats every year and may run over the new year.
BOOL DateWindow(const CRTC& r, const ClockNow& now)
{
    // Text that is empty or not a number gives year 0.
    const int startYear = std::atoi(r.m_strOnYear.GetString());
    const int endYear = std::atoi(r.m_strOffYear.GetString());
    const int first = r.m_nOnMonth * 100 + r.m_nOnDay, last = r.m_nOffMonth * 100 + r.m_nOffDay;
    const int md = now.month * 100 + now.day;
    if (startYear == 0 && endYear == 0) {
        if (first < last)
            return first <= md && md < last;
        // From 1220 to 110, both 1225 and 105 are inside and 110 is already outside. Equal dates
        // give an empty window.
        return first > last && (md >= first || md < last);
    }
    const int start = startYear * 10000 + first, end = endYear * 10000 + last;
    const int today = now.year * 10000 + md;
    if (start < end)
        return start <= today && today < end;
    // An on year without an off year lands here: start 20240301 and end 1231 leave the window open
    // from the start date on.
    return start > end && (today < end || today >= start);
}

} // namespace

int CFBDSimulator::EvaluateClock(int i)
{
    CRTC& r = static_cast<CRTC&>(ElementAt(i));
    if (!In(i, 1, 0))
        return 0;
    const ClockNow now = ClockNowOf(m_p.m_bLinked, SimClock().Now());
    const int on = Minutes(r.m_nOnHour, r.m_nOnMinute), off = Minutes(r.m_nOffHour, r.m_nOffMinute);
    switch (r.m_nMode) {
    case 0: return DailyWindow(r.m_nOnWeekday, r.m_nOffWeekday, on, off, now, TRUE);
    case 1: return WeeklyWindow(r.m_nOnWeekday, r.m_nOffWeekday, on, off, now);
    case RTC_MODE_MONTH: return DateWindow(r, now);
    case RTC_MODE_COMPENSATE:
        return MomentOfWeek(r.m_nOnWeekday, r.m_nOnHour, r.m_nOnMinute, r.m_nOffMinute, now);
    case RTC_MODE_COIL: return 1;
    case RTC_MODE_SUN: {
        // This mode reuses the weekday, day, hour, minute and month fields to describe a place, so
        // on and off above mean nothing here.
        const SunPlace place{ r.m_nOnWeekday != 0, r.m_nOffWeekday, r.m_nOffDay != 0,
                              r.m_nOffHour, r.m_nOffMinute != 0, r.m_nOffMonth };
        int sunrise = 0, sunset = 0;
        SunTimes(place, InDaylightSaving(m_p.m_nDaylightSaving, m_p.m_DaylightRules, now), now, sunrise,
                 sunset);
        m_run.m_SystemRegisters[206 - CFBDRunValues::FIRST_SYSTEM_REGISTER] = sunrise;
        m_run.m_SystemRegisters[207 - CFBDRunValues::FIRST_SYSTEM_REGISTER] = sunset;
        // Hour * 100 + minute, not the minutes of the day used for on and off: 6:30 is 630. The
        // result is already 0 in the minute of sunset itself.
        const int t = now.hour * 100 + now.minute;
        return sunrise <= t && t < sunset;
    }
    default: return 0;
    }
}

// ---- PWM ------------------------------------------------------------------------

void CFBDSimulator::RefreshPwm(CItemBase& e)
{
    CPWM& p = static_cast<CPWM&>(e);
    const int index = PreparingIndex(e);
    int w = AnalogValueAt(index, 5, 6);
    int t = AnalogValueAt(index, 6, 6);
    // A pin that delivers nothing arrives as -1 and becomes width 0 or period 1, so the live
    // period stays above 0.
    w = std::max(0, std::min(32767, w));
    t = std::max(1, std::min(p.IsPairMode() ? 32767 : 1000, t));
    p.m_nLivePeriod = t;
    p.m_nLivePulse = w;
}

int CFBDSimulator::EvaluatePwm(int i)
{
    CPWM& p = static_cast<CPWM&>(ElementAt(i));
    if (p.IsPairMode())
        return EvaluatePulseWidth(i, p.m_strName.Right(1) == "1" ? 1 : 2);
    if (p.m_nMode == 2)
        return EvaluatePulseTrain(i);
    return 0;
}

int CFBDSimulator::EvaluatePulseWidth(int i, int k)
{
    CPWM& p = static_cast<CPWM&>(ElementAt(i));
    float& phase = m_run.m_fPwmPhase[k - 1];
    const int prev = Prev(i, 1, 0);
    const int enable = In(i, 1, 0, TRUE);
    // Inputs 2 to 4 form a binary stage number: 2 and 4 on give 1 + 4 = 5. PwmOperand uses it to
    // pick the width and period.
    p.m_nSelPair = (In(i, 2, 0) != 0) + 2 * (In(i, 3, 0) != 0) + 4 * (In(i, 4, 0) != 0);
    if (enable && !prev) {
        phase = 0;
        SetTimer(TIMER_PWM_PHASE_1 + k - 1, PHASE_MS, PHASE_MS);
    } else if (!enable && prev) {
        KillTimer(TIMER_PWM_PHASE_1 + k - 1);
    }
    if (!enable)
        return 0;
    const int t = int(phase * 1000.0f + 0.1f);
    const int period = p.m_nLivePeriod, width = p.m_nLivePulse;
    int result = 1;
    // With period 1000 and width 500 the output is on at 0 and 400, off at 800, and at 1200 the
    // phase restarts with result still 1. A width that fills the period keeps it on throughout.
    if (period > width) {
        if (t > period)
            phase = 0;
        else
            result = t < width;
    } else if (t >= period) {
        phase = 0;
    }
    CString output;
    output.Format("Q%.2X", unsigned(k));
    WriteValue(output, result, FALSE, TRUE);
    m_p.m_StatusImage[STATUS_Q + k - 1] = result;
    return result;
}

int CFBDSimulator::EvaluatePulseTrain(int i)
{
    CPWM& p = static_cast<CPWM&>(ElementAt(i));
    float& phase = m_run.m_fPwmPhase[0];
    const int prev = Prev(i, 1, 0);
    const int enable = In(i, 1, 0, TRUE);
    if (enable && !prev) {
        m_run.m_nPtoPulsesOut = 0;
        phase = 0;
        SetTimer(TIMER_PWM_PHASE_1, PHASE_MS, PHASE_MS);
    } else if (!enable && prev) {
        KillTimer(TIMER_PWM_PHASE_1);
        p.m_nSelPair = 0;
    }
    if (!enable)
        return 0;
    if (phase <= 0)
        return 1;
    // Pulses due by the elapsed time; DR201 counts them.
    int n = int(float(p.m_nLivePeriod) * phase);
    if (p.m_nLivePulse > 0)
        n = std::min(n, p.m_nLivePulse);
    // In this mode the live period acts as pulses per second, and m_nSelPair holds the pulses
    // already added to the register, so only the difference is added. At 100 per second, phase 0.4
    // adds 40 and phase 0.8 adds 40 more.
    m_run.m_SystemRegisters[0] += n - p.m_nSelPair;
    p.m_nSelPair = n;
    int q = m_p.m_StatusImage[STATUS_Q];
    // Q01 toggles at each evaluation and is counted when it goes on; once the count reaches the
    // limit, the next pass drives it low.
    if (m_run.m_nPtoPulsesOut < p.m_nLivePulse) {
        q = !q;
        m_run.m_nPtoPulsesOut += q;
    } else {
        q = 0;
    }
    WriteValue("Q01", q, FALSE, FALSE);
    m_p.m_StatusImage[STATUS_Q] = q;
    return 1;
}

void CFBDSimulator::AdvancePwmPhase(int k)
{
    // The phase array is indexed from 0 for channels 1 and 2; other numbers are ignored.
    if (k == 1 || k == 2)
        m_run.m_fPwmPhase[k - 1] += 0.4f;
}
