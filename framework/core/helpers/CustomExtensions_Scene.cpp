/*
 * Moves, measures and samples scene objects through static helpers that guard against null
 * pointers: a null object, transform, camera or animator makes the call do nothing or return an
 * empty value. The position setters write either world or local coordinates, and that choice is
 * the main thing to check before calling one. Coordinate conversion between scene and UI goes
 * through viewport space, the one space both cameras share, and the shared placement step then
 * flattens local depth. Rigid body changes pass through one visitor that applies an action to the
 * bodies found under an object. No state is kept between calls.
 */
#include "framework/core/helpers/CustomExtensions.h"

#include <cmath>
#include <deque>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/scene/Drawable.h"
#include "engine/render/backend/RenderTexture.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/Toggle.h"

namespace Morvik {
namespace {

// Passes null through, so ResetTrs can rely on the null check in ResetTrans.
engine::Transform* PlacementOf(engine::GameObject* object) { return object ? &object->transform() : nullptr; }

// Moves uiTarget onto the UI-world point of a viewport point and flattens its local z.
void PlaceAtViewport(const engine::Camera* uiCam, engine::Vec3 viewport, engine::Transform* uiTarget) {
    // The world position has to be set first: the local position read back next is the result of
    // that move under the target's parent, and only its z is then replaced by 0. Neither pointer
    // is checked here; the four callers return early on null.
    uiTarget->set_position(uiCam->viewport_to_world_point(viewport));
    engine::Vec3 local = uiTarget->local_position();
    uiTarget->set_local_position({local.x, local.y, 0});
}

}  // namespace

// Overwrites the local scale rather than multiplying it, so a scaleRate of 0.5 gives half of unit
// scale whatever the scale was before. The last parameter is ignored, and the reset is local
// either way.
void CustomExtensions::ResetTrans(engine::Transform* placement, float scaleRate, bool /*local*/) {
    if (!placement) return;
    placement->set_local_position({0, 0, 0});
    placement->set_local_rotation(0);
    placement->set_local_scale(engine::Vec3::one() * scaleRate);
}

void CustomExtensions::ResetTrs(engine::GameObject* object) { ResetTrans(PlacementOf(object)); }

void CustomExtensions::ResetLocalAngle(engine::GameObject* object) {
    if (object) object->transform().set_local_rotation(0);
}

void CustomExtensions::ResetLocalPos(engine::GameObject* object) {
    if (object) object->transform().set_local_position({0, 0, 0});
}

void CustomExtensions::SetLocalPos(engine::GameObject* object, engine::Vec3 value) {
    if (object) object->transform().set_local_position(value);
}

void CustomExtensions::SetPos(engine::GameObject* object, engine::Vec3 value) {
    if (object) object->transform().set_position(value);
}

// Uses only value.z, since rotation here is a single angle; x and y are dropped. The angle is
// local, unlike SetPos, which writes a world position.
void CustomExtensions::SetAngle(engine::GameObject* object, engine::Vec3 value) {
    if (object) object->transform().set_local_rotation(value.z);
}

// World-space setter: the other two coordinates are read back and written unchanged, so SetX
// followed by SetY keeps both edits. SetLocalX, SetLocalY and SetLocalZ work the same way relative
// to the parent.
void CustomExtensions::SetX(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->position();
    placement->set_position({value, p.y, p.z});
}

void CustomExtensions::SetY(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->position();
    placement->set_position({p.x, value, p.z});
}

void CustomExtensions::SetZ(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->position();
    placement->set_position({p.x, p.y, value});
}

void CustomExtensions::SetLocalX(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->local_position();
    placement->set_local_position({value, p.y, p.z});
}

void CustomExtensions::SetLocalY(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->local_position();
    placement->set_local_position({p.x, value, p.z});
}

void CustomExtensions::SetLocalZ(engine::Transform* placement, float value) {
    if (!placement) return;
    engine::Vec3 p = placement->local_position();
    placement->set_local_position({p.x, p.y, value});
}

// Lists direct children only, in child order, without grandchildren. The vector is a snapshot of
// non-owning pointers, so a caller can reparent children while looping over it without shifting
// the indexes.
std::vector<engine::Transform*> CustomExtensions::GetChildTrsList(engine::Transform* placement) {
    std::vector<engine::Transform*> children;
    if (!placement) return children;
    engine::GameObject& object = placement->game_object();
    children.reserve(static_cast<std::size_t>(object.child_count()));
    for (int i = 0; i < object.child_count(); ++i) children.push_back(&object.child(i)->transform());
    return children;
}

// Visits the object and its descendants breadth first: for A with children B and C, and D under B,
// the order is A, B, C, D. An empty handler is tolerated.
void CustomExtensions::IterateSceneObject(engine::GameObject* object,
                                          const std::function<void(engine::GameObject*)>& handler) {
    if (!object) return;
    std::deque<engine::GameObject*> queue{object};
    while (!queue.empty()) {
        engine::GameObject* current = queue.front();
        queue.pop_front();
        // Children are queued before the handler sees their parent, so children the handler adds
        // to current are not visited and ones it detaches still are. The queue holds raw pointers,
        // so a handler must not destroy objects still waiting in it.
        for (int i = 0; i < current->child_count(); ++i) queue.push_back(current->child(i));
        if (handler) handler(current);
    }
}

void CustomExtensions::SetAllLayer(engine::GameObject* object, int layer) {
    IterateSceneObject(object, [layer](engine::GameObject* o) { o->set_layer(layer); });
}

// Returns the first entry when several toggles are on, and null when the group is null or none is
// on.
engine::Toggle* CustomExtensions::GetActive(const engine::ToggleGroup* toggleGroup) {
    if (!toggleGroup) return nullptr;
    std::vector<engine::Toggle*> on = toggleGroup->active_toggles();
    return on.empty() ? nullptr : on.front();
}

void CustomExtensions::SetColliderEnable(engine::GameObject* object, bool state) {
    if (!object) return;
    for (engine::Collider2D* collider : object->get_components_in_children<engine::Collider2D>(false))
        collider->set_enabled(state);
}

namespace {

void ForEachActiveBody(engine::GameObject* object, const std::function<void(engine::RigidBody2D&)>& action) {
    if (!object) return;
    for (engine::RigidBody2D* body : object->get_components_in_children<engine::RigidBody2D>(false)) action(*body);
}

}  // namespace

void CustomExtensions::SetRigidBodiesKinematic(engine::GameObject* object, bool state) {
    ForEachActiveBody(object, [state](engine::RigidBody2D& body) {
        // A body tagged StayKinematic ends up kinematic even when state is false; the others
        // follow state exactly. Passing false therefore releases everything but the tagged bodies.
        body.set_is_kinematic(body.game_object()->compare_tag("StayKinematic") || state);
    });
}

// Each body receives the full force, not a share of it, and force.z is dropped because the bodies
// are 2D. Capturing by reference works because the visitor finishes before this method returns.
void CustomExtensions::AddRigidBodiesForce(engine::GameObject* object, engine::Vec3 force, engine::ForceMode mode) {
    ForEachActiveBody(object, [&](engine::RigidBody2D& body) { body.add_force({force.x, force.y}, mode); });
}

void CustomExtensions::SetRigidBodiesDrag(engine::GameObject* object, float value) {
    ForEachActiveBody(object, [value](engine::RigidBody2D& body) { body.set_drag(value); });
}

void CustomExtensions::SetRigidBodiesAngularDrag(engine::GameObject* object, float value) {
    ForEachActiveBody(object, [value](engine::RigidBody2D& body) { body.set_angular_drag(value); });
}

// Goes from screen to viewport through sceneCam, then from viewport to UI world through uiCam, and
// moves uiTarget there.
void CustomExtensions::ScreenPosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                 engine::Vec3 screenPos, engine::Transform* uiTarget) {
    if (!sceneCam || !uiCam || !uiTarget) return;
    PlaceAtViewport(uiCam, sceneCam->screen_to_viewport_point(screenPos), uiTarget);
}

