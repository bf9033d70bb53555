/*
 * Plays key-framed states on an object and its descendants. Update passes the clock's step to
 * advance, which moves the time and calls sample; sample works out each track's value and hands it
 * to apply, which notes the target's original value before writing. Those notes outlive a change
 * of state and let rebind undo everything at once. Reaching the end of a state that does not loop
 * stops playback first and tells the listeners after. Templates supply the states through
 * read_states, which sorts the keys that sample relies on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "engine/anim/CameraShaker.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/ShowHideElement.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/WaypointFollower.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {
namespace {

// The index is cast straight to AnimatedProperty, so the order has to match the enum: "scale" at
// index 2 is AnimatedProperty::Scale.
constexpr std::array<const char*, 6> kPropertyNames = {"position", "anchoredPosition", "scale", "rotation", "alpha",
                                                       "active"};

std::optional<AnimatedProperty> property_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i)
        if (name == kPropertyNames[i]) return static_cast<AnimatedProperty>(i);
    return std::nullopt;
}

// An empty path means the animator's own object. The result may be null, and apply then skips the
// track.
GameObject* resolve(GameObject& root, const std::string& path) { return path.empty() ? &root : root.find_child(path); }

// Returns as many numbers as the property has components, so that write_value can later restore it
// in full.
std::vector<float> read_value(GameObject& target, AnimatedProperty property) {
    Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::Position: {
            Vec3 p = t.local_position();
            return {p.x, p.y, p.z};
        }
        case AnimatedProperty::AnchoredPosition: {
            Vec2 p = t.anchored_position();
            return {p.x, p.y};
        }
        case AnimatedProperty::Scale: {
            Vec3 s = t.local_scale();
            return {s.x, s.y, s.z};
        }
        case AnimatedProperty::Rotation: return {t.local_rotation()};
        case AnimatedProperty::Alpha:
            if (auto* group = target.get_component<CanvasGroup>()) return {group->alpha()};
            if (auto* graphic = target.get_component<Graphic>()) return {graphic->color().a};
            // Nothing here carries an alpha, so 1 stands in; write_value leaves such an object
            // alone.
            return {1};
        case AnimatedProperty::Active: return {target.active_self() ? 1.0f : 0.0f};
    }
    return {};
}

void write_value(GameObject& target, AnimatedProperty property, const std::vector<float>& v) {
    if (v.empty()) return;
    Transform& t = target.transform();
    // Components the key leaves out fall back to a given value: a position key holding just 5 sets
    // x to 5 and keeps y and z.
    auto at = [&](std::size_t i, float fallback) { return i < v.size() ? v[i] : fallback; };
    switch (property) {
        case AnimatedProperty::Position: {
            Vec3 p = t.local_position();
            t.set_local_position({v[0], at(1, p.y), at(2, p.z)});
            break;
        }
        case AnimatedProperty::AnchoredPosition: t.set_anchored_position({v[0], at(1, t.anchored_position().y)}); break;
        case AnimatedProperty::Scale:
            // One value scales x and y alike; z keeps its own.
            t.set_local_scale({v[0], at(1, v[0]), at(2, t.local_scale().z)});
            break;
        case AnimatedProperty::Rotation: t.set_local_rotation(v[0]); break;
        case AnimatedProperty::Alpha:
            // Same preference as in read_value, group before graphic, so that rebind writes to the
            // component whose alpha was read.
            if (auto* group = target.get_component<CanvasGroup>()) {
                group->set_alpha(v[0]);
            } else if (auto* graphic = target.get_component<Graphic>()) {
                Color c = graphic->color();
                c.a = v[0];
                graphic->set_color(c);
            }
            break;
        // Activity travels as a number: 0.5 and above is active, anything below inactive.
        case AnimatedProperty::Active: target.set_active(v[0] >= 0.5f); break;
    }
}

}  // namespace

// Copies what was authored, not the playback. The remembered originals point at the source's
// objects and its state_end listeners belong to the source, so a clone starts idle and empty, and
// its own Start plays the default state.
Animator::Animator(const Animator& other)
    : Component(other),
      m_states(other.m_states),
      m_default_state(other.m_default_state),
      m_real_time(other.m_real_time) {}

const AnimatorState* Animator::find_state(std::string_view name) const {
    for (const AnimatorState& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

// Samples at once, so the pose shows without waiting for the next Update. The fraction is clamped
// to 0..1: 0.5 of a 0.3 second state starts at 0.15. A state that was still playing is replaced
// without raising its end, and an unknown name leaves it running.
bool Animator::play(std::string_view state, float normalized_time) {
    const AnimatorState* s = find_state(state);
    if (!s) {
        LogSink::write(LogKind::Warning, "Animator on " + (game_object() ? game_object()->name() : std::string("?")) +
                                             ": no state \"" + std::string(state) + "\"");
        return false;
    }
    // Kept by name rather than by pointer, since set_states may replace the list while a state
    // plays; advance looks it up again.
    m_current = s->name;
    m_time = std::clamp(normalized_time, 0.0f, 1.0f) * s->length;
    m_playing = true;
    sample(*s, m_time);
    return true;
}

void Animator::rebind() {
    // Targets that no longer exist are skipped. The list is cleared afterwards, so the next play
    // notes fresh originals.
    for (const Original& o : m_originals)
        if (GameObject* target = o.target.get()) write_value(*target, o.property, o.value);
    m_originals.clear();
    m_playing = false;
    m_current.clear();
    m_time = 0;
}

// The first note wins. If a scale of 1 is animated to 0.6 and a second state then takes over, the
// stored value is still 1, not 0.6.
void Animator::remember(GameObject& target, AnimatedProperty property) {
    for (const Original& o : m_originals)
        if (o.target.get() == &target && o.property == property) return;
    m_originals.push_back({Ref<GameObject>(&target), property, read_value(target, property)});
}

void Animator::apply(const AnimatorTrack& track, const std::vector<float>& value) {
    GameObject* target = game_object() ? resolve(*game_object(), track.path) : nullptr;
    if (!target) return;
    // Has to come before the write, or the animated value would be stored as the original.
    remember(*target, track.property);
    write_value(*target, track.property, value);
}

void Animator::sample(const AnimatorState& state, float time) {
    for (const AnimatorTrack& track : state.tracks) {
        if (track.keys.empty()) continue;
        const auto& keys = track.keys;
        // Up to the first key its value holds, and a single key holds for the whole state.
        if (time <= keys.front().time || keys.size() == 1) {
            apply(track, keys.front().value);
            continue;
        }
        if (time >= keys.back().time) {
            apply(track, keys.back().value);
            continue;
        }
        // Finds the first key at or after the time; the two checks above keep it inside the list.
        // With keys at 0, 0.3 and 1 and a time of 0.5, next is 2 and the pair is 0.3 and 1.
        std::size_t next = 1;
        while (next < keys.size() && keys[next].time < time) ++next;
        const AnimatorKey& a = keys[next - 1];
        const AnimatorKey& b = keys[next];
        // Activity is not blended: the earlier key's value holds until the next key is reached.
        if (track.property == AnimatedProperty::Active) {
            apply(track, a.value);
            continue;
        }
        const float span = b.time - a.time;
        // Linear example: keys 0.6 at 0 and 1 at 0.3, sampled at 0.15, give t = 0.5 and a value of
        // 0.8.
        const float t = evaluate_ease(track.ease, span > 0 ? (time - a.time) / span : 1);
        // Blends just the components both keys have; write_value fills in the rest.
        std::vector<float> v(std::min(a.value.size(), b.value.size()));
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
        apply(track, v);
    }
}

void Animator::advance(float seconds) {
    if (!m_playing) return;
    const AnimatorState* state = find_state(m_current);
    // The state list was replaced and no longer has this name, so playback stops without an end
    // event.
    if (!state) {
        m_playing = false;
        return;
    }
    m_time += seconds;
    // Wraps the time: 0.9 plus 0.3 in a state of length 1 continues at 0.2. A looping state of
    // zero length skips this, as fmod by zero gives NaN, and ends below like one that does not
    // loop.
    if (state->loop && state->length > 0) {
        m_time = std::fmod(m_time, state->length);
        sample(*state, m_time);
        return;
    }
    if (m_time < state->length) {
        sample(*state, m_time);
        return;
    }
    // Drops the overshoot, so the last sample lands exactly on the final pose.
    m_time = state->length;
    sample(*state, m_time);
    // Cleared before the listeners run; afterwards it would cancel a state that a listener has
    // just started.
    m_playing = false;
    raise_end(*state);
}

void Animator::raise_end(const AnimatorState& state) {
    // Copies: a listener may play another state or destroy the object.
    const std::string name = state.name;
    const std::string event = state.event;
    // Tells whether the animator survived the event; if it did not, the return below comes before
    // any member is touched.
    Ref<Animator> self(this);
    m_state_end.invoke(name, event);
    if (!self || !game_object()) return;
    // Gathered before the first call, because a listener may add or remove components and so
    // disturb a loop over the live list. Each entry is checked again before its turn, as an
    // earlier listener may have destroyed it.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : game_object()->components())
        if (dynamic_cast<AnimatorListener*>(c.get())) listeners.emplace_back(c.get());
    for (const Ref<Component>& ref : listeners)
        if (Component* c = ref.get(); c && !c->destroy_requested())
            dynamic_cast<AnimatorListener*>(c)->OnAnimatorStateEnd(name, event);
}

void Animator::Start() {
    // A state already started by code before Start is left to run instead of being replaced by the
    // default.
    if (!m_default_state.empty() && !m_playing) play(m_default_state);
}

void Animator::Update() {
    const Clock& clock = Runtime::get().clock();
    // Real-time animators take the unscaled step, so a changed time scale does not slow or freeze
    // them.
    advance(m_real_time ? clock.unscaled_delta_time() : clock.delta_time());
}

// Builds into a local list and moves it to out at the very end, so an error returned halfway
// leaves the caller's states as they were.
bool Animator::read_states(const nlohmann::json& json, std::vector<AnimatorState>& out, std::string& error) {
    if (!json.is_array()) {
        error = "expected a list of states";
        return false;
    }
    std::vector<AnimatorState> states;
    for (const auto& s : json) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = "a state needs a name";
            return false;
        }
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        state.length = s.value("length", 0.0f);
        state.loop = s.value("loop", false);
        state.event = s.value("event", std::string());
        for (const auto& t : s.value("tracks", nlohmann::json::array())) {
            AnimatorTrack track;
            track.path = t.value("path", std::string());
            auto property = property_from_name(t.value("property", std::string()));
            if (!property) {
                error = "state \"" + state.name + "\": unknown property \"" + t.value("property", std::string()) + "\"";
                return false;
            }
            track.property = *property;
            if (t.contains("ease")) {
                auto ease = ease_from_name(t.value("ease", std::string()));
                if (!ease) {
                    error = "state \"" + state.name + "\": unknown ease";
                    return false;
                }
                track.ease = *ease;
            }
            // The first number is the time and the rest are the value: [0.3, 1, 2] becomes time
            // 0.3 with value {1, 2}.
            for (const auto& k : t.value("keys", nlohmann::json::array())) {
                if (!k.is_array() || k.size() < 2) {
                    error = "state \"" + state.name + "\": a key is [time, value...]";
                    return false;
                }
                AnimatorKey key;
                for (std::size_t i = 0; i < k.size(); ++i) {
                    if (!k[i].is_number()) {
                        error = "state \"" + state.name + "\": keys hold numbers";
                        return false;
                    }
                    if (i == 0)
                        key.time = k[i].get<float>();
                    else
                        key.value.push_back(k[i].get<float>());
                }
                track.keys.push_back(std::move(key));
            }
            // sample walks the keys in time order. The stable sort keeps keys of equal time as
            // authored, which allows a jump: the first of the two ends the blend before it, the
            // last begins the one after.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
            // Lets no key fall beyond the end: a length of 0.2 with a last key at 0.3 becomes 0.3,
            // and a state without a length takes its last key's time.
            if (!track.keys.empty()) state.length = std::max(state.length, track.keys.back().time);
            state.tracks.push_back(std::move(track));
        }
        states.push_back(std::move(state));
    }
    out = std::move(states);
    return true;
}

FieldTable Animator::Fields() {
    return {
        custom<Animator>("states", [](Animator& a, const nlohmann::json& v,
                                      std::string& error) { return read_states(v, a.m_states, error); }),
        property("defaultState", &Animator::set_default_state),
        property("realTime", &Animator::set_real_time),
    };
}

void register_anim_components() {
    // The flag is shared by all callers, so the types are registered once however often this runs.
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::register_type<Animator>("Animator", Animator::Fields());
        // ClipAnimation accepts the animator's own fields and adds a speed.
        FieldTable clip_fields = Animator::Fields();
        clip_fields.push_back(property("speed", &ClipAnimation::set_speed));
        ComponentRegistry::register_type<ClipAnimation>("ClipAnimation", std::move(clip_fields));
        ComponentRegistry::register_type<ShowHideElement>("ShowHideElement", ShowHideElement::Fields());
        ComponentRegistry::register_type<SkeletonAnimation>("SkeletonAnimation", SkeletonAnimation::Fields());
        ComponentRegistry::register_type<ParticleEffect>("ParticleEffect", ParticleEffect::Fields());
        ComponentRegistry::register_type<WaypointFollower>("WaypointFollower", WaypointFollower::Fields());
        ComponentRegistry::register_type<CameraShaker>("CameraShaker", CameraShaker::Fields());
    });
}

}  // namespace engine
