#pragma once
// One analytics service behind the hub (a bridge to an SDK, or a recorder).
// A label or a map given by pointer may be null; the adapter decides what a
// null means for its SDK. Parameters are only lent for the call: an adapter
// that keeps them, or adds entries of its own, works on a copy.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/actor/AbstractSDKAdapter.h"
#include "framework/core/ports/AnalyticsHub.h"

namespace Morvik {

// Adapters take their start from AbstractSDKAdapter (the base is virtual).
class IDataAnalysisAdapter : public virtual ISDKAdapter {
public:
    ~IDataAnalysisAdapter() override = default;

    virtual void OnApplicationQuit() {}
    virtual void LevelBegin(const std::string& /*levelID*/) {}
    virtual void LevelComplate(const std::string& /*levelID*/) {}
    virtual void LevelFailed(const std::string& /*levelID*/, const std::string& /*reason*/) {}
    virtual void CustomEvent(const std::string& eventID, const AnalyticsValue* label) = 0;
    virtual void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string* /*label*/,
                                  const AnalyticsTextMap* /*dic*/) {}
    virtual void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string* /*label*/,
                                  const AnalyticsParams* /*dic*/) {}
    virtual void CustomEventDuration(const std::string& /*eventID*/, std::int64_t /*duration*/) {}
    virtual void CustomEventMapValue(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void CustomEventMapSend(const std::string& /*eventID*/) {}
    virtual void Pay(double /*cash*/, double /*coin*/) {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void CustomEventDic(const std::string& /*eventId*/, const AnalyticsTextMap* /*dic*/) {}
    virtual void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) = 0;
    virtual void CheckRemoteConfig() {}
    virtual void AddIgnoreEvent(const std::string& /*adapterClassName*/, const std::vector<std::string>& /*eventIDs*/) {
    }
    virtual void AddWhiteListEvent(const std::string& /*adapterClassName*/,
                                   const std::vector<std::string>& /*eventIDs*/) {}
};

// The text of a label for an SDK that takes text ("" for none).
inline std::string AnalyticsLabelText(const AnalyticsValue* label) { return label ? AnalyticsValueText(*label) : ""; }

// Every value as its text.
AnalyticsTextMap AnalyticsParamsToText(const AnalyticsParams& params);

// Helpers of the adapters' event filters.
bool EventListContains(const std::vector<std::string>& list, const std::string& eventID);
// Adds the ids to an optional list (the list itself when there was none).
void UnionEventList(std::optional<std::vector<std::string>>& list, const std::vector<std::string>& eventIDs);
// An adapter takes a list meant for every adapter whose short name contains the given name.
bool ShortNameContains(const char* shortName, const std::string& given);
// The revenue parameter of a value event: "af_revenue" for the impression event.
const char* RevenueKey(const std::string& eventID);

}  // namespace Morvik
