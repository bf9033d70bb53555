#include "framework/resources/sprites/RenderTextureConfig.h"

#include <vector>

#include "framework/core/log/Log.h"

namespace Morvik {

std::shared_ptr<engine::Texture> RenderTextureConfig::Allocate() const {
    const int width = m_Size.x, height = m_Size.y;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::e("RenderTextureConfig: bad size {0}x{1}", width, height);
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return engine::Texture::from_rgba("RenderTexture", width, height, pixels);
}

}  // namespace Morvik
