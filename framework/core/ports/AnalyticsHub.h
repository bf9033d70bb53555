#pragma once
// The analytics events the core sends. The analytics hub of the services
// installs itself here; with no hub installed the events are dropped, as
// the hub reports no failure to its callers either.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Morvik {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;
// The all-text form the SDKs take.
using AnalyticsTextMap = std::map<std::string, std::string>;

// The text form of a value ("." as decimal point; true/false).
std::string AnalyticsValueText(const AnalyticsValue& value);

class IAnalyticsHub {
public:
    virtual ~IAnalyticsHub() = default;
    // An event with one label.
    virtual void CustomEvent(const std::string& eventId, const AnalyticsValue& label) = 0;
    // An event with named parameters (the dictionary form).
    virtual void CustomEvent(const std::string& eventId, const AnalyticsParams& params) = 0;
    // "w_ad_reward" with "item_id" = tag, after a paid-out rewarded video.
    virtual void CorvaneEvt_ADReward(const std::string& tag) = 0;
    // An event with one label, sent at most once a day.
    virtual void CustomEventDaily(const std::string& eventId, const std::string& label) = 0;
};

class AnalyticsHub {
public:
    static void CustomEvent(const std::string& eventId, const AnalyticsValue& label);
    static void CustomEvent(const std::string& eventId, const char* label) {
        CustomEvent(eventId, AnalyticsValue(std::string(label ? label : "")));
    }
    static void CustomEvent(const std::string& eventId, const AnalyticsParams& params);
    static void CorvaneEvt_ADReward(const std::string& tag);
    static void CustomEventDaily(const std::string& eventId, const std::string& label);

    static std::shared_ptr<IAnalyticsHub> Get();
    static void Install(std::shared_ptr<IAnalyticsHub> hub);
    static void Uninstall(const IAnalyticsHub* hub);
};

}  // namespace Morvik
