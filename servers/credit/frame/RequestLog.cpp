/*
 * Keeps the received requests in arrival order behind one mutex, so one thread can add while
 * another reads. The readers return copies, which later Add or Clear calls do not change.
 */
#include "servers/credit/frame/RequestLog.h"

#include <algorithm>

namespace servers {

void RequestLog::Add(ReceivedRequest request) {
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(request));
    // One goes in and at most one goes out, so the size stays within kMaxEntries: request 10001
    // pushes out the first.
    if (m_Requests.size() > kMaxEntries) m_Requests.pop_front();
}

std::vector<ReceivedRequest> RequestLog::Requests() const {
    std::lock_guard lock(m_Mutex);
    return {m_Requests.begin(), m_Requests.end()};
}

std::vector<ReceivedRequest> RequestLog::Requests(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    std::vector<ReceivedRequest> out;
    for (const ReceivedRequest& r : m_Requests)
        if (r.path == path) out.push_back(r);
    return out;
}

int RequestLog::Count(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(
        std::count_if(m_Requests.begin(), m_Requests.end(), [&](const ReceivedRequest& r) { return r.path == path; }));
}

void RequestLog::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

}  // namespace servers
