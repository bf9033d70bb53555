/*
 * Moves UI nodes between parents, tints whole subtrees and tests whether a touch lies on the UI.
 * The calls do not depend on each other; the shared hit list is only scratch space, emptied before
 * and after each ray cast.
 */
#include "framework/ui/widgets/UIHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Morvik {

void UIHelper::AttachUI(engine::GameObject* obj, engine::GameObject* parent) {
    if (!obj) return;
    engine::RectTransform* rect = obj->rect_transform();
    if (!rect) return;
    const engine::Vec2 anchoredPosition = rect->anchored_position();
    const engine::Vec2 sizeDelta = rect->size_delta();
    const engine::Vec3 localScale = rect->local_scale();
    const float rotation = rect->rotation();
    // The values are read before this call and written back after it. The new parent may be turned
    // or sized differently, so reading them later would keep the wrong layout.
    obj->set_parent(parent, false);
    rect->set_anchored_position(anchoredPosition);
    rect->set_size_delta(sizeDelta);
    rect->set_local_scale(localScale);
    rect->set_rotation(rotation);
}

void UIHelper::SetUINodeColor(engine::GameObject* obj, engine::Color color) {
    if (!obj) return;
    if (auto* image = obj->get_component<engine::Image>()) image->set_color(color);
    if (auto* text = obj->get_component<engine::Text>()) text->set_color(color);
    for (int i = 0; i < obj->child_count(); ++i) SetUINodeColor(obj->child(i), color);
}

bool UIHelper::IsPointOverSceneObjectMobile() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime || runtime->input().touch_count() <= 0) return false;
    engine::EventSystem* system = engine::EventSystem::current();
    engine::PointerEventData data(system);
    data.position = runtime->input().pointer_position();
    m_TestCache.clear();
    // Without a current event system the graphic ray casters are asked directly, so the test still
    // gives an answer.
    if (system)
        system->raycast_all(data, m_TestCache);
    else
        engine::GraphicRaycaster::raycast_all(data.position, m_TestCache);
    const bool over = !m_TestCache.empty();
    m_TestCache.clear();
    return over;
}

}  // namespace Morvik
