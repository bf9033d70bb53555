/*
 * Shows and hides an object by moving, scaling and fading it around a rest pose, and keeps a
 * registry to do so by name. initialize records the pose once; show and hide then go through play,
 * which fires the start event, runs one tween and ends in a shared finish step that settles the
 * state and fires the finish event. Elements add themselves to the registry in Awake and leave it
 * in OnDestroy. The registry holds weak Refs and calls the same show and hide.
 */
#include "engine/anim/ShowHideElement.h"

#include <algorithm>

#include "engine/anim/EaseField.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace engine {
namespace {

// Must read the same coordinate that place writes, or the rest position would be restored in the
// wrong space.
Vec3 rest_of(const Transform& t) { return t.is_rect() ? Vec3(t.anchored_position()) : t.local_position(); }

void place(Transform& t, Vec3 p) {
    if (t.is_rect())
        t.set_anchored_position(p.xy());
    else
        t.set_local_position(p);
}

}  // namespace

// Copies the settings only. The tween, rest pose, initialized flag and events are left out, so a
// copy records its own rest pose.
ShowHideElement::ShowHideElement(const ShowHideElement& other)
    : Component(other),
      m_element_name(other.m_element_name),
      m_category(other.m_category),
      m_start_hidden(other.m_start_hidden),
      m_animate_at_start(other.m_animate_at_start),
      m_in_duration(other.m_in_duration),
      m_out_duration(other.m_out_duration),
      m_in_scale(other.m_in_scale),
      m_out_scale(other.m_out_scale),
      m_in_offset(other.m_in_offset),
      m_out_offset(other.m_out_offset),
      m_in_ease(other.m_in_ease),
      m_out_ease(other.m_out_ease),
      m_fade(other.m_fade) {}

// Adds the CanvasGroup on first need, so an object without one can still be faded and blocked.
CanvasGroup& ShowHideElement::group() {
    if (auto* g = game_object()->get_component<CanvasGroup>()) return *g;
    return *game_object()->add_component<CanvasGroup>();
}

void ShowHideElement::initialize() {
    if (m_tween) m_tween->kill();
    m_tween.reset();
    // The rest pose is taken once; a later call could find the element in mid-move and would
    // record that pose instead.
    if (!m_initialized) {
        m_rest_position = rest_of(transform());
        m_rest_scale = transform().local_scale();
    }
    m_initialized = true;
    if (m_start_hidden) {
        apply_state(false);
        m_visible = false;
    } else {
        apply_state(true);
        m_visible = true;
    }
}

// At the resting place; shown, or out of sight and input.
void ShowHideElement::apply_state(bool shown) {
    // A hidden element also sits at its rest pose; alpha 0 is what hides it, not the out offset.
    place(transform(), m_rest_position);
    transform().set_local_scale(m_rest_scale);
    CanvasGroup& g = group();
    g.set_alpha(shown ? 1.0f : 0.0f);
    g.set_blocks_raycasts(shown);
    g.set_interactable(shown);
}

void ShowHideElement::show(bool instant) {
    if (!m_initialized) initialize();
    play(true, instant);
}

void ShowHideElement::hide(bool instant) {
    if (!m_initialized) initialize();
    // Cleared before the move begins, whereas show leaves m_visible for finish to set at the end.
    m_visible = false;
    play(false, instant);
}

void ShowHideElement::play(bool in, bool instant) {
    if (m_tween) m_tween->kill();
    m_tween.reset();
    // A listener of the start event may destroy this element, so the Ref is checked before any
    // member is used again.
    Ref<ShowHideElement> self(this);
    (in ? m_in_start : m_out_start).invoke();
    if (!self) return;
    const float duration = in ? m_in_duration : m_out_duration;
    auto finish = [this, in] {
        // Released before the finish event: a listener may call show or hide, and a reset after
        // that would drop the new tween.
        m_tween.reset();
        if (in) {
            m_visible = true;
            apply_state(true);
            m_in_finish.invoke();
        } else {
            apply_state(false);
            m_out_finish.invoke();
        }
    };
    // The instant path skips the move but still fires both events, before play returns.
    if (instant || duration <= 0) {
        finish();
        return;
    }
    // Input stays off while it moves.
    group().set_blocks_raycasts(false);
    group().set_interactable(false);
    const Vec2 offset = in ? m_in_offset : m_out_offset;
    const float from_scale = in ? m_in_scale : 1.0f;
    const float to_scale = in ? 1.0f : m_out_scale;
    auto step = [this, in, offset, from_scale, to_scale](float e) {
        // For a show with offset (0, -100), e = 0.25 gives away = 0.75, so the element sits 75
        // below its rest position. With an in scale of 0.5 it has scale 0.625 at that point.
        const float away = in ? 1 - e : e;  // 1 at the far end of the move
        place(transform(), m_rest_position + Vec3(offset) * away);
        const float s = from_scale + (to_scale - from_scale) * e;
        transform().set_local_scale(m_rest_scale * s);
        if (m_fade) group().set_alpha(1 - away);
    };
    // Puts the element at the start of the move at once, without waiting for the tween's first
    // step. A move that interrupts another therefore begins from its own start pose, not from
    // where the element was.
    step(0);
    auto tween = tween::value(0.0f, 1.0f, duration, step);
    tween->set_ease(in ? m_in_ease : m_out_ease).set_real_time(true).set_target(this).on_complete(finish);
    m_tween = tween;
}

