// The calendar of the panel's clock pages and of the HMI date fields, for
// both station kinds: month lengths, leap years and weekdays. The relay
// keeps a two-digit year (0 = 2000); callers pass the full year.
#pragma once

// Gregorian leap year.
bool PanelIsLeapYear(int year);
// The days of a month (1-12) of a year; 31 for a month outside 1-12, so a
// day is never cut below what some month allows.
int PanelDaysInMonth(int year, int month);
// The day kept within its month: a day past the month's end becomes the
// month's last day, a day below 1 becomes 1.
int PanelClampDay(int year, int month, int day);
// The weekday of a date, 0 Sunday; the day is clamped to its month first.
int PanelWeekdayOf(int year, int month, int day);
