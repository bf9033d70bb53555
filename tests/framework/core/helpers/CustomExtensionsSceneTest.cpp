/*
 * Exercises the scene helpers of CustomExtensions on small object trees: walking, placing,
 * switching colliders and bodies, converting between cameras, measuring meshes, copying render
 * targets, sampling animations and delayed calls. Each test builds its tree through the fixture's
 * runtime, calls a helper and reads the result back from the components. Where time matters, the
 * test sets the frame step and then steps or advances the runtime, so delays, playback and physics
 * take a known course. Several tests add an inactive child, because the tree walk includes
 * inactive objects while the collider, mesh and body helpers pass over them.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/backend/RenderTexture.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Morvik::CustomExtensions;

// An empty component of its own type, which the tests can add, count and use as the owner of a
// delayed call.
class Host final : public engine::Component {};

class CustomExtensionsSceneTest : public testing_support::RuntimeTest {};

// Compares each axis with a tolerance, since positions that pass through parents and cameras pick
// up float rounding.
void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST_F(CustomExtensionsSceneTest, WalksTheTreeBreadthFirstInChildOrder) {
    GameObject* root = GameObject::create("root");
    GameObject* a = GameObject::create("A", root);
    GameObject* b = GameObject::create("B", root);
    GameObject::create("A1", a);
    GameObject* a2 = GameObject::create("A2", a);
    GameObject::create("B1", b);
    a2->set_active(false);  // inactive objects are visited too

    std::vector<std::string> order;
    CustomExtensions::IterateSceneObject(root, [&](GameObject* o) { order.push_back(o->name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "A", "B", "A1", "A2", "B1"}));

    // The check walks the same tree, so it also covers the inactive A2.
    CustomExtensions::SetAllLayer(root, 5);
    CustomExtensions::IterateSceneObject(root, [](GameObject* o) { EXPECT_EQ(o->layer(), 5) << o->name(); });

    // Only direct children are listed: A and B, not A1, A2 or B1.
    auto children = CustomExtensions::GetChildTrsList(&root->transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(&children[1]->game_object(), b);
    // A null root is accepted and the callback is never run.
    CustomExtensions::IterateSceneObject(nullptr, [](GameObject*) { FAIL(); });
}

TEST_F(CustomExtensionsSceneTest, PlacementOperations) {
    GameObject* parent = GameObject::create("parent");
    parent->transform().set_position({10, 20, 0});
    GameObject* child = GameObject::create("child", parent);
    child->transform().set_local_position({1, 2, 3});
    child->transform().set_local_rotation(30);
    child->transform().set_local_scale({2, 2, 2});

    // SetX works in world space. The child stands at world (11, 22, 3), and moving it to x = 5
    // under a parent at x = 10 leaves a local x of -5, which the next check relies on.
    CustomExtensions::SetX(&child->transform(), 5);
    ExpectNear(child->transform().position(), {5, 22, 3});
    CustomExtensions::SetLocalY(&child->transform(), -1);
    ExpectNear(child->transform().local_position(), {-5, -1, 3});

    // Clears the local position and rotation and uses the number as a uniform scale.
    CustomExtensions::ResetTrans(&child->transform(), 0.5f);
    ExpectNear(child->transform().local_position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().local_rotation(), 0);
    ExpectNear(child->transform().local_scale(), {0.5f, 0.5f, 0.5f});

    // Only the z angle can show here, as the transform keeps a single rotation number.
    CustomExtensions::SetAngle(child, {0, 0, 45});
    EXPECT_FLOAT_EQ(child->transform().local_rotation(), 45);
    // Without a number the scale returns to 1.
    CustomExtensions::ResetTrs(child);
    ExpectNear(child->transform().local_scale(), {1, 1, 1});
    EXPECT_FLOAT_EQ(child->transform().local_rotation(), 0);

    // The second call must find the component that the first one added; a count of 2 would mean it
    // was added again.
    EXPECT_EQ(CustomExtensions::AddMissingComponent<Host>(child), CustomExtensions::AddMissingComponent<Host>(child));
    EXPECT_EQ(child->get_components<Host>().size(), 1u);
}

TEST_F(CustomExtensionsSceneTest, CollidersOfActiveObjectsAreSwitched) {
    GameObject* root = GameObject::create("root");
    auto* own = root->add_component<engine::BoxCollider2D>();
    GameObject* hidden = GameObject::create("hidden", root);
    auto* parked = hidden->add_component<engine::BoxCollider2D>();
    hidden->set_active(false);

    // The hidden child's collider stays enabled although its parent's is switched off, so a caller
    // that activates the child later gets a working collider.
    CustomExtensions::SetColliderEnable(root, false);
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(parked->enabled());
}

TEST_F(CustomExtensionsSceneTest, UIPositionsGoThroughTheViewport) {
    // Width, height and dots per inch. At 320 dots per inch one dp is 320 / 160 = 2 pixels, which
    // gives the 640 to 320 conversions at the end.
    runtime().application().set_screen(720, 1280, 320);
    GameObject* sceneCamObject = GameObject::create("sceneCam");
    auto* sceneCam = sceneCamObject->add_component<engine::Camera>();
    sceneCam->set_orthographic_size(10);
    GameObject* uiCamObject = GameObject::create("uiCam");
    uiCamObject->transform().set_position({100, 0, -10});
    auto* uiCam = uiCamObject->add_component<engine::Camera>();
    uiCam->set_orthographic_size(5);

    GameObject* panel = GameObject::create("panel");
    // The parent is off the origin so that the result has to be local to it: a helper that
    // returned world coordinates would be out by 100 on x.
    panel->transform().set_position({100, 0, 0});
    GameObject* target = GameObject::create("target", panel);
    target->transform().set_position({101, 1, 7});

    // The scene camera's centre maps to the UI camera's centre.
    Vec3 scenePoint{0, 0, 0};
    Vec3 viewport = sceneCam->world_to_viewport_point(scenePoint);
    Vec3 expected = uiCam->viewport_to_world_point(viewport);
    Vec3 local = CustomExtensions::GetScenePosition2UIPosition(sceneCam, uiCam, scenePoint, &target->transform());
    // The viewport centre lies at x = 100 for the UI camera, so relative to the panel it is 0. The
    // z of the result is 0 and not the target's 7.
    ExpectNear(local, {expected.x - 100, expected.y, 0});
    ExpectNear(target->transform().position(), {101, 1, 7});  // left where it was

    // Unlike the Get form, this one moves the target to the computed local position.
    CustomExtensions::ScenePosition2UIPosition(sceneCam, uiCam, scenePoint, &target->transform());
    ExpectNear(target->transform().local_position(), local);

    // Starting from a screen point of the same camera must give the same place as starting from
    // the scene point.
    Vec3 screen = sceneCam->world_to_screen_point({3, 4, 0});
    Vec3 fromScreen = CustomExtensions::GetScreenPosition2UIPosition(sceneCam, uiCam, screen, &target->transform());
    Vec3 fromScene = CustomExtensions::GetScenePosition2UIPosition(sceneCam, uiCam, {3, 4, 0}, &target->transform());
    ExpectNear(fromScreen, fromScene);

    // The round trip from scene to UI and back has to return the starting point, although the two
    // cameras differ in size and position.
    Vec3 back = CustomExtensions::UIPosToScenePos(
        sceneCam, uiCam, uiCam->viewport_to_world_point(sceneCam->world_to_viewport_point({3, 4, 0})));
    ExpectNear(back, {3, 4, 0});

    EXPECT_FLOAT_EQ(CustomExtensions::Pixel2DP(640), 320);
    EXPECT_FLOAT_EQ(CustomExtensions::DP2Pixel(320), 640);
}

TEST_F(CustomExtensionsSceneTest, TheActiveToggleOfAGroup) {
    GameObject* root = GameObject::create_ui("tabs");
    auto* group = root->add_component<engine::ToggleGroup>();
    // Allows the group to have no toggle on, the state in which GetActive has to answer null.
    group->set_allow_switch_off(true);
    std::vector<engine::Toggle*> toggles;
    for (const char* name : {"a", "b", "c"}) {
        auto* toggle = GameObject::create_ui(name, root)->add_component<engine::Toggle>();
        toggle->set_group(group);
        toggles.push_back(toggle);
    }
    EXPECT_EQ(CustomExtensions::GetActive(group), nullptr);
    toggles[2]->set_is_on(true);
    EXPECT_EQ(CustomExtensions::GetActive(group), toggles[2]);
    toggles[1]->set_is_on(true);  // turns c off
    EXPECT_EQ(CustomExtensions::GetActive(group), toggles[1]);
    EXPECT_EQ(CustomExtensions::GetActive(nullptr), nullptr);
}

TEST_F(CustomExtensionsSceneTest, CallWithDelayRunsOnceAfterRealTime) {
    // Each step is a tenth of a second, so the delays below can be counted in frames.
    clock().set_frame_step(0.1);
    Host* host = GameObject::create("host")->add_component<Host>();
    step();

    int soon = 0;
    // Even a delay of 0 waits for the next frame; callers cannot rely on the action having run
    // when the call returns.
    CustomExtensions::CallWithDelay(
        host, [&] { ++soon; }, 0);
    EXPECT_EQ(soon, 0);  // not at once
    step();
    EXPECT_EQ(soon, 1);

    clock().set_time_scale(0);  // real time still runs
    int later = 0;
    // Four steps make 0.4 seconds, still short of 0.45; the fifth makes 0.5 and runs the action.
    // The ten further steps show that it does not repeat.
    CustomExtensions::CallWithDelay(
        host, [&] { ++later; }, 0.45f);
    step(4);
    EXPECT_EQ(later, 0);
    step();
    EXPECT_EQ(later, 1);
    step(10);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(soon, 1);

    // Without a host nothing is scheduled and the result tests as false.
    EXPECT_FALSE(CustomExtensions::CallWithDelay(
        nullptr, [] {}, 0));
}

}  // namespace

namespace {

TEST_F(CustomExtensionsSceneTest, LookAtXZFacesTheTargetsSideAndKeepsTheScale) {
    GameObject* farmer = GameObject::create("farmer");
    farmer->transform().set_position({1, 2, 0});
    farmer->transform().set_local_scale({2, 3, 1});
    // Only x decides the side: -4 is left of 1, so the x scale turns from 2 to -2. The target's y
    // and z play no part.
    CustomExtensions::LookAtXZ(&farmer->transform(), {-4, 50, 9});
    EXPECT_EQ(farmer->transform().local_scale(), Vec3(-2, 3, 1));
    CustomExtensions::LookAtXZ(&farmer->transform(), {1, -7, 3});  // straight ahead: no side
    EXPECT_EQ(farmer->transform().local_scale(), Vec3(-2, 3, 1));
    // The target is on the right again, so the sign flips back while the size of 2 is kept.
    CustomExtensions::LookAtXZ(&farmer->transform(), {8, 0, 0});
    EXPECT_EQ(farmer->transform().local_scale(), Vec3(2, 3, 1));
    CustomExtensions::LookAtXZ(nullptr, {});
}

TEST_F(CustomExtensionsSceneTest, MeshSizeAndCentreComeFromTheRenderersBounds) {
    GameObject* root = GameObject::create("field");
    EXPECT_EQ(CustomExtensions::GetMeshSize(root), Vec3());
    EXPECT_EQ(CustomExtensions::GetMeshCenter(root), Vec3());  // no renderer: no division by zero
    auto mesh = std::make_shared<engine::Mesh>("plot");
    // The corners span 4 by 2, which gives the size (4, 2, 0) and the centre (2, 1, 0).
    mesh->set_vertices({{0, 0, 0}, {4, 0, 0}, {0, 2, 0}});
    root->add_component<engine::MeshFilter>()->set_mesh(mesh);
    root->add_component<engine::MeshRenderer>();
    ExpectNear(CustomExtensions::GetMeshSize(root), {4, 2, 0});
    GameObject* other = GameObject::create("other", root);
    other->transform().set_local_position({10, 0, 0});
    other->add_component<engine::MeshFilter>()->set_mesh(mesh);
    other->add_component<engine::MeshRenderer>();
    // The second plot is shifted by 10, so its centre is (12, 1, 0), and the middle between the
    // two is (7, 1, 0).
    ExpectNear(CustomExtensions::GetMeshCenter(root), {7, 1, 0});
    // An inactive renderer drops out, which brings the centre back to that of the first plot.
    other->set_active(false);
    ExpectNear(CustomExtensions::GetMeshCenter(root), {2, 1, 0});
}

TEST_F(CustomExtensionsSceneTest, ToTextureCopiesTheTargetAndLeavesItActive) {
    auto target = engine::RenderTexture::create(4, 2);
    engine::Renderer& r = target->begin(engine::Color::red());
    (void)r;
    target->end();
    // The 3 is the side of a square texture, and the target is copied without scaling. Of the
    // target's 4 by 2 pixels, columns 0 to 2 of both rows land in it; the third row has no source
    // and stays transparent.
    auto texture = CustomExtensions::toTexture(target.get(), 3);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->get_pixel(2, 1), engine::Color::red());
    EXPECT_EQ(texture->get_pixel(2, 2).a, 0);  // below the target's two rows
    // Callers have to expect the active target to be changed after the copy.
    EXPECT_EQ(engine::RenderTexture::active(), target.get());
    EXPECT_EQ(CustomExtensions::toTexture(nullptr, 3), nullptr);
}

// "Grow": the scale from 1 to 3 over one second.
engine::AnimatorState GrowState() {
    engine::AnimatorState grow;
    grow.name = "Grow";
    grow.length = 1;
    // Each key is a time and a value. The single value drives x and y but not z, which is why the
    // poses below keep z at 1.
    grow.tracks.push_back({"", engine::AnimatedProperty::Scale, engine::Ease::Linear, {{0, {1}}, {1, {3}}}});
    return grow;
}

TEST_F(CustomExtensionsSceneTest, SampleAnimHoldsThePoseAndPlayAnimPlays) {
    GameObject* crop = GameObject::create("crop");
    auto* animator = crop->add_component<engine::Animator>();
    animator->set_states({GrowState()});
    // Halfway through, the scale is 1 + 0.5 * 2 = 2. The half second that follows must not move
    // it, because sampling leaves the animator stopped.
    CustomExtensions::SampleAnim(animator, "Grow", 0.5f);
    ExpectNear(crop->transform().local_scale(), {2, 2, 1});
    EXPECT_FALSE(animator->is_playing());
    advance(0.5);
    ExpectNear(crop->transform().local_scale(), {2, 2, 1});
    CustomExtensions::PlayAnim(animator, "Grow");
    EXPECT_TRUE(animator->is_playing());
}

TEST_F(CustomExtensionsSceneTest, TheClipFormSamplesAFrozenPoseAndPlaysAtSpeedOne) {
    GameObject* crop = GameObject::create("crop");
    auto* clip = crop->add_component<engine::ClipAnimation>();
    clip->set_states({GrowState()});
    // A quarter of the way gives 1 + 0.25 * 2 = 1.5. This component is held by a speed of 0
    // instead of being stopped.
    CustomExtensions::SampleAnim(clip, "Grow", 0.25f);
    ExpectNear(crop->transform().local_scale(), {1.5f, 1.5f, 1});
    EXPECT_EQ(clip->speed(), 0);
    EXPECT_TRUE(clip->is_playing());  // playing, but held where it was sampled
    advance(0.5);
    ExpectNear(crop->transform().local_scale(), {1.5f, 1.5f, 1});
    // Sampling again works from the frozen state: 1 + 0.75 * 2 = 2.5.
    CustomExtensions::SampleAnim(clip, "Grow", 0.75f);
    ExpectNear(crop->transform().local_scale(), {2.5f, 2.5f, 1});

    // Playing has to restore the speed that sampling set to 0, and it starts over from the first
    // key instead of going on from 0.75.
    CustomExtensions::PlayAnim(clip, "Grow");
    EXPECT_EQ(clip->speed(), 1);
    ExpectNear(crop->transform().local_scale(), {1, 1, 1});
    advance(0.5);
    // The tolerance leaves room for the frame steps that make up the half second.
    EXPECT_NEAR(clip->normalized_time(), 0.5f, 0.02f);
    CustomExtensions::SampleAnim(clip, "Missing", 0.5f);  // an unknown state changes nothing
    EXPECT_EQ(clip->speed(), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "no state \"Missing\""), 1);
}

TEST_F(CustomExtensionsSceneTest, BodyOperationsReachTheActiveBodiesOfTheTree) {
    // Makes each frame as long as one physics step, so step(10) stands for ten of them.
    clock().set_frame_step(engine::RigidBody2D::kFixedStep);
    step();  // past the first frame, which takes no time
    GameObject* root = GameObject::create("cart");
    auto* cart = root->add_component<engine::RigidBody2D>();
    GameObject* wheel = GameObject::create("wheel", root);
    auto* wheelBody = wheel->add_component<engine::RigidBody2D>();
    GameObject* anchor = GameObject::create("anchor", root);
    // This tag keeps a body kinematic even when the tree is switched to dynamic.
    anchor->set_tag("StayKinematic");
    auto* anchorBody = anchor->add_component<engine::RigidBody2D>();
    GameObject* parked = GameObject::create("parked", root);
    auto* parkedBody = parked->add_component<engine::RigidBody2D>();
    parked->set_active(false);

    CustomExtensions::SetRigidBodiesKinematic(root, false);
    EXPECT_FALSE(cart->is_kinematic());
    EXPECT_FALSE(wheelBody->is_kinematic());
    EXPECT_TRUE(anchorBody->is_kinematic());  // tagged: always kinematic
    CustomExtensions::SetRigidBodiesKinematic(root, true);
    EXPECT_TRUE(cart->is_kinematic());
    EXPECT_FALSE(parkedBody->is_kinematic());  // inactive objects are left alone

    // A kinematic body does not move under a force.
    CustomExtensions::AddRigidBodiesForce(root, {50, 0, 0}, engine::ForceMode::VelocityChange);
    step(10);
    EXPECT_EQ(root->transform().position().x, 0);
    EXPECT_EQ(cart->velocity().x, 0);

    // A dynamic one does; drag slows it.
    CustomExtensions::SetRigidBodiesKinematic(wheel, false);
    // Drag is set on kinematic and tagged bodies too; only the parked one is passed over.
    CustomExtensions::SetRigidBodiesDrag(root, 2);
    CustomExtensions::SetRigidBodiesAngularDrag(root, 3);
    EXPECT_EQ(cart->drag(), 2);
    EXPECT_EQ(anchorBody->angular_drag(), 3);
    EXPECT_EQ(parkedBody->drag(), 0);
    CustomExtensions::AddRigidBodiesForce(root, {1, 0, 0}, engine::ForceMode::VelocityChange);
    step(1);
    // Taken after one step, once the velocity change has been applied, as the base for showing
    // that drag has more than halved the speed 49 steps later.
    const float early = wheelBody->velocity().x;
    step(49);
    EXPECT_GT(wheel->transform().position().x, 0.3f);
    EXPECT_LT(wheelBody->velocity().x, early * 0.5f);
    EXPECT_EQ(root->transform().position().x, 0);  // the kinematic root stayed
}

}  // namespace
