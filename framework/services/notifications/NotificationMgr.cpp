#include "framework/services/notifications/NotificationMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"

namespace Morvik {
namespace {

std::shared_ptr<ILocalNotificationCenter> Center(const char* caller) {
    auto center = LocalNotificationCenterSlot::Get();
    if (!center) Log::w(std::string(caller) + ": no local-notification package");
    return center;
}

NotificationChannel GenericChannel() {
    NotificationChannel channel;
    channel.id = NotificationMgr::kChannelId;
    channel.name = "GP";
    channel.description = "Generic notifications";
    channel.importance = NotificationImportance::High;
    return channel;
}

TimeSpan Minutes(std::int64_t minutes) { return TimeSpan(minutes * TimeSpan::TicksPerMinute); }

}  // namespace

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
    CleanNotification();
    RegisterNoticationChannel();
}

void NotificationMgr::RegisterNoticationChannel() {
    auto center = Center("RegisterNoticationChannel");
    if (!center) return;
    center->RegisterNotificationChannel(GenericChannel());
    m_ChannelRegistered = true;
}

void NotificationMgr::CleanNotification() {
    if (auto center = Center("CleanNotification")) center->CancelAllNotifications();
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                                       std::int64_t repeatInteralMinute) {
    DateTime today = DateTime::LocalNow();
    std::optional<DateTime> at = DateTime::FromDate(today.Year(), today.Month(), today.Day(), hour, 0, 0, 0);
    if (!at) {
        Log::e("Invalid notification hour:{0}", hour);
        return;
    }
    SendNotification(title, message, *at, isRepeatDay, repeatInteralMinute);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, const DateTime& dateTime,
                                       bool isRepeatDay, std::int64_t repeatMinute) {
    DateTime now = DateTime::LocalNow();
    DateTime at = dateTime;
    if (at < now) {
        std::optional<DateTime> tomorrow = at.AddDays(1);
        if (!tomorrow) {
            Log::e("Invalid notification time:" + at.ToDateText());
            return;
        }
        at = *tomorrow;
    }
    TimeSpan delay = at - now;
    if (isRepeatDay)
        SendRepeatingNotification(delay, Minutes(repeatMinute), title, message);
    else
        SendNotification(delay, title, message);
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                                const std::string& message, NotificationColor, bool, bool, bool,
                                                const std::string&, const std::string&, const std::string&) {
    std::optional<DateTime> at = DateTime::LocalNow().Add(delay);
    if (!at) {
        Log::e("Invalid notification delay:{0}", delay.TotalSeconds());
        return;
    }
    SendNotification(title, message, *at, true, timeout, "");
}

void NotificationMgr::SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                       NotificationColor, bool, bool, bool, const std::string&, const std::string&,
                                       const std::string&) {
    std::optional<DateTime> at = DateTime::LocalNow().Add(delay);
    if (!at) {
        Log::e("Invalid notification delay:{0}", delay.TotalSeconds());
        return;
    }
    SendNotification(title, message, *at, false, delay, "");
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& text, const DateTime& date,
                                       bool isrepeat, TimeSpan span, const std::string& smallIcon) {
    LocalNotifyHolder notify(title, text, date, isrepeat, span, smallIcon);
    m_DictCachedNotifies.try_emplace(title + text, notify);
    Hand(notify);
}

void NotificationMgr::Hand(const LocalNotifyHolder& notify) {
    auto center = Center("SendNotification");
    if (!center) return;
    // A quit before the start-up registered the channel still needs it.
    if (!m_ChannelRegistered) RegisterNoticationChannel();
    PlatformNotification made;
    made.title = notify.title;
    made.text = notify.msg;
    made.fireTime = notify.dTime;
    if (notify.isRepeat) made.repeatInterval = notify.timespan;
    if (!notify.icon.empty()) made.smallIcon = notify.icon;
    center->SendNotification(made, kChannelId);
}

void NotificationMgr::ReopenNotification() {
    if (m_DictCachedNotifies.empty()) return;
    CleanNotification();
    DateTime now = DateTime::LocalNow();
    for (auto it = m_DictCachedNotifies.begin(); it != m_DictCachedNotifies.end();) {
        LocalNotifyHolder& notify = it->second;
        if (notify.dTime < now) {
            // A passed fire time would fire at once: a daily reminder moves
            // on to its next turn, a one-time one has had its time.
            if (!notify.isRepeat || notify.timespan.Ticks() <= 0) {
                Log::i("Drop passed notification:" + notify.title);
                it = m_DictCachedNotifies.erase(it);
                continue;
            }
            std::int64_t behind = (now - notify.dTime).Ticks();
            std::int64_t step = notify.timespan.Ticks();
            std::int64_t turns = (behind + step - 1) / step;
            if (std::optional<DateTime> next = notify.dTime.Add(TimeSpan(turns * step))) notify.dTime = *next;
        }
        Hand(notify);
        ++it;
    }
}

void NotificationMgr::OnAction(const std::string& /*identifier*/) {
    AnalyticsHub::CustomEvent("Notification_Action", "");
    Log::i("Notification OnAction");
}

void NotificationMgr::OnApplicationPause(bool paused) {
    if (paused) return;
    Log::i("NotificationMgr pause back");
    CleanNotification();
}

}  // namespace Morvik