void CustomExtensions::ScenePosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                engine::Vec3 scenePos, engine::Transform* uiTarget) {
    if (!sceneCam || !uiCam || !uiTarget) return;
    PlaceAtViewport(uiCam, sceneCam->world_to_viewport_point(scenePos), uiTarget);
}

// Answers with the local position uiTarget would get, by really moving it, reading the result and
// putting its world position back. The target's parent therefore decides the space of the answer,
// and the target passes through a temporary position during the call.
engine::Vec3 CustomExtensions::GetScreenPosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                            engine::Vec3 screenPos, engine::Transform* uiTarget) {
    if (!sceneCam || !uiCam || !uiTarget) return {};
    engine::Vec3 former = uiTarget->position();
    PlaceAtViewport(uiCam, sceneCam->screen_to_viewport_point(screenPos), uiTarget);
    engine::Vec3 local = uiTarget->local_position();
    // Restoring must come after the local position has been read, or the answer would describe the
    // old place.
    uiTarget->set_position(former);
    return {local.x, local.y, 0};
}

engine::Vec3 CustomExtensions::GetScenePosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                           engine::Vec3 scenePos, engine::Transform* uiTarget) {
    if (!sceneCam || !uiCam || !uiTarget) return {};
    engine::Vec3 former = uiTarget->position();
    PlaceAtViewport(uiCam, sceneCam->world_to_viewport_point(scenePos), uiTarget);
    engine::Vec3 local = uiTarget->local_position();
    uiTarget->set_position(former);
    return {local.x, local.y, 0};
}

