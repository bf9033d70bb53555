/*
 * Passes the mask's sorting order to a listener taken from the first open argument.
 */
#include "framework/guide/panels/HighlightMaskPanel.h"

namespace Morvik {

void HighlightMaskPanel::OnPanelOpen(const EventParams& args) {
    // An argument of another type is ignored, and the listener already held stays.
    if (!args.empty())
        if (const auto* listener = std::any_cast<Run<int>>(&args[0])) m_OnSortingLayerUpdateListener = *listener;
    OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
    Run<int> listener = m_OnSortingLayerUpdateListener;
    if (listener) listener(m_SortingOrder);
}

}  // namespace Morvik
