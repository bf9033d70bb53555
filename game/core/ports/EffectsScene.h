#pragma once
// What the flying effects ask of the screens built above them: where the
// main panel's cash counter is, the farm house's own burst when crops arrive,
// and the sprites of an atlas. While the slot is empty (or the counter's
// position is none) the effects use their own: the top centre of the main panel, the
// burst at the flight's target, the atlas read through the effect loader.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/render/image/Sprite.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {
class AbstractPanel;
}

namespace Tallowin::Game {

class IEffectsScene {
public:
    virtual ~IEffectsScene() = default;
    // The cash counter of the open main panel in world units.
    virtual std::optional<engine::Vec3> ServerCoinPos(Morvik::AbstractPanel& mainPanel) = 0;
    // False when nothing played, so the effects play their own burst.
    virtual bool PlayCropsArrive(engine::Vec3 target) = 0;
    // A sprite of an atlas; null when there is none.
    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) = 0;
};

using EffectsSceneSlot = Morvik::ServiceSlot<IEffectsScene>;

}  // namespace Tallowin::Game
