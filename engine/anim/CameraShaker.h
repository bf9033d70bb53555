#pragma once
// Shakes its object (a camera, or the rig it hangs on) by smooth noise.
// Each shake has a magnitude, a roughness (how fast the noise changes), an
// influence on position and on rotation, and fades in and out. A one-off
// shake fades in and out by itself and goes; a sustained shake stays at full
// strength until told to fade out. While any shake runs, the object's local
// position and rotation are its resting ones plus the sum of the shakes; when
// the last one has gone it is put back where it rested. With no shake the
// shaker leaves the object alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class CameraShakeInstance {
public:
    enum class State { FadingIn, FadingOut, Sustained, Inactive };

    CameraShakeInstance(float magnitude, float roughness, float fade_in, float fade_out, std::uint32_t seed);

    float magnitude = 1;
    float roughness = 1;
    Vec3 position_influence;
    Vec3 rotation_influence;
    // Goes from the shaker once it has faded out.
    bool delete_on_inactive = true;

    void start_fade_in(float seconds);
    void start_fade_out(float seconds);
    State state() const;
    // 0..1: how far it has faded in.
    float fade() const { return m_fade; }
    // The noise at this step, scaled by magnitude and fade (x, y, z in -1..1 before scaling).
    Vec3 update(float dt);

private:
    float m_fade = 0;
    float m_fade_in = 0;   // per second; 0: not fading in
    float m_fade_out = 0;  // per second; 0: not fading out
    bool m_sustain = false;
    float m_tick = 0;
    std::uint32_t m_seed;
};

class CameraShaker : public Component {
public:
    CameraShaker() = default;
    CameraShaker(const CameraShaker& other);

    Vec3 default_position_influence{0.15f, 0.15f, 0.15f};
    Vec3 default_rotation_influence{1, 1, 1};

    // A shake that fades in, then out, and goes.
    CameraShakeInstance* shake_once(float magnitude, float roughness, float fade_in, float fade_out);
    // A shake that fades in and stays until start_fade_out.
    CameraShakeInstance* start_shake(float magnitude, float roughness, float fade_in);
    const std::vector<std::unique_ptr<CameraShakeInstance>>& shakes() const { return m_shakes; }

    static FieldTable Fields();

protected:
    void LateUpdate() override;

private:
    CameraShakeInstance* add(std::unique_ptr<CameraShakeInstance> shake);

    std::vector<std::unique_ptr<CameraShakeInstance>> m_shakes;
    bool m_shaking = false;
    Vec3 m_rest_position;
    float m_rest_rotation = 0;
    std::uint32_t m_next_seed = 1;
};

}  // namespace engine
