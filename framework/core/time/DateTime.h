#pragma once
// A calendar date and clock time without a zone, counted in ticks of 100
// nanoseconds from 0001-01-01 00:00, and a signed duration in the same
// ticks. Times from the runtime's clock have millisecond resolution.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Morvik {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan(seconds * TicksPerSecond); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    // Parts, truncated toward zero and carrying the sign of the span.
    constexpr std::int64_t Days() const { return m_Ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_Ticks + o.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_Ticks - o.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;                     // 0001-01-01 00:00
    static constexpr std::int64_t MaxTicks = 3155378975999999999;   // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t EpochTicks = 621355968000000000;  // 1970-01-01 00:00

    // The earliest representable time.
    constexpr DateTime() = default;

    // None outside 0001-01-01 .. 9999-12-31.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static std::optional<DateTime> FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                            int millisecond = 0);
    static constexpr DateTime Epoch() { return DateTime(EpochTicks); }

    // The runtime clock's reading on the local calendar, and in UTC.
    static DateTime LocalNow();
    static DateTime UtcNow();

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }

    // The same day at 00:00.
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay); }
    // None when the result leaves the representable range.
    std::optional<DateTime> Add(TimeSpan span) const;
    std::optional<DateTime> AddDays(int days) const { return Add(TimeSpan::FromDays(days)); }

    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd", and back (that form only).
    std::string ToDateText() const;
    static std::optional<DateTime> ParseDateText(std::string_view text);

private:
    explicit constexpr DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

}  // namespace Morvik
