#include "bridges/services/RecordingServices.h"

#include <algorithm>

namespace bridges {

void ServiceCallLog::Add(std::string call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
}

std::vector<std::string> ServiceCallLog::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

int ServiceCallLog::Count(const std::string& call) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::count(m_Calls.begin(), m_Calls.end(), call));
}

void ServiceCallLog::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

void RecordingNotifications::SendNotification(const std::string& title, const std::string& msg, int hour, bool repeat,
                                              int intervalMinutes) {
    m_Log->Add("NotificationMgr.SendNotification:" + std::to_string(hour));
    std::lock_guard lock(m_Mutex);
    m_Scheduled.push_back({title, msg, hour, repeat, intervalMinutes});
}

std::vector<RecordingNotifications::Scheduled> RecordingNotifications::scheduled() const {
    std::lock_guard lock(m_Mutex);
    return m_Scheduled;
}

}  // namespace bridges
