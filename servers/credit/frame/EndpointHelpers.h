#pragma once
// What the families' handlers share: the account a request names, the
// server's day (the calendar day in China, UTC+8) and its time texts, and
// money between hundredths and yuan.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

constexpr std::int64_t kServerDayOffsetMs = 8LL * 3600 * 1000;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// The start of the server's day that holds the time.
std::int64_t DayStartMs(std::int64_t nowMs);
// "YYYY-MM-DD HH:MM:SS" of the server's day; "" for 0 or less.
std::string TimeText(std::int64_t ms);
// "YYYY-MM-DD" of the server's day.
std::string DayText(std::int64_t ms);
// The time of a "YYYY-MM-DD HH:MM:SS" text of the server's day, or none.
std::optional<std::int64_t> ParseTimeText(const std::string& text);

// The account the key names (an Id key), or the answer that stops the request:
// none (-1 with the seed's text) or cancelled (-611).
std::variant<UserRow, CreditAnswer> NamedUser(EndpointContext& c, const char* key = "user_id");
// The account of the request's device, if there is one that is not cancelled.
std::optional<UserRow> DeviceUser(EndpointContext& c);

// The answer to a request naming an account that its device does not hold
// (another device's, or one moved to another device by a WeChat login):
// -611, on which the client marks its account closed and tells the player
// so with the message and the id. Nothing is changed.
constexpr Morvik::CreditResponseDataCode kCodeNotTheDevicesAccount =
    Morvik::CreditResponseDataCode::CODE_DEVICE_ID_IS_CANCELED;
// That refusal when the endpoint's account key names an account of another
// device; none when it names the device's own or none that exists (the
// handler answers that).
std::optional<CreditAnswer> RefuseOthersAccount(const Endpoint& endpoint, const CreditRequest& request,
                                                CreditStoreWork& work, const ServerSeed& seed);

// Hundredths of a yuan as yuan.
inline double Yuan(std::int64_t hundredths) { return static_cast<double>(hundredths) / 100.0; }
int ToInt32(std::int64_t value);

// -1 with the seed's text of that name.
CreditAnswer Refused(const EndpointContext& c, const std::string& textName);

}  // namespace servers
