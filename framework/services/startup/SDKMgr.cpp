#include "framework/services/startup/SDKMgr.h"

#include <map>

#include "engine/platform/LogSink.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/DataAnalysisRemoteConfMgr.h"
#include "framework/services/analytics/GDTAction.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/config/ShopCheckInfo.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/StartupServices.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "framework/services/startup/TGCenterMgr.h"

namespace Morvik {
namespace {

std::string ApplicationVersion() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().version() : std::string();
}

}  // namespace

void SDKMgr::HandChannelToAdSdk() {
    std::string id = SplitAppHandler::GetChannelId().value_or("");
    engine::LogSink::write(engine::LogKind::Info, "hume channel: " + id);
    if (id.empty()) return;
    CallStartupService<IAdService>("ad segment", [&](IAdService& ads) { ads.SetUserSegmentChannel(id); });
}

void SDKMgr::PreloadAllAd() {
    CallStartupService<IAdService>("AdsMgr.PreloadAllAd", [](IAdService& ads) { ads.PreloadAllAd(); });
}

void SDKMgr::Init() {
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->Init();
    // First on the key, so it runs before any later consent handler.
    EventSystem::S()->Register(SDKEventID::OnPrivacyAccept, OnEvent(this, &SDKMgr::OnPrivacyAccept));
    engine::Preferences::set_int(CHANNEL_EXIT_KEY, 1);
    HandChannelToAdSdk();
    Log::i("Init[SDKMgr]");
}

void SDKMgr::CheckPrivacy(const OnEvent& privacyAccept) {
    auto sdk = PolicySdkSlot::Get();
    if (sdk && sdk->HasAgreedPolicy()) {
        EventSystem::S()->Register(SDKEventID::OnPrivacyAccept, privacyAccept);
        EventSystem::S()->Send(SDKEventID::OnPrivacyAccept);
        return;
    }
    // The dialog registers the handler itself, once.
    TGCenterMgr::S()->ShowPolicyDialog(privacyAccept);
}

void SDKMgr::OnPrivacyAccept(int /*key*/, const EventParams& /*args*/) {
    HandChannelToAdSdk();
    LebianMgr::S()->Init();
    // Granted, refused or refused for good: each answer only starts the services (once).
    Run<std::string> answer([this](const std::string&) { InitSDKAfterRequestPermission(); });
    CustomExtensions::RequestPermissions(
        {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
         "android.permission.ACCESS_COARSE_LOCATION"},
        answer, answer, answer);
    Log::i("Init[SDKMgr] After Privacy");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    if (m_PermissionChecked) return;
    m_PermissionChecked = true;
    SDKConfig* config = SDKConfig::S();
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (hub) hub->InitSupplement();
    DataAnalysisRemoteConfMgr::S()->Init();
    if (hub) hub->CustomEventDailySingle("InitAfterPermission", "init", true);
    BuglyMgr::S()->Init();
    CallStartupService<ICustomerService>("UDeskMgr.Init", [&](ICustomerService& s) { s.Init(config->udeskConfig); });
    CallStartupService<ISocialService>("SocialMgr.Init", [](ISocialService& s) { s.Init(); });
    CallStartupService<INotificationService>("NotificationMgr.Init", [](INotificationService& s) { s.Init(); });
    CallStartupService<IPushService>("JPushMgr.Init", [](IPushService& s) { s.Init(); });
    CallStartupService<IRewardSdkService>("RichOXMgr.Init", [](IRewardSdkService& s) { s.Init(); });
    CallStartupService<IAdService>("AdsMgr.Init", [](IAdService& ads) {
        ads.Init();
        ads.InitAllAdData();
    });
    if (config->shopCheckCtrl)
        ShopCheck();
    else
        PreloadAllAd();
    if (const GDTActionConfig& gdt = config->dataAnalysisConfig.GDTActionConfig; gdt.isEnable) {
        GDTAction::S()->Init(gdt.userActionSetId, gdt.appSecretKey);
        GDTAdSdk::S()->Init(gdt.appId);
        HostActivityMgr::S()->reportGdtPoint("game_init");
    }
    if (config->tGCenterMgrConfig.isEnable) {
        TGCenterMgr::S()->Init();
        TGCenterMgr::S()->RealName(std::make_shared<RealNameListener>());
        HostActivityMgr::S()->reportGdtPoint("game_certification_start");
    }
    EventSystem::S()->Send(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission");
}

void SDKMgr::ShopCheck() {
    const SDKConfig* config = SDKConfig::S();
    std::map<std::string, std::string> headers{{"Content-Encoding", "gzip"}};
    CustomExtensions::FetchRemoteConfParams(
        config->remoteConfAppName, "app_shop_check_key",
        Run<std::string>([this](const std::string& value) { OnShopCheckRemoteFetched(value); }),
        Run<>([this] { OnShopCheckRemoteFailed(); }), "all", config->remoteConfUrl, headers);
}

void SDKMgr::OnShopCheckRemoteFetched(const std::string& value) {
    shopCheckFetched = true;
    std::string error;
    std::optional<ShopCheckInfo> info = ShopCheckInfo::Parse(value, error);
    if (!error.empty()) Log::e("shop ad remote config error:" + error);
    if (!info) {
        PreloadAllAd();
    } else {
        isChecking = info->IsCheking(CustomExtensions::GetSDKChannel(), ApplicationVersion());
        if (!isChecking) PreloadAllAd();
        Log::i(std::string("shop is checking ") + (isChecking ? "True" : "False"));
    }
    EventSystem::S()->Send(SDKEventID::OnShopCheckFetched);
}

void SDKMgr::OnShopCheckRemoteFailed() {
    shopCheckFetched = true;
    PreloadAllAd();
    EventSystem::S()->Send(SDKEventID::OnShopCheckFetched);
}

void SDKMgr::SetNotificationState(bool state) {
    engine::Preferences::set_int(CLOSE_NOTIFY_STATE_KEY, state ? 0 : 1);
    CallStartupService<INotificationService>("NotificationMgr", [&](INotificationService& s) {
        if (state)
            s.ReopenNotification();
        else
            s.CleanNotification();
    });
    CallStartupService<IPushService>("JPushMgr", [&](IPushService& s) {
        if (state)
            s.ResumePush();
        else
            s.StopPush();
    });
}

void SDKMgr::CheckNotificationState() {
    SetNotificationState(engine::Preferences::get_int(CLOSE_NOTIFY_STATE_KEY, 0) == 0);
}

void SDKMgr::OnApplicationFocus(bool focused) {
    if (!focused) return;
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (hub && hub->isAdapterInited()) hub->CheckRetention(true);
}

void SDKMgr::RealNameListener::OnFinish(const RealNameUser& user) {
    RealNameUser copy = user;
    MainThreadHandler::Queue().PostAction([copy] { HandleResult(copy); });
}

void SDKMgr::RealNameListener::HandleResult(const RealNameUser& user) {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    engine::LogSink::write(engine::LogKind::Info, "RealNameCallback " + std::to_string(user.age) + " " +
                                                      flag(user.tourist) + " " + flag(user.child) + " " +
                                                      flag(user.adult));
    if (user.age != 0 || !user.adult) HostActivityMgr::S()->reportGdtPoint("game_certification_success");
}

}  // namespace Morvik
