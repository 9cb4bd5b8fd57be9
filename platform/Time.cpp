// Calendar time through the C library's local-time functions, the
// thread-safe variants, with strftime run in the "C" locale.
#include "platform/Time.h"

#include "platform/CLocaleScope.h"

#include <chrono>

// Reads the system clock and converts between time_t and broken-down local time. A CTime holds
// only its time_t, so every field getter and Format run a fresh conversion through Local(), while
// the constructor from fields goes the other way through mktime. The leap-year and month-length
// helpers are plain arithmetic.
LocalTime GetLocalTime()
{
    using namespace std::chrono;
    // One reading serves both the fields and the milliseconds; two readings could fall on either
    // side of a second.
    system_clock::time_point now = system_clock::now();
    time_t seconds = system_clock::to_time_t(now);
    struct tm local = {};
    localtime_r(&seconds, &local);
    LocalTime out;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.dayOfWeek = local.tm_wday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.milliseconds = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return out;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date; the initialiser's 0
    // would declare standard time.
    local.tm_isdst = -1;
    m_time = mktime(&local);
}

CTime CTime::GetCurrentTime()
{
    return CTime(time(nullptr));
}

struct tm CTime::Local() const
{
    struct tm local = {};
    localtime_r(&m_time, &local);
    return local;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

CString CTime::Format(const char* format) const
{
    if (!format || !*format)
        return CString();
    struct tm local = Local();
    // Must come before strftime, which takes day and month names from the current locale.
    CLocaleScope scope;
    char text[512];
    // The result is 0 when text and terminator do not fit in 512 bytes.
    size_t length = strftime(text, sizeof(text), format, &local);
    return CString(text, int(length));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    // February 2024 gives 29; February 1900 fails the leap test and gives kDays[1], 28.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
