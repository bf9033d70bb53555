#pragma once
// An on/off selectable. A click flips it; its graphic (the check mark) is
// shown while on. In a toggle group, turning one on turns the others off,
// and unless the group allows switching off, the last one on stays on.
#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool is_on() const { return m_is_on; }
    // Raises on_value_changed when the value changes.
    void set_is_on(bool on) { set(on, true); }
    void set_is_on_without_notify(bool on) { set(on, false); }

    Graphic* graphic() const { return m_graphic.get(); }
    void set_graphic(Graphic* graphic);
    ToggleGroup* group() const { return m_group.get(); }
    void set_group(ToggleGroup* group);

    UiEvent<bool>& on_value_changed() { return m_on_value_changed; }

    void OnPointerClick(PointerEventData& data) override;

    static FieldTable ui_fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void show_graphic();

    bool m_is_on = false;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    UiEvent<bool> m_on_value_changed;
};

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Component(other), m_allow_switch_off(other.m_allow_switch_off) {}

    bool allow_switch_off() const { return m_allow_switch_off; }
    void set_allow_switch_off(bool on) { m_allow_switch_off = on; }

    bool any_toggles_on() const;
    std::vector<Toggle*> active_toggles() const;
    void set_all_toggles_off(bool notify = true);
    // Turns every other toggle of the group off.
    void notify_toggle_on(Toggle& toggle, bool notify = true);

    void register_toggle(Toggle& toggle);
    void unregister_toggle(Toggle& toggle);

protected:
    void Start() override { ensure_valid_state(); }

private:
    // Without switching off, one toggle is on when there are any.
    void ensure_valid_state();

    bool m_allow_switch_off = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
