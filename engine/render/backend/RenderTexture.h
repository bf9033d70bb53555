#pragma once
// Off-screen render targets: a texture that a renderer of its own draws
// into. What is drawn between begin() and end() lands in the texture's
// pixels, which end() applies, so sprites and raw images showing the
// texture show the drawing.
//
// Temporary targets come from a per-runtime pool keyed by size, depth and
// format: get_temporary hands out a free one or makes it, release_temporary
// gives it back for the next caller.
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/image/Texture.h"

namespace engine {

class Renderer;
class Runtime;
class SdlRenderer;

class RenderTexture {
public:
    // Null (logged) for a bad size.
    static std::shared_ptr<RenderTexture> create(int width, int height, int depth = 0, int format = 0);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return m_texture->width(); }
    int height() const { return m_texture->height(); }
    int depth() const { return m_depth; }
    int format() const { return m_format; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    // Starts drawing: the texture is cleared to clear and the renderer is
    // returned for drawing calls until end().
    Renderer& begin(Color clear = Color::clear());
    void end();

    // The target the next copy reads from (toTexture's "active render target").
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

    static std::shared_ptr<RenderTexture> get_temporary(int width, int height, int depth = 0, int format = 0);
    static void release_temporary(const std::shared_ptr<RenderTexture>& target);

private:
    RenderTexture(std::shared_ptr<Texture> texture, int depth, int format);

    std::shared_ptr<Texture> m_texture;
    std::unique_ptr<SdlRenderer> m_renderer;
    int m_depth;
    int m_format;
};

// The pool of temporary targets and the active target (a per-runtime service).
class RenderTexturePool {
public:
    RenderTexturePool() = default;
    explicit RenderTexturePool(Runtime&) {}
    std::shared_ptr<RenderTexture> take(int width, int height, int depth, int format);
    void give_back(const std::shared_ptr<RenderTexture>& target);
    std::size_t free_count() const { return m_free.size(); }
    RenderTexture* active = nullptr;

private:
    std::vector<std::shared_ptr<RenderTexture>> m_free;
};

}  // namespace engine
