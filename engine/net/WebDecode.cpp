/*
 * Turns a finished reply's in-memory body into a picture or a sound asset, and returns null when
 * there is nothing to decode.
 */
#include "engine/net/WebDecode.h"

#include "engine/platform/LogSink.h"
#include "engine/render/image/Texture.h"

namespace engine {

std::shared_ptr<ImageAsset> decode_web_image(const std::string& name, const WebResponse& response) {
    // A 2xx reply that went to a file or a sink leaves body empty, so it ends here even though
    // ok() is true.
    if (!response.ok() || response.body.empty()) {
        LogSink::write(LogKind::Error, "No picture in the reply for " + name);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::from_memory(name, response.body);
    if (!texture) return nullptr;
    return std::make_shared<ImageAsset>(name, std::move(texture));
}

std::shared_ptr<AudioClip> decode_web_audio(const std::string& name, const WebResponse& response) {
    if (!response.ok() || response.body.empty()) {
        LogSink::write(LogKind::Error, "No sound in the reply for " + name);
        return nullptr;
    }
    return AudioClip::from_bytes(name, response.body);
}

}  // namespace engine
