/*
 * Plays animator states at a variable speed and converts between state time and a fraction of the
 * state's length.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/scene/Runtime.h"

namespace engine {

void ClipAnimation::set_normalized_time(float normalized_time) {
    if (current_state().empty()) return;
    const std::string state = current_state();
    const bool was_playing = is_playing();
    play(state, normalized_time);
    // play sets the state going, so an animation that was stopped is stopped again at the new
    // pose.
    if (!was_playing) stop();
}

// Half a second into a 2 second state gives 0.25; an unknown state or one without length gives 0.
float ClipAnimation::normalized_time() const {
    for (const AnimatorState& state : states())
        if (state.name == current_state()) return state.length > 0 ? state_time() / state.length : 0;
    return 0;
}

void ClipAnimation::Update() {
    if (m_speed == 0) return;  // held
    const Clock& clock = Runtime::get().clock();
    advance((real_time() ? clock.unscaled_delta_time() : clock.delta_time()) * m_speed);
}

}  // namespace engine
