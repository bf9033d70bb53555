/*
 * Builds small object trees and checks searching, parenting, layers, colliders, shaders and
 * destruction on them, together with angle and direction arithmetic. The scene tests share a
 * five-object tree with one inactive branch, because the helpers differ in whether they enter
 * inactive objects and whether the starting object counts. The angle and distance tests need no
 * runtime. Null arguments are passed in many places and have to be harmless.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/scene/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/HelperScene.h"
#include "framework/core/helpers/MathHelper.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using Morvik::eMovingDir;
using Morvik::HelperScene;
using Morvik::MathHelper;

namespace {

// One list for the whole test program, so a test has to clear it before it records anything.
std::vector<std::string>& DestroyedNames() {
    static std::vector<std::string> names;
    return names;
}

// Adds its object's name when the component is destroyed, which makes the order of destruction
// visible.
class DestroyRecorder : public engine::Component {
protected:
    void OnDestroy() override { DestroyedNames().push_back(game_object()->name()); }
};

class Marker : public engine::Component {};

// Turns placements into their objects so that results can be compared with the fixture's pointers;
// null entries are not allowed.
std::vector<GameObject*> Objects(const std::vector<Transform*>& placements) {
    std::vector<GameObject*> objects;
    for (Transform* t : placements) objects.push_back(&t->game_object());
    return objects;
}

}  // namespace

// root
// +- a        "x"
// |  +- a1    "target" (inactive)
// |     +- a11 "target"
// +- b        "target"
class HelperSceneTest : public testing_support::RuntimeTest {
protected:
    HelperSceneTest() {
        root = GameObject::create("root");
        a = GameObject::create("x", root);
        a1 = GameObject::create("target", a);
        a11 = GameObject::create("target", a1);
        b = GameObject::create("target", root);
        // Switches off the branch: a11 keeps its own active flag but is inactive through its
        // parent.
        a1->set_active(false);
    }
    GameObject *root, *a, *a1, *a11, *b;
};

TEST_F(HelperSceneTest, FindsDepthFirstIncludingInactiveObjects) {
    // a1 lies deeper than b but is reached first; a11 is never reached.
    EXPECT_EQ(HelperScene::FindChildRecursively(&root->transform(), "target"), &a1->transform());
    // A match on the starting object is passed over: a1 is itself named "target", yet the answer
    // is the child below it.
    EXPECT_EQ(HelperScene::FindChildRecursively(&a1->transform(), "target"), &a11->transform());
    EXPECT_EQ(HelperScene::FindChildRecursively(&root->transform(), "nobody"), nullptr);
    EXPECT_EQ(HelperScene::FindChildRecursively(&root->transform(), "root"), nullptr);  // children only
    EXPECT_EQ(HelperScene::FindChildRecursively(nullptr, "target"), nullptr);
    EXPECT_EQ(Morvik::Helper::FindChildRecursively(&root->transform(), "target"), &a1->transform());

    // Same depth-first order as the single search, but the walk goes on below a match, so a11 is
    // listed too.
    EXPECT_EQ(Objects(HelperScene::FindChildrenRecursively(&root->transform(), "target")),
              (std::vector<GameObject*>{a1, a11, b}));
    EXPECT_EQ(Objects(HelperScene::FindChildrenRecursively(&a1->transform(), "target")),
              (std::vector<GameObject*>{a1, a11}));  // the parent itself counts

    Marker* onB = b->add_component<Marker>();
    Marker* onA11 = a11->add_component<Marker>();
    // Objects with the right name but without the component are left out, here a1.
    EXPECT_EQ(HelperScene::FindChildrenRecursively<Marker>(&root->transform(), "target"),
              (std::vector<Marker*>{onA11, onB}));
    // The path is relative to the given object and names each level on the way down.
    EXPECT_EQ(HelperScene::FindChildComponent<Marker>(&root->transform(), "x/target/target"), onA11);
    // The object exists but has no Marker; a missing object gives the same null.
    EXPECT_EQ(HelperScene::FindChildComponent<Marker>(&root->transform(), "x/target"), nullptr);
    EXPECT_EQ(HelperScene::FindChildComponent<Marker>(&root->transform(), "x/missing"), nullptr);

    // An existing component is returned instead of adding a second one.
    EXPECT_EQ(HelperScene::AddComponent<Marker>(b), onB);
    Marker* added = HelperScene::AddComponent<Marker>(a);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(a->get_component<Marker>(), added);
    EXPECT_EQ(HelperScene::AddComponent<Marker>(nullptr), nullptr);
}

TEST_F(HelperSceneTest, IsMyChildWalksUpFromTheParent) {
    struct Case {
        GameObject* parent;
        GameObject* child;
        bool expected;
    };
    // Any depth counts, also through the inactive a1, but an object is not its own child and a
    // neighbouring branch does not match.
    const Case cases[] = {
        {root, a11, true}, {a, a11, true},  {a1, a11, true},    {root, b, true},
        {a11, a11, false}, {b, a11, false}, {a11, root, false}, {root, root, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent->name() + " > " + c.child->name());
        EXPECT_EQ(HelperScene::IsMyChild(&c.parent->transform(), &c.child->transform()), c.expected);
    }
    EXPECT_FALSE(HelperScene::IsMyChild(nullptr, &a->transform()));
    EXPECT_FALSE(HelperScene::IsMyChild(&a->transform(), nullptr));
}

TEST_F(HelperSceneTest, SetParentKeepsTheWorldPositionThenResets) {
    // The offset of the root makes world and local positions differ, otherwise the checks below
    // could not tell them apart.
    root->transform().set_local_position(Vec3(100, 50, 0));
    GameObject* loose = GameObject::create("loose");
    loose->transform().set_local_position(Vec3(10, 20, 0));
    loose->transform().set_local_scale(Vec3(2, 2, 2));
    loose->transform().set_local_rotation(30);

    // With false the placement is kept in the world: x stays 10, and under a parent at 100 the
    // local x becomes 10 - 100 = -90.
    HelperScene::SetParent(&loose->transform(), &b->transform(), false);
    EXPECT_EQ(loose->parent(), b);
    EXPECT_NEAR(loose->transform().position().x, 10, 1e-4f);
    EXPECT_NEAR(loose->transform().local_position().x, -90, 1e-4f);

    // Without the flag the local position, scale and rotation are reset, so the object lands
    // exactly on its new parent.
    HelperScene::SetParent(loose, a);
    EXPECT_EQ(loose->parent(), a);
    EXPECT_EQ(loose->transform().local_position(), Vec3());
    EXPECT_EQ(loose->transform().local_scale(), Vec3::one());
    EXPECT_EQ(loose->transform().local_rotation(), 0);

    // The cast picks the overload; the object and placement versions treat null differently.
    HelperScene::SetParent(loose, static_cast<GameObject*>(nullptr));  // needs both: nothing happens
    EXPECT_EQ(loose->parent(), a);
    HelperScene::SetParent(loose, static_cast<Transform*>(nullptr));  // a placement may be null: a root again
    EXPECT_EQ(loose->parent(), nullptr);

    HelperScene::SetLocalPosition(&loose->transform(), 1, 2, 3);
    EXPECT_EQ(loose->transform().local_position(), Vec3(1, 2, 3));
    // Passes when the null placement is simply ignored, as in the next call.
    HelperScene::SetLocalPosition(nullptr, Vec3(1, 2, 3));
    HelperScene::ResetTransform(nullptr);
}

TEST_F(HelperSceneTest, DestroyChildrenFromTheLastToTheFirst) {
    GameObject* parent = GameObject::create("parent");
    for (const char* name : {"c0", "c1", "c2"}) GameObject::create(name, parent)->add_component<DestroyRecorder>();
    // The list may still hold names from other tests.
    DestroyedNames().clear();
    HelperScene::DestroyChildren(parent);
    EXPECT_EQ(parent->child_count(), 3);  // deferred to the end of the frame
    step();
    EXPECT_EQ(parent->child_count(), 0);
    // The destruction at the end of the frame keeps the order of the requests, last child first.
    EXPECT_EQ(DestroyedNames(), (std::vector<std::string>{"c2", "c1", "c0"}));
    HelperScene::DestroyChildren(nullptr);
}

TEST_F(HelperSceneTest, LayersReachInactiveDescendants) {
    HelperScene::SetLayerRecursively(&root->transform(), 5);
    for (GameObject* o : {root, a, a1, a11, b}) EXPECT_EQ(o->layer(), 5) << o->name();

    GameObject* source = GameObject::create("source");
    source->set_layer(8);
    // The layer of the source goes to a and everything below it; b lies outside that branch and
    // keeps 5.
    HelperScene::PassLayer(source, a);
    EXPECT_EQ(a11->layer(), 8);
    EXPECT_EQ(b->layer(), 5);
    HelperScene::PassLayer(nullptr, a);
    EXPECT_EQ(a->layer(), 8);
}

TEST_F(HelperSceneTest, SwitchLayerOnlyMovesObjectsOnTheOriginalLayer) {
    HelperScene::SetLayerRecursively(&root->transform(), 5);
    a->set_layer(7);

    // The arguments are the new layer, then the original one. A starting object on another layer
    // ends the call at once, even though a1 and a11 below it are on 5.
    HelperScene::SwitchLayerRecursively(&a->transform(), 9, 5);  // the root itself is not on 5
    for (GameObject* o : {a1, a11}) EXPECT_EQ(o->layer(), 5) << o->name();
    EXPECT_EQ(a->layer(), 7);

    HelperScene::SwitchLayerRecursively(&root->transform(), 5, 5);  // same layers
    EXPECT_EQ(root->layer(), 5);

    // Further down a mismatch does not stop the walk: a is skipped, but a1 and a11 below it still
    // change to 9.
    HelperScene::SwitchLayerRecursively(&root->transform(), 9, 5);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(a->layer(), 7);  // another layer: left alone
    EXPECT_EQ(a1->layer(), 9);
    EXPECT_EQ(a11->layer(), 9);
    EXPECT_EQ(b->layer(), 9);
}

TEST_F(HelperSceneTest, SetColliderSkipsShapesOnInactiveObjects) {
    auto* onRoot = root->add_component<engine::BoxCollider2D>();
    auto* onB = b->add_component<engine::BoxCollider2D>();
    auto* onInactive = a11->add_component<engine::BoxCollider2D>();
    // A disabled collider on an active object is still found, so the second call switches it on.
    onB->set_enabled(false);
    HelperScene::SetCollider(root, false);
    EXPECT_FALSE(onRoot->enabled());
    EXPECT_FALSE(onB->enabled());
    // a11 is inactive through its parent, so its collider is not touched.
    EXPECT_TRUE(onInactive->enabled());
    HelperScene::SetCollider(root, true);
    EXPECT_TRUE(onRoot->enabled());
    EXPECT_TRUE(onB->enabled());
    HelperScene::SetCollider(nullptr, true);
}

TEST(HelperSceneAngleTest, AnglesFoldIntoTheirRanges) {
    struct Case {
        float angle, fit, fit2;
    };
    // AngleFit folds into -180 up to but not including 180, AngleFit2 into 0 up to but not
    // including 360. So 540 - 720 = -180 in the first and 540 - 360 = 180 in the second.
    const Case cases[] = {
        {180, -180, 180}, {-180, -180, 180}, {540, -180, 180}, {-190, 170, 170},         {0, 0, 0},
        {359, -1, 359},   {-30, -30, 330},   {720, 0, 0},      {179.5f, 179.5f, 179.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(HelperScene::AngleFit(c.angle), c.fit);
        EXPECT_FLOAT_EQ(HelperScene::AngleFit2(c.angle), c.fit2);
    }
    EXPECT_EQ(HelperScene::EulerFit(Vec3(190, -190, 540)), Vec3(-170, 170, -180));
    // The target is moved by a full turn where that makes the way shorter: from 350 to 10 is 20
    // degrees forward through 370, instead of 340 back.
    EXPECT_EQ(HelperScene::GetSmoothEulerDest(Vec3(0, 350, 0), Vec3(0, 10, 0)), Vec3(0, 370, 0));
    EXPECT_EQ(HelperScene::GetSmoothEulerDest(Vec3(0, 10, 0), Vec3(0, 350, 0)), Vec3(0, -10, 0));
    EXPECT_FLOAT_EQ(HelperScene::Angle2Radian(180), 3.1415927f);
    EXPECT_FLOAT_EQ(HelperScene::Radian2Angle(3.1415927f), 180);
}

TEST(HelperSceneAngleTest, DistancesOnTheGroundPlane) {
    // The square root of 4 + 9 + 36 is 7.
    EXPECT_FLOAT_EQ(HelperScene::Distance(Vec3(0, 0, 0), Vec3(2, 3, 6)), 7);
    // Height is y and is left out: 3 and 4 on the ground give 5, whatever the heights are.
    EXPECT_FLOAT_EQ(HelperScene::Distance2D(Vec3(0, 5, 0), Vec3(3, -7, 4)), 5);
    EXPECT_FALSE(HelperScene::IsDistanceLonger(Vec3(0, 0, 0), Vec3(3, 4, 0), 5));  // equal is not longer
    EXPECT_TRUE(HelperScene::IsDistanceLonger(Vec3(0, 0, 0), Vec3(3, 4, 0), 4.99f));
    EXPECT_EQ(HelperScene::IgnoreHeight(Vec3(1, 2, 3)), Vec3(1, 0, 3));
}

TEST(MathHelperTest, EightDirectionsFromAngles) {
    struct Case {
        float angle;
        eMovingDir dir;
    };
    // The sectors are not equally wide: right covers -45 to 30, and left wraps around from above
    // 150 to below -135. Each boundary belongs to the sector nearer to 0, so straight up at 90 is
    // still up-right and -90 is down-right.
    const Case cases[] = {
        {0, eMovingDir::kRight},           {30, eMovingDir::kRight},       {30.5f, eMovingDir::kUp_Right},
        {90, eMovingDir::kUp_Right},       {90.5f, eMovingDir::kUp_Left},  {150, eMovingDir::kUp_Left},
        {150.5f, eMovingDir::kLeft},       {180, eMovingDir::kLeft},       {-45, eMovingDir::kRight},
        {-45.5f, eMovingDir::kDown_Right}, {-90, eMovingDir::kDown_Right}, {-90.5f, eMovingDir::kDown_Left},
        {-135, eMovingDir::kDown_Left},    {-135.5f, eMovingDir::kLeft},   {-180, eMovingDir::kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(MathHelper::Angle2AnimDir(c.angle), c.dir);
    }
    // No comparison with NaN holds, so it must not end up in any sector.
    EXPECT_EQ(MathHelper::Angle2AnimDir(std::numeric_limits<float>::quiet_NaN()), eMovingDir::kNull);
}

TEST(MathHelperTest, AngleOfVectorCountsCounterClockwise) {
    EXPECT_FLOAT_EQ(MathHelper::AngleOfVector(engine::Vec2(1, 0)), 0);
    EXPECT_NEAR(MathHelper::AngleOfVector(engine::Vec2(0, 1)), 90, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleOfVector(engine::Vec2(-1, 0)), 180, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleOfVector(engine::Vec2(0, -1)), -90, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleOfVector(Vec3(1, 1, 9)), 45, 1e-4f);  // z plays no part
    // Measured from the first position to the second: the step is (0, 2) once z is ignored, which
    // is straight up.
    EXPECT_NEAR(MathHelper::AngleFrom2Position(Vec3(1, 1, 0), Vec3(1, 3, 5)), 90, 1e-4f);
    // The direction (-1, -1) is -135 degrees, exactly on a boundary, and that value belongs to
    // down-left.
    EXPECT_EQ(MathHelper::Angle2AnimDir(MathHelper::AngleFrom2Position(Vec3(0, 0, 0), Vec3(-1, -1, 0))),
              eMovingDir::kDown_Left);
}

namespace {

// Reports itself as a particle system, which is what makes the shader change pass it by; it draws
// nothing.
class ParticleRenderer : public engine::Drawable {
public:
    bool is_particle_system() const override { return true; }
    void draw(engine::Renderer&, const engine::WorldView&) const override {}
};

TEST_F(HelperSceneTest, SetShaderRecursivelyChangesRenderersButNotParticles) {
    // Each renderer gets a material of its own, so a shader set on one cannot show up on another.
    auto withMaterial = [](GameObject*, auto* renderer) {
        renderer->set_material(std::make_shared<engine::Material>("Sprites/Default"));
        return renderer;
    };
    // Placed in the inactive branch, to show that the shader change reaches it as well.
    auto* inactive = withMaterial(a11, a11->add_component<engine::MeshRenderer>());
    auto* sparks = withMaterial(b, b->add_component<ParticleRenderer>());
    auto* bare = root->add_component<engine::MeshRenderer>();  // no material: nothing to set
    auto shader = std::make_shared<engine::Shader>("UI/Grey", "UI/Grey");
    Morvik::Helper::SetShaderRecursively(&root->transform(), shader);
    EXPECT_EQ(inactive->material()->shader_name(), "UI/Grey");
    EXPECT_EQ(sparks->material()->shader_name(), "Sprites/Default");
    EXPECT_EQ(bare->material(), nullptr);
    // A null shader changes nothing, so the one set before stays.
    Morvik::Helper::SetShaderRecursively(&root->transform(), nullptr);
    EXPECT_EQ(inactive->material()->shader_name(), "UI/Grey");
}

}  // namespace
