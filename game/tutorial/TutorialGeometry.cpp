/*
 * Turns world points into canvas units for the tutorial and supplies the sizes that conversion
 * divides by. Without a live UI manager, root or scaler, the reference falls back to the screen
 * size, so the scale becomes 1. Both sizes are held at 1 or more, which keeps the divisions here
 * and in callers away from zero.
 */
#include "game/tutorial/TutorialGeometry.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Tallowin::Game::tutorial_geometry {
namespace {

Morvik::UIRoot* Root() {
    Morvik::UIMgr* mgr = Morvik::UIMgr::Live();
    return mgr ? mgr->uiRoot() : nullptr;
}

}  // namespace

engine::Vec2 ScreenSize() {
    const engine::Application& app = engine::Runtime::get().application();
    return {static_cast<float>(std::max(1, app.screen_width())), static_cast<float>(std::max(1, app.screen_height()))};
}

engine::Vec2 ReferenceResolution() {
    Morvik::UIRoot* root = Root();
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    const auto* scaler = canvas ? canvas->game_object()->get_component<engine::CanvasScaler>() : nullptr;
    if (!scaler) return ScreenSize();
    const engine::Vec2 ref = scaler->reference_resolution();
    return {std::max(1.0f, ref.x), std::max(1.0f, ref.y)};
}

engine::Vec3 WorldToUI(engine::Vec3 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vec3 v = cam->world_to_viewport_point(world);
    const engine::Vec2 screen = ScreenSize();
    Morvik::UIRoot* root = Root();
    engine::Camera* ui = root ? root->uiCamera() : nullptr;
    const float width = ui ? ui->pixel_width() : screen.x;
    const float height = ui ? ui->pixel_height() : screen.y;
    const engine::Vec2 ref = ReferenceResolution();
    // Viewport 0.5 is the centre, so subtracting it puts the origin there. On a 1500 pixel wide
    // screen with reference width 750, viewport x 0.75 gives 375 pixels, then 375 / 2 = 187.5
    // canvas units.
    const float px = (v.x - 0.5f) * width, py = (v.y - 0.5f) * height;
    return {px / (screen.x / ref.x), py / (screen.y / ref.y), 0};
}

engine::Vec3 PointerWorldPoint() {
    const engine::Vec2 p = engine::Runtime::get().input().pointer_position();
    return {p.x, p.y, 0};
}

}  // namespace Tallowin::Game::tutorial_geometry
