#pragma once
// Keeps a UI node above the tutorial's highlight mask: a canvas of its own one
// sorting order above the mask, put back every 0.1 s because a re-sort of the
// node's panel can move it, and a ray caster so that the node still takes
// touches. Release undoes what Lift added and gives a canvas the node already
// had its old order back.
#include <memory>

#include "engine/scene/Object.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/guide/CommandTimer.h"

namespace Morvik {

class HighlightLift {
public:
    HighlightLift() = default;
    HighlightLift(const HighlightLift&) = delete;
    HighlightLift& operator=(const HighlightLift&) = delete;

    void Lift(engine::GameObject& node);
    // Opens the highlight mask on the top layer; its order updates reach this
    // lift while `owner` (which holds the lift) lives.
    void OpenMask(const std::shared_ptr<const void>& owner);
    // The mask's order, at its opening and after every change.
    void OnSortingOrderUpdate(int panelOrder);
    void Release();

    engine::Canvas* canvas() const { return m_Canvas.get(); }
    bool createdCanvas() const { return m_IsCreateCanvas; }

private:
    void KeepAboveMask();

    engine::Ref<engine::Canvas> m_Canvas;
    bool m_IsCreateCanvas = false;
    int m_CanvasPreSortingOrder = -1;
    engine::Ref<engine::GraphicRaycaster> m_GraphicRaycaster;
    bool m_IsCreateGraphicRaycaster = false;
    int m_PanelOrder = 0;
    CommandTimer m_KeepTimer;
};

}  // namespace Morvik
