/*
 * Writes each analytics call to a public log as a name plus text arguments, with the parameter map
 * alongside where there is one. Tests read the result straight from that log.
 */
#pragma once
// Desktop stand-in for the game-analytics SDK: records every call.
#include <string>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopTalkingDataSdk final : public Morvik::ITalkingDataSdk {
public:
    void Start(const std::string& appId, const std::string& channel) override { log.Add("Start", {appId, channel}); }
    void SetExceptionReportEnabled(bool enabled) override {
        log.Add("SetExceptionReportEnabled", {enabled ? "true" : "false"});
    }
    // Shares its name with the labelled overload below, so Count("TrackEvent") covers both; one or
    // two arguments tell them apart.
    void TrackEvent(const std::string& eventID) override { log.Add("TrackEvent", {eventID}); }
    void TrackEvent(const std::string& eventID, const std::string& label) override {
        log.Add("TrackEvent", {eventID, label});
    }
    // Logged under a name of its own, which keeps it out of the "TrackEvent" count. std::to_string
    // writes six decimals, so 1.5 is recorded as "1.500000".
    void TrackEvent(const std::string& eventID, const std::string& label, const Morvik::AnalyticsParams& params,
                    double value) override {
        log.Add("TrackValueEvent", {eventID, label, std::to_string(value)}, params);
    }
    void TrackEventWithParameters(const std::string& eventID, const std::string& label,
                                  const Morvik::AnalyticsParams& params) override {
        log.Add("TrackEventWithParameters", {eventID, label}, params);
    }

    SdkCallLog log;
};

}  // namespace bridges
