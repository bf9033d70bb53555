#pragma once
// Pointer hits on the graphics of a canvas. The input module asks only the
// enabled ray casters; asking one directly answers even when it is disabled
// (code that tests hits on a panel whose input is turned off relies on it).
// A canvas that is not drawn (inactive, disabled, on the parking layer)
// answers nothing.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventData.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    Canvas* canvas() const;

    // Appends the hits at the point, topmost first.
    void raycast(Vec2 screen_point, std::vector<RaycastResult>& results) const;
    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
        raycast(data.position, results);
    }

    // The hits of every enabled ray caster, topmost first (replaces the list's contents).
    static void raycast_all(Vec2 screen_point, std::vector<RaycastResult>& results);
};

}  // namespace engine
