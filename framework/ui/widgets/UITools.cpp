/*
 * Layers are set by recursion over the child nodes, while ray casters and canvases are gathered as
 * component lists and switched one by one. Switching a component leaves its object's own active
 * state alone, and a null object is ignored by the three public calls.
 */
#include "framework/ui/widgets/UITools.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"

namespace Morvik {
namespace {

void SetLayerRecursive(engine::GameObject& obj, int layer) {
    obj.set_layer(layer);
    for (int i = 0; i < obj.child_count(); ++i) SetLayerRecursive(*obj.child(i), layer);
}

}  // namespace

void UITools::SetSceneObjectLayer(engine::GameObject* obj, int layer) {
    if (obj) SetLayerRecursive(*obj, layer);
}

void UITools::SetRaycasterState(engine::GameObject* obj, bool state) {
    if (!obj) return;
    for (engine::GraphicRaycaster* caster : obj->get_components_in_children<engine::GraphicRaycaster>(true))
        caster->set_enabled(state);
}

void UITools::SetCanvasState(engine::GameObject* obj, bool state) {
    if (!obj) return;
    for (engine::Canvas* canvas : obj->get_components_in_children<engine::Canvas>(true)) canvas->set_enabled(state);
}

}  // namespace Morvik
