#pragma once
// Desktop stand-in for the attribution SDK: records every call; a test
// hands it the SDK's answers, which reach the scene object named in
// getConversionData on the main thread, as the SDK's messages do.
#include <mutex>
#include <string>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopAppsFlyerSdk final : public Morvik::IAppsFlyerSdk {
public:
    void setIsDebug(bool debug) override { log.Add("setIsDebug", {debug ? "true" : "false"}); }
    void setCollectIMEI(bool collect) override { log.Add("setCollectIMEI", {collect ? "true" : "false"}); }
    void setCollectOaid(bool collect) override { log.Add("setCollectOaid", {collect ? "true" : "false"}); }
    void setCollectAndroidID(bool collect) override { log.Add("setCollectAndroidID", {collect ? "true" : "false"}); }
    void setMinTimeBetweenSessions(int seconds) override {
        log.Add("setMinTimeBetweenSessions", {std::to_string(seconds)});
    }
    void initSDK(const std::string& devKey, const std::string& appId) override;
    void getConversionData(const std::string& objectName) override;
    void startSDK() override { log.Add("startSDK"); }
    void sendEvent(const std::string& eventName, const Morvik::AnalyticsTextMap& eventValues) override {
        log.Add("sendEvent", {eventName}, eventValues);
    }
    void setCustomerUserId(const std::string& id) override { log.Add("setCustomerUserId", {id}); }
    void AFLog(const std::string& tag, const std::string& text) override { log.Add("AFLog", {tag, text}); }

    // An SDK answer (from any thread): posted to the main thread, then given
    // to the named object's callback receiver; dropped when there is none.
    void DeliverConversionData(const std::string& conversionData);

    SdkCallLog log;

private:
    mutable std::mutex m_Mutex;
    std::string m_CallbackObject;
};

}  // namespace bridges
