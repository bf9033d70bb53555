#pragma once
// Keeps a renderer that is not a canvas (a particle effect, a mesh) inside a
// panel drawing at its canvas's order plus an offset.
#include "engine/render/scene/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace Morvik {

class SortingOrderObserver : public engine::Component {
public:
    SortingOrderObserver() = default;
    SortingOrderObserver(const SortingOrderObserver&) = default;

    virtual void OnSortingOrderUpdate();

    void Set(engine::Canvas* canvas, int offset, engine::Drawable* renderer) {
        m_TargetCanvas = canvas;
        m_OrderOffset = offset;
        m_Renderer = renderer;
    }

    static engine::FieldTable Fields();

private:
    engine::Ref<engine::Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    engine::Ref<engine::Drawable> m_Renderer;
};

}  // namespace Morvik
