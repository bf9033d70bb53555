/*
 * Opens the mixer device and plays clips on its channels for the sources. play() decodes a clip
 * through chunk_of on first use, takes a channel and records the owner; later calls act only if
 * owns() still finds that source there. If the device is not opened, m_open stays false and these
 * calls do nothing. A clip and the system reach its decoded chunk through one shared holder, so
 * whichever frees it clears it for the other.
 */
#include "engine/audio/AudioSystem.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

std::atomic<bool> s_use_real_device{false};
// Starts at 1, so no system matches the 0 of a clip that was never decoded.
std::uint64_t s_next_generation = 1;
constexpr int kFirstChannels = 32;

}  // namespace

void AudioSystem::set_use_real_device(bool use) { s_use_real_device = use; }
bool AudioSystem::use_real_device() { return s_use_real_device; }

AudioSystem& AudioSystem::get() { return Runtime::get().service<AudioSystem>(); }

AudioSystem::AudioSystem(Runtime& /*runtime*/) {
    register_audio_asset_types();
    m_generation = s_next_generation++;
    // Read once here, so a later change of the flag leaves this system as it is.
    if (!s_use_real_device) return;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) {
        LogSink::write(LogKind::Info, "audio: SDL_AUDIODRIVER is dummy; sounds are timed but not played");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogSink::write(LogKind::Warning,
                       std::string("audio: no audio device (") + SDL_GetError() + "); sounds are timed but not played");
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        LogSink::write(LogKind::Warning, std::string("audio: the device did not open (") + Mix_GetError() +
                                             "); sounds are timed but not played");
        // Undone here because the destructor skips its cleanup while m_open is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kFirstChannels);
    m_owners.assign(kFirstChannels, nullptr);
    m_open = true;
}

AudioSystem::~AudioSystem() {
    if (!m_open) return;
    // Channels are silenced before the chunks they play are freed.
    Mix_HaltChannel(-1);
    for (auto& weak : m_chunks)
        if (auto chunk = weak.lock(); chunk && *chunk) {
            Mix_FreeChunk(*chunk);
            *chunk = nullptr;
        }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioSystem::chunk_of(AudioClip& clip) {
    // A chunk is reused only on the device that made it, which the generation tells apart.
    if (clip.m_chunk && clip.m_chunk_generation == m_generation && *clip.m_chunk) return *clip.m_chunk;
    if (clip.bytes().empty()) return nullptr;
    // The clip's bytes are read in place, not copied; the 1 passed to the loader makes it close
    // the source.
    SDL_RWops* source = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        LogSink::write(LogKind::Error, "audio: cannot decode " + clip.name() + ": " + Mix_GetError());
        return nullptr;
    }
    clip.m_chunk = std::make_shared<Mix_Chunk*>(chunk);
    clip.m_chunk_generation = m_generation;
    std::erase_if(m_chunks, [](const std::weak_ptr<Mix_Chunk*>& w) { return w.expired(); });
    m_chunks.push_back(clip.m_chunk);
    // Fills in a length the headers did not give. The chunk is in the device's format, hence the
    // device's numbers: at 44100 Hz, 2 channels and 2 bytes a sample, 529200 bytes are 3 seconds.
    if (clip.m_length <= 0) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
            int bytes_per_sample = SDL_AUDIO_BITSIZE(format) / 8;
            clip.m_length =
                static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytes_per_sample);
        }
    }
    return chunk;
}

int AudioSystem::play(AudioClip& clip, bool loop, float volume, const AudioSource* owner) {
    if (!m_open) return -1;
    Mix_Chunk* chunk = chunk_of(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room and try once more.
        int count = Mix_AllocateChannels(-1) * 2;
        // Doubles the channels, so 32 become 64, and the owner list grows along with them.
        Mix_AllocateChannels(count);
        m_owners.resize(static_cast<std::size_t>(count), nullptr);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return -1;
    }
    if (static_cast<std::size_t>(channel) >= m_owners.size())
        m_owners.resize(static_cast<std::size_t>(channel) + 1, nullptr);
    // Replaces the owner of a sound that ended, whose source then no longer controls this channel
    // number.
    m_owners[static_cast<std::size_t>(channel)] = owner;
    // Rounds to the nearest mixer step: 0.7 of 128 is 89.6, which becomes 90.
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    return channel;
}

bool AudioSystem::owns(int channel, const AudioSource* owner) const {
    return m_open && channel >= 0 && static_cast<std::size_t>(channel) < m_owners.size() &&
           m_owners[static_cast<std::size_t>(channel)] == owner;
}

void AudioSystem::halt(int channel, const AudioSource* owner) {
    if (!owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    // With the claim gone, a second halt from the same source does nothing.
    m_owners[static_cast<std::size_t>(channel)] = nullptr;
}

void AudioSystem::pause(int channel, const AudioSource* owner) {
    if (owns(channel, owner)) Mix_Pause(channel);
}

void AudioSystem::resume(int channel, const AudioSource* owner) {
    if (owns(channel, owner)) Mix_Resume(channel);
}

void AudioSystem::set_volume(int channel, const AudioSource* owner, float volume) {
    if (owns(channel, owner)) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

// The mixer counts a paused channel as playing, so pausing alone does not make this false.
bool AudioSystem::is_playing(int channel, const AudioSource* owner) const {
    return owns(channel, owner) && Mix_Playing(channel) != 0;
}

}  // namespace engine
