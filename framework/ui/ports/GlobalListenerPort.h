#pragma once
// The game's tap counter, which paces the tap-triggered interstitial adverts.
// The toolkit button counts its taps here; the game installs its listener in
// the slot at start-up. With nothing installed a tap counts nowhere.
#include "framework/core/ports/ServiceSlot.h"

namespace Tobrik {

class IGlobalListener {
public:
    virtual ~IGlobalListener() = default;
    virtual void AddTrikTimes(int times) = 0;
};

using GlobalListenerSlot = Morvik::ServiceSlot<IGlobalListener>;

// Counts taps with the installed listener, if any.
inline void AddTrikTimes(int times) {
    if (auto listener = GlobalListenerSlot::Get()) listener->AddTrikTimes(times);
}

}  // namespace Tobrik
