/*
 * Gives a texture a renderer of its own for drawing off screen, and recycles temporary targets.
 * Drawing runs from begin() to end(): the first makes the renderer when it is missing and clears,
 * the second finishes the frame and applies the texture. The active target and the free list live
 * in one pool, taken from the current runtime, so each runtime sees its own.
 */
#include "engine/render/backend/RenderTexture.h"

#include <algorithm>

#include "engine/platform/LogSink.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Without a runtime (tools, some tests) one process-wide pool stands in.
RenderTexturePool& pool() {
    if (Runtime* runtime = Runtime::current()) return runtime->service<RenderTexturePool>();
    static RenderTexturePool fallback;
    return fallback;
}

}  // namespace

RenderTexture::RenderTexture(std::shared_ptr<Texture> texture, int depth, int format)
    : m_texture(std::move(texture)), m_depth(depth), m_format(format) {}

// Defined here because the header knows SdlRenderer by a forward declaration, and the unique_ptr
// needs the full type to delete it.
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, int depth, int format) {
    auto texture = Texture::create("RenderTexture", width, height);
    if (!texture) return nullptr;
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::move(texture), depth, format));
}

Renderer& RenderTexture::begin(Color clear) {
    if (!m_renderer) m_renderer = SdlRenderer::create_on_texture(m_texture);
    if (!m_renderer) {
        // Drawing then goes nowhere, but the caller still has a renderer to talk to.
        static const std::unique_ptr<SdlRenderer> nowhere = SdlRenderer::create_headless(1, 1);
        return *nowhere;
    }
    m_renderer->begin_frame(clear);
    return *m_renderer;
}

void RenderTexture::end() {
    if (!m_renderer) return;
    m_renderer->end_frame();
    m_texture->apply();
}

RenderTexture* RenderTexture::active() { return pool().active; }

void RenderTexture::set_active(RenderTexture* target) { pool().active = target; }

std::shared_ptr<RenderTexture> RenderTexture::get_temporary(int width, int height, int depth, int format) {
    return pool().take(width, height, depth, format);
}

void RenderTexture::release_temporary(const std::shared_ptr<RenderTexture>& target) { pool().give_back(target); }

std::shared_ptr<RenderTexture> RenderTexturePool::take(int width, int height, int depth, int format) {
    auto it = std::find_if(m_free.begin(), m_free.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        // All four values must match exactly; a larger free target is not used for a smaller
        // request.
        return t->width() == width && t->height() == height && t->depth() == depth && t->format() == format;
    });
    if (it != m_free.end()) {
        auto target = *it;
        m_free.erase(it);
        return target;
    }
    return RenderTexture::create(width, height, depth, format);
}

void RenderTexturePool::give_back(const std::shared_ptr<RenderTexture>& target) {
    if (!target) return;
    // A second entry for the same target would let take() hand it to two callers at once.
    if (std::find(m_free.begin(), m_free.end(), target) != m_free.end()) {
        LogSink::write(LogKind::Warning, "A temporary render texture was given back twice");
        return;
    }
    // The pool's active pointer does not own its target, so it is dropped when that target becomes
    // free for someone else.
    if (active == target.get()) active = nullptr;
    m_free.push_back(target);
}

}  // namespace engine
