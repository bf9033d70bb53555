// Canvases in screen, camera and world space, and the one draw order of
// world renderers and canvases.
#include <gtest/gtest.h>

#include "engine/render/scene/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::Rect;
using ui_test::kBlue;
using ui_test::kGreen;
using ui_test::kRed;
using ui_test::kWhite;
using ui_test::near;

class UiCameraTest : public ui_test::UiScene {
protected:
    engine::FrameImage draw_scene() {
        m_renderer->begin_frame(ui_test::kBackground);
        engine::render_scene(*m_runtime, *m_renderer);
        m_renderer->end_frame();
        return m_renderer->last_frame().value_or(engine::FrameImage{});
    }
    engine::Camera* make_camera(const std::string& name, float depth, const std::string& tag = "Untagged") {
        engine::GameObject* go = engine::GameObject::create(name);
        go->set_tag(tag);
        auto* camera = go->add_component<engine::Camera>();
        camera->set_depth(depth);
        camera->set_orthographic_size(1.6f);  // 320 pixels tall: 100 pixels a unit
        return camera;
    }
    static engine::ShapeRenderer* make_shape(engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                                             Color color, int order) {
        engine::GameObject* go = engine::GameObject::create("Shape", parent);
        go->transform().set_position(at);
        auto* shape = go->add_component<engine::ShapeRenderer>();
        shape->set_size(size);
        shape->set_color(color);
        shape->set_sorting_order(order);
        return shape;
    }
};

// The draw list keeps which renderers a canvas draws; a move in the hierarchy changes that.
TEST_F(UiCameraTest, ARendererMovedInOrOutOfACanvasIsDrawnOnceWhereItNowBelongs) {
    make_camera("Main", 0, "MainCamera");
    engine::GameObject* canvas = make_canvas("Ui", 0);
    engine::ShapeRenderer* shape = make_shape(canvas, {60, 80, 0}, {40, 40}, Color::green(), 0);
    auto frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 60, 80), kGreen));

    // In the world, 100 pixels a unit around the middle of the screen.
    shape->game_object()->set_parent(nullptr);
    shape->transform().set_position({0, 0, 0});
    shape->set_size({0.4f, 0.4f});
    frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 120, 160), kGreen)) << ui_test::show(pixel(frame, 120, 160));
    EXPECT_FALSE(near(pixel(frame, 60, 80), kGreen));

    shape->game_object()->set_parent(canvas);
    shape->transform().set_position({60, 80, 0});
    shape->set_size({40, 40});
    frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 60, 80), kGreen));
    EXPECT_FALSE(near(pixel(frame, 120, 160), kGreen));
}

TEST_F(UiCameraTest, ASpriteUnderACanvasIsDrawnInItsSpaceAndOrder) {
    engine::GameObject* low = make_canvas("Low", 0);
    make_image("Back", low, Rect(0, 0, 240, 320), Color::red());
    engine::GameObject* high = make_canvas("High", 5);
    // Under a canvas the world position is a screen pixel: (60, 80) is there, not 60 units off.
    make_shape(high, {60, 80, 0}, {40, 40}, Color::green(), -100);
    engine::GameObject* top = make_canvas("Top", 9);
    make_image("Corner", top, Rect(0, 0, 50, 50), Color::blue());
    const auto frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 60, 80), kGreen)) << ui_test::show(pixel(frame, 60, 80));  // over the lower canvas
    EXPECT_TRUE(near(pixel(frame, 120, 200), kRed));
    EXPECT_TRUE(near(pixel(frame, 45, 65), kGreen));
    EXPECT_TRUE(near(pixel(frame, 30, 30), kBlue));  // the higher canvas covers it
}

TEST_F(UiCameraTest, ACameraCanvasCoversItsCamerasViewportAndFollowsIt) {
    engine::Camera* ui = make_camera("UICamera", 10, engine::kUiCameraTag);
    ui->set_viewport(Rect(0.5f, 0, 0.5f, 1));
    engine::GameObject* canvas_object = make_canvas("Panel", 0);
    auto* canvas = canvas_object->get_component<engine::Canvas>();
    canvas->set_render_mode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_world_camera(ui);
    auto* fill = make_node("Fill", canvas_object, Rect(0, 0, 0, 0));
    fill->transform().set_anchor_max({1, 1});
    fill->add_component<engine::Image>()->set_color(Color::blue());
    EXPECT_EQ(engine::Camera::main(), nullptr);  // the UI camera never stands in for the world's
    auto frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 200, 160), kBlue));
    EXPECT_TRUE(near(pixel(frame, 40, 160), ui_test::kBlack));
    // A hit lands on it only where the camera shows it.
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all({200, 160}, hits);
    EXPECT_EQ(hits.size(), 1u);
    engine::GraphicRaycaster::raycast_all({40, 160}, hits);
    EXPECT_TRUE(hits.empty());
    // A camera that does not see the canvas's layer does not draw it; without its camera it is an overlay.
    ui->set_culling_mask(1u << 0);
    frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 200, 160), ui_test::kBlack));
    ui->set_enabled(false);
    frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 40, 160), kBlue));
}

TEST_F(UiCameraTest, CamerasDrawByDepthAndWithinACameraBySortingOrder) {
    make_camera("Main", 0, "MainCamera");
    engine::Camera* ui = make_camera("UICamera", 10, engine::kUiCameraTag);
    ui->set_culling_mask(1u << engine::kUiLayer);
    // A world sprite of a high order is still under the UI camera's canvas...
    make_shape(nullptr, {0, 0, 0}, {2.4f, 3.2f}, Color::red(), 500);
    engine::GameObject* hud = make_canvas("Hud", 1);
    hud->get_component<engine::Canvas>()->set_render_mode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    hud->get_component<engine::Canvas>()->set_world_camera(ui);
    make_image("Bar", hud, Rect(0, 0, 240, 40), Color::blue());
    // ...while a world-space canvas sits among the world's renderers by order.
    engine::GameObject* sign = make_canvas("Sign", 600);
    sign->get_component<engine::Canvas>()->set_render_mode(engine::Canvas::RenderMode::WorldSpace);
    sign->transform().make_rect();
    sign->transform().set_size_delta({1, 1});
    sign->transform().set_position({0, 0, 0});
    auto* board = make_node("Board", sign, Rect(0, 0, 0, 0));
    board->transform().set_anchor_max({1, 1});
    board->add_component<engine::Image>()->set_color(Color::white());
    make_shape(nullptr, {0.25f, 0.25f, 0}, {0.2f, 0.2f}, Color::green(), 700);
    const auto frame = draw_scene();
    EXPECT_TRUE(near(pixel(frame, 120, 20), kBlue));    // the UI camera's canvas over the world
    EXPECT_TRUE(near(pixel(frame, 30, 100), kRed));     // the world sprite
    EXPECT_TRUE(near(pixel(frame, 110, 150), kWhite));  // the sign (1 unit = 100 pixels at the centre), over the sprite
    EXPECT_TRUE(near(pixel(frame, 145, 185), kGreen));  // the later sprite over the sign
    // The sign is hit through the main camera, in world units.
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all({110, 150}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].game_object.get(), board);
    engine::GraphicRaycaster::raycast_all({20, 100}, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
