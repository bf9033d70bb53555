#pragma once
// The engine's local-notification package as the notification manager uses
// it: register a channel, cancel everything, send one notification on a
// channel. A bridge fills the slot; with it empty the calls are logged and
// nothing is scheduled. Main thread only.
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/time/DateTime.h"

namespace Morvik {

// The package's importance scale.
enum class NotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    // No vibration pattern: the package's none.
};

struct PlatformNotification {
    std::string title;
    std::string text;
    DateTime fireTime;                       // local
    std::optional<TimeSpan> repeatInterval;  // only when it repeats
    std::optional<std::string> smallIcon;    // only when a name was given
};

class ILocalNotificationCenter {
public:
    virtual ~ILocalNotificationCenter() = default;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Every scheduled and every shown notification of the application.
    virtual void CancelAllNotifications() = 0;
    // The package's identifier of the notification.
    virtual int SendNotification(const PlatformNotification& notification, const std::string& channelId) = 0;
};

using LocalNotificationCenterSlot = ServiceSlot<ILocalNotificationCenter>;

}  // namespace Morvik
