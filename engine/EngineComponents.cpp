#include "engine/EngineComponents.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void register_engine_components() {
    ComponentRegistry::register_type<Camera>(
        "Camera", {property("orthographicSize", &Camera::set_orthographic_size),
                   property("backgroundColor", &Camera::set_background_color), property("depth", &Camera::set_depth),
                   property("viewport", &Camera::set_viewport), property("cullingMask", &Camera::set_culling_mask)});
    ComponentRegistry::register_type<BoxCollider2D>(
        "BoxCollider2D", {property("size", &BoxCollider2D::set_size), property("offset", &BoxCollider2D::set_offset),
                          property("isTrigger", &BoxCollider2D::set_is_trigger)});
    register_render_components();
    register_ui_components();
    register_anim_components();
}

}  // namespace engine
