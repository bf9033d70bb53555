/*
 * Keeps the received calls in arrival order behind one mutex. Readers get copies, so they can go
 * through a result while other threads keep adding.
 */
#include "bridges/record/SdkCallLog.h"

namespace bridges {

void SdkCallLog::Add(std::string name, std::vector<std::string> args, Morvik::AnalyticsParams params) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back({std::move(name), std::move(args), std::move(params)});
}

// Builds the converted map before any lock is taken, then forwards to the other overload, which
// does the locking. Locking here too would deadlock, as std::mutex is not recursive.
void SdkCallLog::Add(std::string name, std::vector<std::string> args, const Morvik::AnalyticsTextMap& params) {
    Morvik::AnalyticsParams copy;
    for (const auto& [key, text] : params) copy.emplace(key, text);
    Add(std::move(name), std::move(args), std::move(copy));
}

std::vector<SdkCall> SdkCallLog::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<SdkCall> SdkCallLog::Calls(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    std::vector<SdkCall> out;
    for (const SdkCall& call : m_Calls)
        if (call.name == name) out.push_back(call);
    return out;
}

int SdkCallLog::Count(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    int n = 0;
    for (const SdkCall& call : m_Calls) n += call.name == name ? 1 : 0;
    return n;
}

void SdkCallLog::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

}  // namespace bridges
