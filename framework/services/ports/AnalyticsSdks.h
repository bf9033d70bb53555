#pragma once
// What the analytics adapters call on the outside analytics SDKs. Bridges
// fill these slots (desktop stand-ins live in bridges/); with a slot empty
// the adapter's calls do nothing. Every call is made on the main thread.
// Maps are lent for the call: an SDK that keeps them copies them.
#include <string>
#include <vector>

#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// The attribution SDK's callbacks, delivered on the main thread to the
// scene object whose name was given to GetConversionData.
class IAppsFlyerCallbacks {
public:
    virtual ~IAppsFlyerCallbacks() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
    virtual void didFinishValidateReceipt(const std::string& result) = 0;
    virtual void didFinishValidateReceiptWithError(const std::string& error) = 0;
};

// The install-attribution SDK.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void setIsDebug(bool debug) = 0;
    virtual void setCollectIMEI(bool collect) = 0;
    virtual void setCollectOaid(bool collect) = 0;
    virtual void setCollectAndroidID(bool collect) = 0;
    virtual void setMinTimeBetweenSessions(int seconds) = 0;
    virtual void initSDK(const std::string& devKey, const std::string& appId) = 0;
    // Conversion answers go to the scene object of that name.
    virtual void getConversionData(const std::string& objectName) = 0;
    virtual void startSDK() = 0;
    virtual void sendEvent(const std::string& eventName, const AnalyticsTextMap& eventValues) = 0;
    virtual void setCustomerUserId(const std::string& id) = 0;
    virtual void AFLog(const std::string& tag, const std::string& text) = 0;
};

// The embedded reporting SDK's client.
class IEmbedSdkClient {
public:
    virtual ~IEmbedSdkClient() = default;
    // debug: the record's isDebugMode; attribution: whether the attribution SDK runs.
    virtual void Start(bool debug, bool attribution) = 0;
    virtual void SetWhitelist(const std::vector<std::string>& eventIDs) = 0;
    virtual void SetBlacklist(const std::vector<std::string>& eventIDs) = 0;
    virtual void SetUserAppId(const std::string& id) = 0;
    virtual void ReportCustomEvent(const std::string& eventName, const AnalyticsTextMap& params) = 0;
};

// The statistics SDK.
class IGASdk {
public:
    virtual ~IGASdk() = default;
    virtual void ApplicationInit() = 0;
    virtual void Start() = 0;
    virtual void Event(const std::string& eventID, const AnalyticsParams& params) = 0;
    virtual void Event(const std::string& eventID, const AnalyticsTextMap& params, float value) = 0;
    virtual void LevelStart(const std::string& levelID) = 0;
    virtual void LevelFinish(const std::string& levelID) = 0;
    virtual void LevelFail(const std::string& levelID) = 0;
    virtual void Payment(double cash, const std::string& source, double coin) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnProcessEnd() = 0;
};

// The game-analytics SDK.
class ITalkingDataSdk {
public:
    virtual ~ITalkingDataSdk() = default;
    virtual void Start(const std::string& appId, const std::string& channel) = 0;
    virtual void SetExceptionReportEnabled(bool enabled) = 0;
    virtual void TrackEvent(const std::string& eventID) = 0;
    virtual void TrackEvent(const std::string& eventID, const std::string& label) = 0;
    virtual void TrackEvent(const std::string& eventID, const std::string& label, const AnalyticsParams& params,
                            double value) = 0;
    virtual void TrackEventWithParameters(const std::string& eventID, const std::string& label,
                                          const AnalyticsParams& params) = 0;
};

// The third analytics SDK (no configuration selects it in this game).
class IUmengSdk {
public:
    virtual ~IUmengSdk() = default;
    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void Event(const std::string& eventID) = 0;
    virtual void Event(const std::string& eventID, const std::string& label) = 0;
    virtual void StartLevel(const std::string& levelID) = 0;
    virtual void FinishLevel(const std::string& levelID) = 0;
    virtual void FailLevel(const std::string& levelID) = 0;
    virtual void Pay(double cash, const std::string& source, double coin) = 0;
    virtual void SetUserLevel(int level) = 0;
};

// The advertiser's action reporter.
class IGDTActionInstance {
public:
    virtual ~IGDTActionInstance() = default;
    virtual void Init(const std::string& userActionSetId, const std::string& appSecretKey) = 0;
    virtual void LogAction(const std::string& action) = 0;
    // actionParam: a JSON object of text members.
    virtual void LogAction(const std::string& action, const std::string& actionParam) = 0;
    virtual void SetUserUniqueId(const std::string& id) = 0;
    virtual void GDTAdSdkInit(const std::string& appId) = 0;
};

// The advertiser's ad SDK manager.
class IGDTAdSdkInstance {
public:
    virtual ~IGDTAdSdkInstance() = default;
    virtual void Init(const std::string& appId) = 0;
};

// A second event-log SDK that nothing in the game calls.
class IRangersClient {
public:
    virtual ~IRangersClient() = default;
    virtual void InitConf(const std::string& appId, const std::string& appName, const std::string& channel) = 0;
    // paramsJson: empty for an event without parameters, else a JSON object.
    virtual void SendEvent(const std::string& label, const std::string& paramsJson) = 0;
};

using AppsFlyerSdkSlot = ServiceSlot<IAppsFlyerSdk>;
using EmbedSdkClientSlot = ServiceSlot<IEmbedSdkClient>;
using GASdkSlot = ServiceSlot<IGASdk>;
using TalkingDataSdkSlot = ServiceSlot<ITalkingDataSdk>;
using UmengSdkSlot = ServiceSlot<IUmengSdk>;
using GDTActionInstanceSlot = ServiceSlot<IGDTActionInstance>;
using GDTAdSdkInstanceSlot = ServiceSlot<IGDTAdSdkInstance>;
using RangersClientSlot = ServiceSlot<IRangersClient>;

}  // namespace Morvik
