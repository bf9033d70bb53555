#pragma once
// The game's own records as the credit layer clears them when the player
// leaves for good. The composition root fills the slot with the game's data
// manager; while it is empty only the credit layer's own data is cleared.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditGameData {
public:
    virtual ~ICreditGameData() = default;
    // Every game record back to a new player's.
    virtual void ResetAsNew() = 0;
};

using CreditGameDataSlot = ServiceSlot<ICreditGameData>;

}  // namespace Morvik