// Runs the conversion in reverse, from UI world through the viewport to scene world. The depth is
// discarded, so the result lies on the z = 0 plane.
engine::Vec3 CustomExtensions::UIPosToScenePos(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                               engine::Vec3 uiPos) {
    if (!sceneCam || !uiCam) return {};
    engine::Vec3 world = sceneCam->viewport_to_world_point(uiCam->world_to_viewport_point(uiPos));
    return {world.x, world.y, 0};
}

// Treats 160 dpi as the density where one dp equals one pixel: at 320 dpi, 100 pixels give 100 *
// 160 / 320 = 50 dp. Without a runtime the 160 fallback returns the input value; DP2Pixel is the
// inverse.
float CustomExtensions::Pixel2DP(float pixel) {
    engine::Runtime* runtime = engine::Runtime::current();
    float dpi = runtime ? runtime->application().screen_dpi() : 160.0f;
    return pixel * 160.0f / dpi;
}

float CustomExtensions::DP2Pixel(float dp) {
    engine::Runtime* runtime = engine::Runtime::current();
    float dpi = runtime ? runtime->application().screen_dpi() : 160.0f;
    return dpi / 160.0f * dp;
}

// Turns the object to face the target by mirroring its local x scale, not by rotating it. Only
// world x is compared.
void CustomExtensions::LookAtXZ(engine::Transform* placement, engine::Vec3 target) {
    if (!placement) return;
    const float dx = target.x - placement->position().x;
    if (dx == 0) return;  // straight ahead or behind: no side to turn to
    engine::Vec3 scale = placement->local_scale();
    // Taking the magnitude first makes repeated calls stable: a scale.x of -2 becomes 2 for a
    // target at larger x and stays -2 for one at smaller x.
    const float magnitude = std::fabs(scale.x);
    scale.x = dx > 0 ? magnitude : -magnitude;
    placement->set_local_scale(scale);
}

// Looks only at the object's own Drawable, unlike GetMeshCenter, which searches its children. A
// missing Drawable or missing bounds gives a zero vector.
engine::Vec3 CustomExtensions::GetMeshSize(engine::GameObject* object) {
    if (!object) return {};
    const auto* renderer = object->get_component<engine::Drawable>();
    const std::optional<engine::Bounds> bounds = renderer ? renderer->bounds() : std::nullopt;
    return bounds ? bounds->size : engine::Vec3{};
}

engine::Vec3 CustomExtensions::GetMeshCenter(engine::GameObject* object) {
    if (!object) return {};
    engine::Vec3 sum;
    int count = 0;
    // Averages the centres without weighting by size: centres at x = 0 and x = 4 give 2, however
    // large either one is. Drawables without bounds are left out of both the sum and the count, so
    // they don't pull the result towards the origin.
    for (const engine::Drawable* renderer : object->get_components_in_children<engine::Drawable>()) {
        const std::optional<engine::Bounds> bounds = renderer->bounds();
        if (!bounds) continue;
        sum += bounds->center;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : engine::Vec3{};
}

std::shared_ptr<engine::Texture> CustomExtensions::toTexture(engine::RenderTexture* renderTarget, int size) {
    if (!renderTarget) {
        Log::e("toTexture: no render target");
        return nullptr;
    }
    auto texture = engine::Texture::create("toTexture", size, size);
    if (!texture) return nullptr;
    engine::RenderTexture::set_active(renderTarget);
    texture->copy_pixels(*renderTarget->texture(), 0, 0, renderTarget->width(), renderTarget->height(), 0, 0);
    texture->apply();
    return texture;
}

void CustomExtensions::SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                                  int /*layer*/) {
    if (!animator) return;
    animator->stop();
    // The second stop runs only if the state started, leaving the animator halted after being
    // started at normalizedTime. The layer argument has no effect.
    if (animator->play(stateName, normalizedTime)) animator->stop();
}

void CustomExtensions::PlayAnim(engine::Animator* animator, const std::string& stateName) {
    if (animator) animator->play(stateName);
}

// Holds the clip at one moment: after a successful play, the time is set and speed drops to 0 so
// it doesn't advance. An unknown state that fails to play leaves speed and time untouched.
void CustomExtensions::SampleAnim(engine::ClipAnimation* clipAnimation, const std::string& stateName,
                                  float normalizedTime) {
    if (!clipAnimation || !clipAnimation->play(stateName)) return;
    clipAnimation->set_speed(1);
    clipAnimation->set_normalized_time(normalizedTime);
    clipAnimation->set_speed(0);
}

void CustomExtensions::PlayAnim(engine::ClipAnimation* clipAnimation, const std::string& stateName) {
    if (!clipAnimation || !clipAnimation->play(stateName)) return;
    // Needed because SampleAnim leaves the speed at 0, which would keep a later playback frozen.
    clipAnimation->set_speed(1);
}

}  // namespace Morvik
