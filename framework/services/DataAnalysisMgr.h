#pragma once
// The analytics hub: passes every event to the registered adapters in
// registration order, and is the hub the framework core reports to while
// it exists. Reports no failure to its callers. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/IDataAnalysisAdapter.h"

namespace Morvik {

class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr>, public IAnalyticsHub {
public:
    // Becomes the core's hub.
    void OnSingletonInit() override;

    // False (with a warning) for a missing adapter or one already registered.
    bool RegisterAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter);
    int adapterCount() const { return static_cast<int>(m_Adapters.size()); }

    void CustomEvent(const std::string& eventId, const AnalyticsValue& label) override;
    void CustomEvent(const std::string& eventId, const AnalyticsParams& params) override;
    void CustomEvent(const std::string& eventId, const char* label) {
        CustomEvent(eventId, AnalyticsValue(std::string(label)));
    }
    // "w_ad_reward" with "item_id" = tag.
    void CorvaneEvt_ADReward(const std::string& tag) override;
    // "w_guide" with "item_id" = the step id and "type" ("start" or "finish").
    void CorvaneEvt_Guide(int stepId, const std::string& type);

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    AnalyticsParams m_Params;  // reused: cleared and refilled per dictionary event
};

}  // namespace Morvik
