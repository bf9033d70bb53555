/*
 * Builds object trees from loaded templates and makes an image asset's whole-image sprite on
 * demand, keeping it until the asset is unloaded.
 */
#include "engine/resources/Asset.h"

#include "engine/platform/LogSink.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Template.h"

namespace engine {

GameObject* TemplateAsset::instantiate(GameObject* parent) const {
    if (!is_loaded()) {
        LogSink::write(LogKind::Error, "Template '" + name() + "' was unloaded");
        return nullptr;
    }
    return Template::instantiate(m_description, parent, name());
}

ImageAsset::ImageAsset(std::string name, std::shared_ptr<Texture> texture, float pixels_per_unit)
    : Asset(std::move(name)), m_texture(std::move(texture)), m_pixels_per_unit(pixels_per_unit) {}

std::shared_ptr<Sprite> ImageAsset::sprite() const {
    if (!m_texture) return nullptr;
    // Made once and cached, so repeated calls share one sprite.
    if (!m_sprite) {
        Rect whole(0, 0, static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
        std::string sprite_name = name();
        // "ui/icons/gear" names the sprite "gear"; a name without a slash is kept whole.
        if (auto slash = sprite_name.find_last_of('/'); slash != std::string::npos) sprite_name.erase(0, slash + 1);
        m_sprite = Sprite::create(m_texture, whole, {0.5f, 0.5f}, m_pixels_per_unit, sprite_name);
    }
    return m_sprite;
}

// Both references must go: a cached sprite left behind would outlast the unload here, while a null
// texture makes sprite() return null instead of building a new one.
void ImageAsset::release_content() {
    m_sprite.reset();
    m_texture.reset();
}

}  // namespace engine
