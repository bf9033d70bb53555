/*
 * Raises a node over the highlight mask and later restores it. Lift prepares the canvas and ray
 * caster and records which of them it added; OpenMask opens the mask, whose order arrives in
 * OnSortingOrderUpdate and starts the repeating KeepAboveMask. Release stops the timer and uses
 * the records to undo the rest, so Lift has to come before OpenMask.
 */
#include "framework/guide/HighlightLift.h"

#include "engine/scene/GameObject.h"
#include "framework/core/events/Run.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

constexpr float kKeepAboveMaskSeconds = 0.1f;

}  // namespace

void HighlightLift::Lift(engine::GameObject& node) {
    // A lift still in place is undone first, or its records would be overwritten and the earlier
    // node never restored.
    Release();
    engine::Canvas* canvas = node.get_component<engine::Canvas>();
    m_IsCreateCanvas = canvas == nullptr;
    if (!canvas) {
        canvas = node.add_component<engine::Canvas>();
        canvas->set_override_sorting(true);
    } else {
        // Only a canvas the node already had needs its order saved; an added one is destroyed in
        // Release.
        m_CanvasPreSortingOrder = canvas->own_sorting_order();
    }
    m_Canvas = canvas;
    engine::GraphicRaycaster* raycaster = node.get_component<engine::GraphicRaycaster>();
    m_IsCreateGraphicRaycaster = raycaster == nullptr;
    if (!raycaster) {
        raycaster = node.add_component<engine::GraphicRaycaster>();
        // The panel's interactivity is applied to the new ray caster on the next re-sort.
        if (auto* panel = node.get_component_in_parent<AbstractPanel>())
            if (UIMgr* mgr = UIMgr::Live()) mgr->SetPanelStateDirtyByPanelId(panel->GetParentPanelID());
    }
    m_GraphicRaycaster = raycaster;
}

void HighlightLift::OpenMask(const std::shared_ptr<const void>& owner) {
    std::weak_ptr<const void> weak = owner;
    Run<int> listener([weak, this](int order) {
        // The listener holds a bare this, which is valid only while the owner lives, hence the
        // check before the call.
        if (weak.lock()) OnSortingOrderUpdate(order);
    });
    if (UIMgr* mgr = UIMgr::S())
        mgr->OpenTopPanel(EngineUI::HighlightMaskPanel, PanelOpenCallback(), EventParams{listener});
}

void HighlightLift::OnSortingOrderUpdate(int panelOrder) {
    if (!m_Canvas.get()) return;
    m_PanelOrder = panelOrder;
    KeepAboveMask();
}

void HighlightLift::KeepAboveMask() {
    engine::Canvas* canvas = m_Canvas.get();
    if (!canvas) return;
    canvas->set_override_sorting(true);
    // With the mask at 500 the node is drawn at 501.
    canvas->set_sorting_order(m_PanelOrder + 1);
    // The timer belongs to this lift and is cancelled with it.
    m_KeepTimer.Post(kKeepAboveMaskSeconds, [this] { KeepAboveMask(); });
}

void HighlightLift::Release() {
    // Cancelled first, so that no later run raises the order again after it was restored.
    m_KeepTimer.Cancel();
    if (m_IsCreateGraphicRaycaster)
        if (engine::GraphicRaycaster* raycaster = m_GraphicRaycaster.get()) engine::GameObject::destroy(raycaster);
    m_GraphicRaycaster.reset();
    m_IsCreateGraphicRaycaster = false;
    if (engine::Canvas* canvas = m_Canvas.get()) {
        if (m_IsCreateCanvas)
            engine::GameObject::destroy(canvas);
        else
            canvas->set_sorting_order(m_CanvasPreSortingOrder);
    }
    m_Canvas.reset();
    m_IsCreateCanvas = false;
    m_CanvasPreSortingOrder = -1;
}

}  // namespace Morvik
