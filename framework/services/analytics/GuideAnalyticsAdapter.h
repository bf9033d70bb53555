#pragma once
// Fills the guide's analytics port with the hub's "w_guide" event. The
// composition root installs it once the hub exists:
//     Morvik::GuideAnalyticsSlot::Install(std::make_shared<Morvik::GuideAnalyticsAdapter>());
#include <string>

#include "framework/guide/ports/GuideAnalytics.h"

namespace Morvik {

class GuideAnalyticsAdapter final : public IGuideAnalytics {
public:
    void CorvaneEvt_Guide(int stepID, const std::string& type) override;
};

}  // namespace Morvik
