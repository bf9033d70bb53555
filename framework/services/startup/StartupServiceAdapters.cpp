#include "framework/services/startup/StartupServiceAdapters.h"

#include "framework/services/notifications/NotificationMgr.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/services/social/UDeskMgr.h"
#include "framework/services/startup/JPushMgr.h"

namespace Morvik {

namespace {

// A manager that is gone (the application is quitting) is skipped.
class NotificationService final : public INotificationService {
public:
    void Init() override {
        if (auto* mgr = NotificationMgr::S()) mgr->Init();
    }
    void ReopenNotification() override {
        if (auto* mgr = NotificationMgr::S()) mgr->ReopenNotification();
    }
    void CleanNotification() override {
        if (auto* mgr = NotificationMgr::S()) mgr->CleanNotification();
    }
    void SendNotification(const std::string& title, const std::string& msg, int hour, bool repeat,
                          int intervalMinutes) override {
        if (auto* mgr = NotificationMgr::S()) mgr->SendNotification(title, msg, hour, repeat, intervalMinutes);
    }
};

class PushService final : public IPushService {
public:
    void Init() override {
        if (auto* mgr = JPushMgr::S()) mgr->Init();
    }
    void StopPush() override {
        if (auto* mgr = JPushMgr::S()) mgr->StopPush();
    }
    void ResumePush() override {
        if (auto* mgr = JPushMgr::S()) mgr->ResumePush();
    }
};

class SocialService final : public ISocialService {
public:
    void Init() override {
        if (auto* mgr = SocialMgr::S()) mgr->Init();
    }
};

class CustomerService final : public ICustomerService {
public:
    void Init(const UdeskConfig& config) override {
        if (auto* mgr = UDeskMgr::S()) mgr->Init(config);
    }
};

}  // namespace

std::shared_ptr<INotificationService> MakeNotificationService() { return std::make_shared<NotificationService>(); }
std::shared_ptr<IPushService> MakePushService() { return std::make_shared<PushService>(); }
std::shared_ptr<ISocialService> MakeSocialService() { return std::make_shared<SocialService>(); }
std::shared_ptr<ICustomerService> MakeCustomerService() { return std::make_shared<CustomerService>(); }

}  // namespace Morvik
