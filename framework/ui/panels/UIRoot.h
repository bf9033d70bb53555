#pragma once
// The component on the UI root object: where panels live, where new panel
// instances wait (an inactive hide root, so nothing wakes before the panel
// manager has given the panel its id), and the counters that hand out the
// sort indices of the layers and the parking places of hidden panels.
#include "engine/platform/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class UIRoot : public engine::Component {
public:
    static constexpr int TOP_PANEL_INDEX = 10000000;
    static constexpr int GM_PANEL_INDEX = 20000000;
    static constexpr int FLOAT_PANEL_INDEX = 20000001;
    static constexpr int LAYER_STEP = 10;
    static constexpr float FREE_POS_STEP = 1000;

    UIRoot() = default;
    UIRoot(const UIRoot&) = default;

    engine::GameObject* panelRoot() const { return m_PanelRoot.get(); }
    engine::GameObject* hideRoot() const { return m_HideRoot.get(); }
    engine::Camera* uiCamera() const { return m_UICamera.get(); }
    engine::Canvas* rootCanvas() const { return m_RootCanvas.get(); }
    void set_panelRoot(engine::GameObject* obj) { m_PanelRoot = obj; }
    void set_hideRoot(engine::GameObject* obj) { m_HideRoot = obj; }

    int RequireNextPanelSortingOrder(PanelType panelType);
    // Only the index handed out last on a layer can be given back.
    void ReleasePanelSortingOrder(int sortingIndex);
    engine::Vec3 RequireNextFreePos();
    void ReleaseFreePos(engine::Vec3 position);

    int autoPanelOrder() const { return m_AutoPanelOrder; }
    int topPanelOrder() const { return m_TopPanelOrder; }
    engine::Vec3 nextFreePos() const { return m_NextFreePos; }

    static engine::FieldTable Fields();

private:
    engine::Ref<engine::GameObject> m_PanelRoot;
    engine::Ref<engine::GameObject> m_HideRoot;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::Canvas> m_RootCanvas;
    int m_AutoPanelOrder = 10;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    engine::Vec3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace Morvik
