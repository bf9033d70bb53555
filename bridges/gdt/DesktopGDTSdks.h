/*
 * Three independent recorders, each with its own log, write calls down as names and text
 * arguments. Entry names differ from the C++ method names, so a lookup must use the logged
 * spelling, such as "onEventV3" for SendEvent.
 */
#pragma once
// Desktop stand-ins for the advertiser's action reporter, its ad SDK manager
// and the unused event-log SDK: they record every call (secrets only as
// whether one was given).
#include <string>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopGDTAction final : public Morvik::IGDTActionInstance {
public:
    void Init(const std::string& userActionSetId, const std::string& appSecretKey) override {
        // An empty key is logged as empty text and any other as the same marker, so the key itself
        // never reaches the log.
        log.Add("init", {userActionSetId, appSecretKey.empty() ? "" : "<key>"});
    }
    void LogAction(const std::string& action) override { log.Add("logAction", {action}); }
    void LogAction(const std::string& action, const std::string& actionParam) override {
        log.Add("logAction", {action, actionParam});
    }
    void SetUserUniqueId(const std::string& id) override { log.Add("setUserUniqueId", {id}); }
    // This goes to the action reporter's own log, not to that of DesktopGDTAdSdk.
    void GDTAdSdkInit(const std::string& appId) override { log.Add("GDTAdSdk.init", {appId}); }

    SdkCallLog log;
};

class DesktopGDTAdSdk final : public Morvik::IGDTAdSdkInstance {
public:
    void Init(const std::string& appId) override { log.Add("init", {appId}); }

    SdkCallLog log;
};

class DesktopRangersClient final : public Morvik::IRangersClient {
public:
    void InitConf(const std::string& appId, const std::string& appName, const std::string& channel) override {
        log.Add("init", {appId, appName, channel});
    }
    void SendEvent(const std::string& label, const std::string& paramsJson) override {
        // Empty parameters are left out, so such an entry has one argument instead of two.
        log.Add("onEventV3",
                paramsJson.empty() ? std::vector<std::string>{label} : std::vector<std::string>{label, paramsJson});
    }

    SdkCallLog log;
};

}  // namespace bridges
