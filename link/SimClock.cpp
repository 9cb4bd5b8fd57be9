// The simulation's clocks, their test hook and the clock blocks' windows.
#include "link/SimClock.h"

#include "link/CRelayLink.h"
#include "platform/Sync.h"

#include <algorithm>
#include <cmath>

namespace {
// Supplies the simulation's time and tells when clock blocks are on. SimClock() picks the
// installed clock or the platform's, so elapsed times follow a fake clock too. ClockNowOf puts the
// relay's or the PC's time into one ClockNow, which the window functions, the daylight-saving test
// and SunTimes work from.
CSimClock* g_pInstalled = nullptr;
}

LocalTime CSimClock::Now() { return GetLocalTime(); }
LONGLONG CSimClock::Counter() { return QueryPerformanceCounter(); }
LONGLONG CSimClock::Frequency() { return QueryPerformanceFrequency(); }

CSimClock& SimClock()
{
    static CSimClock platform;
    return g_pInstalled ? *g_pInstalled : platform;
}

void SetSimClock(CSimClock* clock)
{
    g_pInstalled = clock;
}

double ElapsedMilliseconds(LONGLONG since, LONGLONG now)
{
    const LONGLONG frequency = SimClock().Frequency();
    // A frequency of 0 or less gives 0 instead of a division by zero. At 10,000,000 counts a
    // second, 1,000,000 counts are 100 ms.
    return frequency > 0 ? double(now - since) / double(frequency) * 1000.0 : 0.0;
}

ClockNow ClockNowOf(BOOL linked, const LocalTime& t)
{
    if (linked) {
        const RelayClock& c = RelayClockTime;
        return ClockNow{ c.year, c.month, c.day, c.weekday, c.hour, c.minute, c.second };
    }
    return ClockNow{ t.year % 100, t.month, t.day, t.dayOfWeek, t.hour, t.minute, t.second };
}

namespace {

BOOL DayInRange(int d, int f, int l)
{
    if (f < l)
        return f <= d && d <= l;
    // Equal first and last day mean the whole week, not a single day.
    if (f == l)
        return TRUE;
    return d >= f || d <= l;
}

int Truncated(double v)
{
    // NaN becomes 0 and the rest is clamped first, since converting a double outside the int range
    // is undefined.
    return v != v ? 0 : int(std::max(-2147483648.0, std::min(2147483647.0, v)));
}

int ToHhmm(double x, double k)
{
    const int h = Truncated(x);
    const int m = Truncated((x - h + k) * 60.0 + 0.5);
    if (m >= 60)
        return (h + 1) * 100 + m - 60;
    if (m < 0)
        return (h - 1) * 100 + 60 + m;
    return h * 100 + m;
}

} // namespace

BOOL DailyWindow(int f, int l, int on, int off, const ClockNow& now, BOOL firstNightFromOn)
{
    const int t = now.hour * 60 + now.minute, d = now.weekday;
    if (on < off)
        return on <= t && t < off && DayInRange(d, f, l);
    if (on == off)
        return FALSE;
    const BOOL night = t >= on || t < off;
    if (f >= l)
        return night;
    if (firstNightFromOn && d == f)
        return t >= on;
    if (d >= f && d <= l)
        return night;
    // The hours after midnight belong to the night before: Monday to Friday (1 to 5), 22:00 to
    // 06:00, is still on at 05:00 on Saturday (5 + 1 = 6) but not at 23:00.
    return d == (l + 1) % 7 && t < off;
}

BOOL WeeklyWindow(int onDay, int offDay, int onTime, int offTime, const ClockNow& now)
{
    const int tDay = now.hour * 60 + now.minute;
    const int on = onDay * 1440 + onTime, off = offDay * 1440 + offTime;
    const int t = now.weekday * 1440 + tDay;
    if (onDay < offDay)
        return on <= t && t < off;
    if (onDay > offDay)
        return t >= on || t < off;
    // On one day with off before on, the window lasts all week except the gap between the two;
    // equal times fall through to an empty window.
    if (offTime < onTime)
        return !(now.weekday == onDay && offTime <= tDay && tDay < onTime);
    return now.weekday == onDay && onTime <= tDay && tDay < offTime;
}

BOOL MomentOfWeek(int weekday, int hour, int minute, int second, const ClockNow& now)
{
    return now.weekday * 86400 + now.hour * 3600 + now.minute * 60 + now.second ==
           weekday * 86400 + hour * 3600 + minute * 60 + second;
}

BOOL InDaylightSaving(int mode, const int rules[3][5], const ClockNow& now)
{
    if (mode < 1 || mode > 3)
        return FALSE;
    const int* rule = rules[mode - 1];
    return now.month >= rule[0] && now.month < rule[3];
}

void SunTimes(const SunPlace& place, BOOL summer, const ClockNow& now, int& sunrise, int& sunset)
{
    const double pi = 3.141592654;
    double lon = place.longitude;
    int zone = place.longitude / 15 + (place.longitude % 15 > 7 ? 1 : 0);
    if (place.west) {
        zone = 1 - zone;
        lon = -lon;
    }
    const double lat = place.north ? place.latitude : -place.latitude;
    const double k = (place.offsetPlus ? place.offsetMinutes : -place.offsetMinutes) / 60.0;
    if (summer)
        ++zone;
    const int n = (now.month - 1) * 30 + now.day;
    // Months count as 30 days, and m restarts at 20 March: n = 2 * 30 + 20 = 80 gives 0, the day
    // before gives 364.
    const int m = n < 80 ? n + 285 : n - 80;
    const double decl = -23.4393 * std::cos(6.283185308 * (n + 9) / 365.0);
    // Polar day or night: the half-day angle is taken as 180 or 0 degrees.
    const double cosH = -std::tan(lat * pi / 180.0) * std::tan(decl * pi / 180.0);
    const double h = std::acos(std::max(-1.0, std::min(1.0, cosH))) * 180.0 / pi;
    const double length = h * 24.0 / 180.0;
    const double e = (0.033 * std::sin(0.174 * m - 1.796) + 0.043 * std::sin(0.0349 * m)) * 229.2 / 60.0;
    const double noon = 12.0 + (zone * 15 - lon) / 15.0 - e;
    sunrise = ToHhmm(noon - length / 2, k);
    sunset = ToHhmm(noon + length / 2, k);
}
