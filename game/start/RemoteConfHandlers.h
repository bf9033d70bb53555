#pragma once
// The game's side of the remote key/value settings, as the composition root
// hands it down: the handlers the key/value client registers, the tips'
// close interstitials and the activity switches of "ads_inter".
#include <memory>

#include "framework/credit/core/ports/GameRCHandlers.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/core/ports/TipsHooks.h"

namespace Tallowin::Game {

class GameRCHandlers final : public Morvik::IGameRCHandlers {
public:
    std::shared_ptr<Morvik::CreditRCHandler> MakeServerCoinStepHandler() override;
    std::shared_ptr<Morvik::CreditRCHandler> MakeShowInterPictureHandler() override;
    std::shared_ptr<Morvik::CreditRCHandler> MakeAdsInterHandler() override;
    std::shared_ptr<Morvik::CreditRCHandler> MakeIOSRcHandler() override;
};

// Through the "ads_inter" handler the key/value client holds; nothing while it has none.
class AdsInterTipsHooks final : public ITipsHooks {
public:
    void PlayBoostCloseInter() override;
    void PlayPackCloseInter() override;
};

// Off while the key/value client has no "ads_inter" handler.
class AdsInterActivitySwitches final : public IActivitySwitches {
public:
    bool GetSevenActivity() override;
    bool GetPhoneActivity() override;
};

}  // namespace Tallowin::Game
