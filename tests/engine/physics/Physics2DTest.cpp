/*
 * Builds small scenes of box colliders and checks what the ray casts and point queries answer
 * about them. A test places its boxes with make_box, changes the collider, its object or a parent,
 * and then queries at once, with no frame step between, so each change has to show in the very
 * next query. The rays meant for a camera start at z = -10 and look toward +z, which puts the box
 * with the smaller z in front. The flat casts and point queries take x and y alone.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::BoxCollider2D;
using engine::ColliderFilter2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vec2;
using engine::Vec3;

class Physics2DTest : public testing_support::RuntimeTest {
protected:
    // The position is in world space even under a parent: the rotated test puts parent and box
    // both at x = 10 and finds the box there. It is therefore set after the object has been
    // attached to its parent.
    BoxCollider2D* make_box(const std::string& name, Vec3 position, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        GameObject* object = GameObject::create(name, parent);
        object->transform().set_position(position);
        BoxCollider2D* box = object->add_component<BoxCollider2D>();
        box->set_size(size);
        return box;
    }
    // A miss becomes the name "none", so a failed expectation prints a readable name and an empty
    // optional is never dereferenced.
    static std::string hit_name(const std::optional<engine::RaycastHit2D>& hit) {
        return hit ? hit->game_object()->name() : "none";
    }
};

TEST_F(Physics2DTest, TopmostOfOverlappingCollidersComesFirst) {
    make_box("back", {0, 0, 0}, {4, 4});
    // This box spans x from -1.5 to 2.5 and the back one -2 to 2, so the point (0.2, 0.3) lies in
    // both. It is made second but must come first because of its z.
    make_box("front", {0.5f, 0, -1}, {4, 4});
    engine::Ray camera_ray{{0.2f, 0.3f, -10}, {0, 0, 1}};

    auto hit = Physics2D::get_ray_intersection(camera_ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit_name(hit), "front");
    // From z = -10 to the front plane at z = -1 is 9; the back plane would give 10.
    EXPECT_NEAR(hit->distance, 9, 1e-5f);
    EXPECT_EQ(hit->point, (Vec2{0.2f, 0.3f}));
    EXPECT_EQ(Physics2D::get_ray_intersection_all(camera_ray).size(), 2u);

    // A 2D cast that starts inside both (the zero direction of a camera ray
    // reduced to x and y) answers the topmost one too.
    EXPECT_EQ(hit_name(Physics2D::raycast({0.2f, 0.3f}, {0, 0})), "front");
    EXPECT_EQ(Physics2D::overlap_point({0.2f, 0.3f})->game_object()->name(), "front");
    EXPECT_EQ(Physics2D::overlap_point_all({0.2f, 0.3f}).size(), 2u);

    // A ray starting between the planes meets only the one behind it.
    EXPECT_EQ(hit_name(Physics2D::get_ray_intersection({{0.2f, 0.3f, -0.5f}, {0, 0, 1}})), "back");
}

struct HiddenCase {
    const char* name;
    std::function<void(BoxCollider2D&)> hide;
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
};

class Physics2DHiddenTest : public Physics2DTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(Physics2DHiddenTest, ColliderThatDoesNotTakePartIsNotHit) {
    GameObject* parent = GameObject::create("parent");
    BoxCollider2D* box = make_box("box", {0, 0, 0}, {2, 2}, parent);
    // This hit before hiding shows that the misses below come from hide and not from a ray that
    // never met the box.
    ASSERT_TRUE(Physics2D::raycast({-5, 0}, {1, 0}));

    GetParam().hide(*box);

    EXPECT_FALSE(Physics2D::raycast({-5, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::get_ray_intersection({{0, 0, -10}, {0, 0, 1}}));
    EXPECT_EQ(Physics2D::overlap_point({0, 0}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DHiddenTest,
    ::testing::Values(
        HiddenCase{"DisabledCollider", [](BoxCollider2D& b) { b.set_enabled(false); }},
        HiddenCase{"InactiveObject", [](BoxCollider2D& b) { b.game_object()->set_active(false); }},
        HiddenCase{"InactiveParent", [](BoxCollider2D& b) { b.game_object()->parent()->set_active(false); }},
        // Still there until the end of the frame, but no longer hit.
        HiddenCase{"ColliderDestroyedThisFrame", [](BoxCollider2D& b) { GameObject::destroy(&b); }},
        HiddenCase{"ObjectDestroyedThisFrame", [](BoxCollider2D& b) { GameObject::destroy(b.game_object()); }},
        HiddenCase{"ParentDestroyedThisFrame",
                   [](BoxCollider2D& b) { GameObject::destroy(b.game_object()->parent()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, FiltersByTagLayerAndTrigger) {
    BoxCollider2D* land = make_box("7", {0, 0, 0}, {2, 2});
    land->game_object()->set_tag("Land");
    BoxCollider2D* cover = make_box("cover", {0, 0, -1}, {2, 2});
    cover->game_object()->set_layer(8);
    cover->set_is_trigger(true);
    engine::Ray ray{{0, 0, -10}, {0, 0, 1}};

    EXPECT_EQ(hit_name(Physics2D::get_ray_intersection(ray)), "cover");
    // The tag filter has to pass over the nearer "cover" and go on to the box behind it, not just
    // test the first hit and give up.
    auto hit = Physics2D::get_ray_intersection(ray, Physics2D::kInfinity, ColliderFilter2D::tagged("Land"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(std::stoi(hit->game_object()->name()), 7);

    // The mask has one bit for each layer. Clearing bit 8 leaves out "cover", which is on layer 8;
    // the next line sets only that bit and finds nothing else.
    EXPECT_EQ(hit_name(Physics2D::get_ray_intersection(ray, Physics2D::kInfinity, ~(1u << 8))), "7");
    EXPECT_EQ(hit_name(Physics2D::get_ray_intersection(ray, Physics2D::kInfinity, 1u << 8)), "cover");
    ColliderFilter2D solid;
    solid.include_triggers = false;
    // With no direction and no length the cast is a test of the origin, which both boxes cover.
    // Leaving out triggers removes "cover".
    EXPECT_EQ(hit_name(Physics2D::raycast({0, 0}, {0, 0}, 0, solid)), "7");
    EXPECT_EQ(hit_name(Physics2D::raycast({0, 0}, {0, 0}, 0, ColliderFilter2D::tagged("FarmHouse"))), "none");
}

TEST_F(Physics2DTest, DirectionalCastReportsNearestEntryWithinDistance) {
    // The far box is made first, so an answer in order of creation would fail. The boxes span x
    // from 9 to 11 and from 4 to 6.
    make_box("far", {10, 0, 0}, {2, 2});
    make_box("near", {5, 0, 0}, {2, 2});

    auto hit = Physics2D::raycast({0, 0}, {3, 0});  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit_name(hit), "near");
    // The distance is in world units: 4 to the near edge, not 4/3 as it would be if measured in
    // lengths of the direction (3, 0).
    EXPECT_NEAR(hit->distance, 4, 1e-5f);
    EXPECT_NEAR(hit->point.x, 4, 1e-5f);

    auto all = Physics2D::raycast_all({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].game_object()->name(), "far");
    EXPECT_NEAR(all[1].distance, 9, 1e-5f);

    // The near edge is at 4, so a limit of 3.9 stops just short of it.
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::raycast({0, 2}, {1, 0}, Physics2D::kInfinity));  // passes above both
}

// A child box under a scaled and turned parent follows the parent's world transform.
struct ShapePoint {
    Vec2 point;
    bool inside;
};

TEST_F(Physics2DTest, ScaledAndRotatedColliderFollowsWorldTransform) {
    GameObject* parent = GameObject::create("parent");
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_rotation(90);
    parent->transform().set_local_scale({4, 1, 1});
    BoxCollider2D* box = make_box("box", {10, 0, 0}, {1, 1}, parent);
    box->set_offset({0.25f, 0});
    // In the world the box is 1 wide and 4 tall, centred at (10, 1) (the
    // offset is scaled by 4 and turned to +y).
    const ShapePoint points[] = {
        {{10, 1}, true},     {{10, 2.9f}, true},   {{10, -0.9f}, true}, {{10.45f, 1}, true},
        {{10, 3.1f}, false}, {{10, -1.1f}, false}, {{10.6f, 1}, false}, {{12, 0}, false},
    };
    // The box covers x from 9.5 to 10.5 and y from -1 to 3, and most points sit close to an edge.
    // The point (12, 0) would be inside if the scale were applied but the turn forgotten.
    for (const ShapePoint& p : points)
        EXPECT_EQ(Physics2D::overlap_point(p.point) != nullptr, p.inside) << p.point.x << ", " << p.point.y;

    // Down from y = 10 to the top edge at y = 3 is 7.
    auto hit = Physics2D::raycast({10, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7, 1e-4f);

    engine::Rect bounds = box->bounds();
    EXPECT_NEAR(bounds.width, 1, 1e-5f);
    EXPECT_NEAR(bounds.height, 4, 1e-5f);
}

TEST_F(Physics2DTest, DiagonalBoxIsHitAtItsCorner) {
    BoxCollider2D* box = make_box("diamond", {5, 0, 0}, {2, 2});
    box->transform().set_rotation(45);
    auto hit = Physics2D::raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    // Half the diagonal of a 2 by 2 box is 1.414, so the left corner is at x = 3.586.
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(Physics2D::raycast({0, 1.5f}, {1, 0}));  // above the top corner at y = 1.41
}

TEST_F(Physics2DTest, InstantiatedColliderKeepsItsShape) {
    BoxCollider2D* box = make_box("plot", {0, 0, 0}, {2, 1});
    box->set_offset({1, 0});
    box->set_is_trigger(true);
    GameObject* copy = GameObject::instantiate(*box->game_object());
    copy->transform().set_position({10, 0, 0});
    auto* copied = copy->get_component<BoxCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->is_trigger());
    // The copy spans x from 10 to 12. Without the copied offset it would end at 11 and miss this
    // point.
    EXPECT_EQ(Physics2D::overlap_point({11.9f, 0.4f}), copied);
    EXPECT_EQ(Physics2D::overlap_point({1.9f, 0.4f}), box);
}

TEST_F(Physics2DTest, CollapsedColliderIsNeverHit) {
    BoxCollider2D* box = make_box("flat", {0, 0, 0}, {2, 2});
    // A scale of 0 leaves the box no width. The point and the ray below still touch the line that
    // remains, and both must miss.
    box->transform().set_local_scale({0, 1, 1});
    EXPECT_EQ(Physics2D::overlap_point({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::raycast({-5, 0}, {1, 0}));
}

}  // namespace
