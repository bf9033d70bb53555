/*
 * Checks the orthographic camera's conversions between world, viewport and screen points, and how
 * cameras are chosen, ordered and copied. The tests build cameras through make_camera, change
 * position, size, rotation or viewport, and compare the converted points with values worked out by
 * hand or with the point they started from. Viewport points run from 0 to 1 across the camera's
 * view, screen points are in pixels from the bottom left, and z carries the distance in front of
 * the camera.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Vec3;

// Compares each axis on its own, so a failure names the axis that is off. A tolerance of 0 demands
// exact equality.
void expect_near(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testing_support::RuntimeTest {
protected:
    // The size is half the height of the view in world units: with size 5 the view reaches 5 above
    // and 5 below the position.
    Camera* make_camera(const std::string& name, Vec3 position, float size = 5, const std::string& tag = "Untagged") {
        GameObject* object = GameObject::create(name);
        object->set_tag(tag);
        object->transform().set_position(position);
        Camera* camera = object->add_component<Camera>();
        camera->set_orthographic_size(size);
        return camera;
    }
};

TEST_F(CameraTest, ViewEdgesFollowPositionSizeAndScreenAspect) {
    runtime().application().set_screen(720, 1280);
    Camera* camera = make_camera("cam", {3, -2, -10}, 2.5f);
    // Half the height times the aspect: 2.5 * 720 / 1280 = 1.40625.
    const float half_width = 2.5f * 720.0f / 1280.0f;

    // The depth is counted from the camera, so world z 0 seen from z -10 gives 10.
    expect_near(camera->world_to_viewport_point({3 + half_width, -2 + 2.5f, 0}), {1, 1, 10}, 1e-5f, "top right");
    expect_near(camera->world_to_screen_point({3 - half_width, -2 - 2.5f, -10}), {0, 0, 0}, 1e-3f, "bottom left");
    // Pixel 360,640 is the middle of 720 by 1280, so x and y are the camera's own, and z is -10 +
    // 4 = -6.
    expect_near(camera->screen_to_world_point({360, 640, 4}), {3, -2, -6}, 1e-5f, "centre");
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
}

struct RoundTripCase {
    Vec3 position;
    float size;
    float rotation;
    Rect viewport;
    // GoogleTest finds this by argument lookup and uses it to describe a failing case; without it
    // the case would be shown as raw bytes.
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) {
        *os << "at " << c.position.x << "," << c.position.y << " size " << c.size << " turned " << c.rotation;
    }
};

// Adds GetParam to the CameraTest fixture, which TEST_P needs, while make_camera stays usable.
class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldToScreenReturnsThePoint) {
    const RoundTripCase& c = GetParam();
    Camera* camera = make_camera("cam", c.position, c.size);
    camera->transform().set_rotation(c.rotation);
    camera->set_viewport(c.viewport);

    // Two screen corners, a point between pixels, and one off the screen and behind the camera.
    // The last fails if a conversion clamps its input.
    for (Vec3 screen : {Vec3{0, 0, 0}, Vec3{720, 1280, 3}, Vec3{100.5f, 1100.25f, 10}, Vec3{-50, 2000, -2}}) {
        Vec3 world = camera->screen_to_world_point(screen);
        // Pixel values run into the thousands, so they get a wider tolerance than the world units
        // compared below.
        expect_near(camera->world_to_screen_point(world), screen, 1e-2f, "screen round trip");
        Vec3 viewport = camera->world_to_viewport_point(world);
        expect_near(camera->viewport_to_world_point(viewport), world, 1e-4f, "viewport round trip");
        expect_near(camera->viewport_to_screen_point(camera->screen_to_viewport_point(screen)), screen, 1e-2f,
                    "screen to viewport");
    }
}

// The cases vary one thing at a time: a plain view, a moved one with a different size, one turned
// by 30 degrees, and one that fills part of the screen.
INSTANTIATE_TEST_SUITE_P(Cases, CameraRoundTripTest,
                         ::testing::Values(RoundTripCase{{0, 0, -10}, 5, 0, {0, 0, 1, 1}},
                                           RoundTripCase{{12.5f, -7, -3}, 3.2f, 0, {0, 0, 1, 1}},
                                           RoundTripCase{{-4, 9, 0}, 11, 30, {0, 0, 1, 1}},
                                           RoundTripCase{{2, 2, -1}, 0.75f, 0, {0.25f, 0.5f, 0.5f, 0.5f}}));

TEST_F(CameraTest, ViewportRectAndRotationPlaceTheView) {
    // Right half of the screen: its centre pixel sees the camera position,
    // and the aspect is that of the half.
    Camera* camera = make_camera("cam", {5, 5, -10}, 2);
    camera->set_viewport({0.5f, 0, 0.5f, 1});
    // The half starts at pixel 360 and is 360 wide, so its centre is 360 + 180 = 540.
    expect_near(camera->screen_to_world_point({540, 640, 0}), {5, 5, -10}, 1e-5f, "centre of half");
    EXPECT_NEAR(camera->aspect(), 360.0f / 1280.0f, 1e-6f);
    EXPECT_EQ(camera->pixel_rect(), (Rect{360, 0, 360, 1280}));

    // Turned a quarter to the left: the top of the screen looks along -x.
    camera->set_viewport({0, 0, 1, 1});
    // Turning by 90 swings the view's up direction to -x, so the top edge, 2 units away, lies at x
    // = 5 - 2 = 3 with y unchanged.
    camera->transform().set_rotation(90);
    expect_near(camera->viewport_to_world_point({0.5f, 1, 0}), {3, 5, -10}, 1e-5f, "top of turned view");
}

TEST_F(CameraTest, ScreenPointToRayStartsAtTheWorldPointAndLooksAlongZ) {
    Camera* camera = make_camera("cam", {1, 2, -10}, 4);
    engine::Ray ray = camera->screen_point_to_ray({200, 300, 0});
    Vec3 world = camera->screen_to_world_point({200, 300, 0});
    expect_near(ray.origin, world, 1e-5f, "origin");
    expect_near(ray.direction, {0, 0, 1}, 0, "direction");
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = make_camera("plain", {});
    Camera* tagged = make_camera("tagged", {}, 5, "MainCamera");
    // The tagged camera was created second, so the tag decides here and not the order of creation.
    EXPECT_EQ(Camera::main(), tagged);

    // Disabling the component and deactivating its object each take the tagged camera out of the
    // choice, and the untagged one steps in.
    tagged->set_enabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->set_enabled(true);
    tagged->game_object()->set_active(false);
    EXPECT_EQ(Camera::main(), plain);

    // tagged is enabled but still on an inactive object, so no camera is left to choose.
    plain->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, InstantiatedCameraKeepsItsSettings) {
    Camera* camera = make_camera("cam", {1, 2, -10}, 3.5f);
    camera->set_viewport({0, 0.5f, 1, 0.5f});
    // Sets bit 5 alone, so the copy must draw layer 5 and not layer 0.
    camera->set_culling_mask(1u << 5);
    Camera* copy = GameObject::instantiate(*camera->game_object())->get_component<Camera>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, camera);
    // Compared exactly, since a copied setting is not recalculated and has no rounding to allow
    // for.
    EXPECT_EQ(copy->orthographic_size(), 3.5f);
    EXPECT_EQ(copy->viewport(), (Rect{0, 0.5f, 1, 0.5f}));
    EXPECT_TRUE(copy->draws_layer(5));
    EXPECT_FALSE(copy->draws_layer(0));
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Camera* high = make_camera("high", {});
    high->set_depth(5);
    Camera* low = make_camera("low", {});
    low->set_depth(-1);
    Camera* off = make_camera("off", {});
    off->set_enabled(false);
    // high was created before low, so the order must come from the depths, -1 before 5. The
    // disabled camera is left out.
    EXPECT_EQ(Camera::all_cameras(), (std::vector<Camera*>{low, high}));
}

}  // namespace
