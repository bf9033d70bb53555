#pragma once
// Desktop stand-in for the engine's local-notification package: keeps the
// registered channels and the scheduled notifications as the phone would,
// until they are cancelled. Nothing is shown on a desktop.
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/ports/LocalNotifications.h"

namespace bridges {

class DesktopLocalNotifications final : public Morvik::ILocalNotificationCenter {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Morvik::PlatformNotification notification;
    };

    void RegisterNotificationChannel(const Morvik::NotificationChannel& channel) override;
    void CancelAllNotifications() override;
    int SendNotification(const Morvik::PlatformNotification& notification, const std::string& channelId) override;

    std::vector<Morvik::NotificationChannel> Channels() const;
    std::vector<Scheduled> Pending() const;
    int CancelCount() const;
    // Sends on a channel that was never registered (the phone drops them).
    int UnregisteredSends() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<Morvik::NotificationChannel> m_Channels;
    std::vector<Scheduled> m_Pending;
    int m_CancelCount = 0;
    int m_UnregisteredSends = 0;
    int m_NextId = 1;
};

}  // namespace bridges
