#pragma once
// The task module's panel id, apart from the game's own range.

namespace Tallowin::Game {

enum class TaskUIID { MainPanel = 1234000 };

}  // namespace Tallowin::Game
