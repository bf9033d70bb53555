#pragma once
// The game's own answers to the ports that its lower floors offer, for the
// composition root to fill in. Each forwards to the module that owns the
// answer, looked up on every call, so the slot can be filled before that
// module exists.
#include "game/core/ports/EffectsScene.h"
#include "game/core/ports/GameplayControl.h"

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

}  // namespace Tallowin::Game
