/*
 * Keeps the play state of a sound by the clock, and mirrors it to a mixer channel when there is
 * one. play() stamps a start time from which elapsed, is_playing and time are worked out, so they
 * also run with a channel of -1. Calls to the audio system pass this source as owner and are made
 * only while a runtime exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Play state and channels are not copied, so a copy starts silent and cannot stop the original's
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      m_clip(other.m_clip),
      m_loop(other.m_loop),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_play_on_enable(other.m_play_on_enable) {}

Component* AudioSource::clone_into(GameObject& target) const { return target.add_component<AudioSource>(*this); }

double AudioSource::now() const {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0;
}

double AudioSource::elapsed() const { return m_paused ? m_paused_elapsed : now() - m_started_at; }

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    stop();
    m_clip = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // One-shots already playing keep the volume they started with.
    if (Runtime::current() && m_channel >= 0) AudioSystem::get().set_volume(m_channel, this, m_volume);
}

void AudioSource::play() {
    if (!m_clip || !is_active_and_enabled() || !Runtime::current()) return;
    AudioSystem& system = AudioSystem::get();
    if (m_channel >= 0) system.halt(m_channel, this);
    m_channel = system.play(*m_clip, m_loop, m_volume, this);
    m_playing = true;
    m_paused = false;
    m_started_at = now();
}

void AudioSource::play_one_shot(const std::shared_ptr<AudioClip>& clip, float volume_scale) {
    if (!clip || !is_active_and_enabled() || !Runtime::current()) return;
    AudioSystem& system = AudioSystem::get();
    // Drops finished channels, so the list does not grow with each shot.
    std::erase_if(m_one_shots, [&](int channel) { return !system.is_playing(channel, this); });
    int channel = system.play(*clip, false, std::clamp(m_volume * volume_scale, 0.0f, 1.0f), this);
    if (channel >= 0) m_one_shots.push_back(channel);
}

void AudioSource::pause() {
    if (!m_playing || m_paused) return;
    m_paused_elapsed = now() - m_started_at;
    m_paused = true;
    if (Runtime::current() && m_channel >= 0) AudioSystem::get().pause(m_channel, this);
}

void AudioSource::unpause() {
    if (!m_playing || !m_paused) return;
    // Shifts the start past the pause: started at 10, paused at 13 and resumed at 20 gives 17, so
    // elapsed goes on from 3.
    m_started_at = now() - m_paused_elapsed;
    m_paused = false;
    if (Runtime::current() && m_channel >= 0) AudioSystem::get().resume(m_channel, this);
}

void AudioSource::stop() {
    if ((m_channel >= 0 || !m_one_shots.empty()) && Runtime::current()) {
        AudioSystem& system = AudioSystem::get();
        if (m_channel >= 0) system.halt(m_channel, this);
        for (int channel : m_one_shots) system.halt(channel, this);
    }
    m_one_shots.clear();
    m_channel = -1;
    m_playing = false;
    m_paused = false;
}

// m_playing stays set when a clip runs out; its end is found here by comparing times.
bool AudioSource::is_playing() const {
    if (!m_playing || m_paused || !m_clip) return false;
    return m_loop || elapsed() < m_clip->length();
}

double AudioSource::time() const {
    if (!m_playing || !m_clip) return 0;
    double t = elapsed();
    double length = m_clip->length();
    if (length <= 0) return 0;
    // At 5 seconds into a 2-second clip this gives 1 when looping, 2 when not.
    return m_loop ? std::fmod(t, length) : std::min(t, length);
}

}  // namespace engine