void ShowHideElement::Awake() {
    if (Runtime* runtime = Runtime::current()) runtime->service<ShowHideElements>().add(this);
    // show or hide may have been called before Awake and have initialized already; doing it again
    // would undo their result.
    if (!m_initialized) initialize();
}

void ShowHideElement::Start() {
    // Only an element that is still hidden animates in.
    if (m_animate_at_start && !m_visible) show();
}

void ShowHideElement::OnDestroy() {
    // The tween's callbacks hold a bare this, so they must not run after the element is gone.
    if (m_tween) m_tween->kill();
    if (Runtime* runtime = Runtime::current()) runtime->service<ShowHideElements>().remove(this);
}

FieldTable ShowHideElement::Fields() {
    return {
        field("elementName", &ShowHideElement::m_element_name),
        field("category", &ShowHideElement::m_category),
        field("startHidden", &ShowHideElement::m_start_hidden),
        field("animateAtStart", &ShowHideElement::m_animate_at_start),
        field("inDuration", &ShowHideElement::m_in_duration),
        field("outDuration", &ShowHideElement::m_out_duration),
        field("inScale", &ShowHideElement::m_in_scale),
        field("outScale", &ShowHideElement::m_out_scale),
        field("inOffset", &ShowHideElement::m_in_offset),
        field("outOffset", &ShowHideElement::m_out_offset),
        field("fade", &ShowHideElement::m_fade),
        ease_field<ShowHideElement>("inEase", &ShowHideElement::m_in_ease),
        ease_field<ShowHideElement>("outEase", &ShowHideElement::m_out_ease),
    };
}

// ShowHideElements

void ShowHideElements::add(ShowHideElement* element) {
    // A duplicate entry would make show and hide act on the element twice and count it twice.
    for (const auto& e : m_elements)
        if (e.get() == element) return;
    m_elements.emplace_back(element);
}

void ShowHideElements::remove(ShowHideElement* element) {
    // Also sweeps out Refs whose element has already gone.
    std::erase_if(m_elements, [element](const Ref<ShowHideElement>& e) { return !e || e.get() == element; });
}

// Names need not be unique, so all live matches are returned. The pointers are bare and should not
// be kept across calls that may destroy elements.
std::vector<ShowHideElement*> ShowHideElements::find(std::string_view name) const {
    std::vector<ShowHideElement*> out;
    for (const auto& ref : m_elements)
        if (ShowHideElement* e = ref.get(); e && e->element_name() == name) out.push_back(e);
    return out;
}

int ShowHideElements::show(std::string_view name, std::string_view category, bool instant) {
    int shown = 0;
    // Matches are gathered as Refs first, because show fires events whose listeners may destroy
    // elements or change the registry. An element lost on the way is skipped and not counted.
    std::vector<Ref<ShowHideElement>> matching;
    for (ShowHideElement* e : find(name))
        if (e->category() == category && e->is_active_and_enabled() && !e->visible()) matching.emplace_back(e);
    for (const auto& ref : matching)
        if (ShowHideElement* e = ref.get()) {
            e->show(instant);
            ++shown;
        }
    return shown;
}

// Takes no category: matching elements are hidden in all of them. The count is of elements told to
// hide, whose moves may still be running.
int ShowHideElements::hide(std::string_view name, bool instant) {
    int hidden = 0;
    std::vector<Ref<ShowHideElement>> matching;
    for (ShowHideElement* e : find(name))
        if (e->is_active_and_enabled() && e->visible()) matching.emplace_back(e);
    for (const auto& ref : matching)
        if (ShowHideElement* e = ref.get()) {
            e->hide(instant);
            ++hidden;
        }
    return hidden;
}

// Without a current runtime there is no registry, and the count is 0.
int ShowHideElements::show_element(std::string_view name, std::string_view category) {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->service<ShowHideElements>().show(name, category) : 0;
}

int ShowHideElements::hide_element(std::string_view name, bool instant) {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->service<ShowHideElements>().hide(name, instant) : 0;
}

}  // namespace engine
