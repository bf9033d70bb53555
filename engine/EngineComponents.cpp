/*
 * Fills the component registry at start-up. The camera, collider and rigid body types are
 * described here, each as a type name with its property names and setters; the render, UI and
 * animation parts then register their own types through one call each.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/scene/RenderComponents.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void register_engine_components() {
    // The strings are the names templates use, so renaming one breaks the templates that set it.
    // Each is tied to a setter, so a loaded value takes the same path as one set from code.
    ComponentRegistry::register_type<Camera>(
        "Camera", {property("orthographicSize", &Camera::set_orthographic_size),
                   property("backgroundColor", &Camera::set_background_color), property("depth", &Camera::set_depth),
                   property("viewport", &Camera::set_viewport), property("cullingMask", &Camera::set_culling_mask)});
    ComponentRegistry::register_type<BoxCollider2D>(
        "BoxCollider2D", {property("size", &BoxCollider2D::set_size), property("offset", &BoxCollider2D::set_offset),
                          property("isTrigger", &BoxCollider2D::set_is_trigger)});
    ComponentRegistry::register_type<RigidBody2D>(
        "RigidBody2D",
        {property("isKinematic", &RigidBody2D::set_is_kinematic), property("drag", &RigidBody2D::set_drag),
         property("angularDrag", &RigidBody2D::set_angular_drag), property("mass", &RigidBody2D::set_mass),
         property("velocity", &RigidBody2D::set_velocity)});
    register_render_components();
    register_ui_components();
    // Runs its registrations under a once flag, so a repeated call adds nothing there.
    register_anim_components();
}

}  // namespace engine
