#pragma once
// A clip animation: the named states of an animator (same template form),
// played at a speed that can be changed while a state plays. Speed 0 holds
// the state where it is, so a pose can be sampled at any fraction of its
// length and kept.
#include "engine/anim/Animator.h"

namespace engine {

class ClipAnimation : public Animator {
public:
    ClipAnimation() = default;
    ClipAnimation(const ClipAnimation&) = default;

    float speed() const { return m_speed; }
    void set_speed(float speed) { m_speed = speed; }
    // Moves the playing state to a fraction of its length and shows it there.
    void set_normalized_time(float normalized_time);
    float normalized_time() const;

protected:
    void Update() override;

private:
    float m_speed = 1;
};

}  // namespace engine
