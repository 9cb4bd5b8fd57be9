// The clocks the simulation of both station kinds reads: the PC's local time
// and the high-resolution counter the PID and ramp steps time themselves by
// (the platform's by default; tests install a fake), and the switching
// windows of the real-time clock blocks of both kinds.
#pragma once

#include "platform/Time.h"
#include "platform/Types.h"

class CSimClock {
public:
    virtual ~CSimClock() = default;
    virtual LocalTime Now();
    virtual LONGLONG Counter();
    virtual LONGLONG Frequency();
};

// The clock in use: the installed one, else the platform's.
CSimClock& SimClock();
// Installs a clock (not owned); null restores the platform's.
void SetSimClock(CSimClock* clock);

// Milliseconds from `since` to `now` on the clock in use, in double precision.
double ElapsedMilliseconds(LONGLONG since, LONGLONG now);

// The present time a clock block compares with: the relay's clock while the
// station is linked, else the PC's local time. Two-digit year; weekday 0 is
// Sunday.
struct ClockNow {
    int year;
    int month;
    int day;
    int weekday;
    int hour;
    int minute;
    int second;
};
ClockNow ClockNowOf(BOOL linked, const LocalTime& pcTime);

// Daily window from `on` to `off` (minutes of the day) on the weekdays
// `from` to `to` (wrapping over Saturday when from > to). A window over
// midnight on a range of days runs into the day after `to`; with
// `firstNightFromOn` the day `from` itself starts at `on` only.
BOOL DailyWindow(int from, int to, int on, int off, const ClockNow& now, BOOL firstNightFromOn);
// Weekly window from (from, on) to (to, off), in minutes of the day.
BOOL WeeklyWindow(int from, int to, int on, int off, const ClockNow& now);
// The one second of the week at weekday, hour, minute and second.
BOOL MomentOfWeek(int weekday, int hour, int minute, int second, const ClockNow& now);

// Where the astronomical clock stands and the offset added to its times.
struct SunPlace {
    BOOL west;
    int longitude; // whole degrees, 0-180
    BOOL north;
    int latitude;  // whole degrees, 0-90
    BOOL offsetPlus;
    int offsetMinutes;
};
// Whether summer time is in force by the daylight-saving mode (1-3 choose a
// rule set of `rules`: first month in field 0, last month, excluded, in
// field 3; other modes: never).
BOOL InDaylightSaving(int mode, const int rules[3][5], const ClockNow& now);
// Sunrise and sunset of the day as hhmm, in the zone of the longitude
// (one hour later in summer time).
void SunTimes(const SunPlace& place, BOOL summer, const ClockNow& now, int& sunrise, int& sunset);
