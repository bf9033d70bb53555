/*
 * Finds sprites by name through a map that is built from a list, either on the first Find or by
 * BuildMap. Once the map exists, adding and clearing change list and map together; m_HasMap tells
 * whether it does. Where names repeat, the first sprite in a list wins, while the handler prefers
 * the last list.
 */
#include "framework/resources/sprites/SpritesData.h"

namespace Morvik {

std::shared_ptr<SpritesData> SpritesData::FromAtlas(const engine::SpriteAtlas& atlas) {
    return std::make_shared<SpritesData>(atlas.atlas_name(), atlas.sprites());
}

void SpritesData::AddSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    if (!m_HasMap) {
        m_SpritesMap.clear();
        m_SpriteList.clear();
        m_HasMap = true;
    }
    if (m_SpritesMap.count(sprite->name())) return;
    m_SpritesMap.emplace(sprite->name(), sprite);
    m_SpriteList.push_back(sprite);
}

void SpritesData::ClearAllSprites() {
    m_SpritesMap.clear();
    m_SpriteList.clear();
}

void SpritesData::BuildMap() {
    m_SpritesMap.clear();
    // Walking backwards lets earlier sprites overwrite later ones: of two named "icon" at 0 and 2,
    // the one at 0 stays.
    for (auto it = m_SpriteList.rbegin(); it != m_SpriteList.rend(); ++it)
        if (*it) m_SpritesMap[(*it)->name()] = *it;
    m_HasMap = true;
}

std::shared_ptr<engine::Sprite> SpritesData::Find(const std::string& spriteName) {
    if (spriteName.empty()) return nullptr;
    if (!m_HasMap) BuildMap();
    auto it = m_SpritesMap.find(spriteName);
    return it == m_SpritesMap.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> SpritesHandler::FindSprite(const std::string& spriteName) const {
    for (auto it = m_SpritesData.rbegin(); it != m_SpritesData.rend(); ++it)
        if (*it)
            if (auto sprite = (*it)->Find(spriteName)) return sprite;
    return nullptr;
}

}  // namespace Morvik
