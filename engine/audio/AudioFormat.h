#pragma once
// What a sound file's headers tell without decoding it: the sample rate,
// the channels and the length. Enough to time a sound on a machine
// without an audio device. WAV and Ogg (Vorbis, Opus) are read.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct AudioInfo {
    int frequency = 0;
    int channels = 0;
    double length_seconds = 0;
};

std::optional<AudioInfo> probe_wav(std::span<const std::uint8_t> bytes);
std::optional<AudioInfo> probe_ogg(std::span<const std::uint8_t> bytes);
// Whichever of the above the bytes are.
std::optional<AudioInfo> probe_audio(std::span<const std::uint8_t> bytes);

}  // namespace engine
