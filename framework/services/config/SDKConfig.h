#pragma once
// The configuration of every outside service, one record loaded once from
// the configuration asset "Resources/Config/SDKConfig" (a copy: changes at
// run time never touch the asset). Each service reads its own sub-record.
//
//   { "asset": "SDKConfig", "bundleIDAndroid": "...", "shopCheckCtrl": true,
//     "dataAnalysisConfig": { "embedsdkConfig": { "enableAF": true } }, ... }
//
// Keys and secrets never come from the asset: they are deployment settings
// (Settings: the settings file or TALLOWIN_<NAME>), empty when not set, and
// an empty key keeps its service off. Nothing here logs them; Dump() masks
// them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/actor/SDKAdapterConfig.h"

namespace Morvik {

struct BuglyConfig : SDKAdapterConfig {
    std::string buglyID_Android;
    std::string buglyID_iOS;
};

struct LebianConfig : SDKAdapterConfig {
    LebianConfig() { isEnable = false; }
};

struct AppsflyerConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Morvik.AppsflyerDataAdapter"; }
    std::string appKey;  // secret: setting "appsflyer_app_key"
};

struct EmbedSDKConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Morvik.EmbedSDKAdapter"; }
    bool enableAF = true;
    std::string afAppKey;  // secret: setting "embed_af_app_key"
};

struct GASdkConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Morvik.GASdkAdapter"; }
    bool closeCtrlList = false;
};

struct TalkingDataConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Morvik.TalkingDataAdapter"; }
    std::string appId;
};

struct UmengConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Morvik.UmengAdapter"; }
    std::string iosAppKey;
    std::string androidAppKey;
    std::string appChannelId;
};

struct GDTActionConfig : SDKAdapterConfig {
    GDTActionConfig() { isEnable = false; }
    std::string userActionSetId;
    std::string appSecretKey;  // secret: setting "gdt_app_secret_key"
    std::string appId;
};

struct TrafficConfig : SDKAdapterConfig {
    std::string secure_key;  // secret: setting "traffic_secure_key"
    std::int64_t user_id = 0;
    std::int64_t appid_Android = 0;
    std::int64_t appid_IOS = 0;
};

struct JPushConfig : SDKAdapterConfig {
    std::string JPushAppKey;
};

struct TGCenterMgrConfig : SDKAdapterConfig {
    TGCenterMgrConfig() { isEnable = false; }
    std::string appIDAndroid;
    std::string appIDIos;
    std::string AppleAppID;
};

struct TaurusXAdsConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return m_AdapterClassName; }
    // The unit id configured for a unit name ("splash"), empty when none.
    std::string GetUnitID(const std::string& unitName) const;

    std::string appIDAndroid;
    std::string appIDIos;
    std::map<std::string, std::string> unitIDs;
    std::string m_AdapterClassName = "Morvik.TaurusXAdsAdapter";
};

struct DataAnalysisConfig {
    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    GASdkConfig gasdkConfig;
    TalkingDataConfig tdConfig;
    TrafficConfig trafficConfig;
    EmbedSDKConfig embedsdkConfig;
    ::Morvik::GDTActionConfig GDTActionConfig;
};

struct UdeskConfig {
    bool enable = false;
    std::string domain;
    std::string appid;
    std::string appkey;  // secret: setting "udesk_app_key"
};

struct AdsConfig {
    bool isEnable = true;
    TaurusXAdsConfig taurusXAdsConfig;
};

struct FBConfig {
    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    bool isEnable = true;
    FBConfig fbConfig;
};

struct ROXH5Config {
    bool enable = false;
};
struct ROXShareConfig {
    bool enable = false;
    std::string shareUrl;
};
struct ROXSectConfig {
    bool enable = false;
};
struct ROXChatConfig {
    bool enable = false;
    int interval = 10;
};

struct RichOXConfig {
    bool isEnable = false;
    bool debug = false;
    int strategyId = 0;
    std::string platformId;
    std::string wechatAppId;
    bool customDeviceID = false;
    ROXH5Config roxH5Config;
    ROXShareConfig roxShareConfig;
    ROXSectConfig roxSectConfig;
    ROXChatConfig roxChatConfig;
};

class SDKConfig {
public:
    static constexpr const char* kAssetPath = "Resources/Config/SDKConfig";

    // The record in use; loaded on first use, never null.
    static SDKConfig* S();
    static SDKConfig* LoadInstance();
    // Forgets the record; the next S() loads again.
    static void Reset();

    // Reads the members the JSON names over the current values, then takes
    // the keys from the settings; false when the JSON is not an object.
    bool LoadFromJson(const nlohmann::json& json);
    // Takes the keys from the settings; a service whose key is empty is off.
    void ApplySecrets();
    // Every field, keys masked: for logs and debug panels.
    nlohmann::json Dump() const;

    const std::string& bundleID() const { return bundleIDAndroid; }
    void InitSDKConfig() const;

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    std::string remoteConfUrl;
    std::string remoteConfAppName;
    bool shopCheckCtrl = false;
    std::string sharePageUrl;
    UdeskConfig udeskConfig;
    BuglyConfig buglyConfig;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    RichOXConfig richOXConfig;
    JPushConfig jpushConfig;
    LebianConfig lebianConfig;
    TGCenterMgrConfig tGCenterMgrConfig;

private:
    static inline std::unique_ptr<SDKConfig> s_Instance;
};

}  // namespace Morvik
