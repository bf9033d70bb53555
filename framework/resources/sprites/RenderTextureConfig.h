#pragma once
// Describes a temporary render texture and takes one from the engine's pool
// of temporary targets; the caller gives it back with
// engine::RenderTexture::release_temporary when done.
#include <memory>

#include "engine/render/backend/RenderTexture.h"
#include "framework/core/helpers/Vector2Int.h"

namespace Morvik {

struct RenderTextureConfig {
    Vector2Int m_Size{0, 0};
    int m_Depth = 0;
    int m_Format = 2;  // the half-float four-channel format
    int m_FilterMode = 0;
    int m_WrapMode = 0;
    bool m_ReadWrite = false;  // not used by Allocate

    // Null (logged) for an empty or oversized size.
    std::shared_ptr<engine::RenderTexture> Allocate() const;
};

}  // namespace Morvik
