#pragma once
// Draws a sprite in the world at its object's transform: the sprite's pivot
// sits on the object's position, and one world unit is pixels_per_unit of
// the sprite's pixels.
#include <filesystem>
#include <memory>

#include "engine/render/scene/Drawable.h"
#include "engine/render/image/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sized };

// Draws a sprite into a screen quad (corners bottom-left, bottom-right,
// top-right, top-left in renderer pixels), possibly turned or mirrored.
void draw_sprite_quad(Renderer& renderer, const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color,
                      bool flip_x = false, bool flip_y = false);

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

    // The point of the sprite on the object's position, normalised from its
    // bottom-left; the sprite's own pivot unless set.
    Vec2 pivot() const;
    void set_pivot(Vec2 pivot) {
        m_pivot = pivot;
        m_has_pivot = true;
    }

    SpriteDrawMode draw_mode() const { return m_draw_mode; }
    void set_draw_mode(SpriteDrawMode mode) { m_draw_mode = mode; }
    // The drawn size in world units: the set size in the Sized mode, else
    // the sprite's own (zero without a sprite).
    Vec2 size() const;
    // Sets the size and switches to the Sized mode.
    void set_size(Vec2 size) {
        m_size = size;
        m_draw_mode = SpriteDrawMode::Sized;
    }

    void draw(Renderer& renderer, const WorldView& view) const override;
    // The sprite's rectangle about its pivot, through the object's matrix.
    std::optional<Bounds> bounds() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flip_x = false;
    bool m_flip_y = false;
    SpriteDrawMode m_draw_mode = SpriteDrawMode::Simple;
    Vec2 m_size{1, 1};
    Vec2 m_pivot{0.5f, 0.5f};
    bool m_has_pivot = false;
};

}  // namespace engine
