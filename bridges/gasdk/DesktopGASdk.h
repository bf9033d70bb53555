/*
 * Turns each statistics call into one log entry made of a call name, text arguments and, for
 * events, the parameters. Nothing is filtered or answered, so the log holds the calls in the order
 * they were added.
 */
#pragma once
// Desktop stand-in for the statistics SDK: records every call.
#include <string>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopGASdk final : public Morvik::IGASdk {
public:
    void ApplicationInit() override { log.Add("ApplicationInit"); }
    void Start() override { log.Add("Start"); }
    void Event(const std::string& eventID, const Morvik::AnalyticsParams& params) override {
        log.Add("Event", {eventID}, params);
    }
    void Event(const std::string& eventID, const Morvik::AnalyticsTextMap& params, float value) override {
        // The value overload is logged under its own name, which keeps it apart from a plain event
        // with the same id.
        log.Add("ValueEvent", {eventID, std::to_string(value)}, params);
    }
    void LevelStart(const std::string& levelID) override { log.Add("LevelStart", {levelID}); }
    void LevelFinish(const std::string& levelID) override { log.Add("LevelFinish", {levelID}); }
    void LevelFail(const std::string& levelID) override { log.Add("LevelFail", {levelID}); }
    void Payment(double cash, const std::string& source, double coin) override {
        // std::to_string writes six decimals, so a cash value of 1.5 is logged as "1.500000";
        // comparisons must expect that form.
        log.Add("Payment", {std::to_string(cash), source, std::to_string(coin)});
    }
    void SetUserLevel(int level) override { log.Add("SetUserLevel", {std::to_string(level)}); }
    void OnPause() override { log.Add("OnPause"); }
    void OnResume() override { log.Add("OnResume"); }
    void OnProcessEnd() override { log.Add("OnProcessEnd"); }

    SdkCallLog log;
};

}  // namespace bridges
