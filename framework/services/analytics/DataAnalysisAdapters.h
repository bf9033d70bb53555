/*
 * Declares the classes that stand between the analytics hub and the SDKs. The hub holds each
 * adapter through IDataAnalysisAdapter and calls it in turn for an event, so an override sees the
 * hub's arguments by pointer or reference, just for the length of that call. Adapters differ in
 * which calls they override; the rest fall to the inherited versions. EmbedSDKMgr is a singleton
 * that holds the embedded SDK's client, and must be initialised before that client exists. Pause
 * and quit take a separate path, through a scene component.
 */
#pragma once
// The analytics adapters of the embedded reporting SDK, the statistics SDK,
// the game-analytics SDK and the third SDK, and the embedded SDK's manager.
// Each adapter shapes the hub's events for its SDK; what an SDK keeps, or
// adds to a map, is its own copy.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/analytics/IDataAnalysisAdapter.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace Morvik {

// A forward declaration is enough because Init takes the record by reference, so includers of this
// header need not pull in the configuration types.
struct EmbedSDKConfig;

class EmbedSDKMgr : public TSingleton<EmbedSDKMgr> {
public:
    // Creating the singleton starts nothing; the client arrives with Init, which needs the
    // configuration record.
    void OnSingletonInit() override {}
    // Takes the client from its slot and starts it with the record.
    void Init(const EmbedSDKConfig& config);
    void SetWhitelist(const std::vector<std::string>& eventIDs);
    void SetBlacklist(const std::vector<std::string>& eventIDs);
    // DataAnalysisMgr::ShareUserId calls this whatever the enableAF setting is.
    void SetUserAppId(const std::string& id);
    void ReportCustomEvent(const std::string& eventName, const AnalyticsTextMap& params);

private:
    // Empty until Init has filled it, so code that uses it depends on that order.
    std::shared_ptr<IEmbedSdkClient> m_Client;
};

class EmbedSDKAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    static constexpr const char* kShortName = "EmbedSDKAdapter";

    // The label is a pointer so that an event can go without one; null means no label, which
    // differs from an empty text.
    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsTextMap* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsParams* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) override;
    // The two overloads differ just in the map's type, so a bare nullptr for the map is ambiguous;
    // pass a typed pointer.
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) override;
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

private:
    bool Ignored(const std::string& eventID) const;

    std::vector<std::string> m_LstEmbedIgnore;
    // As a member it is shared by successive calls on this adapter, so its content lasts until the
    // next object map and two such calls must not overlap.
    AnalyticsTextMap m_Scratch;  // reused for the texts of an object map
};

class GASdkAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    static constexpr const char* kShortName = "GASdkAdapter";

    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsTextMap* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsParams* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;

private:
    bool Passes(const std::string& eventID) const;

    // The optional separates an absent list from an empty one; both lists start present and empty.
    std::optional<std::vector<std::string>> m_LstWhiteListEvts = std::vector<std::string>{};
    std::optional<std::vector<std::string>> m_LstIgnore = std::vector<std::string>{};
    bool m_IsCloseListCtrl = false;
};

// Level, payment and user-level calls are not overridden here, so the hub's calls for them reach
// the inherited versions.
class TalkingDataAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsTextMap* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string* label,
                          const AnalyticsParams* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsTextMap* dic) override;
    void CustomEventDic(const std::string& eventId, const AnalyticsParams* dic) override;

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;
};

class UmengAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID, const AnalyticsValue* label) override;
    // Events with an object map are deliberately dropped. Declaring this one overload also hides
    // the inherited text-map overload for calls made on a UmengAdapter directly; calls through the
    // interface, as the hub makes them, still find it.
    void CustomEventDic(const std::string&, const AnalyticsParams*) override {}
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;

protected:
    bool DoAdapterInit(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override;
};

// Forwards the application's pause, resume and quit to the statistics SDK;
// put on its own surviving scene object when that SDK starts.
class AndroidLifeCycleCallBack final : public engine::Component {
public:
    static constexpr const char* kObjectName = "AndroidLifeCycleCallBack";
    // The host object, made once.
    static void Attach();

    void OnApplicationPause(bool paused) override;
    // This is a second route for quitting, beside the hub's own OnApplicationQuit, which reaches
    // the adapters rather than this component.
    void OnApplicationQuit() override;
};

}  // namespace Morvik
