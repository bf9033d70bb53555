/*
 * Fans each event out to the registered adapters and serves as the installed hub between
 * OnSingletonInit and OnDestroy. The named event helpers fill the shared m_Params and go through
 * the dictionary form of CustomEvent.
 */
#include "framework/services/DataAnalysisMgr.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Morvik {

void DataAnalysisMgr::OnSingletonInit() {
    // The component owns itself; the slot only points at it until OnDestroy.
    AnalyticsHub::Install(std::shared_ptr<IAnalyticsHub>(static_cast<IAnalyticsHub*>(this), [](IAnalyticsHub*) {}));
}

void DataAnalysisMgr::OnDestroy() { AnalyticsHub::Uninstall(this); }

bool DataAnalysisMgr::RegisterAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter) {
    // Compares pointers, so the same object is refused a second time, but two instances of one
    // class both register.
    if (!adapter || std::find(m_Adapters.begin(), m_Adapters.end(), adapter) != m_Adapters.end()) {
        Log::w("DataAnalysisMgr: adapter missing or already registered");
        return false;
    }
    m_Adapters.push_back(std::move(adapter));
    return true;
}

void DataAnalysisMgr::CustomEvent(const std::string& eventId, const AnalyticsValue& label) {
    // A snapshot, so an adapter registered during the walk waits for the next event.
    auto adapters = m_Adapters;
    for (const auto& adapter : adapters) adapter->CustomEvent(eventId, label);
}

void DataAnalysisMgr::CustomEvent(const std::string& eventId, const AnalyticsParams& params) {
    // The copied shared_ptrs also keep each adapter alive until the walk ends.
    auto adapters = m_Adapters;
    for (const auto& adapter : adapters) adapter->CustomEvent(eventId, params);
}

void DataAnalysisMgr::CorvaneEvt_ADReward(const std::string& tag) {
    // The map is shared with the guide event: without the clear, its "type" would remain and go
    // out with the reward.
    m_Params.clear();
    m_Params["item_id"] = tag;
    CustomEvent("w_ad_reward", m_Params);
}

void DataAnalysisMgr::CorvaneEvt_Guide(int stepId, const std::string& type) {
    m_Params.clear();
    m_Params["item_id"] = static_cast<std::int64_t>(stepId);
    m_Params["type"] = type;
    CustomEvent("w_guide", m_Params);
}

}  // namespace Morvik
