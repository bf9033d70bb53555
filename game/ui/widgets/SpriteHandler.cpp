/*
 * Finds a sprite in two steps, first the atlas from a map filled on demand, then the sprite inside
 * it. The setters skip that lookup when the picture already carries the wanted name. One loader,
 * allocated at the first load, serves the general atlases and the separately held sign atlas until
 * Clear() gives it back.
 */
#include "game/ui/widgets/SpriteHandler.h"

#include "framework/core/log/Log.h"
#include "framework/resources/model/ResLoader.h"

namespace Tallowin::Game {

std::shared_ptr<engine::SpriteAtlas> SpriteHandler::LoadAtlas(const std::string& atlasName) {
    if (!m_Loader) m_Loader = Morvik::ResLoader::Allocate("SpriteHandler");
    std::shared_ptr<engine::SpriteAtlas> atlas =
        m_Loader ? m_Loader->LoadSync<engine::SpriteAtlas>(ATLAS_PREFIX + atlasName) : nullptr;
    if (!atlas) Morvik::Log::e("Not Find Atlas:" + atlasName);
    return atlas;
}

std::shared_ptr<engine::Sprite> SpriteHandler::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (auto it = m_AtlasMap.find(atlasName); it != m_AtlasMap.end()) {
        atlas = it->second;
    } else {
        atlas = LoadAtlas(atlasName);
        if (!atlas) return nullptr;
        // Only a loaded atlas is stored; a stored null would end the retries.
        m_AtlasMap[atlasName] = atlas;
    }
    return atlas->find(spriteName);
}

bool SpriteHandler::SameName(const std::shared_ptr<engine::Sprite>& sprite, const std::string& spriteName) {
    // A picture without a sprite never matches, so it always gets its lookup.
    return sprite && sprite->name() == spriteName;
}

void SpriteHandler::SetImageSprite(engine::Image* image, const std::string& atlasName, const std::string& spriteName,
                                   bool isNature) {
    if (!image || SameName(image->sprite(), spriteName)) return;
    // A failed lookup sets null and so empties the picture; the size is then left as it was.
    image->set_sprite(GetSprite(atlasName, spriteName));
    if (isNature && image->sprite()) image->set_native_size();
}

void SpriteHandler::SetSpriteRenderer(engine::SpriteRenderer* renderer, const std::string& atlasName,
                                      const std::string& spriteName) {
    if (!renderer || SameName(renderer->sprite(), spriteName)) return;
    renderer->set_sprite(GetSprite(atlasName, spriteName));
}

void SpriteHandler::SetSignIcon(engine::Image* image, const std::string& name, bool isNature) {
    if (!image || SameName(image->sprite(), name)) return;
    if (!m_OnlineAtlas) m_OnlineAtlas = LoadAtlas(SIGN_ATLAS);
    // Unlike SetImageSprite(), a missing atlas leaves the old picture in place here.
    if (!m_OnlineAtlas) return;
    image->set_sprite(m_OnlineAtlas->find(name));
    if (isNature && image->sprite()) image->set_native_size();
}

void SpriteHandler::Clear() {
    m_AtlasMap.clear();
    m_OnlineAtlas.reset();
    if (m_Loader) m_Loader->Recycle2Cache();
    // The null pointer makes the next LoadAtlas() allocate a new loader instead of using the one
    // given back.
    m_Loader = nullptr;
}

}  // namespace Tallowin::Game
