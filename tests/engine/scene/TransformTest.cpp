/*
 * Checks the arithmetic that links local, world and rectangle coordinates of objects in a parent
 * chain. Plain objects cover translation, rotation, scale and reparenting; UI objects cover layout
 * from anchors, pivot, anchored position and size delta. Values are set on one object and read
 * back through another property or a child, so both directions of the conversion are exercised.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

class TransformTest : public testing_support::RuntimeTest {};

// A failure is reported at these lines, not at the caller, so loops need a SCOPED_TRACE to show
// which case failed.
void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(TransformTest, WorldFollowsParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::create("P");
    parent->transform().set_local_position({10, 0, 0});
    parent->transform().set_local_rotation(90);
    parent->transform().set_local_scale({2, 2, 1});
    GameObject* child = GameObject::create("C", parent);
    child->transform().set_local_position({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns by 90
    // degrees to (0, 2), and moves to (10, 2).
    expect_near(child->transform().position(), {10, 2, 0});
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);
    child->transform().set_position({10, 4, 0});
    // The inverse runs backwards: (10, 4) less the parent's (10, 0) is (0, 4), turned back it is
    // (4, 0), and halved it is (2, 0).
    expect_near(child->transform().local_position(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionUnlessAskedNotTo) {
    GameObject* a = GameObject::create("A");
    a->transform().set_local_position({5, 5, 0});
    GameObject* b = GameObject::create("B");
    b->transform().set_local_position({1, 2, 0});
    b->set_parent(a);
    expect_near(b->transform().position(), {1, 2, 0});
    // Keeping the world position means solving for the local one: (1, 2) - (5, 5) = (-4, -3).
    expect_near(b->transform().local_position(), {-4, -3, 0});
    GameObject* c = GameObject::create("C");
    c->transform().set_local_position({1, 2, 0});
    c->set_parent(a, false);
    // With false the local position is kept instead, so the object moves in the world to (5 + 1, 5
    // + 2).
    expect_near(c->transform().position(), {6, 7, 0});
}

// The cases are filled in by position, so reordering members here silently changes their meaning.
struct LayoutCase {
    const char* name;
    Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
    Rect expected_rect;   // local rectangle
    Vec3 expected_local;  // local position of the pivot in the parent
};

TEST_F(TransformTest, RectanglesLayOutInsideTheirParent) {
    // Parent: 400 x 200, pivot at its centre, so its rectangle spans (-200,-100)..(200,100).
    const LayoutCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20, 0}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0, 0}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {60, 30}, {0, -30, 60, 30}, {-195, 95, 0}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {-200, 0, 400, 40}, {0, -90, 0}},
    };
    GameObject* parent = GameObject::create_ui("Canvas");
    parent->transform().set_size_delta({400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* node = GameObject::create_ui(c.name, parent);
        auto& t = *node->rect_transform();
        t.set_anchor_min(c.anchor_min);
        t.set_anchor_max(c.anchor_max);
        t.set_pivot(c.pivot);
        t.set_anchored_position(c.anchored);
        t.set_size_delta(c.size_delta);
        // Size is the parent's size times the anchor span, plus size_delta; the rectangle starts
        // at minus pivot times size. For "stretch" that is 400 - 20 = 380 wide, starting at -190.
        Rect r = t.rect();
        EXPECT_NEAR(r.x, c.expected_rect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected_rect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected_rect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected_rect.height, 1e-3f);
        // The pivot sits at the anchor point plus the anchored position. For "top-left" the anchor
        // is the parent's corner (-200, 100), and adding (5, -5) gives (-195, 95).
        expect_near(t.local_position(), c.expected_local);
    }
}

TEST_F(TransformTest, WorldCornersAndSettingTheSize) {
    GameObject* canvas = GameObject::create_ui("Canvas");
    canvas->transform().set_size_delta({720, 1280});
    // Half the size as position, with the pivot at the centre, puts the canvas's lower left corner
    // at the world origin.
    canvas->transform().set_local_position({360, 640, 0});
    GameObject* panel = GameObject::create_ui("Panel", canvas);
    auto& t = panel->transform();
    t.set_anchor_min({0, 0});
    t.set_anchor_max({1, 0});
    t.set_size({720, 100});
    // set_size takes the final size and stores the remainder: the anchors already supply 720 of
    // width and no height, leaving (0, 100).
    EXPECT_EQ(t.size_delta(), (Vec2{0, 100}));
    // With the pivot on the bottom edge the panel rises from the anchor line, from y = 0 to 100,
    // instead of straddling it.
    t.set_pivot({0.5f, 0});
    auto corners = t.world_corners();
    expect_near(corners[0], {0, 0, 0});
    expect_near(corners[2], {720, 100, 0});
    // Layout follows the parent's size.
    canvas->transform().set_size_delta({1000, 1280});
    // The stored width delta is 0, so the panel takes the new parent width without being set
    // again.
    EXPECT_NEAR(t.rect().width, 1000, 1e-3f);
}

}  // namespace
