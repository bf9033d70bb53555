/*
 * Turns a transform without end by computing each angle from the elapsed time; spin_by makes the
 * tween, binds it to the game object and hands it to play.
 */
#include "engine/anim/SpinTween.h"

#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

SpinTween::SpinTween(Transform& transform, float degrees, float period)
    : Tween(period), m_transform(&transform), m_degrees(degrees) {
    set_loops(-1);
    set_ease(Ease::Linear);
}

long long SpinTween::turns() const {
    if (m_duration <= 0) return 0;
    const double run = elapsed() - delay();
    return run <= 0 ? 0 : static_cast<long long>(std::floor(run / m_duration));
}

void SpinTween::start_values() { m_start = m_transform->local_rotation(); }

// With start 10, -360 degrees and a period of 5, a linear pace at 12 s without delay has 2 turns
// done and eased 0.4, so the angle is 10 - 360 * 2.4 = -854.
void SpinTween::apply(float eased) {
    // The turns done come from the time, not from counting wraps, so a long frame loses none.
    const double angle = static_cast<double>(m_start) + m_degrees * (static_cast<double>(turns()) + eased);
    m_transform->set_local_rotation(static_cast<float>(angle));
}

namespace tween {

std::shared_ptr<SpinTween> spin_by(Transform& transform, float degrees, float period) {
    auto spin = std::make_shared<SpinTween>(transform, degrees, period);
    spin->set_target(&transform.game_object());
    play(spin);
    return spin;
}

}  // namespace tween
}  // namespace engine
