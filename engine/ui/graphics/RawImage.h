#pragma once
// A texture (or a plain colour when there is none) in the object's
// rectangle; uv_rect picks the part of the texture shown, normalised with
// the origin at the texture's bottom-left.
#include <filesystem>
#include <memory>

#include "engine/render/image/Texture.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void set_texture(std::shared_ptr<Texture> texture) {
        m_texture = std::move(texture);
        mark_geometry_dirty();
    }
    // Relative paths are inside the package; a file that cannot be read leaves no texture (logged).
    void load_texture(const std::filesystem::path& path);
    Rect uv_rect() const { return m_uv_rect; }
    void set_uv_rect(Rect uv) {
        m_uv_rect = uv;
        mark_geometry_dirty();
    }

    float preferred_width() const override;
    float preferred_height() const override;
    void set_native_size();

    void draw(UiPainter& painter) const override;
    // One quad over the rectangle showing uv_rect; corners bottom-left,
    // top-left, top-right, bottom-right.
    void populate_mesh(VertexHelper& vh) const override;

protected:
    const Texture* mesh_texture() const override { return m_texture.get(); }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uv_rect{0, 0, 1, 1};
};

}  // namespace engine
