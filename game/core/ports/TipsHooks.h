#pragma once
// The interstitials that the all-boost tip and the ripe red-packet tip ask
// for when they close. The remote ad settings ("ads_inter") fill the slot in
// the composition root; while it is empty a close plays nothing.
#include <memory>

#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class ITipsHooks {
public:
    virtual ~ITipsHooks() = default;
    virtual void PlayBoostCloseInter() = 0;
    virtual void PlayPackCloseInter() = 0;
};

using TipsHooksSlot = Morvik::ServiceSlot<ITipsHooks>;

struct TipsHooks {
    static void PlayBoostCloseInter() {
        if (std::shared_ptr<ITipsHooks> hooks = TipsHooksSlot::Get()) hooks->PlayBoostCloseInter();
    }
    static void PlayPackCloseInter() {
        if (std::shared_ptr<ITipsHooks> hooks = TipsHooksSlot::Get()) hooks->PlayPackCloseInter();
    }
};

}  // namespace Tallowin::Game
