#pragma once
// The game's pop-up bases and UI widgets, by name, for templates; once is enough.
namespace Tallowin::Game {

void RegisterGameUIComponents();

}  // namespace Tallowin::Game
