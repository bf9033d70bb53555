#pragma once
// The mission family: the catalogue (the seed's missions), submission,
// multiplying a completion, and the completion records and their count.
//
// A submission is paid by the seed: its bonus, unless the mission lets the
// client name bonus and cost (then up to bonus_max per completion and
// daily_bonus_limit a day). A mission's limit counts completions per day
// ("daily", answered -8 when used up) or ever ("global", -7); a mission
// with an interval refuses a second completion within it (-10). A day is
// the calendar day in China (UTC+8). Every answer carries the account's
// balance after it.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

constexpr std::int64_t kMissionDayOffsetMs = 8LL * 3600 * 1000;

void RegisterMissionEndpoints(EndpointTable& table);

}  // namespace servers
