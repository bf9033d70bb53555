#include "game/ui/widgets/SpriteHandler.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

std::shared_ptr<engine::Sprite> SpriteHandler::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    auto it = m_AtlasMap.find(atlasName);
    if (it == m_AtlasMap.end() || !it->second->is_loaded()) {
        auto atlas = engine::Resources::load<engine::SpriteAtlas>(kAtlasFolder + atlasName);
        if (!atlas) {
            Morvik::Log::e("Not Find Atlas:" + atlasName);
            return nullptr;
        }
        it = m_AtlasMap.insert_or_assign(atlasName, std::move(atlas)).first;
    }
    return it->second->find(spriteName);
}

void SpriteHandler::SetImageSprite(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                                   bool isNature) {
    if (!image) return;
    if (image->sprite() && image->sprite()->name() == spriteName) return;
    image->set_sprite(GetSprite(atlasName, spriteName));
    if (isNature && image->sprite()) image->set_native_size();
}

void SpriteHandler::SetSpriteRenderer(engine::SpriteRenderer* renderer, const std::string& atlasName,
                                      const std::string& spriteName) {
    if (!renderer) return;
    if (renderer->sprite() && renderer->sprite()->name() == spriteName) return;
    renderer->set_sprite(GetSprite(atlasName, spriteName));
}

}  // namespace Tallowin::Game
