#pragma once
// The push-notification SDK as the push manager calls it. Its callbacks are
// messages addressed by name to the scene object given at Init; the engine
// delivers them on the main thread. A bridge fills the slot; with it empty
// the calls are logged and answer nothing.
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IPushSdk {
public:
    virtual ~IPushSdk() = default;
    // Starts the SDK; callbacks go to the scene object of that name.
    virtual void Init(const std::string& callbackObjectName) = 0;
    virtual void SetDebugMode(bool enable) = 0;
    virtual std::string GetRegistrationId() = 0;
    virtual void StopPush() = 0;
    virtual void ResumePush() = 0;
    virtual bool IsPushStopped() = 0;
    virtual bool GetConnectionState() = 0;
    virtual void SetTags(int sequence, const std::vector<std::string>& tags) = 0;
    virtual void AddTags(int sequence, const std::vector<std::string>& tags) = 0;
    virtual void DeleteTags(int sequence, const std::vector<std::string>& tags) = 0;
    virtual void CleanTags(int sequence) = 0;
    virtual void GetAllTags(int sequence) = 0;
    virtual void CheckTagBindState(int sequence, const std::string& tag) = 0;
    virtual void SetAlias(int sequence, const std::string& alias) = 0;
    virtual void DeleteAlias(int sequence) = 0;
    virtual void GetAlias(int sequence) = 0;
    virtual std::vector<std::string> FilterValidTags(const std::vector<std::string>& jsonTags) = 0;
    virtual void SetMobileNumber(int sequence, const std::string& mobileNumber) = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void ReportNotificationOpened(const std::string& msgId) = 0;
    virtual void SetPowerSaveMode(bool enable) = 0;
    virtual void SetPushTime(const std::string& days, int startHour, int endHour) = 0;
    virtual void SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute) = 0;
    virtual void SetLatestNotificationNumber(int num) = 0;
    virtual void AddLocalNotification(int builderId, const std::string& content, const std::string& title, int nId,
                                      int broadcastTime, const std::string& extrasStr) = 0;
    virtual void AddLocalNotificationByDate(int builderId, const std::string& content, const std::string& title,
                                            int nId, int year, int month, int day, int hour, int minute, int second,
                                            const std::string& extrasStr) = 0;
    virtual void RemoveLocalNotification(int notificationId) = 0;
    virtual void ClearLocalNotifications() = 0;
    virtual void ClearAllNotifications() = 0;
    virtual void ClearNotificationById(int notificationId) = 0;
    virtual void RequestPermission() = 0;
    virtual void SetBasicPushNotificationBuilder() = 0;
    virtual void InitCrashHandler() = 0;
    virtual void StopCrashHandler() = 0;
};

using PushSdkSlot = ServiceSlot<IPushSdk>;

}  // namespace Morvik
