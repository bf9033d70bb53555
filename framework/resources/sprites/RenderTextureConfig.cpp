/*
 * Checks the configured size, takes a temporary target from the engine and sets its filter and
 * wrap modes.
 */
#include "framework/resources/sprites/RenderTextureConfig.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Morvik {

std::shared_ptr<engine::RenderTexture> RenderTextureConfig::Allocate() const {
    const int width = m_Size.x, height = m_Size.y;
    // Each side may be 1 to 8192: 8192x8192 passes, 8193x1 is refused before the engine is asked.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::e("RenderTextureConfig: bad size {0}x{1}", width, height);
        return nullptr;
    }
    auto target = engine::RenderTexture::get_temporary(width, height, m_Depth, m_Format);
    if (!target) return nullptr;
    // A mode outside the engine's list is the nearest one in it.
    target->texture()->set_filter_mode(static_cast<engine::Texture::FilterMode>(std::clamp(m_FilterMode, 0, 2)));
    // Clamped before the cast: 7 becomes 3, -1 becomes 0.
    target->texture()->set_wrap_mode(static_cast<engine::Texture::WrapMode>(std::clamp(m_WrapMode, 0, 3)));
    return target;
}

}  // namespace Morvik
