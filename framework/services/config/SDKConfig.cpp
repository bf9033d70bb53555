#include "framework/services/config/SDKConfig.h"

#include <limits>

#include "engine/resources/Asset.h"
#include "framework/core/app/ConfigMembers.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AssetLoader.h"

namespace Morvik {
namespace {

using Json = nlohmann::json;

constexpr ConfigMembers kMembers("SDKConfig");

void Warn(const char* member) { kMembers.Warn(member); }

// The member as an object, or null (a present non-object is warned about).
const Json* Object(const Json& json, const char* member) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return nullptr;
    if (it->is_object()) return &*it;
    Warn(member);
    return nullptr;
}

template <typename T>
void Read(const Json& json, const char* member, T& out) {
    kMembers.Read(json, member, out);
}

// A key is never read from the asset: the asset ships with the game.
void RefuseSecret(const Json& json, const char* member) {
    auto it = json.find(member);
    if (it != json.end() && !(it->is_string() && it->get<std::string>().empty()))
        Log::w(std::string("SDKConfig: ") + member + " is a deployment setting; the asset's value is ignored");
}

void ReadBase(const Json& json, SDKAdapterConfig& out) {
    Read(json, "isEnable", out.isEnable);
    Read(json, "isDebugMode", out.isDebugMode);
    Read(json, "priority", out.priority);
}

template <typename Record, typename Fields>
void ReadRecord(const Json& parent, const char* member, Record& out, Fields fields) {
    if (const Json* json = Object(parent, member)) {
        if constexpr (std::is_base_of_v<SDKAdapterConfig, Record>) ReadBase(*json, out);
        fields(*json, out);
    }
}

void ReadDataAnalysis(const Json& json, DataAnalysisConfig& out) {
    Read(json, "isEnable", out.isEnable);
    ReadRecord(json, "appsflyerConfig", out.appsflyerConfig,
               [](const Json& j, AppsflyerConfig&) { RefuseSecret(j, "appKey"); });
    ReadRecord(json, "gasdkConfig", out.gasdkConfig,
               [](const Json& j, GASdkConfig& r) { Read(j, "closeCtrlList", r.closeCtrlList); });
    ReadRecord(json, "tdConfig", out.tdConfig, [](const Json& j, TalkingDataConfig& r) { Read(j, "appId", r.appId); });
    ReadRecord(json, "trafficConfig", out.trafficConfig, [](const Json& j, TrafficConfig& r) {
        RefuseSecret(j, "secure_key");
        Read(j, "user_id", r.user_id);
        Read(j, "appid_Android", r.appid_Android);
        Read(j, "appid_IOS", r.appid_IOS);
    });
    ReadRecord(json, "embedsdkConfig", out.embedsdkConfig, [](const Json& j, EmbedSDKConfig& r) {
        Read(j, "enableAF", r.enableAF);
        RefuseSecret(j, "afAppKey");
    });
    ReadRecord(json, "GDTActionConfig", out.GDTActionConfig, [](const Json& j, GDTActionConfig& r) {
        Read(j, "userActionSetId", r.userActionSetId);
        RefuseSecret(j, "appSecretKey");
        Read(j, "appId", r.appId);
    });
}

void ReadAds(const Json& json, AdsConfig& out) {
    Read(json, "isEnable", out.isEnable);
    ReadRecord(json, "taurusXAdsConfig", out.taurusXAdsConfig, [](const Json& j, TaurusXAdsConfig& r) {
        Read(j, "appIDAndroid", r.appIDAndroid);
        Read(j, "appIDIos", r.appIDIos);
        Read(j, "adapterClassName", r.m_AdapterClassName);
        if (const Json* units = Object(j, "unitIDs")) {
            for (const auto& [name, id] : units->items()) {
                if (id.is_string())
                    r.unitIDs[name] = id.get<std::string>();
                else
                    Warn("unitIDs");
            }
        }
    });
}

void ReadRichOX(const Json& json, RichOXConfig& out) {
    Read(json, "isEnable", out.isEnable);
    Read(json, "debug", out.debug);
    Read(json, "strategyId", out.strategyId);
    Read(json, "platformId", out.platformId);
    Read(json, "wechatAppId", out.wechatAppId);
    Read(json, "customDeviceID", out.customDeviceID);
    ReadRecord(json, "roxH5Config", out.roxH5Config,
               [](const Json& j, ROXH5Config& r) { Read(j, "enable", r.enable); });
    ReadRecord(json, "roxShareConfig", out.roxShareConfig, [](const Json& j, ROXShareConfig& r) {
        Read(j, "enable", r.enable);
        Read(j, "shareUrl", r.shareUrl);
    });
    ReadRecord(json, "roxSectConfig", out.roxSectConfig,
               [](const Json& j, ROXSectConfig& r) { Read(j, "enable", r.enable); });
    ReadRecord(json, "roxChatConfig", out.roxChatConfig, [](const Json& j, ROXChatConfig& r) {
        Read(j, "enable", r.enable);
        Read(j, "interval", r.interval);
    });
}

Json Base(const SDKAdapterConfig& r) {
    return {{"isEnable", r.isEnable},
            {"isDebugMode", r.isDebugMode},
            {"priority", r.priority},
            {"adapterClassName", r.adapterClassName()}};
}

Json Masked(const std::string& secret) { return secret.empty() ? "" : "***"; }

}  // namespace

