#pragma once
// Wiring a panel's template references: one the template left empty is
// skipped, so a panel still opens with a part missing.
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Morvik {

// Adds press to the button's clicks, under owner (to remove them together).
inline void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> press) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(press), owner);
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

}  // namespace Morvik
