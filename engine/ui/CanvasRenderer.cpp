/*
 * Paints the collected graphics, canvas by canvas, with one painter sized to the screen, passing
 * over entries that are not drawn or have no alpha left.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

namespace engine {

void draw_canvases(Runtime& runtime, Renderer& renderer) {
    const Application& app = runtime.application();
    UiPainter painter(renderer, Vec2(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height())));
    for (const UiCanvasUnit& unit : collect_ui_canvases(runtime))
        for (const UiGraphicEntry& entry : unit.graphics) {
            if (!entry.drawn || entry.alpha <= 0) continue;
            // Alpha and clip belong to the painter, not the graphic, so each entry sets both
            // before it draws.
            painter.set_alpha(entry.alpha);
            painter.set_clip(entry.clip);
            entry.graphic->draw_with_effects(painter);
        }
    painter.set_clip(std::nullopt);
}

}  // namespace engine
