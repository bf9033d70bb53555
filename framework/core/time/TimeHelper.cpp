/*
 * Reads tick texts and compares times with the present. Text goes through ParseInt64 first, and a
 * failure is logged and returned as an empty optional. Apart from GetCurrentTimeSecond, which uses
 * UTC, the comparisons read LocalNow, so the times passed in must be local as well.
 */
#include "framework/core/time/TimeHelper.h"

#include <charconv>
#include <climits>

#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace time_text {

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!engine::parse_number(engine::trim_blanks(text), value)) return std::nullopt;
    return value;
}

}  // namespace time_text

std::optional<DateTime> TimeHelper::TicksToDateTime(std::string_view text) {
    if (text.empty()) return DateTime();
    const auto ticks = time_text::ParseInt64(text);
    // Text that is no number and a number outside the DateTime range both end up empty here and
    // share one log line.
    const auto time = ticks ? DateTime::FromTicks(*ticks) : std::nullopt;
    if (!time) Log::e("TicksToDateTime: \"{0}\" is not a tick count", text);
    return time;
}

std::optional<std::int64_t> TimeHelper::PassSecond(std::string_view text) {
    if (text.empty()) return INT_MAX;
    const auto ticks = time_text::ParseInt64(text);
    if (!ticks) {
        Log::e("PassSecond: \"{0}\" is not a tick count", text);
        return std::nullopt;
    }
    // Wide arithmetic: any 64-bit text gives a result instead of an overflow.
    const __int128 seconds = (static_cast<__int128>(DateTime::LocalNow().Ticks()) - *ticks) / TimeSpan::TicksPerSecond;
    return static_cast<std::int64_t>(seconds);
}

// Positive while the time is still ahead, negative once it has passed; GetPastTime has the
// opposite sign.
TimeSpan TimeHelper::GetSurplusTime(const DateTime& time) { return time - DateTime::LocalNow(); }

TimeSpan TimeHelper::GetPastTime(const DateTime& time) { return DateTime::LocalNow() - time; }

bool TimeHelper::IsToday(const DateTime& time) { return time.Date() == DateTime::LocalNow().Date(); }

bool TimeHelper::IsYesterday(const DateTime& time) {
    // AddDays is empty for 9999-12-31, which therefore never counts as yesterday.
    const auto next = time.Date().AddDays(1);
    return next && *next == DateTime::LocalNow().Date();
}

std::int64_t HelperTime::GetCurrentTimeSecond() { return DateTime::UtcNow().Ticks() / TimeSpan::TicksPerSecond; }

}  // namespace Morvik
