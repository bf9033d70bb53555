#pragma once
// Told after every paid-out rewarded video, after the caller's own callback
// (the player record counts the videos it has seen). The composition root
// fills the slot; empty, nobody is told.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IAdRewardListener {
public:
    virtual ~IAdRewardListener() = default;
    virtual void OnAdRewarded() = 0;
};

using AdRewardListenerSlot = ServiceSlot<IAdRewardListener>;

}  // namespace Morvik
