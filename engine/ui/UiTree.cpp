/*
 * Flattens the live canvas trees into one ordered list of units, each holding the graphics to draw
 * or hit. collect_ui_canvases starts a walk at each root canvas; the walk hands group, clip and
 * raycaster state down the hierarchy and opens a new unit where a canvas sorts on its own. Hit
 * testing then works on the collected entries: ui_entry_hit tests one, make_raycast_result records
 * it, and sort_raycast_results puts the frontmost hit first. The units hold plain pointers to
 * components, so a list is good only while those objects live.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// What a node inherits from above. It is passed by value, so a change made for one subtree never
// reaches its siblings. The unit is an index, not a pointer, because a nested canvas may grow the
// vector and move its elements; -1 means no canvas has been met yet.
struct WalkState {
    int unit = -1;
    GraphicRaycaster* raycaster = nullptr;
    CanvasGroup::State group;
    // Empty means no clipping at all, while a rectangle of zero size clips everything away.
    std::optional<Rect> clip;
};

// The upright box around the four corners, so a rotated mask clips to its bounds: a 100 by 100
// square turned 45 degrees gives a box about 141 wide.
Rect screen_bounds(const Transform& t) {
    const auto corners = t.world_corners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Spans 0 to 100 and 80 to 140 leave 80 to 100. Spans that miss each other get size 0, not an
// empty optional, which would lift the clip.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void walk(GameObject& object, WalkState state, std::vector<UiCanvasUnit>& units) {
    // An object to be destroyed at the end of the frame is neither drawn nor hit any more.
    if (!object.active_in_hierarchy() || object.destroy_requested()) return;
    if (Canvas* canvas = object.get_component<Canvas>()) {
        // A disabled canvas, or one on the parking layer, hides its whole tree.
        if (!canvas->enabled() || canvas->destroy_requested() || !is_drawn_ui_layer(object.layer())) return;
        // Must run before any corners are read further down, since masks take their clip from the
        // laid out transforms.
        if (state.unit < 0) canvas->update_layout();
        // A nested canvas without override keeps filling its parent's unit. One with override
        // opens its own, yet still inherits the groups, clip and raycaster.
        if (state.unit < 0 || canvas->override_sorting()) {
            units.push_back(UiCanvasUnit{canvas, canvas->sorting_order(), {}});
            state.unit = static_cast<int>(units.size()) - 1;
        }
    }
    if (state.unit >= 0) {
        if (auto* caster = object.get_component<GraphicRaycaster>()) state.raycaster = caster;
        for (const CanvasGroup* group : object.get_components<CanvasGroup>())
            if (group->enabled()) state.group = group->apply(state.group);
        bool hide_own_graphic = false;
        const Mask* mask = object.get_component<Mask>();
        const RectMask2D* rect_mask = object.get_component<RectMask2D>();
        if ((mask && mask->enabled()) || (rect_mask && rect_mask->enabled())) {
            state.clip = intersect(state.clip, screen_bounds(object.transform()));
            hide_own_graphic = mask && mask->enabled() && !mask->show_mask_graphic();
        }
        const bool layer_drawn = is_drawn_ui_layer(object.layer());
        for (Graphic* graphic : object.get_components<Graphic>()) {
            if (!graphic->enabled() || graphic->destroy_requested()) continue;
            // Undrawn graphics are listed too, with the drawn flag off, so that they can still
            // take hits.
            units[state.unit].graphics.push_back(UiGraphicEntry{graphic, state.raycaster, state.group.alpha,
                                                                state.group.blocks_raycasts,
                                                                layer_drawn && !hide_own_graphic, state.clip});
        }
    }
    for (int i = 0; i < object.child_count(); ++i) walk(*object.child(i), state, units);
}

}  // namespace

std::vector<UiCanvasUnit> collect_ui_canvases(Runtime& runtime) {
    std::vector<UiCanvasUnit> units;
    // Root canvases in scene order; the walk below each finds its nested canvases.
    const std::vector<Canvas*> canvases = runtime.service<CanvasList>().canvases();
    for (Canvas* canvas : canvases) {
        // Nested canvases are reached from their root's walk; starting here as well would list
        // them twice.
        if (!canvas->is_root_canvas() || runtime.draw_list().going_away(*canvas)) continue;
        walk(*canvas->game_object(), WalkState{}, units);
    }
    // Stable, so orders 0, 5, 0 for A, B, C come out as A, C, B.
    std::stable_sort(units.begin(), units.end(),
                     [](const UiCanvasUnit& a, const UiCanvasUnit& b) { return a.sorting_order < b.sorting_order; });
    return units;
}

bool ui_entry_hit(const UiGraphicEntry& e, Vec2 p) {
    if (!e.graphic->raycast_target() || !e.blocks_raycasts) return false;
    if (e.clip && !e.clip->contains(p)) return false;
    return e.graphic->contains_screen_point(p);
}

RaycastResult make_raycast_result(const UiCanvasUnit& unit, int canvas_index, const UiGraphicEntry& e, int depth,
                                  Vec2 p) {
    RaycastResult r;
    r.game_object = Ref<GameObject>(e.graphic->game_object());
    r.graphic = e.graphic;
    r.module = e.raycaster;
    r.sorting_order = unit.sorting_order;
    r.canvas_index = canvas_index;
    r.depth = depth;
    r.screen_position = p;
    return r;
}

// Higher canvas index wins, then higher depth: canvas 1 at depth 0 comes before canvas 0 at depth
// 9.
void sort_raycast_results(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.canvas_index != b.canvas_index) return a.canvas_index > b.canvas_index;
        return a.depth > b.depth;
    });
}

}  // namespace engine
