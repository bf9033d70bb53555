/*
 * Flattens the canvas hierarchy into units of graphics. collect_ui_canvases starts walk() at each
 * root canvas; the walk goes down depth first, passing inherited state by value, and appends to
 * the unit that is current at each object. The units are sorted only after all walks are done. The
 * hit helpers below then rely on that order: a later unit, or a later entry within a unit, lies on
 * top.
 */
#include "engine/ui/canvas/UiTree.h"

#include <algorithm>

#include "engine/platform/Math.h"
#include "engine/render/scene/Drawable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasList.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Mask.h"

namespace engine {
namespace {

// Copied at each step down, so what an object changes reaches its own subtree but not its
// siblings. The unit is an index rather than a pointer because the unit list may reallocate as
// nested canvases are added; -1 means no canvas has been met yet.
struct WalkState {
    int unit = -1;
    GraphicRaycaster* raycaster = nullptr;
    CanvasGroup::State group;
    std::optional<Rect> clip;
};

// No clip so far means b alone. Rects that do not meet give zero size, not a negative one: x spans
// 0 to 100 and 150 to 200 give x0 = 150, x1 = 100 and width 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The UI components of one object, found in one pass over its components
// (each type test is a dynamic cast, and most objects hold one graphic).
struct UiParts {
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    const Mask* mask = nullptr;
    const RectMask2D* rect_mask = nullptr;
    std::vector<const CanvasGroup*>& groups;
    std::vector<Graphic*>& graphics;
};

// The first live canvas, ray caster and mask of each kind win, while all live groups and graphics
// are collected in component order. The two lists are cleared here because they are shared by all
// calls.
void find_parts(const GameObject& object, UiParts& parts) {
    parts.groups.clear();
    parts.graphics.clear();
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->destroyed()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            parts.graphics.push_back(graphic);
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!parts.canvas) parts.canvas = canvas;
        } else if (auto* caster = dynamic_cast<GraphicRaycaster*>(c)) {
            if (!parts.raycaster) parts.raycaster = caster;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            parts.groups.push_back(group);
        } else if (auto* mask = dynamic_cast<Mask*>(c)) {
            if (!parts.mask) parts.mask = mask;
        } else if (auto* rect_mask = dynamic_cast<RectMask2D*>(c)) {
            if (!parts.rect_mask) parts.rect_mask = rect_mask;
        }
    }
}

