// Calendar fields and "C"-locale formatting.
#include "platform/Time.h"

#include <gtest/gtest.h>

// Builds a leap-day time from its fields, reads and formats it, then compares two ways of reading
// the current clock.
TEST(TimeTest, FieldsAndFormat)
{
    CTime time(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 2);
    EXPECT_EQ(time.GetDay(), 29);
    EXPECT_EQ(time.GetHour(), 13);
    EXPECT_EQ(time.GetMinute(), 5);
    EXPECT_EQ(time.GetSecond(), 9);
    EXPECT_EQ(time.GetDayOfWeek(), 5);  // a Thursday, counted from Sunday 1
    EXPECT_EQ(time.Format("%Y-%m-%d %H:%M:%S %a %b"), "2024-02-29 13:05:09 Thu Feb");
    // The difference is in seconds: one day is 24 * 3600 = 86400.
    EXPECT_EQ(CTime(2024, 3, 1, 0, 0, 0) - CTime(2024, 2, 29, 0, 0, 0), 86400);
}

TEST(TimeTest, LocalTimeAgreesWithCurrentTime)
{
    CTime now = CTime::GetCurrentTime();
    LocalTime local = GetLocalTime();
    EXPECT_EQ(local.year, now.GetYear());
    // LocalTime counts weekdays from 0 and CTime from 1, so a Sunday is 0 against 1.
    EXPECT_EQ(local.dayOfWeek + 1, now.GetDayOfWeek());
    EXPECT_GE(local.milliseconds, 0);
    EXPECT_LT(local.milliseconds, 1000);
}
