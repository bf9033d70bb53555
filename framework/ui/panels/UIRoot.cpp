/*
 * Keeps two sort counters and one parking position as running totals: a request advances its total
 * by a fixed step and returns the new value, and a matching release steps it back.
 */
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

// The first Auto request gives 20 (10 + 10) and the first Top request 10000010; Bottom panels
// share 0 and move no counter.
int UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
        case PanelType::Bottom: return 0;
        case PanelType::Auto: return m_AutoPanelOrder += LAYER_STEP;
        case PanelType::Top: return m_TopPanelOrder += LAYER_STEP;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    if (sortingIndex == m_AutoPanelOrder)
        m_AutoPanelOrder = sortingIndex - LAYER_STEP;
    else if (sortingIndex == m_TopPanelOrder)
        m_TopPanelOrder = sortingIndex - LAYER_STEP;
}

engine::Vec3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += FREE_POS_STEP;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(engine::Vec3 position) {
    if (position.y == m_NextFreePos.y) m_NextFreePos.y -= FREE_POS_STEP;
}

engine::FieldTable UIRoot::Fields() {
    return {
        engine::field("m_PanelRoot", &UIRoot::m_PanelRoot),
        engine::field("m_HideRoot", &UIRoot::m_HideRoot),
        engine::field("m_UICamera", &UIRoot::m_UICamera),
        engine::field("m_RootCanvas", &UIRoot::m_RootCanvas),
    };
}

}  // namespace Morvik
