// World taps: released pointers become gestures with their picking camera and
// whether they were over the UI; a farm-style ray through the camera finds
// the tagged collider under the finger.
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/canvas/TouchGestures.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

class TouchGesturesTest : public ui_test::UiScene {
protected:
    engine::Camera* make_camera(const std::string& name, float depth, engine::Rect viewport = {0, 0, 1, 1}) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform().set_position({0, 0, -10});
        auto* camera = go->add_component<engine::Camera>();
        camera->set_depth(depth);
        camera->set_viewport(viewport);
        camera->set_orthographic_size(1.6f);  // 320 pixels tall: 100 pixels a unit
        return camera;
    }
    std::vector<engine::TouchGesture> m_heard;
    void listen() {
        runtime().service<engine::TouchGestures>().add_touch_up(
            [this](const engine::TouchGesture& g) { m_heard.push_back(g); });
    }
    void press_and_release(engine::Vec2 down, engine::Vec2 up) {
        runtime().input().queue_pointer(engine::PointerPhase::Down, down);
        runtime().step_frame();
        runtime().input().queue_pointer(engine::PointerPhase::Up, up);
        runtime().step_frame();
    }
};

TEST_F(TouchGesturesTest, ReleasePicksTheTopSceneCameraAndKnowsTheUi) {
    auto& gestures = runtime().service<engine::TouchGestures>();
    engine::Camera* low = make_camera("Low", 0);
    engine::Camera* high = make_camera("High", 1, {0, 0, 0.5f, 1});
    gestures.add_camera(low, false);
    gestures.add_camera(high, false);
    listen();

    press_and_release({50, 100}, {60, 110});
    ASSERT_EQ(m_heard.size(), 1u);
    EXPECT_EQ(m_heard[0].pick_camera, high);
    EXPECT_EQ(m_heard[0].start_position, (engine::Vec2{50, 100}));
    EXPECT_EQ(m_heard[0].position, (engine::Vec2{60, 110}));
    EXPECT_FALSE(m_heard[0].is_over_ui);

    // The high camera's viewport ends halfway; a UI camera never picks.
    gestures.add_camera(low, true);
    press_and_release({200, 100}, {200, 100});
    ASSERT_EQ(m_heard.size(), 2u);
    EXPECT_EQ(m_heard[1].pick_camera, nullptr);
    EXPECT_TRUE(gestures.is_gui_camera(low));

    // Over a UI graphic that takes hits.
    engine::GameObject* canvas = make_canvas("Ui");
    make_image("Block", canvas, {0, 0, 120, 120}, engine::Color::white());
    press_and_release({60, 60}, {60, 60});
    ASSERT_EQ(m_heard.size(), 3u);
    EXPECT_TRUE(m_heard[2].is_over_ui);

    // A button that closes its panel at the press does not turn the tap into a world tap.
    engine::GameObject* panel = make_canvas("Panel");
    engine::Image* button = make_image("Close", panel, {200, 200, 60, 60}, engine::Color::white());
    runtime().input().queue_pointer(engine::PointerPhase::Down, {220, 220});
    runtime().step_frame();
    button->game_object()->set_active(false);
    runtime().input().queue_pointer(engine::PointerPhase::Up, {220, 220});
    runtime().step_frame();
    ASSERT_EQ(m_heard.size(), 4u);
    EXPECT_TRUE(m_heard[3].is_over_ui) << "pressed on the UI";

    // A pointer going down only is no gesture; a removed handler hears nothing.
    runtime().input().queue_pointer(engine::PointerPhase::Down, {10, 10});
    runtime().step_frame();
    EXPECT_EQ(m_heard.size(), 4u);
    EXPECT_TRUE(gestures.remove_touch_up(1));
    runtime().input().queue_pointer(engine::PointerPhase::Up, {10, 10});
    runtime().step_frame();
    EXPECT_EQ(m_heard.size(), 4u);
}

TEST_F(TouchGesturesTest, CameraRayFindsTheTaggedColliderUnderTheFinger) {
    auto& gestures = runtime().service<engine::TouchGestures>();
    engine::Camera* camera = make_camera("Farm", 0);
    camera->transform().set_position({1, 0, -10});  // screen centre (120, 160) is world (1, 0)
    gestures.add_camera(camera, false);
    listen();

    auto collider = [](const char* name, const char* tag, engine::Vec3 at) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->set_tag(tag);
        go->transform().set_position(at);
        go->add_component<engine::BoxCollider2D>()->set_size({0.5f, 0.5f});
    };
    collider("3", "Land", {1, 0, 0});
    collider("House", "FarmHouse", {0, 1, 0});
    collider("Cloud", "Untagged", {1, 0, -1});  // nearer the camera, over plot 3

    press_and_release({120, 160}, {120, 160});
    press_and_release({20, 260}, {20, 260});
    ASSERT_EQ(m_heard.size(), 2u);
    engine::Ray ray;
    ASSERT_TRUE(m_heard[0].ray(ray));
    auto hit = engine::Physics2D::get_ray_intersection(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->game_object()->name(), "Cloud");
    auto land = engine::Physics2D::get_ray_intersection(ray, engine::Physics2D::kInfinity,
                                                        engine::ColliderFilter2D::tagged("Land"));
    ASSERT_TRUE(land.has_value());
    EXPECT_EQ(land->game_object()->name(), "3");
    ASSERT_TRUE(m_heard[1].ray(ray));
    hit = engine::Physics2D::get_ray_intersection(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->game_object()->tag(), "FarmHouse");
}

}  // namespace

namespace {

// A second finger's release is a gesture of its own, unless multi-touch is
// off: then only the first finger down counts until it goes up.
TEST_F(TouchGesturesTest, MultiTouchOffHearsOnlyTheFirstFinger) {
    runtime().service<engine::TouchGestures>().add_camera(make_camera("Cam", 0), false);
    listen();
    engine::Input& input = runtime().input();
    for (bool multi : {true, false}) {
        m_heard.clear();
        input.set_multi_touch_enabled(multi);
        input.queue_pointer(engine::PointerPhase::Down, {10, 10}, 0);
        input.queue_pointer(engine::PointerPhase::Down, {90, 90}, 1);
        runtime().step_frame();
        input.queue_pointer(engine::PointerPhase::Up, {90, 90}, 1);
        input.queue_pointer(engine::PointerPhase::Up, {10, 10}, 0);
        runtime().step_frame();
        // With the first finger up, the next finger down counts.
        input.queue_pointer(engine::PointerPhase::Down, {50, 50}, 1);
        runtime().step_frame();
        input.queue_pointer(engine::PointerPhase::Up, {50, 50}, 1);
        runtime().step_frame();
        std::vector<int> fingers;
        for (const engine::TouchGesture& g : m_heard) fingers.push_back(g.pointer_id);
        EXPECT_EQ(fingers, multi ? (std::vector<int>{1, 0, 1}) : (std::vector<int>{0, 1})) << multi;
    }
}

}  // namespace
