#include "framework/services/startup/JPushMgr.h"

#include <memory>

#include "engine/platform/LogSink.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/PushSdk.h"

namespace Morvik {
namespace {

std::shared_ptr<IPushSdk> Sdk(const char* caller) {
    auto sdk = PushSdkSlot::Get();
    if (!sdk) Log::w(std::string(caller) + ": no push SDK");
    return sdk;
}

void Raise(JpushEventID key, const std::string& text) { EventSystem::S()->Send(key, EventParams{text}); }

}  // namespace

void JPushMgr::OnSingletonInit() { Log::i("JPushMgr OnSingletonInit"); }

void JPushMgr::Init() {
    const JPushConfig& config = SDKConfig::S()->jpushConfig;
    if (!config.isEnable) return;
    Log::i("JPushMgr init");
    auto sdk = Sdk("JPushMgr.Init");
    if (!sdk) return;
    SetDebugMode(config.isDebugMode);
    sdk->Init(game_object()->name());
    if (config.isDebugMode) Log::e("jiguang id:{0}", GetRegistrationId());
}

void JPushMgr::StopPush() {
    if (!SDKConfig::S()->jpushConfig.isEnable) return;
    if (auto sdk = Sdk("StopPush")) sdk->StopPush();
}

void JPushMgr::ResumePush() {
    if (!SDKConfig::S()->jpushConfig.isEnable) return;
    auto sdk = Sdk("ResumePush");
    if (sdk && sdk->IsPushStopped()) sdk->ResumePush();
}

void JPushMgr::SetDebugMode(bool enable) {
    if (auto sdk = Sdk("SetDebugMode")) sdk->SetDebugMode(enable);
}

std::string JPushMgr::GetRegistrationId() {
    auto sdk = Sdk("GetRegistrationId");
    return sdk ? sdk->GetRegistrationId() : std::string();
}

bool JPushMgr::IsPushStopped() {
    auto sdk = Sdk("IsPushStopped");
    return sdk && sdk->IsPushStopped();
}

bool JPushMgr::GetConnectionState() {
    auto sdk = Sdk("GetConnectionState");
    return sdk && sdk->GetConnectionState();
}

std::vector<std::string> JPushMgr::FilterValidTags(const std::vector<std::string>& jsonTags) {
    auto sdk = Sdk("FilterValidTags");
    return sdk ? sdk->FilterValidTags(jsonTags) : std::vector<std::string>{};
}

#define MORVIK_PUSH_PASS(signature, call)     \
    void JPushMgr::signature {                \
        if (auto sdk = Sdk(#call)) sdk->call; \
    }

MORVIK_PUSH_PASS(SetTags(int sequence, const std::vector<std::string>& tags), SetTags(sequence, tags))
MORVIK_PUSH_PASS(AddTags(int sequence, const std::vector<std::string>& tags), AddTags(sequence, tags))
MORVIK_PUSH_PASS(DeleteTags(int sequence, const std::vector<std::string>& tags), DeleteTags(sequence, tags))
MORVIK_PUSH_PASS(CleanTags(int sequence), CleanTags(sequence))
MORVIK_PUSH_PASS(GetAllTags(int sequence), GetAllTags(sequence))
MORVIK_PUSH_PASS(CheckTagBindState(int sequence, const std::string& tag), CheckTagBindState(sequence, tag))
MORVIK_PUSH_PASS(SetAlias(int sequence, const std::string& alias), SetAlias(sequence, alias))
MORVIK_PUSH_PASS(DeleteAlias(int sequence), DeleteAlias(sequence))
MORVIK_PUSH_PASS(GetAlias(int sequence), GetAlias(sequence))
MORVIK_PUSH_PASS(SetMobileNumberAndroid(int sequence, const std::string& mobileNumber),
                 SetMobileNumber(sequence, mobileNumber))
MORVIK_PUSH_PASS(SetChannel(const std::string& channel), SetChannel(channel))
MORVIK_PUSH_PASS(ReportNotificationOpened(const std::string& msgId), ReportNotificationOpened(msgId))
MORVIK_PUSH_PASS(SetPowerSaveMode(bool enable), SetPowerSaveMode(enable))
MORVIK_PUSH_PASS(SetPushTime(const std::string& days, int startHour, int endHour),
                 SetPushTime(days, startHour, endHour))
MORVIK_PUSH_PASS(SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute),
                 SetSilenceTime(startHour, startMinute, endHour, endMinute))
MORVIK_PUSH_PASS(SetLatestNotificationNumber(int num), SetLatestNotificationNumber(num))
MORVIK_PUSH_PASS(AddLocalNotification(int builderId, const std::string& content, const std::string& title, int nId,
                                      int broadcastTime, const std::string& extrasStr),
                 AddLocalNotification(builderId, content, title, nId, broadcastTime, extrasStr))
MORVIK_PUSH_PASS(AddLocalNotificationByDate(int builderId, const std::string& content, const std::string& title,
                                            int nId, int year, int month, int day, int hour, int minute, int second,
                                            const std::string& extrasStr),
                 AddLocalNotificationByDate(builderId, content, title, nId, year, month, day, hour, minute, second,
                                            extrasStr))
MORVIK_PUSH_PASS(RemoveLocalNotification(int notificationId), RemoveLocalNotification(notificationId))
MORVIK_PUSH_PASS(ClearLocalNotifications(), ClearLocalNotifications())
MORVIK_PUSH_PASS(ClearAllNotifications(), ClearAllNotifications())
MORVIK_PUSH_PASS(ClearNotificationById(int notificationId), ClearNotificationById(notificationId))
MORVIK_PUSH_PASS(RequestPermission(), RequestPermission())
MORVIK_PUSH_PASS(SetBasicPushNotificationBuilder(), SetBasicPushNotificationBuilder())
MORVIK_PUSH_PASS(InitCrashHandler(), InitCrashHandler())
MORVIK_PUSH_PASS(StopCrashHandler(), StopCrashHandler())

#undef MORVIK_PUSH_PASS

bool JPushMgr::ReceiveSdkMessage(std::string_view method, const std::string& text) {
    using Callback = void (JPushMgr::*)(const std::string&);
    static constexpr std::pair<std::string_view, Callback> kCallbacks[] = {
        {"OnReceiveMessage", &JPushMgr::OnReceiveMessage},
        {"OnReceiveNotification", &JPushMgr::OnReceiveNotification},
        {"OnOpenNotification", &JPushMgr::OnOpenNotification},
        {"OnJPushTagOperateResult", &JPushMgr::OnJPushTagOperateResult},
        {"OnJPushAliasOperateResult", &JPushMgr::OnJPushAliasOperateResult},
        {"OnMobileNumberOperatorResult", &JPushMgr::OnMobileNumberOperatorResult},
    };
    for (const auto& [name, callback] : kCallbacks) {
        if (name != method) continue;
        (this->*callback)(text);
        return true;
    }
    Log::w("JPushMgr has no callback " + std::string(method));
    return false;
}

void JPushMgr::OnReceiveMessage(const std::string& jsonStr) { Raise(JpushEventID::OnReceiveMessage, jsonStr); }
void JPushMgr::OnReceiveNotification(const std::string& jsonStr) {
    Raise(JpushEventID::OnReceiveNotification, jsonStr);
}
void JPushMgr::OnOpenNotification(const std::string& jsonStr) { Raise(JpushEventID::OnOpenNotification, jsonStr); }
void JPushMgr::OnJPushTagOperateResult(const std::string& result) {
    Raise(JpushEventID::OnJPushTagOperateResultGet, result);
}
void JPushMgr::OnJPushAliasOperateResult(const std::string& result) {
    Raise(JpushEventID::OnJPushAliasOperateResultGet, result);
}
void JPushMgr::OnMobileNumberOperatorResult(const std::string& result) {
    Raise(JpushEventID::OnMobileNumberOperatorResultGet, result);
}

void JPushMgr::OnApplicationPause(bool paused) {
    if (!paused) engine::LogSink::write(engine::LogKind::Info, "JPushMgr pause back");
}

}  // namespace Morvik
