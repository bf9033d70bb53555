#pragma once
// The order record's target level, which the player record's link level
// follows. The orders fill the slot in the composition root; while it is
// empty the level reads 1.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IOrderLevel {
public:
    virtual ~IOrderLevel() = default;
    virtual int TargetOrderLevel() = 0;
};

using OrderLevelSlot = Morvik::ServiceSlot<IOrderLevel>;

}  // namespace Tallowin::Game
