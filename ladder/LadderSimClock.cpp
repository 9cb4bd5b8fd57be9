// The simulated real-time-clock switches R01-R1F: daily, weekly, date and
// one-moment windows and the astronomical sunrise-to-sunset switch. They
// read the controller's clock while the station is linked, else the PC's.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/SimClock.h"

namespace {

// Decides whether a clock switch is on at the current moment, from BCD fields in its record. The
// entry point checks the enable first, then reads the clock once and hands that reading to the one
// routine the record's mode selects. The scan's own clock reading is preferred when there is one,
// so switches in the same scan judge the same time. Only the astronomical mode leaves results in
// the program, its sunrise and sunset times.
ClockNow ReadClock(const CLadderProgram& p)
{
    const LocalTime t = p.m_pScanClock ? p.m_pScanClock->now : SimClock().Now();
    return ClockNowOf(p.m_bLinked, t);
}

int Daily(const BYTE* r, const ClockNow& now)
{
    // Times become minutes of the day: BCD bytes 08 and 30 give 510.
    const int on = BcdToInt(r[4]) * 60 + BcdToInt(r[5]);
    const int off = BcdToInt(r[6]) * 60 + BcdToInt(r[7]);
    return DailyWindow(r[2], BcdToInt(r[3]), on, off, now, FALSE);
}

int Weekly(const BYTE* r, const ClockNow& now)
{
    const int onTime = BcdToInt(r[4]) * 60 + BcdToInt(r[5]);
    const int offTime = BcdToInt(r[6]) * 60 + BcdToInt(r[7]);
    return WeeklyWindow(r[2], BcdToInt(r[3]), onTime, offTime, now);
}

int Dates(const BYTE* r, const ClockNow& now)
{
    const int y1 = BcdToInt(r[2]), y2 = BcdToInt(r[3]);
    // Dates become ordered numbers, year * 10000 + month * 100 + day, so plain comparison works;
    // March 15 adds 315.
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
    // The last day is excluded: 315 to 320 in one year is on from the 15th to the 19th.
    if (first < last)
        return first <= t && t < last;
    if (first == last)
        return 0;
    // With the dates reversed the switch is on outside the span between them.
    return t < last || t >= first;
}

int Moment(const BYTE* r, const ClockNow& now)
{
    return MomentOfWeek(BcdToInt(r[3]), BcdToInt(r[4]), BcdToInt(r[5]), BcdToInt(r[6]), now);
}

int Astronomical(CLadderProgram& p, const BYTE* r, const ClockNow& now)
{
    const SunPlace place{ (r[2] & 0x0F) == 1, BcdToInt(r[4]) * 100 + BcdToInt(r[3]), r[5] != 0,
                          BcdToInt(r[6]), (r[2] >> 4) != 0, BcdToInt(r[7]) };
    // The sun times must be worked out before the comparison below, which reads them from the
    // program as hour * 100 + minute; 6:30 is 630.
    SunTimes(place, InDaylightSaving(p.m_nDaylightSaving, p.m_DaylightRules, now), now,
             p.m_nSunriseTime, p.m_nSunsetTime);
    const int t = now.hour * 100 + now.minute;
    return p.m_nSunriseTime <= t && t < p.m_nSunsetTime;
}

} // namespace

int SimulateClockSwitch(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r || !p.m_SimClockEnable[i])
        return 0;
    const ClockNow now = ReadClock(p);
    switch (RecordMode(r)) {
    // Mode 0 has no window: the switch is on whenever it is enabled.
    case 0: return 1;
    case 1: return Daily(r, now) ? 1 : 0;
    case 2: return Weekly(r, now) ? 1 : 0;
    case 3: return Dates(r, now) ? 1 : 0;
    case 4: return Moment(r, now) ? 1 : 0;
    case 5: return Astronomical(p, r, now) ? 1 : 0;
    default: return 0;
    }
}
