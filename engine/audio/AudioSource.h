#pragma once
// A component that plays one clip (looping or not) and any number of
// one-shot sounds over it. Playing needs the source enabled on an active
// object; disabling it stops what it plays, and enabling it again plays its
// clip from the start while play_on_enable is set (the default). The play state follows the
// runtime's real-time clock, so it reads the same on the null device.
// Pitch is kept but the mixer plays every sound at its own pitch.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A different clip stops the one playing.
    void set_clip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_loop; }
    void set_loop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void set_volume(float volume);
    float pitch() const { return m_pitch; }
    void set_pitch(float pitch) { m_pitch = pitch; }
    bool play_on_enable() const { return m_play_on_enable; }
    void set_play_on_enable(bool play) { m_play_on_enable = play; }

    // From the start of the clip; nothing without a clip or while disabled.
    void play();
    // Plays the clip once more over whatever plays, at volume times the scale.
    void play_one_shot(const std::shared_ptr<AudioClip>& clip, float volume_scale = 1);
    void pause();
    void unpause();
    // Stops the clip and the one-shot sounds.
    void stop();

    // Playing and not paused; a clip that does not loop ends after its length.
    bool is_playing() const;
    bool is_paused() const { return m_playing && m_paused; }
    // Seconds into the clip.
    double time() const;

    Component* clone_into(GameObject& target) const override;

protected:
    void OnEnable() override {
        if (m_play_on_enable && m_clip) play();
    }
    void OnDisable() override { stop(); }
    void OnDestroy() override { stop(); }

private:
    double now() const;
    double elapsed() const;

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_play_on_enable = true;

    bool m_playing = false;
    bool m_paused = false;
    double m_started_at = 0;
    double m_paused_elapsed = 0;
    int m_channel = -1;
    std::vector<int> m_one_shots;
};

}  // namespace engine
