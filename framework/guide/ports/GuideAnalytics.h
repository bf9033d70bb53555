#pragma once
// The guide's one analytics call. The analytics hub lives in a layer above,
// so the composition root installs an implementation in this slot (one that
// forwards to the hub's guide event); with none installed the reports are
// dropped.
#include <memory>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IGuideAnalytics {
public:
    virtual ~IGuideAnalytics() = default;
    // type: "start" when a step activates, "finish" when an active step ends.
    virtual void CorvaneEvt_Guide(int stepID, const std::string& type) = 0;
};

using GuideAnalyticsSlot = ServiceSlot<IGuideAnalytics>;

inline void ReportGuideEvent(int stepID, const std::string& type) {
    if (std::shared_ptr<IGuideAnalytics> analytics = GuideAnalyticsSlot::Get())
        analytics->CorvaneEvt_Guide(stepID, type);
}

}  // namespace Morvik
