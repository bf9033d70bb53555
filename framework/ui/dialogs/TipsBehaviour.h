#pragma once
// Tips that close on a tap outside them. TipsBehaviour watches the primary
// pointer: a press and a release that both land on nothing of its white list
// (its own subtree, and nodes added to it) is a tap on empty space. Hits on
// other panels or the background count as empty. TipsPanel closes the panel
// it sits on at such a tap (or hides it with its animation, or calls a
// listener instead), but only once the panel is open, not in the frame it
// opened (the tap that opened it), not in a frame whose panel layout changed,
// and, when asked, only while it is the topmost panel.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/events/EventData.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

class AbstractPanel;

class TipsBehaviour : public engine::Component {
public:
    void AddWhiteObject(engine::GameObject* node, bool findRaycaster);
    void AddGraphicRaycaster(engine::GraphicRaycaster* caster);
    void AddGraphicRaycaster(const std::vector<engine::GraphicRaycaster*>& casters);

    bool CheckIsTouchInEmptyObject();
    bool IsHitWhiteObject(const std::vector<engine::RaycastResult>& hits);
    bool IsHitWhiteObject(const engine::GameObject* node);

    const std::vector<engine::Ref<engine::GameObject>>& whiteObjects() const { return m_WhiteObjectList; }

protected:
    void Awake() override;
    void Update() override;
    virtual void OnClickEmptyArea() {}

private:
    std::vector<engine::Ref<engine::GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<engine::Ref<engine::GameObject>> m_WhiteObjectList;
    bool m_HasCasterList = false;
    bool m_HasDown = false;
    static std::vector<engine::RaycastResult> s_Result;  // shared: one test at a time, on the main thread
};

class TipsPanel : public TipsBehaviour {
public:
    void SetOnClickEmptyListener(std::function<void()> listener) { m_Listener = std::move(listener); }

    static engine::FieldTable Fields();

    engine::Ref<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    bool m_HideWithAnim = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClickEmptyArea() override;

private:
    void OnPanelUpdate(int key, const EventParams& args);
    void OnPanelViewEvent(int key, const EventParams& args);

    std::function<void()> m_Listener;
    std::int64_t m_PanelEventFrame = -1;
    int m_RegisteredPanelID = -1;
    bool m_RegisteredGlobal = false;
};

}  // namespace Morvik
