#pragma once
// The show and hide animations of UI elements. An element has a name and a
// category; ShowHideElements shows or hides every active element of a name.
// Showing plays the in-animation (from an offset, a scale and transparent,
// to the element's resting place), hiding the out-animation; each raises its
// start at once and its finish at its end. A hidden element stays active but
// draws nothing and takes no input (its canvas group at alpha 0).
//
// start_hidden puts the element out of sight when it is initialised;
// animate_at_start plays the in-animation on its first frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class CanvasGroup;
class Runtime;

constexpr const char* kDefaultShowHideCategory = "Uncategorized";

class ShowHideElement : public Component {
public:
    ShowHideElement() = default;
    ShowHideElement(const ShowHideElement& other);

    const std::string& element_name() const { return m_element_name; }
    void set_element_name(std::string name) { m_element_name = std::move(name); }
    const std::string& category() const { return m_category; }
    void set_category(std::string category) { m_category = std::move(category); }
    bool start_hidden() const { return m_start_hidden; }
    void set_start_hidden(bool on) { m_start_hidden = on; }
    bool animate_at_start() const { return m_animate_at_start; }
    void set_animate_at_start(bool on) { m_animate_at_start = on; }

    // The look of the animations.
    void set_in_duration(float seconds) { m_in_duration = seconds; }
    void set_out_duration(float seconds) { m_out_duration = seconds; }
    float in_duration() const { return m_in_duration; }
    float out_duration() const { return m_out_duration; }
    void set_in_scale(float scale) { m_in_scale = scale; }
    void set_out_scale(float scale) { m_out_scale = scale; }
    void set_in_offset(Vec2 offset) { m_in_offset = offset; }
    void set_out_offset(Vec2 offset) { m_out_offset = offset; }
    void set_in_ease(Ease ease) { m_in_ease = ease; }
    void set_out_ease(Ease ease) { m_out_ease = ease; }
    void set_fade(bool on) { m_fade = on; }

    // Takes the resting place and, with start_hidden, hides at once. Runs
    // once by itself on first activation; calling it again starts afresh.
    void initialize();
    bool initialized() const { return m_initialized; }
    // Shown: from the end of the in-animation to the start of the out-animation.
    bool visible() const { return m_visible; }
    bool animating() const { return m_tween && m_tween->is_active(); }

    void show(bool instant = false);
    void hide(bool instant = false);

    UiEvent<>& in_start() { return m_in_start; }
    UiEvent<>& in_finish() { return m_in_finish; }
    UiEvent<>& out_start() { return m_out_start; }
    UiEvent<>& out_finish() { return m_out_finish; }

    static FieldTable Fields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CanvasGroup& group();
    void apply_state(bool shown);
    void play(bool in, bool instant);

    std::string m_element_name;
    std::string m_category = kDefaultShowHideCategory;
    bool m_start_hidden = false;
    bool m_animate_at_start = false;
    float m_in_duration = 0.3f;
    float m_out_duration = 0.2f;
    float m_in_scale = 0.85f;
    float m_out_scale = 0.85f;
    Vec2 m_in_offset;
    Vec2 m_out_offset;
    Ease m_in_ease = Ease::OutBack;
    Ease m_out_ease = Ease::InQuad;
    bool m_fade = true;

    bool m_initialized = false;
    bool m_visible = true;
    Vec3 m_rest_position;
    Vec3 m_rest_scale = Vec3::one();
    TweenPtr m_tween;
    UiEvent<> m_in_start, m_in_finish, m_out_start, m_out_finish;
};

// The elements of a runtime, by name (a per-runtime service).
class ShowHideElements {
public:
    explicit ShowHideElements(Runtime&) {}

    // Every active element of the name (in the category, when given) that is not visible.
    int show(std::string_view name, std::string_view category = kDefaultShowHideCategory, bool instant = false);
    // Every active element of the name that is visible.
    int hide(std::string_view name, bool instant = false);
    std::vector<ShowHideElement*> find(std::string_view name) const;

    // Shortcuts on the live runtime.
    static int show_element(std::string_view name, std::string_view category = kDefaultShowHideCategory);
    static int hide_element(std::string_view name, bool instant = false);

private:
    friend class ShowHideElement;
    void add(ShowHideElement* element);
    void remove(ShowHideElement* element);

    std::vector<Ref<ShowHideElement>> m_elements;
};

}  // namespace engine
