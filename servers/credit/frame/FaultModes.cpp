/*
 * Holds one fault per path, which Take hands out and counts off, and parks held requests until
 * they are let go. A waiter takes its number from the path's hold counter and leaves once the
 * release counter passes it. One mutex guards all of it.
 */
#include "servers/credit/frame/FaultModes.h"

namespace servers {

void FaultModes::Set(const std::string& path, Fault fault) {
    std::lock_guard lock(m_Mutex);
    if (fault.times == 0) {
        m_Faults.erase(path);
        return;
    }
    m_Faults[path] = fault;
}

void FaultModes::Clear(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    m_Faults.erase(path);
}

void FaultModes::ClearAll() {
    std::lock_guard lock(m_Mutex);
    m_Faults.clear();
}

std::optional<Fault> FaultModes::Take(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(path);
    if (it == m_Faults.end()) return std::nullopt;
    Fault fault = it->second;
    // A negative count is not lowered, so that fault stays; with 2, the second Take erases it.
    if (it->second.times > 0 && --it->second.times == 0) m_Faults.erase(it);
    return fault;
}

void FaultModes::WaitUntilReleased(const std::string& path) {
    std::unique_lock lock(m_Mutex);
    // The first waiter gets 0 and leaves when the release count reaches 1; the second needs 2.
    const long ticket = m_HoldTickets[path]++;
    m_Released.wait(lock, [&] { return m_ReleaseAll || m_ReleaseTickets[path] > ticket; });
}

bool FaultModes::Release(const std::string& path) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_ReleaseTickets[path] >= m_HoldTickets[path]) return false;
        ++m_ReleaseTickets[path];
    }
    // Waiters of all paths share this condition variable, so waking just one could pick a waiter
    // whose turn has not come.
    m_Released.notify_all();
    return true;
}

int FaultModes::Held(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    if (m_ReleaseAll) return 0;
    return static_cast<int>(m_HoldTickets[path] - m_ReleaseTickets[path]);
}

void FaultModes::ReleaseAll() {
    {
        std::lock_guard lock(m_Mutex);
        m_ReleaseAll = true;
    }
    m_Released.notify_all();
}

}  // namespace servers
