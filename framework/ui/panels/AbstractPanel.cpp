/*
 * Keeps a panel's sorting order, visibility and hide mask, and passes the manager's open and close
 * calls on to the views inside the panel. Setters that affect what is shown store the value and
 * mark the manager's ordering dirty; the manager later comes back through
 * SetSiblingIndexAndSortingOrder. Most of these methods hold back when there is a parent page,
 * since a panel embedded as a page is not the manager's to order or close.
 */
#include "framework/ui/panels/AbstractPanel.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/events/ERunner.h"
#include "framework/ui/panels/SortingOrderObserver.h"

namespace Morvik {

void AbstractPanel::set_hideMask(PanelHideMask mask) {
    if (mask == m_HideMask) return;
    m_HideMask = mask;
    if (!m_ParentPage)
        if (UIMgr* mgr = UIMgr::Live()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::set_customVisibleFlag(bool visible) {
    if (visible == m_CustomVisibleFlag) return;
    m_CustomVisibleFlag = visible;
    if (m_ParentPage) return;
    if (UIMgr* mgr = UIMgr::Live()) {
        mgr->SetPanelVisible(this, visible);
        mgr->SetPanelSortingOrderDirty();
    }
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // Compares the sorting order only: a new sibling index with an unchanged order is not applied
    // unless the panel is dirty.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    game_object()->set_sibling_index(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    m_MaxSortingOrder = m_SortingOrder;
    const std::vector<engine::Canvas*> canvases = game_object()->get_components_in_children<engine::Canvas>(true);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->set_override_sorting(true);
        canvases[i]->set_pixel_perfect(false);
        // With a base of 100 and an offset of 10, three canvases get 100, 110 and 120, and the
        // maximum below becomes 130, one step above the last canvas. Inactive canvases are counted
        // too.
        canvases[i]->set_sorting_order(m_SortingOrder + UIMgr::CANVAS_OFFSET * static_cast<int>(i));
    }
    m_MaxSortingOrder = m_SortingOrder + UIMgr::CANVAS_OFFSET * static_cast<int>(canvases.size());
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    for (SortingOrderObserver* observer : game_object()->get_components_in_children<SortingOrderObserver>(false))
        if (observer->is_active_and_enabled()) observer->OnSortingOrderUpdate();
    m_IsOrderDirty = false;
}

// Views open first, then the panel's own hook runs, then the parameters are announced. On a
// repeated request the views are already open and ignore the first event, so OnParamUpdate is what
// tells them of it.
void AbstractPanel::OnPanelOpen(bool /*firstOpen*/, const EventParams& args) {
    if (engine::Runtime* runtime = engine::Runtime::current())
        m_LastOpenFrame = static_cast<int>(runtime->clock().frame_count());
    SendViewEvent(ViewEvent::OnPanelOpen, args);
    ERunner::Run([this, &args] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate, args);
}

void AbstractPanel::OnPanelClose(bool /*destroy*/) { SendViewEvent(ViewEvent::OnPanelClose); }

void AbstractPanel::BeforDestroy() {
    if (m_ParentPage) return;
    if (UIMgr* mgr = UIMgr::Live()) mgr->OnPanelForceDestroy(this);
}

void AbstractPanel::OnViewEvent(ViewEvent e, const EventParams& /*args*/) {
    // The actions go to all views on the panel's key; only the root one carries them out.
    if (m_ParentPage) return;
    switch (e) {
        case ViewEvent::Action_ShowPanel: set_customVisibleFlag(true); break;
        case ViewEvent::Action_HidePanel: set_customVisibleFlag(false); break;
        case ViewEvent::Action_ClosePanel:
            if (UIMgr* mgr = UIMgr::Live()) mgr->ClosePanel(this);
            break;
        default: break;
    }
}

void AbstractPanel::Start() {
    if (m_ParentPage) return;
    // Makes the next ordering pass go through even if the order number is unchanged, so the
    // canvases are set up at least once after start.
    m_IsOrderDirty = true;
    m_HasStart = true;
    if (UIMgr* mgr = UIMgr::Live()) mgr->SetPanelSortingOrderDirty();
}

engine::FieldTable AbstractPanel::PanelFields() {
    engine::FieldTable table = PageFields();
    table.push_back(engine::field("m_HideMask", &AbstractPanel::m_HideMask));
    return table;
}

}  // namespace Morvik