std::string TaurusXAdsConfig::GetUnitID(const std::string& unitName) const {
    auto it = unitIDs.find(unitName);
    return it == unitIDs.end() ? std::string() : it->second;
}

SDKConfig* SDKConfig::S() {
    if (!s_Instance) LoadInstance();
    return s_Instance.get();
}

void SDKConfig::Reset() { s_Instance.reset(); }

SDKConfig* SDKConfig::LoadInstance() {
    IAssetLoader* loader = AssetLoaders::Allocate("SDKConfig");
    auto asset = std::dynamic_pointer_cast<engine::ConfigAsset>(loader->LoadSync(kAssetPath));
    auto instance = std::make_unique<SDKConfig>();
    if (!asset || asset->type() != "SDKConfig" || !instance->LoadFromJson(asset->data())) {
        Log::e("Not Find SDK Config, Will Use Default App Config.");
        instance = std::make_unique<SDKConfig>();
        instance->ApplySecrets();
    }
    loader->Recycle2Cache();
    s_Instance = std::move(instance);
    return s_Instance.get();
}

bool SDKConfig::LoadFromJson(const Json& json) {
    if (!json.is_object()) return false;
    Read(json, "bundleIDIos", bundleIDIos);
    Read(json, "bundleIDAndroid", bundleIDAndroid);
    Read(json, "iosAppID", iosAppID);
    Read(json, "channelID", channelID);
    Read(json, "remoteConfUrl", remoteConfUrl);
    Read(json, "remoteConfAppName", remoteConfAppName);
    Read(json, "shopCheckCtrl", shopCheckCtrl);
    Read(json, "sharePageUrl", sharePageUrl);
    ReadRecord(json, "udeskConfig", udeskConfig, [](const Json& j, UdeskConfig& r) {
        Read(j, "enable", r.enable);
        Read(j, "domain", r.domain);
        Read(j, "appid", r.appid);
        RefuseSecret(j, "appkey");
    });
    ReadRecord(json, "buglyConfig", buglyConfig, [](const Json& j, BuglyConfig& r) {
        Read(j, "buglyID_Android", r.buglyID_Android);
        Read(j, "buglyID_iOS", r.buglyID_iOS);
    });
    if (const Json* j = Object(json, "dataAnalysisConfig")) ReadDataAnalysis(*j, dataAnalysisConfig);
    if (const Json* j = Object(json, "adsConfig")) ReadAds(*j, adsConfig);
    ReadRecord(json, "socialConfig", socialConfig, [](const Json& j, SocialConfig& r) {
        Read(j, "isEnable", r.isEnable);
        if (const Json* fb = Object(j, "fbConfig")) {
            Read(*fb, "appLinkAndroid", r.fbConfig.appLinkAndroid);
            Read(*fb, "appLinkiOS", r.fbConfig.appLinkiOS);
            Read(*fb, "previewImageAndroid", r.fbConfig.previewImageAndroid);
            Read(*fb, "previewImageiOS", r.fbConfig.previewImageiOS);
            Read(*fb, "shareLink", r.fbConfig.shareLink);
        }
    });
    if (const Json* j = Object(json, "richOXConfig")) ReadRichOX(*j, richOXConfig);
    ReadRecord(json, "jpushConfig", jpushConfig,
               [](const Json& j, JPushConfig& r) { Read(j, "JPushAppKey", r.JPushAppKey); });
    ReadRecord(json, "lebianConfig", lebianConfig, [](const Json&, LebianConfig&) {});
    ReadRecord(json, "tGCenterMgrConfig", tGCenterMgrConfig, [](const Json& j, TGCenterMgrConfig& r) {
        Read(j, "appIDAndroid", r.appIDAndroid);
        Read(j, "appIDIos", r.appIDIos);
        Read(j, "AppleAppID", r.AppleAppID);
    });
    ApplySecrets();
    return true;
}

void SDKConfig::ApplySecrets() {
    DataAnalysisConfig& analysis = dataAnalysisConfig;
    analysis.appsflyerConfig.appKey = Settings::Get("appsflyer_app_key", "");
    analysis.embedsdkConfig.afAppKey = Settings::Get("embed_af_app_key", "");
    analysis.GDTActionConfig.appSecretKey = Settings::Get("gdt_app_secret_key", "");
    analysis.trafficConfig.secure_key = Settings::Get("traffic_secure_key", "");
    udeskConfig.appkey = Settings::Get("udesk_app_key", "");

    // Without its key a service cannot start; keep it off rather than start it half-configured.
    if (analysis.appsflyerConfig.appKey.empty()) analysis.appsflyerConfig.isEnable = false;
    if (analysis.embedsdkConfig.afAppKey.empty()) analysis.embedsdkConfig.enableAF = false;
    if (analysis.GDTActionConfig.appSecretKey.empty()) analysis.GDTActionConfig.isEnable = false;
    if (analysis.trafficConfig.secure_key.empty()) analysis.trafficConfig.isEnable = false;
    if (udeskConfig.appkey.empty()) udeskConfig.enable = false;
}

