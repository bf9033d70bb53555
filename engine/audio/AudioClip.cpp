#include "engine/audio/AudioClip.h"

#include <mutex>

#include <SDL_mixer.h>

#include "engine/audio/AudioFormat.h"
#include "engine/platform/LogSink.h"
#include "engine/resources/AssetDecoder.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length_seconds, int frequency,
                     int channels)
    : Asset(std::move(name)),
      m_bytes(std::move(bytes)),
      m_length(length_seconds),
      m_frequency(frequency),
      m_channels(channels) {}

AudioClip::~AudioClip() { release_content(); }

void AudioClip::release_content() {
    // A chunk of a device that is still open is freed here; the device frees
    // the chunks it made when it closes (and clears them), so none is freed twice.
    if (m_chunk && *m_chunk) {
        Mix_FreeChunk(*m_chunk);
        *m_chunk = nullptr;
    }
    m_chunk.reset();
    m_bytes = {};
}

std::shared_ptr<AudioClip> AudioClip::from_bytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::optional<AudioInfo> info = probe_audio(bytes);
    if (info)
        return std::make_shared<AudioClip>(std::move(name), std::move(bytes), info->length_seconds, info->frequency,
                                           info->channels);
    // A format whose headers are not read here (MP3): its length is known
    // once a real device decodes it.
    if (bytes.size() >= 3 &&
        ((bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') || (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0))) {
        LogSink::write(LogKind::Warning, "AudioClip " + name + ": length unknown until it is decoded");
        return std::make_shared<AudioClip>(std::move(name), std::move(bytes), 0, 0, 0);
    }
    LogSink::write(LogKind::Error, "AudioClip " + name + ": not a sound file");
    return nullptr;
}

void register_audio_asset_types() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto decode = [](const std::string& name, std::vector<std::uint8_t> bytes,
                         const SiblingReader&) -> std::shared_ptr<Asset> {
            return AudioClip::from_bytes(name, std::move(bytes));
        };
        for (const char* extension : {".wav", ".ogg", ".mp3"}) AssetDecoder::register_extension(extension, decode);
    });
}

}  // namespace engine
