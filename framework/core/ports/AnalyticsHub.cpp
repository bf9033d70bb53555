#include "framework/core/ports/AnalyticsHub.h"

#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return RealToText(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

void AnalyticsHub::CustomEvent(const std::string& eventId, const AnalyticsValue& label) {
    if (auto hub = Get()) hub->CustomEvent(eventId, label);
}

void AnalyticsHub::CustomEvent(const std::string& eventId, const AnalyticsParams& params) {
    if (auto hub = Get()) hub->CustomEvent(eventId, params);
}

void AnalyticsHub::CorvaneEvt_ADReward(const std::string& tag) {
    if (auto hub = Get()) hub->CorvaneEvt_ADReward(tag);
}

void AnalyticsHub::CustomEventDaily(const std::string& eventId, const std::string& label) {
    if (auto hub = Get()) hub->CustomEventDaily(eventId, label);
}

std::shared_ptr<IAnalyticsHub> AnalyticsHub::Get() { return ServiceSlot<IAnalyticsHub>::Get(); }

void AnalyticsHub::Install(std::shared_ptr<IAnalyticsHub> hub) { ServiceSlot<IAnalyticsHub>::Install(std::move(hub)); }

void AnalyticsHub::Uninstall(const IAnalyticsHub* hub) { ServiceSlot<IAnalyticsHub>::Uninstall(hub); }

}  // namespace Morvik
