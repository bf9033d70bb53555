#pragma once
// The game's own answers to the ports that its lower floors offer, for the
// composition root to fill in. Each forwards to the module that owns the
// answer, looked up on every call, so the slot can be filled before that
// module exists.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/AdRewardListener.h"
#include "framework/credit/core/ports/CreditGameDataPort.h"
#include "framework/credit/ports/CreditLoginPorts.h"
#include "framework/services/ports/RemoteConfigClients.h"
#include "framework/services/ports/RunEnd.h"
#include "game/core/ports/EffectsScene.h"
#include "game/core/ports/GameplayControl.h"
#include "game/core/ports/OrderLevel.h"

namespace engine {
class Runtime;
}

namespace Tallowin::Game {

// The main panel's counter, the farm house's burst, the game's sprites.
class GameEffectsScene final : public IEffectsScene {
public:
    std::optional<engine::Vec3> ServerCoinPos(Morvik::AbstractPanel& mainPanel) override;
    bool PlayCropsArrive(engine::Vec3 target) override;
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) override;
};

// The gameplay manager's IsControl().
class GameplayManagerControl final : public IGameplayControl {
public:
    bool IsControl() override;
};

// The credit login panel's answer goes to the gameplay manager's LoginCallBack.
class GameplayLoginCallBack final : public Morvik::ICreditLoginListener {
public:
    void OnLoginCallBack(const std::optional<std::string>& code) override;
};

// The player record counts the rewarded videos seen, and each asks for an apprentice star.
class PlayerAdCount final : public Morvik::IAdRewardListener {
public:
    void OnAdRewarded() override;
};

// The credit layer's account deletion: every game record back to a new player's.
class GameRecordsReset final : public Morvik::ICreditGameData {
public:
    void ResetAsNew() override;
};

// The order record's level.
class OrdersLevel final : public IOrderLevel {
public:
    int TargetOrderLevel() override;
};

// The analytics adapters' checks.
class GameRemoteConfigClients final : public Morvik::IRemoteConfigClients {
public:
    void CheckRemoteConfig() override;
};

// Drops what is not saved, asks the engine to quit, and marks the run as
// ended without its quit work.
class RefusalRunEnd final : public Morvik::IRunEnd {
public:
    RefusalRunEnd(engine::Runtime& runtime, std::shared_ptr<bool> ended)
        : m_Runtime(runtime), m_Ended(std::move(ended)) {}
    void EndWithoutQuitWork() override;

private:
    engine::Runtime& m_Runtime;
    std::shared_ptr<bool> m_Ended;
};

}  // namespace Tallowin::Game
