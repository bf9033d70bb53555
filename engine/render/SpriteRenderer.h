#pragma once
// Draws a sprite in the world at its object's transform: the sprite's pivot
// sits on the object's position, and one world unit is pixels_per_unit of
// the sprite's pixels.
#include <filesystem>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // The image file as the sprite; a file that cannot be read shows the
    // missing-sprite placeholder under its path.
    void load_sprite(const std::filesystem::path& path, float pixels_per_unit = 100);

    Color color() const { return m_color; }
    void set_color(Color color) { m_color = color; }
    // Mirrors the sprite about its pivot.
    bool flip_x() const { return m_flip_x; }
    void set_flip_x(bool flip) { m_flip_x = flip; }
    bool flip_y() const { return m_flip_y; }
    void set_flip_y(bool flip) { m_flip_y = flip; }

    void draw(Renderer& renderer, const WorldView& view) const override;
    // The sprite's rectangle about its pivot, through the object's matrix.
    std::optional<Bounds> bounds() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flip_x = false;
    bool m_flip_y = false;
};

}  // namespace engine
