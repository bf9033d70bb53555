#pragma once
// A small physics body: a velocity that forces change and drag slows,
// moving its object on the fixed step (kFixedStep seconds of game time,
// before the frame's updates). There is no gravity and no collision
// response; nothing in the game needs more than bodies that drift, are
// pushed and come to rest. A kinematic body is moved by code only: forces
// are dropped and its velocity does not move it.
//
// Per step, in this order: the pending forces change the velocity, drag
// slows it (v *= 1 / (1 + drag * dt), so any drag is stable), and the
// object moves by velocity * dt and turns by angular velocity * dt.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;

enum class ForceMode {
    Force,           // mass-scaled, over the next step
    Acceleration,    // over the next step, whatever the mass
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, whatever the mass
};

class RigidBody2D : public Component {
public:
    static constexpr float kFixedStep = 0.02f;

    RigidBody2D() = default;
    RigidBody2D(const RigidBody2D& other);

    bool is_kinematic() const { return m_kinematic; }
    // Turning kinematic drops the pending forces and stops the body.
    void set_is_kinematic(bool kinematic);
    Vec2 velocity() const { return m_velocity; }
    void set_velocity(Vec2 velocity) { m_velocity = velocity; }
    float angular_velocity() const { return m_angular_velocity; }  // degrees per second
    void set_angular_velocity(float degrees) { m_angular_velocity = degrees; }
    float drag() const { return m_drag; }
    void set_drag(float drag);
    float angular_drag() const { return m_angular_drag; }
    void set_angular_drag(float drag);
    float mass() const { return m_mass; }
    void set_mass(float mass);

    // Ignored on a kinematic body.
    void add_force(Vec2 force, ForceMode mode = ForceMode::Force);

    // One fixed step; the stepper calls it.
    void step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_kinematic = false;
    Vec2 m_velocity;
    float m_angular_velocity = 0;
    float m_drag = 0;
    float m_angular_drag = 0.05f;
    float m_mass = 1;
    Vec2 m_pending_acceleration;  // from Force and Acceleration, for the next step
};

// Steps the enabled bodies of a runtime on the fixed step (a runtime service).
class PhysicsStepper {
public:
    explicit PhysicsStepper(Runtime& runtime);
    ~PhysicsStepper();
    PhysicsStepper(const PhysicsStepper&) = delete;
    PhysicsStepper& operator=(const PhysicsStepper&) = delete;

    void add(RigidBody2D* body);
    void remove(RigidBody2D* body);
    // Runs the fixed steps that game time owes (at most kMaxSteps per frame, so a long frame cannot stall the next).
    void advance(float seconds);

    static constexpr int kMaxSteps = 8;

private:
    Runtime& m_runtime;
    int m_hook = 0;
    float m_owed = 0;
    std::vector<RigidBody2D*> m_bodies;
};

}  // namespace engine
