/*
 * Checks a calendar type that counts ticks of 100 ns from midnight on 1 January of year 1 and the
 * span type its subtraction yields. FromDate, FromTicks and ParseDateText return an empty result
 * for input outside the calendar, so the tests look at has_value or dereference before they read
 * fields. The cases go from fields to ticks and back, then to the limits, the date text and the
 * signed parts of a span.
 */
#include <gtest/gtest.h>

#include "framework/core/time/DateTime.h"

using Morvik::DateTime;
using Morvik::TimeSpan;

TEST(DateTimeTest, CalendarFieldsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second, ms;
        int dayOfYear, dayOfWeek;
    };
    // The last two columns are dayOfYear, counted from 1, and dayOfWeek, where Monday is 1 and
    // Saturday 6. Leap years show in the first: 29 February 2024 is 31 + 29 = 60, and so is 1
    // March 2025, 31 + 28 + 1.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},           {1970, 1, 1, 0, 0, 0, 0, 1, 4},
        {2024, 2, 29, 12, 30, 45, 500, 60, 4}, {2024, 12, 31, 23, 59, 59, 999, 366, 2},
        {2025, 3, 1, 0, 0, 0, 0, 60, 6},       {2026, 1, 1, 8, 0, 0, 0, 1, 4},
        {2000, 2, 29, 0, 0, 0, 0, 60, 2},      {9999, 12, 31, 23, 59, 59, 999, 365, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const auto time = DateTime::FromDate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
        ASSERT_TRUE(time.has_value());
        EXPECT_EQ(time->Year(), c.year);
        EXPECT_EQ(time->Month(), c.month);
        EXPECT_EQ(time->Day(), c.day);
        EXPECT_EQ(time->Hour(), c.hour);
        EXPECT_EQ(time->Minute(), c.minute);
        EXPECT_EQ(time->Second(), c.second);
        EXPECT_EQ(time->Millisecond(), c.ms);
        EXPECT_EQ(time->DayOfYear(), c.dayOfYear);
        EXPECT_EQ(time->DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(DateTime::FromTicks(time->Ticks()), time);
    }
    EXPECT_EQ(DateTime::FromDate(1, 1, 1)->Ticks(), 0);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1)->Ticks(), DateTime::EpochTicks);
    EXPECT_EQ(DateTime::Epoch().Ticks(), 621355968000000000);
}

TEST(DateTimeTest, RejectsTimesOutsideTheCalendar) {
    EXPECT_FALSE(DateTime::FromDate(2023, 2, 29));
    // A century year is a leap year only when 400 divides it, so 1900 is refused while 2000 passes
    // above.
    EXPECT_FALSE(DateTime::FromDate(1900, 2, 29));
    EXPECT_FALSE(DateTime::FromDate(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromDate(2024, 4, 31));
    EXPECT_FALSE(DateTime::FromDate(2024, 1, 0));
    EXPECT_FALSE(DateTime::FromDate(0, 12, 31));
    EXPECT_FALSE(DateTime::FromDate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_FALSE(DateTime().Add(TimeSpan(-1)));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks)->AddDays(1));
    // This sum does not fit in 64 bits, so the range has to be settled without relying on a
    // wrapped result.
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks)->Add(TimeSpan(INT64_MAX)));
}

TEST(DateTimeTest, DateTextIsYearMonthDay) {
    EXPECT_EQ(DateTime::FromDate(2025, 3, 1, 23, 59)->ToDateText(), "2025-03-01");
    EXPECT_EQ(DateTime::FromDate(7, 12, 9)->ToDateText(), "0007-12-09");
    EXPECT_EQ(DateTime::ParseDateText("2024-02-29"), DateTime::FromDate(2024, 2, 29));
    for (const char* bad : {"2025-3-01", "2025-02-30", "abcd-ef-gh", "2025/03/01", "", "2025-03-01 ", "+025-03-01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::ParseDateText(bad));
    }
}

TEST(DateTimeTest, DateAndSpanParts) {
    const DateTime noon = *DateTime::FromDate(2025, 1, 31, 12, 0);
    EXPECT_EQ(noon.Date(), DateTime::FromDate(2025, 1, 31));
    EXPECT_EQ(noon.Date().AddDays(1), DateTime::FromDate(2025, 2, 1));

    const TimeSpan span = *DateTime::FromDate(2025, 2, 2, 1, 2, 3) - noon;  // 1 day 13:02:03
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 13);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 3);
    // Parts are cut toward zero: -65 s is -1 min and -5 s, where rounding down would give -2 and
    // 55.
    const TimeSpan back = -TimeSpan::FromSeconds(65);
    EXPECT_EQ(back.Minutes(), -1);  // parts carry the sign
    EXPECT_EQ(back.Seconds(), -5);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -65);
}
