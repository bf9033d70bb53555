#pragma once
// The daily check-in counts the farm's boost-alls. The check-in module fills
// the slot in the composition root; while it is empty a boost-all counts
// toward nothing.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IClockProgress {
public:
    virtual ~IClockProgress() = default;
    // One boost-all was used.
    virtual void AddProgress() = 0;
};

using ClockProgressSlot = Morvik::ServiceSlot<IClockProgress>;

}  // namespace Tallowin::Game
