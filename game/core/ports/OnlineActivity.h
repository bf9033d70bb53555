#pragma once
// The main screen's online button starts the online red packets' countdown
// through this slot, which the online module fills in the composition root;
// while it is empty nothing counts and the button still opens the sign-in
// panel by its id.
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class IOnlineActivity {
public:
    virtual ~IOnlineActivity() = default;
    // Starts the countdown on the first call of the run; whether there are red packets.
    virtual bool IsCanOpenActivity() = 0;
};
using OnlineActivitySlot = Morvik::ServiceSlot<IOnlineActivity>;

}  // namespace Tallowin::Game
