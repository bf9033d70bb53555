#pragma once
// A panel that only shows its template: the game's screens whose behaviour
// comes with their own modules carry it until their class takes its place.
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class PlainPanel : public Morvik::AbstractPanel {};

// The component types of the first scene and the start-up's panels, by the
// names their templates use.
void RegisterStartPanelComponents();

}  // namespace Tallowin::Game
