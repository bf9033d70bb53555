/*
 * Hands out a configured channel id after a simulated one-time creation, with the state and
 * counters under one mutex.
 */
#include "bridges/channel/DesktopChannelReader.h"

namespace bridges {

DesktopChannelReader::DesktopChannelReader(std::optional<std::string> channelId) : m_ChannelId(std::move(channelId)) {}

std::optional<std::string> DesktopChannelReader::ReadChannelId() {
    std::lock_guard lock(m_Mutex);
    ++m_ReadCount;
    // Failed attempts count as creations too: two failing reads, a good one and one more give four
    // reads but three creations. Once created, SetCreationFails has no effect, while SetChannelId
    // still changes the answer.
    if (!m_Created) {
        ++m_CreationCount;
        if (m_CreationFails) return std::nullopt;  // tried again on the next read
        m_Created = true;
    }
    return m_ChannelId;
}

void DesktopChannelReader::SetChannelId(std::optional<std::string> channelId) {
    std::lock_guard lock(m_Mutex);
    m_ChannelId = std::move(channelId);
}

void DesktopChannelReader::SetCreationFails(bool fails) {
    std::lock_guard lock(m_Mutex);
    m_CreationFails = fails;
}

int DesktopChannelReader::ReadCount() const {
    std::lock_guard lock(m_Mutex);
    return m_ReadCount;
}

int DesktopChannelReader::CreationCount() const {
    std::lock_guard lock(m_Mutex);
    return m_CreationCount;
}

}  // namespace bridges
