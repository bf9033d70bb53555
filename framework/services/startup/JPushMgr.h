#pragma once
// The push-notification SDK behind the game's switches. Push starts only
// when its configuration enables it; stop and resume follow the notification
// switch. Every SDK callback becomes an event under JpushEventID with the
// SDK's text, unchanged, as its one parameter. The SDK addresses its
// callbacks to this object's name, so the name never changes. Main thread.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EnumNames.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

enum class JpushEventID : int {
    OnReceiveMessage = 888888888,
    OnReceiveNotification = 888888889,
    OnOpenNotification = 888888890,
    OnJPushTagOperateResultGet = 888888891,
    OnJPushAliasOperateResultGet = 888888892,
    OnMobileNumberOperatorResultGet = 888888893,
};

inline constexpr EnumMember<JpushEventID> kJpushEventIDMembers[] = {
    {JpushEventID::OnReceiveMessage, "OnReceiveMessage"},
    {JpushEventID::OnReceiveNotification, "OnReceiveNotification"},
    {JpushEventID::OnOpenNotification, "OnOpenNotification"},
    {JpushEventID::OnJPushTagOperateResultGet, "OnJPushTagOperateResultGet"},
    {JpushEventID::OnJPushAliasOperateResultGet, "OnJPushAliasOperateResultGet"},
    {JpushEventID::OnMobileNumberOperatorResultGet, "OnMobileNumberOperatorResultGet"},
};
constexpr std::span<const EnumMember<JpushEventID>> EnumMembers(JpushEventID) { return kJpushEventIDMembers; }

class JPushMgr : public TMonoSingleton<JPushMgr> {
public:
    void OnSingletonInit() override;

    void Init();
    void StopPush();
    void ResumePush();
    void SetCustomPushNotificationBuilder() {}

    // Straight to the SDK, switched on or not.
    std::string GetRegistrationId();
    bool IsPushStopped();
    bool GetConnectionState();
    void SetTags(int sequence, const std::vector<std::string>& tags);
    void AddTags(int sequence, const std::vector<std::string>& tags);
    void DeleteTags(int sequence, const std::vector<std::string>& tags);
    void CleanTags(int sequence);
    void GetAllTags(int sequence);
    void CheckTagBindState(int sequence, const std::string& tag);
    void SetAlias(int sequence, const std::string& alias);
    void DeleteAlias(int sequence);
    void GetAlias(int sequence);
    std::vector<std::string> FilterValidTags(const std::vector<std::string>& jsonTags);
    void SetMobileNumberAndroid(int sequence, const std::string& mobileNumber);
    void SetChannel(const std::string& channel);
    void ReportNotificationOpened(const std::string& msgId);
    void SetPowerSaveMode(bool enable);
    void SetPushTime(const std::string& days, int startHour, int endHour);
    void SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute);
    void SetLatestNotificationNumber(int num);
    void AddLocalNotification(int builderId, const std::string& content, const std::string& title, int nId,
                              int broadcastTime, const std::string& extrasStr);
    void AddLocalNotificationByDate(int builderId, const std::string& content, const std::string& title, int nId,
                                    int year, int month, int day, int hour, int minute, int second,
                                    const std::string& extrasStr);
    void RemoveLocalNotification(int notificationId);
    void ClearLocalNotifications();
    void ClearAllNotifications();
    void ClearNotificationById(int notificationId);
    void RequestPermission();
    void SetBasicPushNotificationBuilder();
    void InitCrashHandler();
    void StopCrashHandler();

    // A message of the SDK addressed to this object: the callback of that
    // name runs. False (logged) for a name that is no callback.
    bool ReceiveSdkMessage(std::string_view method, const std::string& text);

protected:
    void OnApplicationPause(bool paused) override;

private:
    void SetDebugMode(bool enable);
    void OnReceiveMessage(const std::string& jsonStr);
    void OnReceiveNotification(const std::string& jsonStr);
    void OnOpenNotification(const std::string& jsonStr);
    void OnJPushTagOperateResult(const std::string& result);
    void OnJPushAliasOperateResult(const std::string& result);
    void OnMobileNumberOperatorResult(const std::string& result);
};

}  // namespace Morvik
