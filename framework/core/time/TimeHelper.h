#pragma once
// Tick-based time operations: tick texts (100 ns from 0001-01-01) as the
// remote configuration files keep them, and durations to and from now.
#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/core/time/DateTime.h"

namespace Morvik {

class TimeHelper {
public:
    // The earliest time for the empty text; none (logged) for a text that is
    // not a tick count.
    static std::optional<DateTime> TicksToDateTime(std::string_view text);
    // Whole seconds from the tick text to local now; 2147483647 for the empty text.
    static std::optional<std::int64_t> PassSecond(std::string_view text);
    static TimeSpan GetSurplusTime(const DateTime& time);
    static TimeSpan GetPastTime(const DateTime& time);
    // Whole local calendar dates.
    static bool IsToday(const DateTime& time);
    static bool IsYesterday(const DateTime& time);
};

// The time operation of `Helper` (Helper derives from this class).
class HelperTime {
public:
    // Whole seconds since 0001-01-01 UTC (not since 1970).
    static std::int64_t GetCurrentTimeSecond();
};

namespace time_text {
// A decimal 64-bit integer: blanks around it and a leading sign allowed.
std::optional<std::int64_t> ParseInt64(std::string_view text);
}  // namespace time_text

}  // namespace Morvik
