#pragma once
// Recording stand-ins for the services the SDK start-up starts before their
// own layers exist: notifications, push, social, customer service, the ad
// manager and the cash-reward SDK. Each writes its calls into one shared
// log ("NotificationMgr.Init", "AdsMgr.PreloadAllAd", ...), so the order
// across services can be read back.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/StartupServices.h"

namespace bridges {

class ServiceCallLog {
public:
    void Add(std::string call);
    std::vector<std::string> Calls() const;
    int Count(const std::string& call) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
};

class RecordingNotifications final : public Morvik::INotificationService {
public:
    explicit RecordingNotifications(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->Add("NotificationMgr.Init"); }
    void ReopenNotification() override { m_Log->Add("NotificationMgr.ReopenNotification"); }
    void CleanNotification() override { m_Log->Add("NotificationMgr.CleanNotification"); }
    void SendNotification(const std::string& title, const std::string& msg, int hour, bool repeat,
                          int intervalMinutes) override;

    struct Scheduled {
        std::string title;
        std::string msg;
        int hour = 0;
        bool repeat = false;
        int intervalMinutes = 0;
    };
    std::vector<Scheduled> scheduled() const;

private:
    std::shared_ptr<ServiceCallLog> m_Log;
    mutable std::mutex m_Mutex;
    std::vector<Scheduled> m_Scheduled;
};

class RecordingPush final : public Morvik::IPushService {
public:
    explicit RecordingPush(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->Add("JPushMgr.Init"); }
    void StopPush() override { m_Log->Add("JPushMgr.StopPush"); }
    void ResumePush() override { m_Log->Add("JPushMgr.ResumePush"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

class RecordingSocial final : public Morvik::ISocialService {
public:
    explicit RecordingSocial(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->Add("SocialMgr.Init"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

class RecordingCustomerService final : public Morvik::ICustomerService {
public:
    explicit RecordingCustomerService(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init(const Morvik::UdeskConfig& /*config*/) override { m_Log->Add("UDeskMgr.Init"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

class RecordingAds final : public Morvik::IAdService {
public:
    explicit RecordingAds(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void SetUserSegmentChannel(const std::string& channelId) override { m_Log->Add("AdSegment:" + channelId); }
    void Init() override { m_Log->Add("AdsMgr.Init"); }
    void InitAllAdData() override { m_Log->Add("AdsMgr.InitAllAdData"); }
    void PreloadAllAd() override { m_Log->Add("AdsMgr.PreloadAllAd"); }
    void RequestSplashAD() override { m_Log->Add("AdsMgr.RequestSplashAD"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

class RecordingRewardSdk final : public Morvik::IRewardSdkService {
public:
    explicit RecordingRewardSdk(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->Add("RichOXMgr.Init"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

}  // namespace bridges
