#pragma once
// Desktop stand-in for the Android channel reader: the channel id that the
// installation package would carry, configured by start-up or a test. Like
// the Android reader it is created once, on the first read, and held; a
// reader set to fail creation answers none.
#include <mutex>
#include <optional>
#include <string>

#include "framework/core/ports/SplitAppHandler.h"

namespace bridges {

class DesktopChannelReader final : public Morvik::IChannelReader {
public:
    explicit DesktopChannelReader(std::optional<std::string> channelId = std::nullopt);

    std::optional<std::string> ReadChannelId() override;

    void SetChannelId(std::optional<std::string> channelId);
    void SetCreationFails(bool fails);
    int ReadCount() const;
    int CreationCount() const;

private:
    mutable std::mutex m_Mutex;
    std::optional<std::string> m_ChannelId;
    bool m_CreationFails = false;
    bool m_Created = false;
    int m_ReadCount = 0;
    int m_CreationCount = 0;
};

}  // namespace bridges
