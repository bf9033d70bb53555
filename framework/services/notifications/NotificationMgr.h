#pragma once
// The game's local reminders, all on one channel. What was scheduled in this
// run is cached by title and text, so everything can be cancelled and
// scheduled again later (ReopenNotification). The object hears the engine's
// pause calls: coming back from a pause cancels every notification, so the
// reminders fire only while the game is closed. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/ports/LocalNotifications.h"

namespace Morvik {

struct LocalNotifyHolder {
    LocalNotifyHolder(std::string title, std::string msg, DateTime dt, bool isRepeat, TimeSpan timeSpan,
                      std::string icon)
        : title(std::move(title)),
          msg(std::move(msg)),
          dTime(dt),
          isRepeat(isRepeat),
          timespan(timeSpan),
          icon(std::move(icon)) {}

    std::string title;
    std::string msg;
    DateTime dTime;  // the fire time that was scheduled, local
    bool isRepeat;
    TimeSpan timespan;  // the repeat interval (one-time: the delay asked for)
    std::string icon;
};

// A colour argument of the time-span forms; it has no effect.
struct NotificationColor {
    float r = 1, g = 1, b = 1, a = 1;
};

class NotificationMgr : public TMonoSingleton<NotificationMgr> {
public:
    static constexpr const char* kChannelId = "001_";

    // Cancels what an earlier run left, then registers the channel.
    void Init();
    void RegisterNoticationChannel();
    void CleanNotification();

    // Today at hour:00:00 local time (tomorrow when that has passed).
    void SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                          std::int64_t repeatInteralMinute);
    void SendNotification(const std::string& title, const std::string& message, const DateTime& dateTime,
                          bool isRepeatDay, std::int64_t repeatMinute);
    // The look and channel arguments are ignored: every notification uses the
    // one channel and the package's default look.
    void SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                   const std::string& message, NotificationColor bgColor = {}, bool sound = true,
                                   bool vibrate = true, bool lights = true, const std::string& bigIcon = "",
                                   const std::string& soundName = "", const std::string& channel = "");
    void SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                          NotificationColor bgColor = {}, bool sound = true, bool vibrate = true, bool lights = true,
                          const std::string& bigIcon = "", const std::string& soundName = "",
                          const std::string& channel = "");
    // Caches the notification (a pair of texts already cached stays as it
    // was) and hands it to the platform.
    void SendNotification(const std::string& title, const std::string& text, const DateTime& date, bool isrepeat,
                          TimeSpan span, const std::string& smallIcon);

    // Cancels everything and schedules the cached notifications again.
    void ReopenNotification();
    void OnAction(const std::string& identifier);

    const std::map<std::string, LocalNotifyHolder>& cachedNotifies() const { return m_DictCachedNotifies; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void Hand(const LocalNotifyHolder& notify);

    std::map<std::string, LocalNotifyHolder> m_DictCachedNotifies;
    bool m_ChannelRegistered = false;
};

}  // namespace Morvik
