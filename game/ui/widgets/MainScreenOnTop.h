#pragma once
// Whether the main screen is what the player looks at: no panel, guide step
// or tip over it. The main screen's own pointers (the farm's idle finger, the
// chat button's finger) wait otherwise, so that one pointer shows at a time.
#include <memory>

#include "framework/credit/ports/CreditEntryPort.h"
#include "game/farm/ports/MainScreenFocus.h"

namespace Tallowin::Game {

bool MainScreenOnTop();

// The same answer for the farm below, through its port.
std::shared_ptr<IMainScreenFocus> MakeMainScreenFocus();
// And for the credit layer's way into its hub, which shows only then.
std::shared_ptr<Morvik::ICreditEntryGate> MakeCreditEntryGate();

}  // namespace Tallowin::Game
