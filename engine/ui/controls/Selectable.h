#pragma once
// Base of the widgets a pointer works: tracks hover, press and selection,
// honours interactable (its own and the canvas groups'), and tints its
// target graphic by state. Tints apply at once, without a fade.
#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
        Color pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
        Color selected{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
        Color disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
        float color_multiplier = 1;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return m_interactable; }
    void set_interactable(bool on);
    // Own flag and every canvas group above.
    bool is_interactable() const;

    Transition transition() const { return m_transition; }
    void set_transition(Transition transition);
    const ColorBlock& colors() const { return m_colors; }
    void set_colors(const ColorBlock& colors);
    ColorBlock& mutable_colors() { return m_colors; }
    Graphic* target_graphic() const { return m_target_graphic.get(); }
    void set_target_graphic(Graphic* graphic);

    State current_state() const;
    bool is_pointer_inside() const { return m_pointer_inside; }
    bool is_pointer_down() const { return m_pointer_down; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Template fields (registered by register_ui_components).
    static FieldTable ui_fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { apply_state(); }
    // Puts the tint of the current state on the target graphic.
    void apply_state();

    Ref<Graphic> m_target_graphic;
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;

private:
    bool m_pointer_inside = false;
    bool m_pointer_down = false;
    bool m_selected = false;
};

}  // namespace engine
