#include "framework/services/analytics/IDataAnalysisAdapter.h"

#include <algorithm>
#include <string_view>

namespace Morvik {

AnalyticsTextMap AnalyticsParamsToText(const AnalyticsParams& params) {
    AnalyticsTextMap texts;
    for (const auto& [key, value] : params) texts.emplace_hint(texts.end(), key, AnalyticsValueText(value));
    return texts;
}

bool EventListContains(const std::vector<std::string>& list, const std::string& eventID) {
    return std::find(list.begin(), list.end(), eventID) != list.end();
}

void UnionEventList(std::optional<std::vector<std::string>>& list, const std::vector<std::string>& eventIDs) {
    if (!list) {
        list = eventIDs;
        return;
    }
    for (const std::string& id : eventIDs)
        if (!EventListContains(*list, id)) list->push_back(id);
}

bool ShortNameContains(const char* shortName, const std::string& given) {
    return std::string_view(shortName).find(given) != std::string_view::npos;
}

const char* RevenueKey(const std::string& eventID) { return eventID == "w_ad_imp" ? "af_revenue" : "revenue"; }

}  // namespace Morvik
