// The panel's one calendar and its value steppers, as tables of cases: the
// golden dates, month ends and leap years; each stepper's wrap, its range
// and the values it must never yield.
#include "panel/DigitSteppers.h"
#include "panel/PanelCalendar.h"

#include <gtest/gtest.h>

TEST(PanelCalendar, WeekdaysOfGoldenDates)
{
    struct Row { int year, month, day, weekday; };
    const Row rows[] = {
        {2024, 1, 1, 1}, {2000, 1, 1, 6}, {2023, 3, 15, 3}, {2024, 2, 29, 4}, {2099, 12, 31, 4}, {2026, 3, 6, 5},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.weekday, PanelWeekdayOf(r.year, r.month, r.day)) << r.year << "-" << r.month << "-" << r.day;
}

TEST(PanelCalendar, DaysAreClampedToTheMonthsLastDay)
{
    struct Row { int year, month, day, clamped; };
    const Row rows[] = {
        {2024, 2, 30, 29}, {2023, 2, 30, 28}, {2023, 1, 31, 31}, {2023, 4, 31, 30}, {2023, 1, 32, 31},
        {2000, 2, 30, 29}, {2100, 2, 29, 28}, {2023, 6, 0, 1}, {2023, 12, 31, 31},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.clamped, PanelClampDay(r.year, r.month, r.day)) << r.year << "-" << r.month << "-" << r.day;
}

TEST(DigitSteppers, ClockFieldsWrapAndTheWeekdayFollowsTheDate)
{
    struct Row { PanelClockFields before; int cell; bool up; int month, day, weekday, hour, minute; };
    // 2023-02-28 is a Tuesday; 2024-02-28 a Wednesday.
    const Row rows[] = {
        {{2, 3, 2, 28, 2, 10, 5}, CLOCK_CELL_DAY, true, 2, 1, 3, 10, 5},    // 28 Feb, not leap: to the 1st
        {{2, 4, 2, 28, 3, 10, 5}, CLOCK_CELL_DAY, true, 2, 29, 4, 10, 5},   // leap year: the 29th
        {{2, 3, 2, 28, 2, 10, 5}, CLOCK_CELL_WEEKDAY, true, 2, 28, 2, 10, 5}, // the weekday is recomputed
        {{2, 3, 1, 31, 2, 23, 59}, CLOCK_CELL_MONTH, true, 2, 28, 2, 23, 59}, // 31 Jan to Feb: clamped
        {{2, 3, 12, 1, 5, 23, 59}, CLOCK_CELL_HOUR, true, 12, 1, 5, 0, 59},
        {{2, 3, 12, 1, 5, 0, 0}, CLOCK_CELL_MINUTE, false, 12, 1, 5, 0, 59},
        {{2, 3, 1, 1, 0, 0, 0}, CLOCK_CELL_MONTH, false, 12, 1, 5, 0, 0},
    };
    for (const Row& r : rows) {
        PanelClockFields f = r.before;
        EXPECT_TRUE(StepClockField(f, r.cell, r.up));
        EXPECT_EQ(r.month, f.month) << r.cell;
        EXPECT_EQ(r.day, f.day) << r.cell;
        EXPECT_EQ(r.weekday, f.weekday) << r.cell;
        EXPECT_EQ(r.hour, f.hour) << r.cell;
        EXPECT_EQ(r.minute, f.minute) << r.cell;
    }
    PanelClockFields f;
    EXPECT_FALSE(StepClockField(f, 5, true));
}

TEST(DigitSteppers, SignedDigitStaysInItsRange)
{
    struct Row { int value, position; bool signedRange, up; int result; };
    const Row rows[] = {
        {65535, 5, false, true, 65530},   // 65536 is out: the digit becomes 0
        {30000, 1, true, true, 0},        // 40000 is out of -32768..32767
        {0, 1, false, false, 60000},      // 90000 lowered to the largest that fits
        {5, 0, true, true, -5},           // the sign toggles where negatives exist
        {5, 0, false, true, 5},           // and stays where they do not
        {-32768, 5, true, true, -32760},  // -32769 is out: 0
        {12345, 3, false, false, 12245},
        {65525, 4, false, false, 65515},  // the tens below 65535: 2 steps to 1
        {65505, 4, false, false, 65535},  // and 0 wraps to the largest that fits, 3
        {61234, 1, false, true, 1234},    // 7 would pass 65535: the digit becomes 0
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.result, StepSignedDigit(r.value, r.position, RegisterRange(r.signedRange), r.up))
            << r.value << " @" << r.position;
}

TEST(DigitSteppers, NetIoEntryNeverLeavesItsTable)
{
    struct Row { int entry, count; bool high, up; int result; };
    const Row rows[] = {
        {0x0F, 63, false, true, 0x01},  // high digit 0: 15 wraps to 1
        {0x1F, 63, false, true, 0x10},  // high digit 1: to 0
        {0x01, 63, false, false, 0x0F},
        {0x10, 63, true, false, 0x01},  // high to 0 with low 0: the low digit becomes 1
        {0x3A, 63, true, true, 0x0A},
        {0x1F, 31, true, true, 0x0F},
        {0x0F, 15, false, true, 0x01},  // NAQ: 1-15 both ways
        {0x01, 15, false, false, 0x0F},
        {0x05, 15, true, true, 0x05},   // NAQ has no high digit
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.result, StepNetIoEntry(r.entry, r.count, r.high, r.up)) << r.entry << "/" << r.count;
}

TEST(DigitSteppers, OutputDigitKeepsTheOutputsLimit)
{
    struct Row { int hundredths, position, limit; bool up; int result; };
    const Row rows[] = {
        {1999, 0, 2000, true, 999},   // 29.99 exceeds 20.00: the tens back to 0
        {999, 0, 2000, false, 1999},  // 90 down past the limit: the largest tens that fits
        {0, 0, 2000, false, 2000},
        {0, 0, 1000, false, 1000},
        {950, 1, 1000, true, 50},
        {1234, 3, 2000, false, 1233},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.result, StepOutputDigit(r.hundredths, r.position, r.limit, r.up)) << r.hundredths;
    EXPECT_EQ(1225, QuarterStep(1249));
    EXPECT_EQ(2000, QuarterStep(2000));
}

TEST(DigitSteppers, DaylightFieldsWrapInTheirRanges)
{
    int d[64] = {};
    d[30] = 2, d[31] = 3;
    EXPECT_TRUE(StepDaylightField(d, 31, true));
    EXPECT_EQ(0, 10 * d[30] + d[31]);
    d[41] = 0, d[42] = 1;
    EXPECT_TRUE(StepDaylightField(d, 42, false));
    EXPECT_EQ(12, 10 * d[41] + d[42]);
    d[62] = 0, d[63] = 5;
    EXPECT_TRUE(StepDaylightField(d, 63, true));
    EXPECT_EQ(0, 10 * d[62] + d[63]);
    EXPECT_FALSE(StepDaylightField(d, 20, true));
}
