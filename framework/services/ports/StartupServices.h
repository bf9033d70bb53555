#pragma once
// The services the SDK start-up starts but that live elsewhere: local and
// push notifications, social, customer service, the ad manager and the
// cash-reward SDK. Each is reached through the one operation set the
// start-up and the game's quit step call; the composition root fills the
// slots. With a slot empty the call is logged and skipped.
#include <string>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Init() = 0;
    virtual void ReopenNotification() = 0;
    virtual void CleanNotification() = 0;
    // A local notification at that hour of the day, repeating every intervalMinutes when repeat is set.
    virtual void SendNotification(const std::string& title, const std::string& msg, int hour, bool repeat,
                                  int intervalMinutes) = 0;
};

class IPushService {
public:
    virtual ~IPushService() = default;
    virtual void Init() = 0;
    virtual void StopPush() = 0;
    virtual void ResumePush() = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual void Init() = 0;
};

class ICustomerService {
public:
    virtual ~ICustomerService() = default;
    virtual void Init(const UdeskConfig& config) = 0;
};

// The ad manager and the ad-mediation SDK's user segment.
class IAdService {
public:
    virtual ~IAdService() = default;
    // A new user segment whose channel is channelId, handed to the mediation SDK.
    virtual void SetUserSegmentChannel(const std::string& channelId) = 0;
    virtual void Init() = 0;
    virtual void InitAllAdData() = 0;
    virtual void PreloadAllAd() = 0;
    virtual void RequestSplashAD() = 0;
};

// The cash-reward activity SDK's manager, and its activity floats.
class IRewardSdkService {
public:
    virtual ~IRewardSdkService() = default;
    virtual void Init() = 0;
    // The credit user the SDK's missions and withdrawals belong to (every account answer).
    virtual void SetUserId(const std::string& userId) = 0;
    // Starts the activity entrances over the game (after each account answer).
    virtual void StartActivities() = 0;
};

using NotificationSlot = ServiceSlot<INotificationService>;
using PushSlot = ServiceSlot<IPushService>;
using SocialSlot = ServiceSlot<ISocialService>;
using CustomerServiceSlot = ServiceSlot<ICustomerService>;
using AdServiceSlot = ServiceSlot<IAdService>;
using RewardSdkSlot = ServiceSlot<IRewardSdkService>;

// Runs call on the installed service, or logs "<what>: no service installed".
template <typename I, typename F>
void CallStartupService(const char* what, F&& call);

}  // namespace Morvik

#include "framework/core/log/Log.h"

namespace Morvik {

template <typename I, typename F>
void CallStartupService(const char* what, F&& call) {
    if (auto service = ServiceSlot<I>::Get())
        call(*service);
    else
        Log::w(std::string(what) + ": no service installed");
}

}  // namespace Morvik
