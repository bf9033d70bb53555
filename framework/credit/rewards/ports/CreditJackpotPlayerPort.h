#pragma once
// The player's level as the jackpot's level tasks read it. The player record
// lives with the game above this floor; the composition root fills the slot.
// While it is empty (no player record yet) the level tasks stay as they are.
#include <optional>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditJackpotPlayer {
public:
    virtual ~ICreditJackpotPlayer() = default;
    // The player's current level; none while there is no player record.
    virtual std::optional<int> CurrentLevel() const = 0;
};

using CreditJackpotPlayerSlot = ServiceSlot<ICreditJackpotPlayer>;

}  // namespace Morvik
