#pragma once
// Whether the main screen is what the player looks at: no panel, guide step
// or tip over it. The main screen's own pointers (the farm's idle finger, the
// chat button's finger) wait otherwise, so that one pointer shows at a time.

namespace Tallowin::Game {

bool MainScreenOnTop();

}  // namespace Tallowin::Game
