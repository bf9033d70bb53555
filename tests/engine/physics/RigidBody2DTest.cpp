/*
 * Pushes rigid bodies with forces and compares their velocity and position with values worked out
 * by hand. Physics moves in fixed steps of 0.02 s, whatever the length of a frame. Tests that need
 * exactly one physics step per frame set the clock's frame step to kFixedStep first; the others
 * allow for one step more or less.
 */
#include <gtest/gtest.h>

#include "engine/physics/RigidBody2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::RigidBody2D;
using engine::Vec2;

class RigidBody2DTest : public testing_support::RuntimeTest {
protected:
    RigidBody2DTest() { step(); }  // past the first frame, which takes no time
    RigidBody2D* make_body(float mass = 1) {
        auto* body = GameObject::create("body")->add_component<RigidBody2D>();
        body->set_mass(mass);
        return body;
    }
    float x(const RigidBody2D* body) const { return body->game_object()->transform().position().x; }
};

TEST_F(RigidBody2DTest, ForceModesChangeTheVelocityByMassAndStep) {
    clock().set_frame_step(RigidBody2D::kFixedStep);
    struct Case {
        ForceMode mode;
        float mass;
        float velocity;  // after one step of a push of 4
    };
    // For a push of 4 on a mass of 2, Impulse gives 4 / 2 = 2 and VelocityChange gives 4 at once.
    // Force and Acceleration also multiply by the step, and Acceleration ignores the mass.
    for (const Case& c : {Case{ForceMode::Force, 2, 4.0f / 2 * RigidBody2D::kFixedStep},
                          Case{ForceMode::Acceleration, 2, 4 * RigidBody2D::kFixedStep}, Case{ForceMode::Impulse, 2, 2},
                          Case{ForceMode::VelocityChange, 2, 4}}) {
        RigidBody2D* body = make_body(c.mass);
        body->add_force(Vec2(4, 0), c.mode);
        step();
        EXPECT_NEAR(body->velocity().x, c.velocity, 1e-5) << static_cast<int>(c.mode);
        // The step changes the velocity before it moves the body, so the new velocity already
        // counts in the first step. The other order would leave x at 0.
        EXPECT_NEAR(x(body), c.velocity * RigidBody2D::kFixedStep, 1e-6) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidBody2DTest, TheStepIsFixedWhateverTheFrameRateAndKinematicBodiesStayPut) {
    RigidBody2D* body = make_body();
    RigidBody2D* kinematic = make_body();
    kinematic->set_is_kinematic(true);
    for (RigidBody2D* b : {body, kinematic}) b->add_force(Vec2(1, 0), ForceMode::VelocityChange);
    body->set_angular_velocity(90);
    body->set_angular_drag(0);
    advance(1.0, 1.0 / 60);  // 60 frames of a sixtieth: 50 steps
    // At a speed of 1 a step covers 0.02, so the tolerance allows one step of difference. The turn
    // below has the same slack: 90 * 0.02 = 1.8 degrees.
    EXPECT_NEAR(x(body), 1.0f, 0.021f);
    EXPECT_NEAR(body->game_object()->transform().rotation(), 90, 2);
    EXPECT_EQ(x(kinematic), 0);
    EXPECT_EQ(kinematic->velocity().x, 0);

    // Made dynamic again, it moves; made kinematic, it stops where it is.
    kinematic->set_is_kinematic(false);
    kinematic->add_force(Vec2(0, 2), ForceMode::VelocityChange);
    advance(0.5, 0.05);  // long frames: still one step per 0.02 s
    // A speed of 2 for 0.5 s gives 1, and one step is 0.04.
    EXPECT_NEAR(kinematic->game_object()->transform().position().y, 1.0f, 0.041f);
    kinematic->set_is_kinematic(true);
    const float y = kinematic->game_object()->transform().position().y;
    advance(0.2);
    EXPECT_EQ(kinematic->game_object()->transform().position().y, y);
}

TEST_F(RigidBody2DTest, DragSlowsABodyToRestAndBadValuesAreRefused) {
    clock().set_frame_step(RigidBody2D::kFixedStep);
    RigidBody2D* body = make_body();
    body->set_drag(5);
    body->add_force(Vec2(10, 0), ForceMode::VelocityChange);
    step();
    const float first = body->velocity().x;
    // Drag divides the velocity: 10 / 1.1 = 9.09. Multiplying by 1 - 0.1 would give 9.
    EXPECT_NEAR(first, 10 / (1 + 5 * RigidBody2D::kFixedStep), 1e-4);
    step(200);
    EXPECT_LT(body->velocity().x, 0.01f);
    const float rest = x(body);
    // Each step moves the body by 0.02 * 10 / 1.1^n, and these add up to 0.2 / 0.1 = 2.
    EXPECT_NEAR(rest, 2.0f, 0.05f);  // about v0 / drag
    // A negative drag ends up as 0 and a mass of 0 leaves 1. The NaN force must be dropped, since
    // once in the velocity it would spread to the position for good.
    body->set_drag(-1);
    body->set_mass(0);
    body->add_force(Vec2(std::nanf(""), 0));
    EXPECT_EQ(body->drag(), 0);
    EXPECT_EQ(body->mass(), 1);
    step();
    EXPECT_TRUE(std::isfinite(x(body)));
}

}  // namespace
