#pragma once
// A sound asset: the encoded file, with its length known from the start
// (from the file's headers, or from the decoded sound where the headers do
// not say), so a sound can be timed also where nothing plays it. The
// decoded form is made by the audio system on first play.
//
// Files ".wav", ".ogg" and ".mp3" become clips once
// register_audio_asset_types() ran (the audio system does it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

struct Mix_Chunk;

namespace engine {

class AudioSystem;

class AudioClip final : public Asset {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length_seconds, int frequency, int channels);
    ~AudioClip() override;
    const char* kind_name() const override { return "AudioClip"; }

    // Null (logged) when the bytes are not a sound file of a known kind.
    static std::shared_ptr<AudioClip> from_bytes(std::string name, std::vector<std::uint8_t> bytes);

    double length() const { return m_length; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    friend class AudioSystem;
    void release_content() override;

    std::vector<std::uint8_t> m_bytes;
    double m_length = 0;
    int m_frequency = 0;
    int m_channels = 0;
    // The decoded sound of one open device (see AudioSystem::chunk_of).
    std::shared_ptr<Mix_Chunk*> m_chunk;
    std::uint64_t m_chunk_generation = 0;
};

void register_audio_asset_types();

}  // namespace engine
