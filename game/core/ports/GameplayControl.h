#pragma once
// Whether the player is being steered (the tutorial's control of the
// gameplay manager), for the buttons that hide meanwhile. Empty: not steered.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IGameplayControl {
public:
    virtual ~IGameplayControl() = default;
    virtual bool IsControl() = 0;
};

using GameplayControlSlot = Morvik::ServiceSlot<IGameplayControl>;

}  // namespace Tallowin::Game
