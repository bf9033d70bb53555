#pragma once
// Desktop stand-in for the push-notification SDK: records every call, keeps
// whether push is stopped, and delivers its callbacks as the real SDK does,
// from its own thread through the engine to the scene object named at Init
// (on the main thread). Personal values (the mobile number) are recorded,
// never logged.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/PushSdk.h"

namespace bridges {

class DesktopPushSdk final : public Morvik::IPushSdk {
public:
    DesktopPushSdk();

    void Init(const std::string& callbackObjectName) override;
    void SetDebugMode(bool enable) override;
    std::string GetRegistrationId() override;
    void StopPush() override;
    void ResumePush() override;
    bool IsPushStopped() override;
    bool GetConnectionState() override;
    void SetTags(int sequence, const std::vector<std::string>& tags) override;
    void AddTags(int sequence, const std::vector<std::string>& tags) override;
    void DeleteTags(int sequence, const std::vector<std::string>& tags) override;
    void CleanTags(int sequence) override;
    void GetAllTags(int sequence) override;
    void CheckTagBindState(int sequence, const std::string& tag) override;
    void SetAlias(int sequence, const std::string& alias) override;
    void DeleteAlias(int sequence) override;
    void GetAlias(int sequence) override;
    std::vector<std::string> FilterValidTags(const std::vector<std::string>& jsonTags) override;
    void SetMobileNumber(int sequence, const std::string& mobileNumber) override;
    void SetChannel(const std::string& channel) override;
    void ReportNotificationOpened(const std::string& msgId) override;
    void SetPowerSaveMode(bool enable) override;
    void SetPushTime(const std::string& days, int startHour, int endHour) override;
    void SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute) override;
    void SetLatestNotificationNumber(int num) override;
    void AddLocalNotification(int builderId, const std::string& content, const std::string& title, int nId,
                              int broadcastTime, const std::string& extrasStr) override;
    void AddLocalNotificationByDate(int builderId, const std::string& content, const std::string& title, int nId,
                                    int year, int month, int day, int hour, int minute, int second,
                                    const std::string& extrasStr) override;
    void RemoveLocalNotification(int notificationId) override;
    void ClearLocalNotifications() override;
    void ClearAllNotifications() override;
    void ClearNotificationById(int notificationId) override;
    void RequestPermission() override;
    void SetBasicPushNotificationBuilder() override;
    void InitCrashHandler() override;
    void StopCrashHandler() override;

    // A callback of the push service ("OnOpenNotification", ...) with its text,
    // sent from the SDK's thread to the object named at Init.
    void Deliver(const std::string& method, const std::string& text);
    void Flush() { m_Thread.Flush(); }

    void SetRegistrationId(std::string id);
    // Each call as "Name(arg,arg)".
    std::vector<std::string> Calls() const;
    bool started() const;
    void ClearCalls();

private:
    void Record(std::string call);

    struct Message {
        std::string target;
        std::string method;
        std::string text;
    };

    // Shared with the main-thread drains, which may run after the stand-in is gone.
    std::shared_ptr<std::mutex> m_InboxMutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::deque<Message>> m_Inbox = std::make_shared<std::deque<Message>>();
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
    std::string m_CallbackObject;
    std::string m_RegistrationId;
    bool m_Started = false;
    bool m_Stopped = false;
    bool m_Debug = false;
    BridgeThread m_Thread{"push"};
};

}  // namespace bridges