void walk(GameObject& object, WalkState state, std::vector<UiCanvasUnit>& units) {
    // An object to be destroyed at the end of the frame is neither drawn nor hit any more.
    if (!object.active_in_hierarchy() || object.destroy_requested()) return;
    // Scratch lists, used up before the walk goes on to the children.
    static std::vector<const CanvasGroup*> s_groups;
    static std::vector<Graphic*> s_graphics;
    UiParts parts{nullptr, nullptr, nullptr, nullptr, s_groups, s_graphics};
    find_parts(object, parts);
    if (Canvas* canvas = parts.canvas) {
        // A disabled canvas, or one on the parking layer, hides its whole tree.
        if (!canvas->enabled() || canvas->destroy_requested() || !is_drawn_ui_layer(object.layer())) return;
        // Only the outermost canvas of a walk is laid out here, and before anything below it reads
        // corners for clipping.
        if (state.unit < 0) canvas->update_layout();
        // A nested canvas without override sorting adds no unit; its graphics join the enclosing
        // one. One with override sorting starts a unit but still inherits the ray caster, group
        // state and clip from above.
        if (state.unit < 0 || canvas->override_sorting()) {
            UiCanvasUnit unit{canvas, canvas->sorting_order(), {}};
            if (const Camera* camera = canvas->view_camera()) {
                // A camera that does not see the canvas's layer does not draw it.
                if (!camera->draws_layer(object.layer())) return;
                if (canvas->render_mode() == Canvas::RenderMode::WorldSpace) unit.world_camera = camera;
                unit.camera_depth = camera->depth();
            }
            unit.in_world = canvas->draws_in_world();
            units.push_back(std::move(unit));
            state.unit = static_cast<int>(units.size()) - 1;
        }
    }
    if (state.unit >= 0) {
        // Recorded even when disabled; the filter given to raycast_ui decides whether it counts.
        if (GraphicRaycaster* caster = parts.raycaster) state.raycaster = caster;
        // Each enabled group builds on the state left by the groups above it and before it on this
        // object.
        for (const CanvasGroup* group : parts.groups)
            if (group->enabled()) state.group = group->apply(state.group);
        bool hide_own_graphic = false;
        const Mask* mask = parts.mask;
        const RectMask2D* rect_mask = parts.rect_mask;
        if ((mask && mask->enabled()) || (rect_mask && rect_mask->enabled())) {
            // The clip also applies to the mask object's own graphics and narrows any clip from
            // above, so nested masks can only shrink the area.
            state.clip = intersect(state.clip, bounds_of(object.transform().world_corners()));
            // A hidden mask graphic is still listed, with drawn set to false, because it can still
            // take hits. A RectMask2D hides nothing of its own.
            hide_own_graphic = mask && mask->enabled() && !mask->show_mask_graphic();
        }
        const bool layer_drawn = is_drawn_ui_layer(object.layer());
        for (Graphic* graphic : parts.graphics) {
            if (!graphic->enabled() || graphic->destroy_requested()) continue;
            units[state.unit].graphics.push_back(UiGraphicEntry{graphic, nullptr, state.raycaster, state.group.alpha,
                                                                state.group.blocks_raycasts,
                                                                layer_drawn && !hide_own_graphic, state.clip});
        }
        // Drawables follow the object's graphics. Their entries carry no graphic, which is what
        // keeps them out of hit tests.
        for (const Drawable* drawable : object.get_components<Drawable>()) {
            if (!drawable->enabled() || drawable->destroy_requested()) continue;
            UiGraphicEntry entry;
            entry.drawable = drawable;
            entry.alpha = state.group.alpha;
            entry.drawn = layer_drawn;
            entry.clip = state.clip;
            units[state.unit].graphics.push_back(entry);
        }
    }
    // Children come after the parent's entries and in child order, so they end up on top of it.
    for (int i = 0; i < object.child_count(); ++i) walk(*object.child(i), state, units);
}

}  // namespace

std::vector<UiCanvasUnit> collect_ui_canvases(Runtime& runtime) {
    std::vector<UiCanvasUnit> units;
    // Root canvases in scene order; the walk below each finds its nested canvases.
    const std::vector<Canvas*> canvases = runtime.service<CanvasList>().canvases();
    // The list was copied above, so the loop does not depend on the service's list staying the
    // same while layouts run.
    for (Canvas* canvas : canvases) {
        if (!canvas->is_root_canvas() || runtime.scene_order().going_away(*canvas)) continue;
        walk(*canvas->game_object(), WalkState{}, units);
    }
    // Must wait until every walk has ended, since the walks address units by index. Being stable,
    // it keeps scene order for equal values: A(0), B(5), C(0) become A, C, B.
    std::stable_sort(units.begin(), units.end(),
                     [](const UiCanvasUnit& a, const UiCanvasUnit& b) { return a.sorting_order < b.sorting_order; });
    return units;
}

Vec2 UiCanvasUnit::canvas_point(Vec2 screen_point) const {
    return world_camera ? world_camera->screen_to_world_point(Vec3(screen_point)).xy() : screen_point;
}

bool ui_entry_hit(const UiGraphicEntry& e, Vec2 p) {
    // The drawn flag is not looked at here. The point must already be in the unit's space, as
    // canvas_point() gives it, because clip and shape are compared in that space.
    if (!e.graphic || !e.graphic->raycast_target() || !e.blocks_raycasts) return false;
    if (e.clip && !e.clip->contains(p)) return false;
    return e.graphic->contains_screen_point(p);
}

// Needs an entry with a graphic. The canvas index and depth are positions in the sorted unit list
// and in the unit's entries, which sort_raycast_results compares.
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

void sort_raycast_results(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // The index already reflects sorting order, so sorting_order itself is not compared. As
        // (canvas, depth), the hits (0,7), (1,0), (1,3) become (1,3), (1,0), (0,7).
        if (a.canvas_index != b.canvas_index) return a.canvas_index > b.canvas_index;
        return a.depth > b.depth;
    });
}

}  // namespace engine
