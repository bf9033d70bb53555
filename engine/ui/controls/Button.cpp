/*
 * Raises on_click for left clicks while the button is active, enabled and interactable.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    m_on_click.invoke();
}

}  // namespace engine
