// The simulated real-time-clock switches R01-R1F: daily, weekly, date and
// one-moment windows and the astronomical sunrise-to-sunset switch. They
// read the controller's clock while the station is linked, else the PC's.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/SimClock.h"

#include <algorithm>
#include <cmath>

namespace {

struct ClockNow {
    int year; // two digits
    int month;
    int day;
    int weekday;
    int hour;
    int minute;
    int second;
};

ClockNow ReadClock(const CLadderProgram& p)
{
    if (p.m_bLinked) {
        const RelayClock& c = RelayClockTime;
        return ClockNow{ c.year, c.month, c.day, c.weekday, c.hour, c.minute, c.second };
    }
    const LocalTime t = p.m_pScanClock ? p.m_pScanClock->now : SimClock().Now();
    return ClockNow{ t.year % 100, t.month, t.day, t.dayOfWeek, t.hour, t.minute, t.second };
}

BOOL DayInRange(int d, int f, int l)
{
    if (f < l)
        return f <= d && d <= l;
    if (f == l)
        return TRUE;
    return d >= f || d <= l;
}

int Daily(const BYTE* r, const ClockNow& now)
{
    const int f = r[2], l = BcdToInt(r[3]);
    const int on = BcdToInt(r[4]) * 60 + BcdToInt(r[5]);
    const int off = BcdToInt(r[6]) * 60 + BcdToInt(r[7]);
    const int t = now.hour * 60 + now.minute, d = now.weekday;
    if (on < off)
        return on <= t && t < off && DayInRange(d, f, l);
    if (on == off)
        return 0;
    const BOOL night = t >= on || t < off;
    if (f >= l)
        return night;
    if (d >= f && d <= l)
        return night;
    return d == (l + 1) % 7 && t < off;
}

int Weekly(const BYTE* r, const ClockNow& now)
{
    const int onDay = r[2], offDay = BcdToInt(r[3]);
    const int onTime = BcdToInt(r[4]) * 60 + BcdToInt(r[5]);
    const int offTime = BcdToInt(r[6]) * 60 + BcdToInt(r[7]);
    const int tDay = now.hour * 60 + now.minute;
    const int on = onDay * 1440 + onTime, off = offDay * 1440 + offTime;
    const int t = now.weekday * 1440 + tDay;
    if (onDay < offDay)
        return on <= t && t < off;
    if (onDay > offDay)
        return !(t < on && t >= off);
    if (offTime < onTime)
        return !(now.weekday == onDay && offTime <= tDay && tDay < onTime);
    return now.weekday == onDay && onTime <= tDay && tDay < offTime;
}

int Dates(const BYTE* r, const ClockNow& now)
{
    const int y1 = BcdToInt(r[2]), y2 = BcdToInt(r[3]);
    const int first = BcdToInt(r[4]) * 100 + BcdToInt(r[5]) + y1 * 10000;
    const int last = BcdToInt(r[6]) * 100 + BcdToInt(r[7]) + y2 * 10000;
    const int y = now.year * 10000;
    const int t = now.month * 100 + now.day + y;
    if (y1 == 0 && y2 == 0) {
        if (first < last)
            return y + first <= t && t < y + last;
        if (last < first)
            return y + first <= t && t < y + 10000 + last;
        return 0;
    }
    if (first < last)
        return first <= t && t < last;
    if (first == last)
        return 0;
    return t < last || t >= first;
}

int Moment(const BYTE* r, const ClockNow& now)
{
    const int set = BcdToInt(r[3]) * 86400 + BcdToInt(r[4]) * 3600 + BcdToInt(r[5]) * 60 + BcdToInt(r[6]);
    return now.weekday * 86400 + now.hour * 3600 + now.minute * 60 + now.second == set;
}

// The daylight-saving window of the settings' rule group: from the first
// month (field 0) to the last month (field 3), the last one excluded.
BOOL InDaylightSaving(const CLadderProgram& p, const ClockNow& now)
{
    const int mode = p.m_nDaylightSaving;
    if (mode < 1 || mode > 3)
        return FALSE;
    const int* rule = p.m_DaylightRules[mode - 1];
    return now.month >= rule[0] && now.month < rule[3];
}

int ToHhmm(double x, double k)
{
    const int h = TruncToInt(x);
    const int m = TruncToInt((x - h + k) * 60.0 + 0.5);
    if (m >= 60)
        return (h + 1) * 100 + m - 60;
    if (m < 0)
        return (h - 1) * 100 + 60 + m;
    return h * 100 + m;
}

int Astronomical(CLadderProgram& p, const BYTE* r, const ClockNow& now)
{
    const double pi = 3.141592654;
    double lon = BcdToInt(r[4]) * 100 + BcdToInt(r[3]);
    int zone = TruncToInt(lon) / 15 + (TruncToInt(lon) % 15 > 7 ? 1 : 0);
    if ((r[2] & 0x0F) == 1) {
        zone = 1 - zone;
        lon = -lon;
    }
    const double lat = r[5] == 0 ? -BcdToInt(r[6]) : BcdToInt(r[6]);
    const double k = (r[2] >> 4) == 0 ? -BcdToInt(r[7]) / 60.0 : BcdToInt(r[7]) / 60.0;
    if (InDaylightSaving(p, now))
        ++zone;
    const int n = (now.month - 1) * 30 + now.day;
    const int m = n < 80 ? n + 285 : n - 80;
    const double decl = -23.4393 * std::cos(6.283185308 * (n + 9) / 365.0);
    // Polar day or night: the half-day angle is taken as 180 or 0 degrees.
    const double cosH = -std::tan(lat * pi / 180.0) * std::tan(decl * pi / 180.0);
    const double h = std::acos(std::max(-1.0, std::min(1.0, cosH))) * 180.0 / pi;
    const double length = h * 24.0 / 180.0;
    const double e = (0.033 * std::sin(0.174 * m - 1.796) + 0.043 * std::sin(0.0349 * m)) * 229.2 / 60.0;
    const double noon = 12.0 + (zone * 15 - lon) / 15.0 - e;
    p.m_nSunriseTime = ToHhmm(noon - length / 2, k);
    p.m_nSunsetTime = ToHhmm(noon + length / 2, k);
    const int t = now.hour * 100 + now.minute;
    return p.m_nSunriseTime <= t && t < p.m_nSunsetTime;
}

} // namespace

int SimulateClockSwitch(CLadderProgram& p, int i)
{
    const BYTE* r = p.BlockRecord(BLOCK_R, i + 1);
    if (!r || !p.m_SimClockEnable[i])
        return 0;
    const ClockNow now = ReadClock(p);
    switch (RecordMode(r)) {
    case 0: return 1;
    case 1: return Daily(r, now) ? 1 : 0;
    case 2: return Weekly(r, now) ? 1 : 0;
    case 3: return Dates(r, now) ? 1 : 0;
    case 4: return Moment(r, now) ? 1 : 0;
    case 5: return Astronomical(p, r, now) ? 1 : 0;
    default: return 0;
    }
}
