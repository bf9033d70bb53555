/*
 * Gives the current UTC second and turns second counts into clock texts. Before ResetTime has
 * stored a stamp, SUtcTimeStamps reads the device clock; afterwards it adds the real-time seconds
 * elapsed since then to the stamp. Utc2DateTime and LocalDataTime build on that result and so
 * follow the server time, while GetUtcSTimeStamp and GetUtcMTimeStamp keep reading the device
 * clock.
 */
#include "game/core/base/HttpTime.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/ui/dialogs/FloatMessage.h"

namespace Tallowin::Game {

using Morvik::DateTime;
using Morvik::TimeSpan;

namespace {

constexpr std::string_view kNoNetwork = "网络出小差了～～～";

double RealTime() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0.0;
}

// At least two digits, a leading zero below 10; the sign stays in front.
std::string Two(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    if (value < 0) digits.insert(0, 1, '-');
    return digits;
}

// Dividing as a double keeps the fraction, so the callers round once, at their own unit.
double MillisecondsSinceEpoch() {
    return static_cast<double>((DateTime::UtcNow() - DateTime::Epoch()).Ticks()) / TimeSpan::TicksPerMillisecond;
}

}  // namespace

std::int64_t HttpTime::SUtcTimeStamps() const {
    // A stored 0 stands for no server time, so the device clock answers.
    if (m_SUtcTimeStamps == 0) return Morvik::time_text::ParseInt64(GetUtcSTimeStamp()).value_or(0);
    // Stamp 1000 taken at real time 20.0 and read at 25.4 gives 1000 + 5 = 1005. Changing the
    // device's wall clock does not move this result.
    return m_SUtcTimeStamps + std::llround(RealTime() - m_SUtcTimeAdd);
}

std::string HttpTime::GetUtcSTimeStamp() const {
    return std::to_string(std::llround(MillisecondsSinceEpoch() / 1000.0));
}

std::string HttpTime::GetUtcMTimeStamp() const { return std::to_string(std::llround(MillisecondsSinceEpoch())); }

DateTime HttpTime::Utc2DateTime() const {
    return DateTime::Epoch().Add(TimeSpan::FromSeconds(SUtcTimeStamps())).value_or(DateTime::Epoch());
}

DateTime HttpTime::LocalDataTime() const {
    DateTime utc = Utc2DateTime();
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return utc;
    // The offset is the one for the runtime clock's own present moment, not for the time being
    // converted.
    std::int64_t offset = runtime->clock().utc_offset_seconds(runtime->clock().utc_now_ms());
    return utc.Add(TimeSpan::FromSeconds(offset)).value_or(utc);
}

void HttpTime::ResetTime(std::string_view time) {
    if (time.empty()) return;
    std::optional<std::int64_t> stamp = Morvik::time_text::ParseInt64(time);
    if (!stamp) {
        Morvik::Log::w("ResetTime: not a time stamp: {0}", time);
        return;
    }
    m_SUtcTimeStamps = *stamp;
    // Must be read together with the stamp: it is the zero point from which elapsed time is
    // counted.
    m_SUtcTimeAdd = RealTime();
    Morvik::Log::w("ResetTime server {0} local {1}", m_SUtcTimeStamps, GetUtcSTimeStamp());
    m_IsServerTime = true;
}

bool HttpTime::IsHasInternet() const {
    engine::Runtime* runtime = engine::Runtime::current();
    // Without a runtime the answer is true. Each call that finds no network shows the message
    // again.
    if (runtime && runtime->application().internet_reachability() == engine::NetworkReachability::NotReachable) {
        Morvik::FloatMessage::S()->ShowMsg(std::string(kNoNetwork));
        return false;
    }
    return true;
}

std::string HttpTime::FormatDateTime(const DateTime& time) { return time.ToDateText(); }

// 3725 gives "02:05": the full hour falls away, 125 seconds remain.
std::string HttpTime::FormatTime(int seconds) { return Two(seconds % 3600 / 60) + ":" + Two(seconds % 60); }

// 93784 gives "01 : 02 : 03 : 04". The day part has no upper bound and may grow beyond two digits.
std::string HttpTime::FormatTimeEx(std::int64_t seconds) {
    return Two(seconds / 86400) + " : " + Two(seconds % 86400 / 3600) + " : " + Two(seconds % 3600 / 60) + " : " +
           Two(seconds % 60);
}

std::string HttpTime::FormatTimeEx2(std::int64_t seconds) {
    return Two(seconds % 86400 / 3600) + " : " + Two(seconds % 3600 / 60) + " : " + Two(seconds % 60) + " ";
}

std::string HttpTime::FormatTimeEx3(std::int64_t seconds) {
    return Two(seconds % 86400 / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

}  // namespace Tallowin::Game
