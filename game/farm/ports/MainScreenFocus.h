#pragma once
// Whether the main screen is what the player looks at (no panel, guide step
// or tip over it), which the main screen's widgets tell. The farm's idle
// finger waits otherwise. Empty: the main screen counts as on top.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IMainScreenFocus {
public:
    virtual ~IMainScreenFocus() = default;
    virtual bool OnTop() = 0;
};

using MainScreenFocusSlot = Morvik::ServiceSlot<IMainScreenFocus>;

inline bool MainScreenFocused() {
    auto focus = MainScreenFocusSlot::Get();
    return !focus || focus->OnTop();
}

}  // namespace Tallowin::Game
