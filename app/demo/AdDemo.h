#pragma once
// The rewarded video's two looks, for a screenshot: "ad-wait" (the display
// panel's spinner while no advert loads) and "ad-overlay" (the stand-in's
// advert over the game, counting down before "关闭"), each with a banner at
// the foot of the screen.
#include <string_view>

#include "engine/scene/Runtime.h"

namespace Tallowin::App {

// False for a name that is not one of these demos.
bool start_ad_demo(engine::Runtime& runtime, std::string_view what);

}  // namespace Tallowin::App
