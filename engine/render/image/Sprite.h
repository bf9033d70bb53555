#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit
// scale that gives its size in the world. A sprite whose image could not be
// loaded keeps its name and draws as a placeholder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/render/image/Texture.h"

namespace engine {

class Sprite {
public:
    // The whole image file as one sprite, pivot at its centre; null when the
    // file cannot be read (logged once per path).
    static std::shared_ptr<Sprite> load(const std::filesystem::path& path, float pixels_per_unit = 100);
    // Part of a texture. rect is in texture pixels, origin top-left; pivot is
    // normalised with (0, 0) at the sprite's bottom-left.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixels_per_unit = 100, std::string name = {});
    // A stand-in for a sprite that does not exist; draws the placeholder.
    static std::shared_ptr<Sprite> missing(std::string name, Vec2 size_pixels = {100, 100});

    const std::string& name() const { return m_name; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    bool is_missing() const { return !m_texture; }
    const Rect& rect() const { return m_rect; }
    Vec2 pivot() const { return m_pivot; }
    float pixels_per_unit() const { return m_pixels_per_unit; }
    // Size in world units.
    Vec2 world_size() const { return {m_rect.width / m_pixels_per_unit, m_rect.height / m_pixels_per_unit}; }

private:
    Sprite() = default;

    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vec2 m_pivot{0.5f, 0.5f};
    float m_pixels_per_unit = 100;
};

}  // namespace engine
