#pragma once
// The cash-reward SDK's H5 scenes as the player sees them: "--ui-demo
// ox-dialog" opens the sign-in activity's page once it has loaded,
// "--ui-demo ox-float" places the red-packet float at the right edge,
// "--ui-demo ox-dev" (with --debug) opens the SDK's developer panel.
#include <string_view>

#include "engine/scene/Runtime.h"

namespace Tallowin::App {

// False for another name.
bool start_cash_reward_demo(engine::Runtime& runtime, std::string_view what);

}  // namespace Tallowin::App
