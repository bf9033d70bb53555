#pragma once
// The data-analysis manager behind the core's analytics hub and the panels'
// page-view logger, as the composition root fills them; emptied at the end.
#include "framework/core/ports/SlotFills.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace testing_support {

struct AnalyticsHubFill {
    AnalyticsHubFill() {
        fills.Fill<Morvik::IAnalyticsHub>(Morvik::DataAnalysisMgr::HubPort());
        fills.Fill<Morvik::IPanelEventLogger>(Morvik::DataAnalysisMgr::PanelLoggerPort());
    }
    Morvik::SlotFills fills;
};

}  // namespace testing_support
