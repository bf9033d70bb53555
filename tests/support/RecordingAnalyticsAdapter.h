#pragma once
// An analytics adapter that keeps every event it receives, for tests and
// for a debug look at what would be reported.
#include <optional>
#include <string>
#include <vector>

#include "framework/services/analytics/IDataAnalysisAdapter.h"

namespace Morvik {

struct RecordedAnalyticsEvent {
    std::string eventId;
    std::optional<AnalyticsValue> label;  // the one-label form (none for a null label)
    AnalyticsParams params;               // the dictionary form
    std::string kind = "event";           // "event", "dic", "value", "pay", "quit"
    double value = 0;                     // of a value event or a payment
};

class RecordingAnalyticsAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventId, const AnalyticsValue* label) override {
        m_Events.push_back({eventId, label ? std::optional<AnalyticsValue>(*label) : std::nullopt, {}});
    }
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* params) override {
        m_Events.push_back({eventId, std::nullopt, params ? *params : AnalyticsParams{}, "dic"});
    }
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* params) override {
        AnalyticsParams copy;
        if (params)
            for (const auto& [key, text] : *params) copy[key] = text;
        m_Events.push_back({eventId, std::nullopt, copy, "dic"});
    }
    void CustomValueEvent(const std::string& eventId, float value, const std::string* label,
                          const AnalyticsParams* params) override {
        m_Events.push_back({eventId, label ? std::optional<AnalyticsValue>(*label) : std::nullopt,
                            params ? *params : AnalyticsParams{}, "value", value});
    }
    void Pay(double cash, double coin) override {
        m_Events.push_back({"", std::nullopt, {{"coin", coin}}, "pay", cash});
    }
    void OnApplicationQuit() override { m_Events.push_back({"", std::nullopt, {}, "quit"}); }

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
