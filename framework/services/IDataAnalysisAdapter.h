#pragma once
// One analytics service behind the hub (a bridge to an SDK, or a recorder).
#include <string>

#include "framework/core/ports/AnalyticsHub.h"

namespace Morvik {

class IDataAnalysisAdapter {
public:
    virtual ~IDataAnalysisAdapter() = default;
    virtual void CustomEvent(const std::string& eventId, const AnalyticsValue& label) = 0;
    virtual void CustomEvent(const std::string& eventId, const AnalyticsParams& params) = 0;
};

}  // namespace Morvik
