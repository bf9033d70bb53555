// Time stamps and day checks of CustomExtensions.
#include "framework/core/helpers/CustomExtensions.h"

#include <algorithm>

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/TimeHelper.h"

namespace Morvik {

namespace {

// Millisecond spans are bounded like the platform's duration type.
constexpr std::int64_t kMaxSpanMs = 922337203685477;

// Ticks to units (ms or s), to the nearest, halves to the even neighbour.
std::int64_t RoundTicks(std::int64_t ticks, std::int64_t unit) {
    std::int64_t q = ticks / unit;
    const std::int64_t r = ticks % unit;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    // The sign comes from the remainder, because the quotient may be 0: with unit 10, -7 gives q =
    // 0, r = -7 and so -1. On an exact half only an odd quotient moves: 25 stays at 2, 35 goes to
    // 4.
    if (twice > unit || (twice == unit && q % 2 != 0)) q += r < 0 ? -1 : 1;
    return q;
}

std::string MillisecondsText(TimeSpan span) {
    const std::int64_t ms =
        std::clamp(RoundTicks(span.Ticks(), TimeSpan::TicksPerMillisecond), -kMaxSpanMs, kMaxSpanMs);
    return std::to_string(ms);
}

// The zone-less time E + stamp milliseconds; none (logged) for a bad stamp.
std::optional<DateTime> StampTime(std::string_view stamp, const char* caller) {
    const auto ms = time_text::ParseInt64(stamp);
    // The range is tested before the multiplication, which could otherwise overflow for a large
    // stamp. Text that does not parse and a stamp outside the calendar both leave time empty and
    // share one log line.
    std::optional<DateTime> time;
    if (ms && *ms >= -DateTime::EpochTicks / TimeSpan::TicksPerMillisecond &&
        *ms <= (DateTime::MaxTicks - DateTime::EpochTicks) / TimeSpan::TicksPerMillisecond)
        time = DateTime::Epoch().Add(TimeSpan(*ms * TimeSpan::TicksPerMillisecond));
    if (!time) Log::e("{0}: \"{1}\" is not a time stamp", caller, stamp);
    return time;
}

// Parts are not zero-padded: {1, 5, 7} gives "1:5:7".
std::string Join(std::initializer_list<int> parts) {
    std::string text;
    for (int part : parts) {
        if (!text.empty()) text += ':';
        text += std::to_string(part);
    }
    return text;
}

}  // namespace

std::int64_t CustomExtensions::CurrentTimeMillis() { return CurrentTimeMillis(DateTime::UtcNow().Ticks()); }

std::int64_t CustomExtensions::CurrentTimeMillis(std::int64_t ticks) {
    // The subtraction is done in 128 bits so that extreme ticks cannot overflow. Jan1st1970Ms
    // comes off before the division, so it acts as a tick count. Part milliseconds are cut here,
    // while GetTimeStamp rounds them.
    return static_cast<std::int64_t>((static_cast<__int128>(ticks) - Jan1st1970Ms) / TimeSpan::TicksPerMillisecond);
}

// Counts from the epoch to the local clock reading, so it differs from GetTimeStampUni by the zone
// offset. The methods below that compare a stamp with LocalNow need this kind: two hours ahead of
// UTC, a fresh GetTimeStampUni stamp looks 7200 seconds old to GetSecFromTimestamps.
std::string CustomExtensions::GetTimeStamp() { return GetTimeStamp(DateTime::LocalNow()); }

std::string CustomExtensions::GetTimeStampUni() { return GetTimeStamp(DateTime::UtcNow()); }

std::string CustomExtensions::GetTimeStampUniSec() {
    // Whole seconds, rounded to the nearest. StampTime reads its input as milliseconds, so this
    // text does not suit the methods that take a stamp.
    return std::to_string(RoundTicks((DateTime::UtcNow() - DateTime::Epoch()).Ticks(), TimeSpan::TicksPerSecond));
}

std::string CustomExtensions::GetTimeStamp(const DateTime& time) { return MillisecondsText(time - DateTime::Epoch()); }

std::optional<std::string> CustomExtensions::GetTimeStampAfterSec(std::string_view stamp, double sec) {
    const auto time = StampTime(stamp, "GetTimeStampAfterSec");
    if (!time) return std::nullopt;
    // The bounds below lie just inside the 64-bit range, since converting a larger double to an
    // integer is undefined. NaN fails both comparisons and ends in the logged branch. A negative
    // sec moves the stamp back.
    const double ticks = sec * static_cast<double>(TimeSpan::TicksPerSecond);
    const auto moved =
        (ticks > -9.2e18 && ticks < 9.2e18) ? time->Add(TimeSpan(static_cast<std::int64_t>(ticks))) : std::nullopt;
    if (!moved) {
        Log::e("GetTimeStampAfterSec: {0} s from \"{1}\" leaves the calendar", sec, stamp);
        return std::nullopt;
    }
    return GetTimeStamp(*moved);
}

std::optional<DateTime> CustomExtensions::GetTimeFromTimestamp(std::string_view stamp) {
    return StampTime(stamp, "GetTimeFromTimestamp");
}

std::optional<std::int64_t> CustomExtensions::GetSecFromTimestamps(std::string_view stamp) {
    const auto time = StampTime(stamp, "GetSecFromTimestamps");
    if (!time) return std::nullopt;
    // Negative for a stamp in the future. Division truncates toward zero, so anything less than a
    // second either way gives 0.
    return (DateTime::LocalNow() - *time).Ticks() / TimeSpan::TicksPerSecond;
}

std::optional<std::int64_t> CustomExtensions::GetSecToTimestamps(std::string_view stamp) {
    const auto time = StampTime(stamp, "GetSecToTimestamps");
    if (!time) return std::nullopt;
    return (*time - DateTime::LocalNow()).Ticks() / TimeSpan::TicksPerSecond;
}

std::optional<std::string> CustomExtensions::GetTimeStrToTimestamps(std::string_view stamp) {
    const auto time = StampTime(stamp, "GetTimeStrToTimestamps");
    if (!time) return std::nullopt;
    const TimeSpan left = *time - DateTime::LocalNow();
    return Join({left.Minutes(), left.Seconds()});
}

std::string CustomExtensions::GetTimeStrToDayEnd(std::string_view /*stamp*/) {
    const DateTime now = DateTime::LocalNow();
    const auto tomorrow = now.Date().AddDays(1);
    // On the calendar's last day there is no tomorrow, and the remaining time counts as zero.
    const TimeSpan left = tomorrow ? *tomorrow - now : TimeSpan();
    return Join({left.Hours(), left.Minutes(), left.Seconds()});
}

// Answers the days since the stored date, 999999 when none is stored, and -1 when it cannot be
// read. The call also moves the date up to today: after three days the first call gives 3 and the
// next one 0, so the caller must act on the first answer.
int CustomExtensions::CheckIsNewDay(std::string_view dayKey) {
    const DateTime today = DateTime::LocalNow().Date();
    const std::string stored = engine::Preferences::get_string(dayKey);
    if (stored.empty()) {
        engine::Preferences::set_string(dayKey, today.ToDateText());
        return 999999;
    }
    const auto date = DateTime::ParseDateText(stored);
    if (!date) {
        engine::Preferences::set_string(dayKey, today.ToDateText());
        return -1;
    }
    const auto days = static_cast<int>((today - *date).Days());
    // A stored date ahead of today gives a negative count and is kept.
    if (days >= 1) engine::Preferences::set_string(dayKey, today.ToDateText());
    return days;
}

bool CustomExtensions::CheckIsNewDayByTimeStamp(std::string_view stamp) {
    if (stamp.empty()) return false;
    const auto time = StampTime(stamp, "CheckIsNewDayByTimeStamp");
    // Differing dates are enough, so a stamp from a future day also gives true.
    return time && time->Date() != DateTime::LocalNow().Date();
}

int CustomExtensions::GetPassDayByTimeStamp(std::string_view stamp) {
    if (stamp.empty()) return -1;
    const auto time = StampTime(stamp, "GetPassDayByTimeStamp");
    if (!time) return -1;
    // Calendar days, not spans of 24 hours: a stamp from 23:59 yesterday gives 1 just after
    // midnight.
    return static_cast<int>((DateTime::LocalNow().Date() - time->Date()).Days());
}

}  // namespace Morvik
