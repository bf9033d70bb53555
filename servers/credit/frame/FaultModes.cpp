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
    if (it->second.times > 0 && --it->second.times == 0) m_Faults.erase(it);
    return fault;
}

}  // namespace servers
