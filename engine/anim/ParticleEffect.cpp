/*
 * Simulates and draws a short-lived swarm of particles. play resets the generator, clock and
 * particle list and lets out the burst; Update feeds clock time to advance, which ages and moves
 * particles, removes dead ones, emits new ones and reports the end. draw changes nothing: it works
 * out size and colour from each particle's age. The same seed, settings and time steps give the
 * same spread, so the order of random draws matters.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/backend/Renderer.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Only a malformed value is an error. A path that fails to load still succeeds, with a placeholder
// sprite that carries the path.
bool set_sprite_path(ParticleEffect& effect, const nlohmann::json& value, std::string& error) {
    if (value.is_null()) {
        effect.set_sprite(nullptr);
        return true;
    }
    std::string relative;
    if (!fields::read_asset_path(value, relative, error)) return false;
    std::filesystem::path path = relative;
    if (Runtime* runtime = Runtime::current()) path = runtime->application().package_path() / path;
    auto sprite = Sprite::load(path);
    effect.set_sprite(sprite ? sprite : Sprite::missing(path.lexically_normal().string()));
    return true;
}

template <typename V>
Field setting(std::string name, V ParticleSettings::*member) {
    Field f;
    f.name = std::move(name);
    // The cast relies on this field being used only in a ParticleEffect's table.
    f.set = [member](Component& c, const nlohmann::json& v, const ReferenceResolver& r, std::string& error) {
        return fields::read(v, static_cast<ParticleEffect&>(c).settings().*member, r, error);
    };
    return f;
}

}  // namespace

// Takes the configuration but not the live particles, the emission state or the finished callback.
// m_started stays false, so the copy can play by itself in Start.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Drawable(other),
      m_settings(other.m_settings),
      m_sprite(other.m_sprite),
      m_seed(other.m_seed),
      m_random(other.m_seed),
      m_real_time(other.m_real_time) {}

float ParticleEffect::random01() {
    // xorshift32: small, fast and the same on every platform.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
    // The state must not be 0, as xorshift would stay there; set_seed turns 0 into 1.
    return static_cast<float>(m_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::play() {
    m_started = true;
    m_particles.clear();
    // Rewinding to the seed makes each play repeat the last; a seed set during a play takes effect
    // here.
    m_random = m_seed;
    m_time = 0;
    m_emit_debt = 0;
    m_emitting = true;
    emit(m_settings.burst);
}

void ParticleEffect::stop(bool clear) {
    m_emitting = false;
    // With the list empty is_playing is false at once, so advance returns early and the finished
    // callback is not called.
    if (clear) m_particles.clear();
}

void ParticleEffect::emit(int count) {
    const Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        // Angle, speed and lifetime are drawn in this order; changing it changes what a given seed
        // produces.
        const float degrees = range(m_settings.angle);
        const float radians = degrees * 3.14159265358979323846f / 180.0f;
        const float speed = range(m_settings.speed);
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        // The floor keeps the age / life division in draw away from zero.
        p.life = std::max(0.01f, range(m_settings.lifetime));
        m_particles.push_back(p);
    }
}

void ParticleEffect::advance(float seconds) {
    if (!is_playing() || seconds <= 0) return;
    for (Particle& p : m_particles) {
        p.age += seconds;
        // Velocity changes before position, so gravity already acts on this step's move.
        p.velocity.y -= m_settings.gravity * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (m_emitting) {
        m_time += seconds;
        if (m_settings.rate > 0) {
            // Carries the fraction of a particle over to later steps. At rate 10 and steps of 0.25
            // s, the first step owes 2.5, emits 2 and keeps 0.5; the next reaches 3 and emits 3.
            m_emit_debt += m_settings.rate * seconds;
            const int count = static_cast<int>(m_emit_debt);
            m_emit_debt -= static_cast<float>(count);
            // Runs after the move and the removal, so newborn particles start at the origin with
            // age 0.
            emit(count);
        }
        if (m_time >= m_settings.duration) {
            if (m_settings.loop) {
                // Keeps the overshoot: 1.25 s into a 1 s loop goes on from 0.25. The lower bound
                // avoids fmod by zero. A step that spans several loops still gives one burst.
                m_time = std::fmod(m_time, std::max(0.001f, m_settings.duration));
                emit(m_settings.burst);
            } else {
                m_emitting = false;
            }
        }
    }
    if (!is_playing() && m_on_finished) {
        // Calls a copy, since the callback may replace m_on_finished while it runs. No member is
        // touched afterwards, so it may also call play again.
        auto callback = m_on_finished;
        callback();
    }
}

void ParticleEffect::Start() {
    // A play made before Start is not restarted.
    if (m_settings.play_on_awake && !m_started) play();
}

void ParticleEffect::Update() {
    const Clock& clock = Runtime::get().clock();
    advance(m_real_time ? clock.unscaled_delta_time() : clock.delta_time());
}

void ParticleEffect::draw(Renderer& renderer, const WorldView& view) const {
    if (m_particles.empty()) return;
    // Size is the width, and the height follows the sprite's shape: a sprite 2 wide and 1 high at
    // size 0.3 is drawn 0.3 by 0.15. Without a usable sprite width the quad is square.
    const float aspect =
        m_sprite && m_sprite->world_size().x > 0 ? m_sprite->world_size().y / m_sprite->world_size().x : 1.0f;
    for (const Particle& p : m_particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = m_settings.start_size + (m_settings.end_size - m_settings.start_size) * t;
        const Color color = lerp(m_settings.start_color, m_settings.end_color, t);
        if (size <= 0 || color.a <= 0) continue;
        const Vec2 half{size / 2, size * aspect / 2};
        const std::array<Vec2, 4> corners{view.to_pixels({p.position.x - half.x, p.position.y - half.y, p.position.z}),
                                          view.to_pixels({p.position.x + half.x, p.position.y - half.y, p.position.z}),
                                          view.to_pixels({p.position.x + half.x, p.position.y + half.y, p.position.z}),
                                          view.to_pixels({p.position.x - half.x, p.position.y + half.y, p.position.z})};
        if (m_sprite) {
            draw_sprite_quad(renderer, *m_sprite, corners, color);
        } else {
            renderer.fill_quad(corners, color);
        }
    }
}

FieldTable ParticleEffect::Fields() {
    return {custom<ParticleEffect>("sprite", set_sprite_path),
            setting("duration", &ParticleSettings::duration),
            setting("loop", &ParticleSettings::loop),
            setting("burst", &ParticleSettings::burst),
            setting("rate", &ParticleSettings::rate),
            setting("lifetime", &ParticleSettings::lifetime),
            setting("speed", &ParticleSettings::speed),
            setting("angle", &ParticleSettings::angle),
            setting("gravity", &ParticleSettings::gravity),
            setting("start_size", &ParticleSettings::start_size),
            setting("end_size", &ParticleSettings::end_size),
            setting("start_color", &ParticleSettings::start_color),
            setting("end_color", &ParticleSettings::end_color),
            setting("play_on_awake", &ParticleSettings::play_on_awake),
            property("sorting_order", &Drawable::set_sorting_order)};
}

}  // namespace engine