Json SDKConfig::Dump() const {
    const DataAnalysisConfig& a = dataAnalysisConfig;
    Json appsflyer = Base(a.appsflyerConfig);
    appsflyer["appKey"] = Masked(a.appsflyerConfig.appKey);
    Json gasdk = Base(a.gasdkConfig);
    gasdk["closeCtrlList"] = a.gasdkConfig.closeCtrlList;
    Json td = Base(a.tdConfig);
    td["appId"] = a.tdConfig.appId;
    Json traffic = Base(a.trafficConfig);
    traffic.update({{"secure_key", Masked(a.trafficConfig.secure_key)},
                    {"user_id", a.trafficConfig.user_id},
                    {"appid_Android", a.trafficConfig.appid_Android},
                    {"appid_IOS", a.trafficConfig.appid_IOS}});
    Json embed = Base(a.embedsdkConfig);
    embed.update({{"enableAF", a.embedsdkConfig.enableAF}, {"afAppKey", Masked(a.embedsdkConfig.afAppKey)}});
    Json gdt = Base(a.GDTActionConfig);
    gdt.update({{"userActionSetId", a.GDTActionConfig.userActionSetId},
                {"appSecretKey", Masked(a.GDTActionConfig.appSecretKey)},
                {"appId", a.GDTActionConfig.appId}});
    Json taurus = Base(adsConfig.taurusXAdsConfig);
    taurus.update({{"appIDAndroid", adsConfig.taurusXAdsConfig.appIDAndroid},
                   {"appIDIos", adsConfig.taurusXAdsConfig.appIDIos},
                   {"unitIDs", adsConfig.taurusXAdsConfig.unitIDs}});
    Json bugly = Base(buglyConfig);
    bugly.update({{"buglyID_Android", buglyConfig.buglyID_Android}, {"buglyID_iOS", buglyConfig.buglyID_iOS}});
    Json jpush = Base(jpushConfig);
    jpush["JPushAppKey"] = jpushConfig.JPushAppKey;
    Json tg = Base(tGCenterMgrConfig);
    tg.update({{"appIDAndroid", tGCenterMgrConfig.appIDAndroid},
               {"appIDIos", tGCenterMgrConfig.appIDIos},
               {"AppleAppID", tGCenterMgrConfig.AppleAppID}});
    const FBConfig& fb = socialConfig.fbConfig;
    const RichOXConfig& ox = richOXConfig;
    return {
        {"bundleIDIos", bundleIDIos},
        {"bundleIDAndroid", bundleIDAndroid},
        {"iosAppID", iosAppID},
        {"channelID", channelID},
        {"remoteConfUrl", remoteConfUrl},
        {"remoteConfAppName", remoteConfAppName},
        {"shopCheckCtrl", shopCheckCtrl},
        {"sharePageUrl", sharePageUrl},
        {"udeskConfig",
         {{"enable", udeskConfig.enable},
          {"domain", udeskConfig.domain},
          {"appid", udeskConfig.appid},
          {"appkey", Masked(udeskConfig.appkey)}}},
        {"buglyConfig", bugly},
        {"dataAnalysisConfig",
         {{"isEnable", a.isEnable},
          {"appsflyerConfig", appsflyer},
          {"gasdkConfig", gasdk},
          {"tdConfig", td},
          {"trafficConfig", traffic},
          {"embedsdkConfig", embed},
          {"GDTActionConfig", gdt}}},
        {"adsConfig", {{"isEnable", adsConfig.isEnable}, {"taurusXAdsConfig", taurus}}},
        {"socialConfig",
         {{"isEnable", socialConfig.isEnable},
          {"fbConfig",
           {{"appLinkAndroid", fb.appLinkAndroid},
            {"appLinkiOS", fb.appLinkiOS},
            {"previewImageAndroid", fb.previewImageAndroid},
            {"previewImageiOS", fb.previewImageiOS},
            {"shareLink", fb.shareLink}}}}},
        {"richOXConfig",
         {{"isEnable", ox.isEnable},
          {"debug", ox.debug},
          {"strategyId", ox.strategyId},
          {"platformId", ox.platformId},
          {"wechatAppId", ox.wechatAppId},
          {"customDeviceID", ox.customDeviceID},
          {"roxH5Config", {{"enable", ox.roxH5Config.enable}}},
          {"roxShareConfig", {{"enable", ox.roxShareConfig.enable}, {"shareUrl", ox.roxShareConfig.shareUrl}}},
          {"roxSectConfig", {{"enable", ox.roxSectConfig.enable}}},
          {"roxChatConfig", {{"enable", ox.roxChatConfig.enable}, {"interval", ox.roxChatConfig.interval}}}}},
        {"jpushConfig", jpush},
        {"lebianConfig", Base(lebianConfig)},
        {"tGCenterMgrConfig", tg},
    };
}

void SDKConfig::InitSDKConfig() const { Log::i("Init[SDKConfig]"); }

}  // namespace Morvik
