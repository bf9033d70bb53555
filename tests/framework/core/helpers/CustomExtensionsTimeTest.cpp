/*
 * Pins the engine clock to chosen instants and checks the stamps, day counts and countdown texts
 * that the helpers derive from it. Local stamps hold a wall-clock reading, so LocalMs builds the
 * inputs and SetLocalNow takes the zone offset off again before it sets the clock. The clock has
 * to be set before a helper that depends on the current time is called. Unreadable stamps and tick
 * texts give an empty result and a logged error, while the day checks answer with -1 or false.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/time/TimeHelper.h"
#include "tests/support/TestSupport.h"

using Morvik::CustomExtensions;
using Morvik::DateTime;
using Morvik::TimeHelper;
using Morvik::TimeSpan;

namespace {

// In seconds, 28800, the unit set_fixed_utc_offset takes; stamps are in milliseconds, so the two
// must not be mixed.
constexpr int kUtc8 = 8 * 3600;

// A local reading counted as if it were UTC: exactly what a local stamp holds.
std::int64_t LocalMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return engine::utc_ms_from_date(y, mo, d, h, mi, s, ms);
}

std::string Text(std::int64_t value) { return std::to_string(value); }

}  // namespace

class CustomExtensionsTimeTest : public testing_support::RuntimeTest {
protected:
    // Puts the clock at a local reading in the given zone.
    void SetLocalNow(std::int64_t local_ms, int offset = kUtc8) {
        clock().set_fixed_utc_offset(offset);
        // The clock is set in UTC, so the offset comes off the local reading: 00:30:15.250 on 2
        // March at UTC+8 becomes 16:30:15.250 on 1 March.
        clock().set_utc_now_ms(local_ms - std::int64_t{offset} * 1000);
    }
    // Half an hour past local midnight on purpose useful: at UTC+8 the UTC date is still 1 March,
    // so a helper that took the UTC date would give a different day.
    std::int64_t LocalNowMs() { return LocalMs(2025, 3, 2, 0, 30, 15, 250); }
};

// 2025-03-01 16:30:15.250 UTC = 1740846615250 ms.
TEST_F(CustomExtensionsTimeTest, StampsInTheThreeBasesAtAFixedInstant) {
    constexpr std::int64_t kUtcMs = 1740846615250;
    struct Case {
        int offset;
        const char* local;
    };
    // Local stamps move with the offset: 8 hours add 28800000 ms, giving 1740875415250, and -5
    // hours take off 18000000 ms, giving 1740828615250.
    for (const Case& c : {Case{kUtc8, "1740875415250"}, Case{0, "1740846615250"}, Case{-5 * 3600, "1740828615250"}}) {
        SCOPED_TRACE(c.offset);
        clock().set_fixed_utc_offset(c.offset);
        clock().set_utc_now_ms(kUtcMs);
        EXPECT_EQ(CustomExtensions::GetTimeStamp(), c.local);
        // From here on the expected values are the same for each offset, because these helpers
        // count from UTC.
        EXPECT_EQ(CustomExtensions::GetTimeStampUni(), "1740846615250");
        EXPECT_EQ(CustomExtensions::GetTimeStampUniSec(), "1740846615");
        EXPECT_EQ(CustomExtensions::CurrentTimeMillis(), kUtcMs);
        // 1740846615 s since 1970 plus the 62135596800 s between the year 1 and 1970 make
        // 63876443415.
        EXPECT_EQ(Morvik::Helper::GetCurrentTimeSecond(), 63876443415);  // seconds since the year 1, UTC
    }
    clock().set_fixed_utc_offset(kUtc8);
    EXPECT_EQ(std::stoll(CustomExtensions::GetTimeStamp()) - std::stoll(CustomExtensions::GetTimeStampUni()),
              8LL * 3600 * 1000);
}

TEST_F(CustomExtensionsTimeTest, SecondsRoundHalvesToEven) {
    struct Case {
        std::int64_t utcMs;
        const char* seconds;
    };
    // The stamp goes to the nearest second and is not cut off: 614.501 s gives 615, and 615.499 s
    // stays at 615.
    const Case cases[] = {
        {1740846614500, "1740846614"},  // n + 0.5 with n even stays n
        {1740846615500, "1740846616"},  // n odd goes up
        {1740846615499, "1740846615"}, {1740846614501, "1740846615"}, {1740846615000, "1740846615"},
    };
    clock().set_fixed_utc_offset(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utcMs);
        clock().set_utc_now_ms(c.utcMs);
        EXPECT_EQ(CustomExtensions::GetTimeStampUniSec(), c.seconds);
    }
}

TEST_F(CustomExtensionsTimeTest, StampsOfGivenTimes) {
    // A tick is 100 ns, so 10000 ticks make one millisecond and 5000 ticks are half of one.
    const std::int64_t epoch = DateTime::EpochTicks;
    struct Case {
        std::int64_t ticks;
        const char* stamp;
    };
    // DateTime stamps round to the nearest millisecond with halves to even: 0.5 ms gives 0, 1.5
    // gives 2, 0.5001 gives 1 and -1.5 gives -2. Tick 0 is the start of the year 1, hence the
    // large negative stamp.
    const Case cases[] = {
        {epoch, "0"},        {epoch + 5000, "0"},   {epoch + 15000, "2"},  {epoch + 5001, "1"},
        {epoch - 5000, "0"}, {epoch - 15000, "-2"}, {epoch - 10000, "-1"}, {0, "-62135596800000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(CustomExtensions::GetTimeStamp(*DateTime::FromTicks(c.ticks)), c.stamp);
    }
    // The tick overload cuts the fraction instead of rounding: 1.9999 ms gives 1, where
    // GetTimeStamp would give 2.
    EXPECT_EQ(CustomExtensions::CurrentTimeMillis(epoch + 19999), 1);   // truncated
    EXPECT_EQ(CustomExtensions::CurrentTimeMillis(epoch - 19999), -1);  // toward zero
    // The delay is in seconds and may be fractional or negative: 1000 ms + 1.5 s = 2500 ms.
    EXPECT_EQ(CustomExtensions::GetTimeStampAfterSec("1000", 1.5), "2500");
    EXPECT_EQ(CustomExtensions::GetTimeStampAfterSec("0", -1), "-1000");
    EXPECT_EQ(CustomExtensions::GetTimeStampAfterSec("1740875415250", 86400), "1740961815250");
}

TEST_F(CustomExtensionsTimeTest, ReadingStampsAgainstLocalNow) {
    SetLocalNow(LocalNowMs());
    // A stamp is read back as a local reading with no zone shift, so "0" is midnight on 1 January
    // 1970 even with the clock at UTC+8.
    EXPECT_EQ(CustomExtensions::GetTimeFromTimestamp("0"), DateTime::Epoch());
    EXPECT_EQ(CustomExtensions::GetTimeFromTimestamp(Text(LocalNowMs())),
              DateTime::FromDate(2025, 3, 2, 0, 30, 15, 250));

    const std::string past = Text(LocalNowMs() - 90900);  // 90.9 s ago
    // From counts now minus stamp and To counts stamp minus now. Both cut toward zero, so -90.9 s
    // gives -90 and not -91.
    EXPECT_EQ(CustomExtensions::GetSecFromTimestamps(past), 90);
    EXPECT_EQ(CustomExtensions::GetSecToTimestamps(past), -90);
    const std::string future = Text(LocalNowMs() + 61500);
    EXPECT_EQ(CustomExtensions::GetSecFromTimestamps(future), -61);
    EXPECT_EQ(CustomExtensions::GetSecToTimestamps(future), 61);

    // Minutes and seconds without zero padding: 307 s is "5:7".
    EXPECT_EQ(CustomExtensions::GetTimeStrToTimestamps(Text(LocalNowMs() + (5 * 60 + 7) * 1000)), "5:7");
    // Whole hours do not appear in the text: 3723 s is 1 h 2 min 3 s and reads "2:3".
    EXPECT_EQ(CustomExtensions::GetTimeStrToTimestamps(Text(LocalNowMs() + (3600 + 2 * 60 + 3) * 1000)), "2:3");
    EXPECT_EQ(CustomExtensions::GetTimeStrToTimestamps(Text(LocalNowMs() + 999)), "0:0");
}

TEST_F(CustomExtensionsTimeTest, TimeLeftUntilLocalMidnight) {
    struct Case {
        std::int64_t localNow;
        const char* left;
    };
    // The remaining fraction is dropped: from 00:30:15.250 there are 23:29:44.750 left, shown as
    // 23:29:44. The month and year ends need a real calendar step, since adding one to the day
    // number would give 32.
    const Case cases[] = {
        {LocalMs(2025, 3, 2, 0, 30, 15, 250), "23:29:44"},
        {LocalMs(2025, 6, 15, 23, 59, 30), "0:0:30"},
        {LocalMs(2025, 1, 31, 22, 0, 0), "2:0:0"},    // rolls into February
        {LocalMs(2024, 12, 31, 12, 0, 0), "12:0:0"},  // and into the next year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SetLocalNow(c.localNow);
        // The text argument has no influence on the result; a word that is no stamp still gets the
        // normal answer.
        EXPECT_EQ(CustomExtensions::GetTimeStrToDayEnd("ignored"), c.left);
    }
}

TEST_F(CustomExtensionsTimeTest, BadStampsAreLoggedAndAnsweredWithNone) {
    SetLocalNow(LocalNowMs());
    // Besides plain garbage, the list has a number too large for 64 bits, a fraction, a doubled
    // sign, and 999999999999999999, which fits 64 bits but lies far beyond the year 9999.
    for (const char* bad : {"abc", "12x", "", "99999999999999999999", "1.5", "+-5", "999999999999999999"}) {
        SCOPED_TRACE(bad);
        // Cleared for each input, so the count of 5 below stands for one error from each of the
        // five calls.
        m_log.clear();
        EXPECT_FALSE(CustomExtensions::GetTimeFromTimestamp(bad));
        EXPECT_FALSE(CustomExtensions::GetSecFromTimestamps(bad));
        EXPECT_FALSE(CustomExtensions::GetSecToTimestamps(bad));
        EXPECT_FALSE(CustomExtensions::GetTimeStrToTimestamps(bad));
        EXPECT_FALSE(CustomExtensions::GetTimeStampAfterSec(bad, 1));
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "is not a time stamp"), 5);
    }
    // Blanks around the number are accepted; 1000 ms are 10000000 ticks.
    EXPECT_EQ(CustomExtensions::GetTimeFromTimestamp(" 1000 "), DateTime::Epoch().Add(TimeSpan(10'000'000)));
    // The stamp itself is still valid, 9999-12-31 23:59:59; it is the added second that leaves the
    // range.
    EXPECT_FALSE(CustomExtensions::GetTimeStampAfterSec("253402300799000", 1));  // past 9999-12-31
}

// Whole local dates: stamps are local milliseconds, the clock is at UTC+8.
TEST_F(CustomExtensionsTimeTest, DayChecksCompareWholeLocalDates) {
    // passDays is the local date of now minus the date of the stamp. newDay is true as soon as the
    // dates differ, so a stamp from tomorrow gives -1 and still counts as a new day.
    struct Case {
        const char* what;
        std::int64_t localNow, stamp;
        int passDays;
        bool newDay;
    };
    // The cases separate date arithmetic from shortcuts: 1 March and 1 April share a day number
    // yet lie 31 days apart, while two seconds across the end of February make a whole day. In
    // 2024, 28 February to 1 March is 2 days.
    const Case cases[] = {
        {"same day", LocalMs(2025, 6, 15, 23, 59, 59), LocalMs(2025, 6, 15), 0, false},
        {"same day number, next month", LocalMs(2025, 4, 1, 10), LocalMs(2025, 3, 1, 10), 31, true},
        {"across the year end", LocalMs(2025, 1, 1, 8), LocalMs(2024, 12, 31, 23), 1, true},
        {"across a month end", LocalMs(2025, 3, 1, 0, 0, 1), LocalMs(2025, 2, 28, 23, 59, 59), 1, true},
        {"over a leap day", LocalMs(2024, 3, 1), LocalMs(2024, 2, 28), 2, true},
        {"same day number, next year", LocalMs(2026, 3, 1), LocalMs(2025, 3, 1), 365, true},
        {"tomorrow", LocalMs(2025, 6, 15, 12), LocalMs(2025, 6, 16, 1), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocalNow(c.localNow);
        EXPECT_EQ(CustomExtensions::GetPassDayByTimeStamp(Text(c.stamp)), c.passDays);
        EXPECT_EQ(CustomExtensions::CheckIsNewDayByTimeStamp(Text(c.stamp)), c.newDay);
    }
    // -1 stands for "no usable stamp" here but is also the true answer for tomorrow;
    // CheckIsNewDayByTimeStamp tells them apart, with false here and true there.
    EXPECT_EQ(CustomExtensions::GetPassDayByTimeStamp(""), -1);
    EXPECT_FALSE(CustomExtensions::CheckIsNewDayByTimeStamp(""));
    EXPECT_EQ(CustomExtensions::GetPassDayByTimeStamp("soon"), -1);
    EXPECT_FALSE(CustomExtensions::CheckIsNewDayByTimeStamp("soon"));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "\"soon\" is not a time stamp"), 2);
}

TEST_F(CustomExtensionsTimeTest, LocalZoneDecidesTheDay) {
    // 2024-12-31 20:00 UTC is already 1 January at UTC+8, still 31 December in UTC.
    const std::int64_t utcMs = engine::utc_ms_from_date(2024, 12, 31, 20);
    const std::string newYearStamp = Text(LocalMs(2025, 1, 1, 0, 30));
    // The instant stays the same for both checks; the offset alone changes the answer.
    clock().set_utc_now_ms(utcMs);
    clock().set_fixed_utc_offset(kUtc8);
    // The local clock reads 04:00 on 1 January, the same date as the stamp.
    EXPECT_EQ(CustomExtensions::GetPassDayByTimeStamp(newYearStamp), 0);
    clock().set_fixed_utc_offset(0);
    // With offset 0 it reads 20:00 on 31 December, so the stamp lies one day ahead.
    EXPECT_EQ(CustomExtensions::GetPassDayByTimeStamp(newYearStamp), -1);
}

TEST_F(CustomExtensionsTimeTest, CheckIsNewDayCountsDaysSinceTheStoredDate) {
    const char* key = "credit_day_key";
    struct Step {
        std::int64_t localNow;
        int expected;
        const char* stored;
    };
    // The order matters, because each step is measured against the date left by the steps before
    // it. A key with no date gives 999999, and a positive count stores the new date. The step back
    // to 1 April keeps 2 April, so the count to 31 December is 273 and not 274.
    const Step steps[] = {
        {LocalMs(2025, 3, 30, 9), 999999, "2025-03-30"},   // fresh key
        {LocalMs(2025, 3, 30, 23, 59), 0, "2025-03-30"},   // same day
        {LocalMs(2025, 3, 31, 0, 0, 1), 1, "2025-03-31"},  // next day
        {LocalMs(2025, 4, 2, 8), 2, "2025-04-02"},         // two days away, across the month end
        {LocalMs(2025, 4, 1, 8), -1, "2025-04-02"},        // the clock went back: nothing stored
        {LocalMs(2025, 12, 31, 8), 273, "2025-12-31"},
        {LocalMs(2026, 1, 1, 0, 0, 0), 1, "2026-01-01"},  // across the year end
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stored);
        SetLocalNow(s.localNow);
        EXPECT_EQ(CustomExtensions::CheckIsNewDay(key), s.expected);
        EXPECT_EQ(engine::Preferences::get_string(key), s.stored);
    }

    engine::Preferences::set_string(key, "3/30/2025");  // not our date form
    // An unreadable stored date answers -1 but is replaced with today's, so the next call is back
    // to normal with 0.
    EXPECT_EQ(CustomExtensions::CheckIsNewDay(key), -1);
    EXPECT_EQ(engine::Preferences::get_string(key), "2026-01-01");
    EXPECT_EQ(CustomExtensions::CheckIsNewDay(key), 0);
    EXPECT_EQ(CustomExtensions::CheckIsNewDay("another_key"), 999999);  // keys are independent
}

TEST_F(CustomExtensionsTimeTest, TickTextsAndSpansFromNow) {
    SetLocalNow(LocalNowMs());
    const DateTime now = *DateTime::FromDate(2025, 3, 2, 0, 30, 15, 250);
    EXPECT_EQ(DateTime::LocalNow(), now);

    // Empty text is no error: it reads as the default DateTime, and PassSecond answers with the
    // largest 32-bit integer.
    EXPECT_EQ(TimeHelper::TicksToDateTime(""), DateTime());
    EXPECT_EQ(TimeHelper::TicksToDateTime("621355968000000000"), DateTime::Epoch());
    EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
    EXPECT_EQ(TimeHelper::PassSecond(Text(now.Ticks() - 909'000'000)), 90);  // 90.9 s
    EXPECT_EQ(TimeHelper::PassSecond(Text(now.Ticks() + 909'000'000)), -90);
    // Now minus INT64_MIN does not fit into 64 bits, so the expected value is worked out in 128
    // bits. PassSecond also takes tick counts that TicksToDateTime turns down.
    EXPECT_EQ(TimeHelper::PassSecond(Text(INT64_MIN)), (now.Ticks() - static_cast<__int128>(INT64_MIN)) / 10'000'000);

    // Below the first tick, not a number, and the first tick of the year 10000.
    for (const char* bad : {"-1", "x", "3155378976000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TimeHelper::TicksToDateTime(bad));
    }
    EXPECT_FALSE(TimeHelper::PassSecond("x"));
    // Three errors from the loop and one from PassSecond("x"); the empty texts and INT64_MIN above
    // add none.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "is not a tick count"), 4);

    const DateTime later = *now.Add(TimeSpan::FromSeconds(10));
    // Surplus is the given time minus now, past is now minus the given time, so a later moment
    // gives +10 s and -10 s.
    EXPECT_EQ(TimeHelper::GetSurplusTime(later), TimeSpan::FromSeconds(10));
    EXPECT_EQ(TimeHelper::GetPastTime(later), TimeSpan::FromSeconds(-10));
}

TEST_F(CustomExtensionsTimeTest, TodayAndYesterdayAreWholeDates) {
    struct Case {
        const char* what;
        std::int64_t localNow;
        DateTime time;
        bool today, yesterday;
    };
    // Whole dates have to match, not day numbers: with the clock at 2 March, 2 February is not
    // today and 1 February is not yesterday.
    const Case cases[] = {
        {"earlier today", LocalMs(2025, 3, 2, 12), *DateTime::FromDate(2025, 3, 2, 0, 0, 1), true, false},
        {"same day number, last month", LocalMs(2025, 3, 2, 12), *DateTime::FromDate(2025, 2, 2), false, false},
        {"yesterday", LocalMs(2025, 3, 2, 12), *DateTime::FromDate(2025, 3, 1, 23), false, true},
        {"day number plus one, last month", LocalMs(2025, 3, 2, 12), *DateTime::FromDate(2025, 2, 1), false, false},
        {"yesterday across a month end", LocalMs(2025, 3, 1, 0, 5), *DateTime::FromDate(2025, 2, 28, 22), false, true},
        {"yesterday across the year end", LocalMs(2025, 1, 1, 1), *DateTime::FromDate(2024, 12, 31), false, true},
        {"tomorrow", LocalMs(2025, 3, 2, 12), *DateTime::FromDate(2025, 3, 3), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocalNow(c.localNow);
        EXPECT_EQ(TimeHelper::IsToday(c.time), c.today);
        EXPECT_EQ(TimeHelper::IsYesterday(c.time), c.yesterday);
    }
    SetLocalNow(LocalMs(2025, 3, 2, 12));
    // The last representable moment has no following day, so the check must cope without a date
    // one day after its argument.
    EXPECT_FALSE(TimeHelper::IsYesterday(*DateTime::FromTicks(DateTime::MaxTicks)));
}
