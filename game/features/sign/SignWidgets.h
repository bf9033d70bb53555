#pragma once
// Small helpers the sign-in views share.
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/widgets/UIBinds.h"

namespace Tallowin::Game::sign_ui {

using Morvik::Bind;
using Morvik::SetText;

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->game_object()->set_active(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

inline void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->set_fill_amount(amount);
}

inline void Toast(const std::string& text) { Morvik::ToastService::ShowToast(text); }

// A yuan amount as the panels show it: at most two decimals, no trailing zeros.
std::string Yuan(double amount);

}  // namespace Tallowin::Game::sign_ui
