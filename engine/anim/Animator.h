#pragma once
// An animator: named states on an object, authored in its template, each a
// clip of key-framed tracks on the object or its descendants (local
// position, anchored position, scale, rotation, alpha, active) and a length.
// play() runs a state from its start; when a state that does not loop
// reaches its length it raises its end: the animator's state_end event, and
// OnAnimatorStateEnd on every component of the object that listens
// (AnimatorListener). A state without a clip still ends after its length.
// rebind() puts every animated value back where it was before the first
// state touched it and stops.
//
//   {"type": "Animator", "defaultState": "PanelOpen", "states": [
//     {"name": "PanelOpen", "length": 0.3, "event": "OnOpenEnd", "tracks": [
//       {"path": "Window", "property": "scale", "ease": "OutBack", "keys": [[0, 0.6], [0.3, 1]]},
//       {"path": "", "property": "alpha", "keys": [[0, 0], [0.15, 1]]}]}]}
//
// A key is [time, value...]: one value for scale, rotation, alpha and active,
// two or three for positions (and two for a non-uniform scale).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

enum class AnimatedProperty { Position, AnchoredPosition, Scale, Rotation, Alpha, Active };

struct AnimatorKey {
    float time = 0;
    std::vector<float> value;
};

struct AnimatorTrack {
    std::string path;  // from the animator's object; "" for the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    Ease ease = Ease::Linear;  // between each pair of keys
    std::vector<AnimatorKey> keys;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // the end; at least the last key's time
    bool loop = false;
    std::string event;  // handed to the listeners with the end
    std::vector<AnimatorTrack> tracks;
};

// A component that hears the ends of the states of an animator on its object.
class AnimatorListener {
public:
    virtual ~AnimatorListener() = default;
    virtual void OnAnimatorStateEnd(const std::string& state, const std::string& event) = 0;
};

class Animator : public Component {
public:
    Animator() = default;
    Animator(const Animator& other);

    // Plays a state from its start (or a fraction of its length); false, logged, for an unknown name.
    bool play(std::string_view state, float normalized_time = 0);
    // Back to the values before any state played; nothing plays afterwards.
    void rebind();
    void stop() { m_playing = false; }

    bool has_state(std::string_view name) const { return find_state(name) != nullptr; }
    bool is_playing() const { return m_playing; }
    const std::string& current_state() const { return m_current; }
    float state_time() const { return m_time; }
    // Shown to the template loader and tests.
    const std::vector<AnimatorState>& states() const { return m_states; }
    void set_states(std::vector<AnimatorState> states) { m_states = std::move(states); }
    void set_default_state(std::string name) { m_default_state = std::move(name); }
    void set_real_time(bool real_time) { m_real_time = real_time; }
    bool real_time() const { return m_real_time; }

    // (state, event) at the end of a state that does not loop.
    UiEvent<const std::string&, const std::string&>& state_end() { return m_state_end; }

    // Advances by seconds; the animator's Update calls it with the clock's step.
    void advance(float seconds);

    static FieldTable Fields();
    // Reads the "states" list of a template.
    static bool read_states(const nlohmann::json& json, std::vector<AnimatorState>& out, std::string& error);

protected:
    void Start() override;
    void Update() override;

private:
    const AnimatorState* find_state(std::string_view name) const;
    void sample(const AnimatorState& state, float time);
    void apply(const AnimatorTrack& track, const std::vector<float>& value);
    void remember(GameObject& target, AnimatedProperty property);
    void raise_end(const AnimatorState& state);

    std::vector<AnimatorState> m_states;
    std::string m_default_state;
    bool m_real_time = false;

    std::string m_current;
    float m_time = 0;
    bool m_playing = false;

    struct Original {
        Ref<GameObject> target;
        AnimatedProperty property;
        std::vector<float> value;
    };
    std::vector<Original> m_originals;
    UiEvent<const std::string&, const std::string&> m_state_end;
};

// The animation components, by name, for templates.
void register_anim_components();

}  // namespace engine
