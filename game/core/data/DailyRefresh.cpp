#include "game/core/data/DailyRefresh.h"

#include <cstdint>
#include <optional>

#include "engine/scene/Runtime.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/TimeHelper.h"
#include "game/core/base/Define.h"
#include "game/core/base/HttpTime.h"

namespace Tallowin::Game {

using Morvik::DateTime;

bool IsRefillDue(std::string& refreshTimeStamp) {
    const std::int64_t now = HttpTime::S()->SUtcTimeStamps();
    std::optional<std::int64_t> next = Morvik::time_text::ParseInt64(refreshTimeStamp);
    if (next && now < *next) return false;
    if (!next) refreshTimeStamp.assign(1, '0');
    return true;
}

void SetNextRefill(std::string& refreshTimeStamp) {
    if (refreshTimeStamp == "0") refreshTimeStamp = HttpTime::S()->UtcTimeStamps();
    // Today is the device's local date: the UTC date would put the refill a
    // day late west of UTC, where the local day starts after the UTC one.
    const DateTime today = HttpTime::S()->LocalDataTime().Date();
    // That date's midnight read as a local time, in UTC seconds.
    std::int64_t base = (today - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerSecond;
    if (engine::Runtime* runtime = engine::Runtime::current()) base -= runtime->clock().utc_offset_seconds(base * 1000);
    const std::int64_t now = HttpTime::S()->SUtcTimeStamps();
    const auto& hours = Define::TIME_GET_REFRESH;
    std::int64_t next = base + static_cast<std::int64_t>(hours.front()) * 3600 + 86400;
    if (now < base + static_cast<std::int64_t>(hours.back()) * 3600) {
        for (int hour : hours)
            if (now < base + static_cast<std::int64_t>(hour) * 3600) {
                next = base + static_cast<std::int64_t>(hour) * 3600;
                break;
            }
    }
    refreshTimeStamp = std::to_string(next);
}

}  // namespace Tallowin::Game
