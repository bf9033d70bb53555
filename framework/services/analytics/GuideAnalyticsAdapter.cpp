#include "framework/services/analytics/GuideAnalyticsAdapter.h"

#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {

void GuideAnalyticsAdapter::CorvaneEvt_Guide(int stepID, const std::string& type) {
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CorvaneEvt_Guide(stepID, type);
}

}  // namespace Morvik
