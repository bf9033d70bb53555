/*
 * Computes how much a canvas is scaled to suit the screen. Each setter stores its value and then
 * calls apply, which has the canvas on the same object lay itself out again; that layout reads
 * scale_factor back, so the value must be stored first.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

void CanvasScaler::set_ui_scale_mode(ScaleMode mode) {
    m_scale_mode = mode;
    apply();
}

void CanvasScaler::set_reference_resolution(Vec2 resolution) {
    m_reference_resolution = resolution;
    apply();
}

void CanvasScaler::set_screen_match_mode(ScreenMatchMode mode) {
    m_match_mode = mode;
    apply();
}

void CanvasScaler::set_match_width_or_height(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    apply();
}

void CanvasScaler::set_constant_scale_factor(float scale) {
    m_constant_scale = scale;
    apply();
}

float CanvasScaler::scale_factor_for(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
    // Falls back to 1 for zero, negative or NaN sizes, which also keeps the division and
    // logarithms below defined.
    if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
    const float wx = screen.x / reference.x, wy = screen.y / reference.y;
    // With ratios 2 and 0.5, Expand takes 0.5, so the whole reference area fits, and Shrink takes
    // 2, so the layout never exceeds the reference.
    switch (mode) {
        case ScreenMatchMode::Expand: return std::min(wx, wy);
        case ScreenMatchMode::Shrink: return std::max(wx, wy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Blends the logarithms so that doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(wx) * (1 - t) + std::log2(wy) * t);
}

float CanvasScaler::scale_factor() const {
    if (m_scale_mode == ScaleMode::ConstantPixelSize) return m_constant_scale > 0 ? m_constant_scale : 1;
    Runtime* runtime = Runtime::current();
    if (!runtime) return 1;
    const Application& app = runtime->application();
    const Vec2 screen(static_cast<float>(app.screen_width()), static_cast<float>(app.screen_height()));
    return scale_factor_for(screen, m_reference_resolution, m_match_mode, m_match);
}

void CanvasScaler::apply() {
    if (!game_object()) return;
    if (Canvas* canvas = game_object()->get_component<Canvas>()) canvas->update_layout();
}

}  // namespace engine
