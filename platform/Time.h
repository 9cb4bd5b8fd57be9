// Calendar time. Dates shown or stored are formatted in the "C" locale so
// that the user's locale never changes what the system writes.
#pragma once

#include "platform/CString.h"

#include <ctime>

// The local wall-clock time broken down; dayOfWeek is 0-6 with Sunday 0.
struct LocalTime {
    int year;
    int month;        // 1-12
    int day;          // 1-31
    int dayOfWeek;    // 0-6, Sunday 0
    int hour;
    int minute;
    int second;
    int milliseconds;
};

LocalTime GetLocalTime();

// Gregorian calendar: divisible by 4, not by 100 unless by 400.
bool IsLeapYear(int year);
// Days of a month 1-12 of a year; 0 for a month outside 1-12.
int DaysInMonth(int month, int year);

// A point in time, in seconds, read in local time.
class CTime {
public:
    CTime() = default;
    explicit CTime(time_t time) : m_time(time) {}
    // Local time; out-of-range fields are normalised as mktime does.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;     // 1-12
    int GetDay() const;       // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1-7 with Sunday 1, as the framework counts (LocalTime counts from 0).
    int GetDayOfWeek() const;

    // strftime in the "C" locale.
    CString Format(const char* format) const;

    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }
    bool operator<(const CTime& other) const { return m_time < other.m_time; }
    // Seconds between two times.
    time_t operator-(const CTime& other) const { return m_time - other.m_time; }

private:
    struct tm Local() const;

    time_t m_time = 0;
};
