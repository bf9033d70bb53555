#pragma once
// The main screen's component types, by the names their templates use, and
// the panel ids of the main panel and the order information panel bound to
// their classes (before the panel registry adds the game's panels).
namespace Tallowin::Game {

void RegisterMainComponents();
void RegisterMainPanels();

}  // namespace Tallowin::Game
