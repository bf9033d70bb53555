/*
 * Finds the graphics under a screen point by collecting the runtime's UI canvases and passing them
 * to raycast_ui with a test that picks which ray casters answer.
 */
#include "engine/ui/canvas/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiTree.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return game_object() ? game_object()->get_component<Canvas>() : nullptr; }

void GraphicRaycaster::raycast(Vec2 screen_point, std::vector<RaycastResult>& results) const {
    Runtime* runtime = Runtime::current();
    if (!runtime || !game_object()) return;
    const auto units = collect_ui_canvases(*runtime);
    // The test compares identity only and ignores whether this caster is enabled.
    raycast_ui(
        units, screen_point, [this](const GraphicRaycaster* caster) { return caster == this; }, results);
}

void GraphicRaycaster::raycast_all(Vec2 screen_point, std::vector<RaycastResult>& results) {
    // Cleared before the runtime check, so old hits do not survive when there is no runtime.
    results.clear();
    Runtime* runtime = Runtime::current();
    if (!runtime) return;
    const auto units = collect_ui_canvases(*runtime);
    raycast_ui(
        units, screen_point, [](const GraphicRaycaster* caster) { return caster && caster->is_active_and_enabled(); },
        results);
}

}  // namespace engine
