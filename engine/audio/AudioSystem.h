#pragma once
// The audio device of a runtime: SDL_mixer on a real device, or a null
// device that plays nothing. The null device is the default; the
// application asks for the real one (set_use_real_device), and gets the
// null device anyway when SDL_AUDIODRIVER is "dummy" or the device cannot
// be opened. Sources keep their own play state, so timing and state read
// the same on both.
//
// A per-runtime service; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
class Runtime;

class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& get();
    // For runtimes made after the call.
    static void set_use_real_device(bool use);
    static bool use_real_device();

    bool is_null() const { return !m_open; }

    // The device side of sources; -1 for no channel. All of them do nothing
    // on the null device.
    int play(AudioClip& clip, bool loop, float volume, const AudioSource* owner);
    bool owns(int channel, const AudioSource* owner) const;
    void halt(int channel, const AudioSource* owner);
    void pause(int channel, const AudioSource* owner);
    void resume(int channel, const AudioSource* owner);
    void set_volume(int channel, const AudioSource* owner, float volume);
    bool is_playing(int channel, const AudioSource* owner) const;

private:
    Mix_Chunk* chunk_of(AudioClip& clip);

    bool m_open = false;
    std::uint64_t m_generation = 0;
    std::vector<const AudioSource*> m_owners;         // by channel
    std::vector<std::weak_ptr<Mix_Chunk*>> m_chunks;  // freed when the device closes
};

}  // namespace engine
