#pragma once
// Describes a temporary render texture. The drawing backends have no
// off-screen targets, so Allocate gives a blank (transparent) texture of the
// size; depth, format, filter and wrap modes are kept for the effects that
// read them.
#include <memory>

#include "engine/render/Texture.h"
#include "framework/core/helpers/Vector2Int.h"

namespace Morvik {

struct RenderTextureConfig {
    Vector2Int m_Size{0, 0};
    int m_Depth = 0;
    int m_Format = 2;  // the half-float four-channel format
    int m_FilterMode = 0;
    int m_WrapMode = 0;
    bool m_ReadWrite = false;  // not used by Allocate

    // Null (logged) for an empty size.
    std::shared_ptr<engine::Texture> Allocate() const;
};

}  // namespace Morvik
