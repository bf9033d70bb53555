#pragma once
// The farm's cash red packets (the ripe red packet, the floating cash reward)
// are sized by the server-coin steps of the feature layer, which fills this
// slot in the composition root.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IServerCoinSubmits {
public:
    virtual ~IServerCoinSubmits() = default;
    virtual void OtherHBSubmit() = 0;
    virtual void FlowCashSubmit() = 0;
};
using ServerCoinSubmitsSlot = Morvik::ServiceSlot<IServerCoinSubmits>;

}  // namespace Tallowin::Game
