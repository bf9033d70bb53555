/*
 * Asks the installed reader for the channel on every call; nothing is cached here, so a reader
 * installed later is picked up by the next call.
 */
#include "framework/core/ports/SplitAppHandler.h"

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

std::optional<std::string> SplitAppHandler::GetChannelId() {
    if (auto reader = ServiceSlot<IChannelReader>::Get()) return reader->ReadChannelId();
    return std::nullopt;
}

void SplitAppHandler::Install(std::shared_ptr<IChannelReader> reader) {
    ServiceSlot<IChannelReader>::Install(std::move(reader));
}

void SplitAppHandler::Uninstall(const IChannelReader* reader) { ServiceSlot<IChannelReader>::Uninstall(reader); }

}  // namespace Morvik
