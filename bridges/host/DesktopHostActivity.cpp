/*
 * Queues crash-reporter starts and conversion points on its own thread, and answers settings
 * directly on the caller's thread. Both sides share one mutex. Since posted calls finish later,
 * call Flush before reading the counts, the points or the thread check.
 */
#include "bridges/host/DesktopHostActivity.h"

namespace bridges {

DesktopHostActivity::DesktopHostActivity() : m_Thread("host-activity") {}

void DesktopHostActivity::InitBugly() {
    m_Thread.Post([this] {
        std::lock_guard lock(m_Mutex);
        // The flag is sticky: one task run on another thread keeps RanOnOwnThread false from then
        // on. Before any task has run, that answer is true.
        m_OffThread |= !m_Thread.IsCurrent();
        ++m_InitBugly;
    });
}

void DesktopHostActivity::ReportGdtPoint(const std::string& point) {
    m_Thread.Post([this, point] {
        std::lock_guard lock(m_Mutex);
        m_OffThread |= !m_Thread.IsCurrent();
        m_Points.push_back(point);
    });
}

std::string DesktopHostActivity::GetCustomMark() {
    std::lock_guard lock(m_Mutex);
    return m_CustomMark;
}

std::optional<std::string> DesktopHostActivity::GetSecureSetting(const std::string& name, std::string& error) {
    std::lock_guard lock(m_Mutex);
    auto it = m_SecureSettings.find(name);
    // Only a missing name is an error; a setting stored as empty text is returned as a value. On
    // success the error text is left as the caller passed it.
    if (it == m_SecureSettings.end()) {
        error = "secure setting " + name + " is not readable";
        return std::nullopt;
    }
    return it->second;
}

void DesktopHostActivity::SetCustomMark(std::string mark) {
    std::lock_guard lock(m_Mutex);
    m_CustomMark = std::move(mark);
}

void DesktopHostActivity::SetSecureSetting(const std::string& name, std::string value) {
    std::lock_guard lock(m_Mutex);
    m_SecureSettings[name] = std::move(value);
}

std::vector<std::string> DesktopHostActivity::ReportedPoints() const {
    std::lock_guard lock(m_Mutex);
    return m_Points;
}

int DesktopHostActivity::InitBuglyCount() const {
    std::lock_guard lock(m_Mutex);
    return m_InitBugly;
}

bool DesktopHostActivity::RanOnOwnThread() const {
    std::lock_guard lock(m_Mutex);
    return !m_OffThread;
}

}  // namespace bridges
