#include "servers/credit/frame/SeenSignatures.h"

#include <algorithm>

namespace servers {

SeenSignatures::Seen SeenSignatures::Note(const std::string& sign, const std::string& path, std::int64_t timestampMs,
                                          std::int64_t nowMs) {
    std::lock_guard lock(m_Mutex);
    if (!m_Started) {
        // What an earlier run took is not known.
        m_Started = true;
        m_KnownFromMs = nowMs;
    }
    while (!m_ByTime.empty() && m_ByTime.begin()->first < nowMs - m_WindowMs) Drop(m_ByTime.begin());
    if (auto it = m_Entries.find(sign); it != m_Entries.end())
        return it->second.path == path ? Seen::SamePath : Seen::OtherPath;
    const bool known = timestampMs >= m_KnownFromMs;
    m_Entries.emplace(sign, Entry{path, timestampMs});
    m_ByTime.emplace(timestampMs, sign);
    while (m_Entries.size() > m_MaxEntries) Drop(m_ByTime.begin());
    return known ? Seen::New : Seen::TooOld;
}

std::size_t SeenSignatures::size() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries.size();
}

void SeenSignatures::Drop(std::set<std::pair<std::int64_t, std::string>>::iterator oldest) {
    // Nothing stamped up to the dropped one can be told apart from a new query any more.
    m_KnownFromMs = std::max(m_KnownFromMs, oldest->first + 1);
    m_Entries.erase(oldest->second);
    m_ByTime.erase(oldest);
}

}  // namespace servers
