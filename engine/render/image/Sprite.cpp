/*
 * Builds sprites by one path: load hands the whole image to create, which cuts the rectangle to
 * the texture, or falls back to a sprite with no texture when it is given none.
 */
#include "engine/render/image/Sprite.h"

#include "engine/platform/LogSink.h"

namespace engine {
namespace {
// world_size() divides by this value, so zero, negatives and NaN (which fails the comparison too)
// become 100.
float sane_pixels_per_unit(float value) { return value > 0 ? value : 100.0f; }
}  // namespace

std::shared_ptr<Sprite> Sprite::load(const std::filesystem::path& path, float pixels_per_unit) {
    auto texture = Texture::load(path);
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return create(texture, whole, {0.5f, 0.5f}, pixels_per_unit, path.stem().string());
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixels_per_unit,
                                       std::string name) {
    if (!texture) return missing(std::move(name), rect.size());
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->m_name = name.empty() ? texture->name() : std::move(name);
    // Clip the rectangle to the texture so a bad atlas entry cannot read outside it.
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // The far edge is held between the near edge and the texture's, so the size never goes
    // negative: x 90 with width 20 in a 100 wide texture keeps 90 to 100, width 10.
    float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    float x1 = std::clamp(rect.x + rect.width, x0, w), y1 = std::clamp(rect.y + rect.height, y0, h);
    if (x1 - x0 != rect.width || y1 - y0 != rect.height)
        LogSink::write(LogKind::Warning, "Sprite '" + sprite->m_name + "' reaches outside its texture; clipped");
    sprite->m_texture = std::move(texture);
    sprite->m_rect = Rect(x0, y0, x1 - x0, y1 - y0);
    sprite->m_pivot = pivot;
    sprite->m_pixels_per_unit = sane_pixels_per_unit(pixels_per_unit);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::missing(std::string name, Vec2 size_pixels) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->m_name = std::move(name);
    // Each side falls back on its own: a size of (0, 40) gives 100 x 40.
    sprite->m_rect = Rect(0, 0, size_pixels.x > 0 ? size_pixels.x : 100, size_pixels.y > 0 ? size_pixels.y : 100);
    return sprite;
}

}  // namespace engine
