#pragma once
// A timed particle effect: an emitter that, while it plays, lets out a burst
// at its start and then `rate` particles a second for `duration` seconds;
// each particle flies in world space from where it was born, under gravity,
// growing or shrinking and fading from its start to its end colour over its
// lifetime. The effect has finished when its emission is over and the last
// particle is gone; finished() then fires once. Everything advances with the
// engine clock (scaled unless real_time), and the spread comes from a seeded
// generator, so a manual clock replays an effect exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/scene/Drawable.h"
#include "engine/render/image/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {

struct ParticleSettings {
    float duration = 1;
    bool loop = false;
    int burst = 10;
    float rate = 0;
    Vec2 lifetime{0.6f, 1.0f};  // seconds, min and max
    Vec2 speed{1, 2};           // world units a second
    Vec2 angle{0, 360};         // degrees, 0 along +x, counter-clockwise
    float gravity = 0;          // world units a second squared, downwards
    float start_size = 0.3f;    // world units (the sprite's width)
    float end_size = 0.1f;
    Color start_color = Color::white();
    Color end_color{1, 1, 1, 0};
    bool play_on_awake = true;
};

class ParticleEffect : public Drawable {
public:
    ParticleEffect() = default;
    ParticleEffect(const ParticleEffect& other);

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }
    void set_settings(const ParticleSettings& settings) { m_settings = settings; }
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    void set_seed(std::uint32_t seed) { m_seed = seed ? seed : 1; }
    void set_real_time(bool real_time) { m_real_time = real_time; }

    // Starts again from the beginning (clearing live particles).
    void play();
    // Ends emission; live particles fly out their lives unless clear.
    void stop(bool clear = false);
    bool is_playing() const { return m_emitting || !m_particles.empty(); }
    bool is_emitting() const { return m_emitting; }
    int particle_count() const { return static_cast<int>(m_particles.size()); }
    float time() const { return m_time; }
    // Called once each time a play has finished.
    void set_on_finished(std::function<void()> callback) { m_on_finished = std::move(callback); }

    void advance(float seconds);
    void draw(Renderer& renderer, const WorldView& view) const override;
    bool is_particle_system() const override { return true; }

    static FieldTable Fields();

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
    };
    float random01();
    float range(Vec2 r) { return r.x + (r.y - r.x) * random01(); }
    void emit(int count);

    ParticleSettings m_settings;
    std::shared_ptr<Sprite> m_sprite;
    std::vector<Particle> m_particles;
    std::function<void()> m_on_finished;
    std::uint32_t m_seed = 12345;
    std::uint32_t m_random = 12345;
    float m_time = 0;
    float m_emit_debt = 0;
    bool m_emitting = false;
    bool m_real_time = false;
    bool m_started = false;
};

}  // namespace engine
