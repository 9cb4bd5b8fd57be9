// Month lengths and weekdays of the panel's calendar.
#include "panel/PanelCalendar.h"

bool PanelIsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int PanelDaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    return month == 2 && PanelIsLeapYear(year) ? 29 : kDays[month - 1];
}

int PanelClampDay(int year, int month, int day)
{
    const int last = PanelDaysInMonth(year, month);
    return day < 1 ? 1 : day > last ? last : day;
}

// Sakamoto's rule: the days before each month, shifted so that January and
// February count with the year before.
int PanelWeekdayOf(int year, int month, int day)
{
    static const int kShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12)
        month = 1;
    day = PanelClampDay(year, month, day);
    if (month < 3)
        --year;
    const int w = (year + year / 4 - year / 100 + year / 400 + kShift[month - 1] + day) % 7;
    return w < 0 ? w + 7 : w;
}
