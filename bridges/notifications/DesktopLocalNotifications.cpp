/*
 * Keeps channels and scheduled notifications in memory. A send is accepted once its channel is
 * registered, and stays pending until a cancel empties the list. One mutex guards lists and
 * counters, and the getters return copies, so a caller's result does not change under later sends.
 */
#include "bridges/notifications/DesktopLocalNotifications.h"

#include <algorithm>

namespace bridges {

void DesktopLocalNotifications::RegisterNotificationChannel(const Morvik::NotificationChannel& channel) {
    std::lock_guard lock(m_Mutex);
    // Registering an id again replaces its entry in place, so each id appears at most once.
    auto same = std::find_if(m_Channels.begin(), m_Channels.end(),
                             [&](const Morvik::NotificationChannel& c) { return c.id == channel.id; });
    if (same != m_Channels.end())
        *same = channel;
    else
        m_Channels.push_back(channel);
}

void DesktopLocalNotifications::CancelAllNotifications() {
    std::lock_guard lock(m_Mutex);
    // Channels and the id counter survive: after ids 1 and 2 are cancelled, the next send returns
    // 3.
    m_Pending.clear();
    ++m_CancelCount;
}

int DesktopLocalNotifications::SendNotification(const Morvik::PlatformNotification& notification,
                                                const std::string& channelId) {
    std::lock_guard lock(m_Mutex);
    bool known = std::any_of(m_Channels.begin(), m_Channels.end(),
                             [&](const Morvik::NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        ++m_UnregisteredSends;
        // A refused send uses up no id, and -1 cannot clash with real ids, which start at 1.
        return -1;
    }
    int id = m_NextId++;
    m_Pending.push_back({id, channelId, notification});
    return id;
}

std::vector<Morvik::NotificationChannel> DesktopLocalNotifications::Channels() const {
    std::lock_guard lock(m_Mutex);
    return m_Channels;
}

std::vector<DesktopLocalNotifications::Scheduled> DesktopLocalNotifications::Pending() const {
    std::lock_guard lock(m_Mutex);
    return m_Pending;
}

int DesktopLocalNotifications::CancelCount() const {
    std::lock_guard lock(m_Mutex);
    return m_CancelCount;
}

int DesktopLocalNotifications::UnregisteredSends() const {
    std::lock_guard lock(m_Mutex);
    return m_UnregisteredSends;
}

}  // namespace bridges
