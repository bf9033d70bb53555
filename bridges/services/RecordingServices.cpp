/*
 * A mutex-guarded list of call strings, appended in arrival order and read back as a copy.
 */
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

// Compares the whole string, so a segment call counts only with its channel: "AdSegment:a" does
// not match "AdSegment:b".
int ServiceCallLog::Count(const std::string& call) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::count(m_Calls.begin(), m_Calls.end(), call));
}

void ServiceCallLog::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

}  // namespace bridges
