#pragma once
// One walk over the loaded scenes that finds what the canvases draw, in
// drawing order, with what each graphic inherits from above it: the canvas
// it is drawn with, the ray caster that answers for it, the canvas groups'
// alpha and ray-cast blocking, and the masks' clip. Drawing and ray casts
// both read it, so what is drawn on top is what is hit first.
//
// A canvas that draws on its own (a root canvas, or a nested one with
// override sorting) starts a unit; units are ordered by sorting order, equal
// orders in scene order. Inside a unit graphics are in hierarchy order,
// parents before children. A graphic is answered for by the nearest ray
// caster on its object or above it, so a nested canvas without a ray caster
// is hit through its parent canvas's.
#include <optional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/ui/events/EventData.h"

namespace engine {

class Camera;
class Canvas;
class Drawable;
class Graphic;
class GraphicRaycaster;
class Runtime;

// A graphic, or a world renderer (sprite, text) drawn with the canvas it sits under.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    const Drawable* drawable = nullptr;
    GraphicRaycaster* raycaster = nullptr;  // enabled or not; null when none is above
    float alpha = 1;
    bool blocks_raycasts = true;
    bool drawn = true;         // false on the parking layer or under a hidden mask graphic
    std::optional<Rect> clip;  // screen space
};

struct UiCanvasUnit {
    Canvas* canvas = nullptr;
    int sorting_order = 0;
    std::vector<UiGraphicEntry> graphics;
    // Seen through this camera as a world-space canvas; null in screen space.
    const Camera* world_camera = nullptr;
    // Drawn among the world's renderers rather than over them, with its camera's depth.
    bool in_world = false;
    float camera_depth = 0;

    // A screen point in the unit's space (screen pixels, or the world point under it).
    Vec2 canvas_point(Vec2 screen_point) const;
};

// The drawn canvases of the loaded scenes, lowest first. Root canvases are laid over the screen on the way.
std::vector<UiCanvasUnit> collect_ui_canvases(Runtime& runtime);

// Hits at a screen point, topmost first, of the graphics whose ray caster passes the filter.
template <typename Filter>
void raycast_ui(const std::vector<UiCanvasUnit>& units, Vec2 screen_point, Filter&& accept,
                std::vector<RaycastResult>& out);

// Whether a graphic takes a hit at the point (target flag, groups, clip and its own shape).
bool ui_entry_hit(const UiGraphicEntry& entry, Vec2 screen_point);
RaycastResult make_raycast_result(const UiCanvasUnit& unit, int canvas_index, const UiGraphicEntry& entry, int depth,
                                  Vec2 screen_point);
void sort_raycast_results(std::vector<RaycastResult>& results);

template <typename Filter>
void raycast_ui(const std::vector<UiCanvasUnit>& units, Vec2 screen_point, Filter&& accept,
                std::vector<RaycastResult>& out) {
    std::vector<RaycastResult> found;
    for (std::size_t u = 0; u < units.size(); ++u)
        for (std::size_t g = 0; g < units[u].graphics.size(); ++g) {
            const UiGraphicEntry& e = units[u].graphics[g];
            if (!e.graphic || !accept(e.raycaster) || !ui_entry_hit(e, units[u].canvas_point(screen_point))) continue;
            found.push_back(make_raycast_result(units[u], static_cast<int>(u), e, static_cast<int>(g), screen_point));
        }
    sort_raycast_results(found);
    out.insert(out.end(), found.begin(), found.end());
}

}  // namespace engine
