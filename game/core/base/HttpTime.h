#pragma once
// The game's UTC time in seconds (the device clock, or a server time carried
// forward on the real-time clock once one is set) and its count-down texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/singletons/TSingleton.h"
#include "framework/core/time/DateTime.h"

namespace Tallowin::Game {

class HttpTime : public Morvik::TSingleton<HttpTime> {
public:
    void OnSingletonInit() override {}

    std::int64_t SUtcTimeStamps() const;
    std::string UtcTimeStamps() const { return std::to_string(SUtcTimeStamps()); }
    // Whole seconds (nearest) from 1970 to now in UTC, as text.
    std::string GetUtcSTimeStamp() const;
    std::string GetUtcMTimeStamp() const;
    // 1970-01-01 plus SUtcTimeStamps seconds: a UTC wall-clock value.
    Morvik::DateTime Utc2DateTime() const;
    Morvik::DateTime LocalDataTime() const;

    // A server time in seconds; an empty or unreadable text is ignored.
    void ResetTime(std::string_view time);
    void PullUtcTime() {}
    // False with a toast when the device has no network.
    bool IsHasInternet() const;
    bool isServerTime() const { return m_IsServerTime; }

    // "yyyy-MM-dd"
    static std::string FormatDateTime(const Morvik::DateTime& time);
    // "mm:ss"; hours are dropped.
    static std::string FormatTime(int seconds);
    // "dd : hh : mm : ss"
    static std::string FormatTimeEx(std::int64_t seconds);
    // "hh : mm : ss " (trailing blank); days are dropped.
    static std::string FormatTimeEx2(std::int64_t seconds);
    // "hh:mm:ss"; days are dropped.
    static std::string FormatTimeEx3(std::int64_t seconds);

private:
    std::int64_t m_SUtcTimeStamps = 0;
    double m_SUtcTimeAdd = 0;
    bool m_IsServerTime = false;
};

}  // namespace Tallowin::Game
