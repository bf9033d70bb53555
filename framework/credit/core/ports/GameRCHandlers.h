#pragma once
// The remote key/value handlers that live in the game above the credit
// layer: the server-coin steps, and the ad settings (the ad tip pictures,
// the interstitial pacing, the version switch). The key/value client asks
// for them when it starts and registers them in its order; the composition
// root fills the slot. While it is empty (or a maker gives null) that
// handler is left out and its field stays null.
#include <memory>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class CreditRCHandler;

class IGameRCHandlers {
public:
    virtual ~IGameRCHandlers() = default;
    virtual std::shared_ptr<CreditRCHandler> MakeServerCoinStepHandler() = 0;
    virtual std::shared_ptr<CreditRCHandler> MakeShowInterPictureHandler() = 0;
    virtual std::shared_ptr<CreditRCHandler> MakeAdsInterHandler() = 0;
    virtual std::shared_ptr<CreditRCHandler> MakeIOSRcHandler() = 0;
};

using GameRCHandlersSlot = ServiceSlot<IGameRCHandlers>;

}  // namespace Morvik
