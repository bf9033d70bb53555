/*
 * Builds the text map by converting each value; the end hint is cheapest when keys arrive in
 * ascending order.
 */
#include "framework/services/IDataAnalysisAdapter.h"

namespace Morvik {

AnalyticsTextMap AnalyticsParamsToText(const AnalyticsParams& params) {
    AnalyticsTextMap texts;
    for (const auto& [key, value] : params) texts.emplace_hint(texts.end(), key, AnalyticsValueText(value));
    return texts;
}

}  // namespace Morvik
