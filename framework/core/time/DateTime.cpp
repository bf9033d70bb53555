/*
 * Converts between tick counts and calendar dates by way of a day number relative to 1970-01-01.
 * FromDate and FromTicks check their input before constructing a value, and Add and ParseDateText
 * end in one of them, so their results stay in range. The calendar getters all go through CivilOf
 * and repeat the conversion on each call. The current time comes from the runtime's clock in
 * milliseconds since 1970 and is shifted to the tick origin by EpochTicks.
 */
#include "framework/core/time/DateTime.h"

#include <cstdio>

#include "engine/scene/Runtime.h"

namespace Morvik {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date, and back (the usual
// era-based conversion: 400-year eras of 146097 days starting in March).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month lengths.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, so yoe stays within
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
    // 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The leap days passed so far are taken out before dividing by 365, otherwise the last days of
    // some years would land in the next one. For doe 135080 this is (135080 - 92 + 3 - 0) / 365 =
    // 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr std::int64_t kDaysBeforeEpoch = -DaysFromCivil(1, 1, 1);  // 0001-01-01 to 1970-01-01
// Ties the EpochTicks constant to the conversion above: 719162 days must give exactly that tick
// count.
static_assert(kDaysBeforeEpoch * TimeSpan::TicksPerDay == DateTime::EpochTicks);

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Plain division finds the day because DateTime ticks are not negative.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysBeforeEpoch); }

std::int64_t NowTicks(bool local) {
    engine::Clock& clock = engine::Runtime::get().clock();
    std::int64_t ms = clock.utc_now_ms();
    // The offset is asked for at this very instant, so it is the one in force now.
    if (local) ms += static_cast<std::int64_t>(clock.utc_offset_seconds(ms)) * 1000;
    return ms * TimeSpan::TicksPerMillisecond + DateTime::EpochTicks;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day, int hour, int minute, int second,
                                           int millisecond) {
    // The month is tested before DaysInMonth runs, since that function indexes its table with
    // month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // A second of 60 is refused, so leap seconds cannot be expressed.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysBeforeEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::LocalNow() { return DateTime(NowTicks(true)); }

DateTime DateTime::UtcNow() { return DateTime(NowTicks(false)); }

int DateTime::Year() const { return CivilOf(m_Ticks).year; }

int DateTime::Month() const { return CivilOf(m_Ticks).month; }

int DateTime::Day() const { return CivilOf(m_Ticks).day; }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(m_Ticks);
    // Adding 1 makes 1 January day 1; 1 March is day 60, or 61 in a leap year.
    return static_cast<int>(DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) -
                            DaysFromCivil(c.year, 1, 1)) +
           1;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

std::optional<DateTime> DateTime::Add(TimeSpan span) const {
    std::int64_t ticks = 0;
    // The sum itself can overflow for a huge span, so that is caught before FromTicks checks the
    // range.
    if (__builtin_add_overflow(m_Ticks, span.Ticks(), &ticks)) return std::nullopt;
    return FromTicks(ticks);
}

std::string DateTime::ToDateText() const {
    const Civil c = CivilOf(m_Ticks);
    char text[40];  // room for any int, which the compiler cannot rule out
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

std::optional<DateTime> DateTime::ParseDateText(std::string_view text) {
    // The length is checked first, which keeps every index used below inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // Only digits pass, so a sign or blank makes the part -1 and the parse fails. Dates
            // such as 2023-02-30 get through here and are refused by FromDate.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    return FromDate(year, month, day);
}

}  // namespace Morvik
