#include "framework/core/time/TimeHelper.h"

#include <charconv>
#include <climits>

#include "framework/core/log/Log.h"

namespace Morvik {

namespace time_text {

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool plus = false;
    if (!text.empty() && text.front() == '+') {
        plus = true;
        text.remove_prefix(1);
    }
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace time_text

std::optional<DateTime> TimeHelper::TicksToDateTime(std::string_view text) {
    if (text.empty()) return DateTime();
    const auto ticks = time_text::ParseInt64(text);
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

TimeSpan TimeHelper::GetSurplusTime(const DateTime& time) { return time - DateTime::LocalNow(); }

TimeSpan TimeHelper::GetPastTime(const DateTime& time) { return DateTime::LocalNow() - time; }

bool TimeHelper::IsToday(const DateTime& time) { return time.Date() == DateTime::LocalNow().Date(); }

bool TimeHelper::IsYesterday(const DateTime& time) {
    const auto next = time.Date().AddDays(1);
    return next && *next == DateTime::LocalNow().Date();
}

std::int64_t HelperTime::GetCurrentTimeSecond() { return DateTime::UtcNow().Ticks() / TimeSpan::TicksPerSecond; }

}  // namespace Morvik
