#pragma once
// The distribution channel written into the installation package, read by
// the Android channel reader (a bridge installs it).
#include <memory>
#include <optional>
#include <string>

namespace Morvik {

class IChannelReader {
public:
    virtual ~IChannelReader() = default;
    // None when the reader cannot be created or the package has no channel.
    virtual std::optional<std::string> ReadChannelId() = 0;
};

class SplitAppHandler {
public:
    // None without a reader.
    static std::optional<std::string> GetChannelId();
    static void Install(std::shared_ptr<IChannelReader> reader);
    static void Uninstall(const IChannelReader* reader);
};

}  // namespace Morvik
