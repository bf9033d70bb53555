/*
 * Turns every analytics call into one entry in the public log: the method name, then its arguments
 * as text in declaration order. The calls return nothing, so a caller or test learns what happened
 * by reading the log.
 */
#pragma once
// Desktop stand-in for the third analytics SDK: records every call.
#include <string>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopUmengSdk final : public Morvik::IUmengSdk {
public:
    void Start(const std::string& appKey, const std::string& channel) override { log.Add("Start", {appKey, channel}); }
    void Event(const std::string& eventID) override { log.Add("Event", {eventID}); }
    // Logged under the same name as the one-argument form; the argument count, two against one,
    // tells them apart.
    void Event(const std::string& eventID, const std::string& label) override { log.Add("Event", {eventID, label}); }
    void StartLevel(const std::string& levelID) override { log.Add("StartLevel", {levelID}); }
    void FinishLevel(const std::string& levelID) override { log.Add("FinishLevel", {levelID}); }
    void FailLevel(const std::string& levelID) override { log.Add("FailLevel", {levelID}); }
    void Pay(double cash, const std::string& source, double coin) override {
        // std::to_string writes a double with six decimals, so a cash of 6.5 is logged as
        // "6.500000".
        log.Add("Pay", {std::to_string(cash), source, std::to_string(coin)});
    }
    void SetUserLevel(int level) override { log.Add("SetUserLevel", {std::to_string(level)}); }

    SdkCallLog log;
};

}  // namespace bridges
