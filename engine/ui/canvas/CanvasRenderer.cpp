/*
 * Paints collected canvas units. draw_canvas_unit picks a view for the unit, then goes through its
 * entries in order, giving the painter each one's alpha and clip before drawing. draw_canvases
 * collects afresh and paints every unit in sorting order, without placing any among the world's
 * renderers.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {

void draw_canvas_unit(Runtime& runtime, Renderer& renderer, const UiCanvasUnit& unit) {
    const Application& app = runtime.application();
    const Vec2 screen(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height()));
    const Vec2 pixels(static_cast<float>(renderer.width()), static_cast<float>(renderer.height()));
    UiPainter painter(renderer, screen);
    // A world canvas is seen through its camera; a screen canvas's world points are screen pixels.
    const WorldView view =
        unit.world_camera ? WorldView(unit.world_camera, screen, pixels) : WorldView::screen_space(screen, pixels);
    if (unit.world_camera) painter.set_world_view(&view);
    for (const UiGraphicEntry& entry : unit.graphics) {
        // Undrawn entries are in the unit for hit testing only, and fully transparent ones would
        // leave nothing to see.
        if (!entry.drawn || entry.alpha <= 0) continue;
        painter.set_alpha(entry.alpha);
        painter.set_clip(entry.clip);
        if (entry.graphic)
            entry.graphic->draw_with_effects(painter);
        else if (entry.drawable)
            entry.drawable->draw(renderer, view);
    }
    // Keeps the last entry's clip from outlasting this unit.
    painter.set_clip(std::nullopt);
}

void draw_canvases(Runtime& runtime, Renderer& renderer) {
    for (const UiCanvasUnit& unit : collect_ui_canvases(runtime)) draw_canvas_unit(runtime, renderer, unit);
}

}  // namespace engine
