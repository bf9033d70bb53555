/*
 * Turns hashed noise into offsets on a transform. shake_once and start_shake build a shake with
 * its own seed and pass it to add, which stores it and returns a raw pointer for later tuning.
 * LateUpdate then drops finished shakes, asks the others for one step of noise and writes the sum
 * on top of a rest pose taken when the shaking began. Where a shake is in its life follows from
 * m_fade, its two rates and m_sustain, which state() reads and update() moves on.
 */
#include "engine/anim/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Smooth value noise in -1..1 along t, one stream per seed.
float lattice(std::uint32_t seed, std::int32_t i) {
    // Unsigned arithmetic lets a negative index wrap in a defined way. The low 16 bits become the
    // value: 0 gives -1 and 65535 gives 1.
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(i) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

float noise(std::uint32_t seed, float t) {
    const float cell = std::floor(t);
    const float f = t - cell;
    // Smoothstep weight: its slope is zero at both ends, so the curve has no kink at whole t. At f
    // = 0.25 the weight is 0.15625.
    const float s = f * f * (3 - 2 * f);
    const auto i = static_cast<std::int32_t>(cell);
    return lattice(seed, i) + (lattice(seed, i + 1) - lattice(seed, i)) * s;
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude_, float roughness_, float fade_in, float fade_out,
                                         std::uint32_t seed)
    : magnitude(magnitude_), roughness(roughness_), m_seed(seed) {
    if (fade_in > 0) {
        m_fade_in = 1 / fade_in;
    } else {
        m_fade = 1;
    }
    if (fade_out > 0) m_fade_out = 1 / fade_out;
    // Without a fade-out time it is a sustained shake.
    m_sustain = fade_out <= 0;
}

void CameraShakeInstance::start_fade_in(float seconds) {
    if (seconds <= 0) {
        m_fade = 1;
        m_fade_in = 0;
    } else {
        m_fade_in = 1 / seconds;
    }
    m_fade_out = 0;
    m_sustain = true;
}

// The rate spans the whole way from 1 to 0, so a shake at fade 0.5 told to take 2 seconds is gone
// after 1.
void CameraShakeInstance::start_fade_out(float seconds) {
    if (seconds <= 0) {
        m_fade = 0;
        m_fade_out = 0;
    } else {
        m_fade_out = 1 / seconds;
    }
    // A fade-in rate left over would win in both state() and update(), and the shake would keep
    // rising.
    m_fade_in = 0;
    m_sustain = false;
}

// The fade-in test must come first: a new shake still has m_fade 0 and would otherwise read as
// Inactive, and LateUpdate would erase it before it began.
CameraShakeInstance::State CameraShakeInstance::state() const {
    if (m_fade_in > 0 && m_fade < 1) return State::FadingIn;
    if (m_fade <= 0 && !m_sustain) return State::Inactive;
    if (m_fade_out > 0 && !m_sustain && m_fade > 0) return State::FadingOut;
    return State::Sustained;
}

Vec3 CameraShakeInstance::update(float dt) {
    const Vec3 offset{noise(m_seed, m_tick), noise(m_seed + 7919u, m_tick), noise(m_seed + 15485u, m_tick)};
    // Taken before the fade moves, so the first step of a fade-in gives a zero offset.
    const float strength = magnitude * m_fade;
    m_tick += dt * roughness * m_fade;
    if (m_fade_in > 0 && m_fade < 1) {
        m_fade = std::min(1.0f, m_fade + m_fade_in * dt);
        if (m_fade >= 1) m_fade_in = 0;
    } else if (!m_sustain && m_fade > 0) {
        // A one-off shake starts to fade out once it is fully in.
        m_fade = m_fade_out > 0 ? std::max(0.0f, m_fade - m_fade_out * dt) : 0.0f;
    }
    return offset * strength;
}

// Running shakes and the rest pose stay with the original; the copy starts unshaken.
CameraShaker::CameraShaker(const CameraShaker& other)
    : Component(other),
      default_position_influence(other.default_position_influence),
      default_rotation_influence(other.default_rotation_influence) {}

// Needs a non-null shake. The vector may grow without moving the shake itself, so the returned
// pointer holds until LateUpdate erases it.
CameraShakeInstance* CameraShaker::add(std::unique_ptr<CameraShakeInstance> shake) {
    shake->position_influence = default_position_influence;
    shake->rotation_influence = default_rotation_influence;
    m_shakes.push_back(std::move(shake));
    return m_shakes.back().get();
}

CameraShakeInstance* CameraShaker::shake_once(float magnitude, float roughness, float fade_in, float fade_out) {
    // A one-off shake with no fade-out time still ends: it drops out at once when fully in.
    return add(
        std::make_unique<CameraShakeInstance>(magnitude, roughness, fade_in, std::max(fade_out, 1e-4f), m_next_seed++));
}

// The zero fade-out time makes it sustained. Since it is not deleted when inactive, the caller's
// pointer outlives a fade-out and can be used to fade in again.
CameraShakeInstance* CameraShaker::start_shake(float magnitude, float roughness, float fade_in) {
    auto shake = std::make_unique<CameraShakeInstance>(magnitude, roughness, fade_in, 0, m_next_seed++);
    shake->delete_on_inactive = false;
    return add(std::move(shake));
}

void CameraShaker::LateUpdate() {
    std::erase_if(m_shakes, [](const std::unique_ptr<CameraShakeInstance>& shake) {
        return shake->delete_on_inactive && shake->state() == CameraShakeInstance::State::Inactive;
    });
    const bool any = std::any_of(m_shakes.begin(), m_shakes.end(), [](const auto& shake) {
        return shake->state() != CameraShakeInstance::State::Inactive;
    });
    if (!any) {
        if (m_shaking) {
            transform().set_local_position(m_rest_position);
            transform().set_local_rotation(m_rest_rotation);
            m_shaking = false;
        }
        return;
    }
    // Taken only on the first shaking frame; later the transform already holds an offset, and
    // reading it again would make the object drift.
    if (!m_shaking) {
        m_rest_position = transform().local_position();
        m_rest_rotation = transform().local_rotation();
        m_shaking = true;
    }
    const float dt = Runtime::get().clock().delta_time();
    Vec3 position;
    float rotation = 0;
    for (auto& shake : m_shakes) {
        if (shake->state() == CameraShakeInstance::State::Inactive) continue;
        const Vec3 n = shake->update(dt);
        position += Vec3{n.x * shake->position_influence.x, n.y * shake->position_influence.y,
                         n.z * shake->position_influence.z};
        rotation += n.z * shake->rotation_influence.z;
    }
    // Written from the rest pose rather than added to the current one, so a move made elsewhere
    // during a shake is overwritten here.
    transform().set_local_position(m_rest_position + position);
    transform().set_local_rotation(m_rest_rotation + rotation);
}

FieldTable CameraShaker::Fields() {
    return {field("defaultPosInfluence", &CameraShaker::default_position_influence),
            field("defaultRotInfluence", &CameraShaker::default_rotation_influence)};
}

}  // namespace engine
