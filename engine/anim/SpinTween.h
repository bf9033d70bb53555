#pragma once
// A turn that never ends and never jumps back: every period the local
// rotation moves on by the given degrees from where the last turn ended, so
// a glow turning -360 degrees every 5 s reads -360, -720, ... and a frame
// that skips several periods still lands where the time says.
#include <memory>

#include "engine/anim/Tween.h"

namespace engine {

class Transform;

class SpinTween final : public Tween {
public:
    SpinTween(Transform& transform, float degrees, float period);

    float start_rotation() const { return m_start; }
    // Whole periods turned so far.
    long long turns() const;

protected:
    void start_values() override;
    void apply(float eased) override;

private:
    Transform* m_transform;
    float m_degrees;
    float m_start = 0;
};

namespace tween {

// Starts an endless additive turn on the transform, bound to its object,
// with a linear pace (each period's ease can be set on the result).
std::shared_ptr<SpinTween> spin_by(Transform& transform, float degrees, float period);

}  // namespace tween
}  // namespace engine
