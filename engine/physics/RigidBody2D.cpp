/*
 * Moves bodies in fixed steps, independent of the frame length. Enabling a body registers it with
 * the runtime's stepper and disabling removes it; the stepper's early-update hook turns frame time
 * into owed steps and runs each registered body. Forces either change the velocity at once or
 * gather as an acceleration that the next step uses up.
 */
#include "engine/physics/RigidBody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// NaN and infinity become 0 as well, so the drag divisors in step are never below 1 for a positive
// dt.
float non_negative(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

}  // namespace

// The pending acceleration is left out on purpose of the list: a copy takes over the motion but
// not a push still waiting on the source.
RigidBody2D::RigidBody2D(const RigidBody2D& other)
    : Component(other),
      m_kinematic(other.m_kinematic),
      m_velocity(other.m_velocity),
      m_angular_velocity(other.m_angular_velocity),
      m_drag(other.m_drag),
      m_angular_drag(other.m_angular_drag),
      m_mass(other.m_mass) {}

void RigidBody2D::set_is_kinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (!kinematic) return;
    m_pending_acceleration = {};
    m_velocity = {};
    m_angular_velocity = 0;
}

void RigidBody2D::set_drag(float drag) { m_drag = non_negative(drag); }
void RigidBody2D::set_angular_drag(float drag) { m_angular_drag = non_negative(drag); }

void RigidBody2D::set_mass(float mass) {
    // A body without mass would take any force as an infinite push.
    if (std::isfinite(mass) && mass > 0) m_mass = mass;
}

void RigidBody2D::add_force(Vec2 force, ForceMode mode) {
    if (m_kinematic || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    switch (mode) {
        // Pending pushes add up until a step runs, even over several frames that owe none.
        case ForceMode::Force: m_pending_acceleration = m_pending_acceleration + force * (1 / m_mass); break;
        case ForceMode::Acceleration: m_pending_acceleration = m_pending_acceleration + force; break;
        case ForceMode::Impulse: m_velocity = m_velocity + force * (1 / m_mass); break;
        case ForceMode::VelocityChange: m_velocity = m_velocity + force; break;
    }
}

void RigidBody2D::step(float dt) {
    if (m_kinematic || dt <= 0) return;
    m_velocity = m_velocity + m_pending_acceleration * dt;
    // Cleared after one use, so a force added once acts for a single step even when the frame runs
    // several.
    m_pending_acceleration = {};
    // With drag 5 and dt 0.02 the factor is 1 / 1.1, about 0.909. It stays above zero, so drag
    // alone cannot reverse the motion.
    m_velocity = m_velocity * (1 / (1 + m_drag * dt));
    m_angular_velocity /= 1 + m_angular_drag * dt;
    GameObject* object = game_object();
    if (!object) return;
    Transform& transform = object->transform();
    const Vec3 position = transform.position();
    transform.set_position({position.x + m_velocity.x * dt, position.y + m_velocity.y * dt, position.z});
    if (m_angular_velocity != 0) transform.set_rotation(transform.rotation() + m_angular_velocity * dt);
}

void RigidBody2D::OnEnable() {
    if (Runtime* runtime = Runtime::current()) runtime->service<PhysicsStepper>().add(this);
}

void RigidBody2D::OnDisable() {
    if (Runtime* runtime = Runtime::current())
        if (PhysicsStepper* stepper = runtime->find_service<PhysicsStepper>()) stepper->remove(this);
}

PhysicsStepper::PhysicsStepper(Runtime& runtime) : m_runtime(runtime) {
    // Before the updates, as the frame's own code expects the bodies moved.
    m_hook = runtime.add_hook(Runtime::Phase::EarlyUpdate, [this] { advance(m_runtime.clock().delta_time()); });
}

// The hook's callback holds this pointer, so it must not outlive the stepper.
PhysicsStepper::~PhysicsStepper() { m_runtime.remove_hook(m_hook); }

void PhysicsStepper::add(RigidBody2D* body) {
    if (body && std::find(m_bodies.begin(), m_bodies.end(), body) == m_bodies.end()) m_bodies.push_back(body);
}

void PhysicsStepper::remove(RigidBody2D* body) { std::erase(m_bodies, body); }

void PhysicsStepper::advance(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    // The debt is capped at 8 steps, 0.16 seconds; time beyond that is dropped. A frame of 0.05
    // seconds with nothing owed runs two steps and carries 0.01 over.
    m_owed = std::min(m_owed + seconds, RigidBody2D::kFixedStep * kMaxSteps);
    // A little slack, so that a frame of exactly one step is not left a rounding error short.
    while (m_owed >= RigidBody2D::kFixedStep * 0.999f) {
        // The slack can let a step run slightly early, which would otherwise leave a negative
        // debt.
        m_owed = std::max(0.0f, m_owed - RigidBody2D::kFixedStep);
        // A copy: a body may be disabled by what moving another does.
        const std::vector<RigidBody2D*> bodies = m_bodies;
        // The live list is searched before each call, so a body removed during this pass is not
        // touched through its old pointer.
        for (RigidBody2D* body : bodies)
            if (std::find(m_bodies.begin(), m_bodies.end(), body) != m_bodies.end())
                body->step(RigidBody2D::kFixedStep);
    }
}

}  // namespace engine
