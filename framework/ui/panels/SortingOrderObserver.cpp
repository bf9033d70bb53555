/*
 * Passes the target canvas's order on to the renderer whenever OnSortingOrderUpdate is called, and
 * does nothing while either reference is empty.
 */
#include "framework/ui/panels/SortingOrderObserver.h"

namespace Morvik {

void SortingOrderObserver::OnSortingOrderUpdate() {
    engine::Canvas* canvas = m_TargetCanvas.get();
    engine::Drawable* renderer = m_Renderer.get();
    // A canvas at order 120 with an offset of 5 gives 125.
    if (canvas && renderer) renderer->set_sorting_order(canvas->sorting_order() + m_OrderOffset);
}

engine::FieldTable SortingOrderObserver::Fields() {
    return {
        engine::field("m_TargetCanvas", &SortingOrderObserver::m_TargetCanvas),
        engine::field("m_OrderOffset", &SortingOrderObserver::m_OrderOffset),
        engine::field("m_Renderer", &SortingOrderObserver::m_Renderer),
    };
}

}  // namespace Morvik
