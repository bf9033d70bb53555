#pragma once
// An analytics adapter that keeps every event it receives, for tests and
// for a debug look at what would be reported.
#include <optional>
#include <string>
#include <vector>

#include "framework/services/IDataAnalysisAdapter.h"

namespace Morvik {

struct RecordedAnalyticsEvent {
    std::string eventId;
    std::optional<AnalyticsValue> label;  // the one-label form
    AnalyticsParams params;               // the dictionary form
};

class RecordingAnalyticsAdapter final : public IDataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventId, const AnalyticsValue& label) override {
        m_Events.push_back({eventId, label, {}});
    }
    void CustomEvent(const std::string& eventId, const AnalyticsParams& params) override {
        m_Events.push_back({eventId, std::nullopt, params});
    }

    const std::vector<RecordedAnalyticsEvent>& events() const { return m_Events; }
    int Count(const std::string& eventId) const {
        int n = 0;
        for (const auto& e : m_Events) n += e.eventId == eventId ? 1 : 0;
        return n;
    }
    void Clear() { m_Events.clear(); }

private:
    std::vector<RecordedAnalyticsEvent> m_Events;
};

}  // namespace Morvik
