#pragma once
// The attribution adapter: starts the attribution SDK and passes it a small
// white list of events, until the install is older than the remote expiry.
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/services/analytics/IDataAnalysisAdapter.h"

namespace Morvik {

class AppsflyerDataAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    static constexpr const char* kShortName = "AppsflyerDataAdapter";

    ~AppsflyerDataAdapter() override;

    // The start shared with the embedded adapter: debug log, the device ids,
    // 2 s between counted launches, the developer key and the callbacks.
    static void StartSdk(const std::string& devKey, bool debug);

    const char* Platform() const { return "appsflyer"; }
    int GetPriorityScore() const override { return 0; }

    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsTextMap* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsParams* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) override;
    void Pay(double cash, double coin) override;
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

    int evtExpireDay() const { return m_EvtExpireDay; }
    const std::optional<std::vector<std::string>>& whiteList() const { return m_LstAFWhiteListEvts; }

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

private:
    bool Passes(const std::string& eventID) const;
    void ReadRemoteParams();
    void OnRemoteConfFetched(int key, const EventParams& params);
    void Send(const std::string& eventID, const AnalyticsTextMap& values) const;

    std::optional<std::vector<std::string>> m_LstAFIgnore;
    std::optional<std::vector<std::string>> m_LstAFWhiteListEvts;
    int m_EvtExpireDay = -1;
    bool m_Listening = false;
};

}  // namespace Morvik
