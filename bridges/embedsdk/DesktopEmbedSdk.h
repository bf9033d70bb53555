#pragma once
// Desktop stand-in for the embedded reporting SDK. It records every call and
// applies the lists it is given as the SDK does: with a white list only its
// events are reported, and black-listed events never are.
#include <mutex>
#include <string>
#include <vector>

#include "bridges/record/SdkCallLog.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace bridges {

class DesktopEmbedSdk final : public Morvik::IEmbedSdkClient {
public:
    void Start(bool debug, bool attribution) override;
    void SetWhitelist(const std::vector<std::string>& eventIDs) override;
    void SetBlacklist(const std::vector<std::string>& eventIDs) override;
    void SetUserAppId(const std::string& id) override { log.Add("SetUserAppId", {id}); }
    void ReportCustomEvent(const std::string& eventName, const Morvik::AnalyticsTextMap& params) override;

    SdkCallLog log;       // every call
    SdkCallLog reported;  // the events that passed the lists ("report" calls)

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_White;
    std::vector<std::string> m_Black;
};

}  // namespace bridges
