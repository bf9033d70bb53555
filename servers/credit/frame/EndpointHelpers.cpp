#include "servers/credit/frame/EndpointHelpers.h"

#include <cstdio>
#include <limits>

#include "engine/platform/Clock.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"

namespace servers {

using Morvik::CreditResponseDataCode;
using Morvik::ToInt;

std::int64_t DayStartMs(std::int64_t nowMs) {
    const std::int64_t local = nowMs + kServerDayOffsetMs;
    return local - ((local % kDayMs) + kDayMs) % kDayMs - kServerDayOffsetMs;
}

std::string TimeText(std::int64_t ms) {
    if (ms <= 0) return "";
    const engine::DateTime t = engine::to_utc_date_time(ms + kServerDayOffsetMs);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string DayText(std::int64_t ms) {
    const engine::DateTime t = engine::to_utc_date_time(ms + kServerDayOffsetMs);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

std::optional<std::int64_t> ParseTimeText(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &end) != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return engine::utc_ms_from_date(year, month, day, hour, minute, second) - kServerDayOffsetMs;
}

std::variant<UserRow, CreditAnswer> NamedUser(EndpointContext& c, const char* key) {
    std::optional<UserRow> user = c.store().UserById(IntegerOf(c.request, key));
    if (!user) return Refused(c, "user_not_found");
    if (!user->enabled) return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_DEVICE_ID_IS_CANCELED));
    return *user;
}

std::optional<CreditAnswer> RefuseOthersAccount(const Endpoint& endpoint, const CreditRequest& request,
                                                CreditStoreWork& work, const ServerSeed& seed) {
    if (!endpoint.account) return std::nullopt;
    const std::optional<UserRow> user = work.UserById(IntegerOf(request, endpoint.account));
    if (!user || user->device_id == request.Get("device_id")) return std::nullopt;
    return CreditAnswer::Error(ToInt(kCodeNotTheDevicesAccount), seed.Text("account_elsewhere"));
}

std::optional<UserRow> DeviceUser(EndpointContext& c) {
    std::optional<UserRow> user = c.store().UserByDevice(c.request.Get("device_id"));
    if (!user || !user->enabled) return std::nullopt;
    return user;
}

int ToInt32(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

CreditAnswer Refused(const EndpointContext& c, const std::string& textName) {
    return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR), c.seed.Text(textName));
}

}  // namespace servers
