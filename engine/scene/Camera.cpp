/*
 * Converts points between world, viewport and screen space for an orthographic camera, and finds
 * the cameras in use. Viewport space is the hub: world and screen conversions go through it, and
 * the rays start from it. Screen sizes are read from the application on each call, so results
 * follow a resize. Enabling and disabling keep the runtime's scene order up to date, and the
 * camera lookups read from that.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
Vec2 rotated(Vec2 v, float degrees) {
    float rad = degrees * kDegreesToRadians;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

// Guards the divisions of a camera with an empty viewport or a zero size.
float safe(float v) { return std::fabs(v) < 1e-12f ? 1e-12f : v; }

std::vector<Camera*> cameras_in_scene_order() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->scene_order().cameras() : std::vector<Camera*>{};
}

}  // namespace

// Scales the normalised viewport by the screen: {0.5, 0, 0.5, 1} on 800 by 600 gives {400, 0, 400,
// 600}.
Rect Camera::pixel_rect() const {
    const Application& app = Runtime::get().application();
    float width = static_cast<float>(app.screen_width());
    float height = static_cast<float>(app.screen_height());
    return {m_viewport.x * width, m_viewport.y * height, m_viewport.width * width, m_viewport.height * height};
}

float Camera::aspect() const {
    Rect pixels = pixel_rect();
    return pixels.width / safe(pixels.height);
}

// Two passes, so a tagged camera wins even when an untagged one comes earlier in scene order.
// Depth plays no part.
Camera* Camera::main() {
    Runtime* runtime = Runtime::current();
    if (!runtime) return nullptr;
    const std::vector<Camera*>& cameras = runtime->scene_order().cameras();
    for (Camera* camera : cameras)
        if (camera->game_object()->compare_tag("MainCamera")) return camera;
    // The UI camera only ever draws canvases: it never stands in for the world's.
    for (Camera* camera : cameras)
        if (!camera->game_object()->compare_tag(kUiCameraTag)) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    if (Runtime* runtime = Runtime::current()) runtime->scene_order().add(this);
}

void Camera::OnDisable() {
    if (Runtime* runtime = Runtime::current()) runtime->scene_order().remove(this);
}

std::vector<Camera*> Camera::all_cameras() {
    // Sorting works on this own copy, so the runtime's scene order is untouched; the stable sort
    // keeps that order among equal depths.
    std::vector<Camera*> cameras = cameras_in_scene_order();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

// Moves the point relative to the camera, undoes the camera's rotation, then scales to 0..1. With
// size 5, aspect 2 and an unturned camera at the origin, the half width is 10, so world (10, 5)
// becomes (10/20 + 0.5, 5/10 + 0.5) = (1, 1), the top-right corner. Points out of view fall
// outside 0..1 and are not clamped.
Vec3 Camera::world_to_viewport_point(Vec3 world) const {
    Vec3 eye = transform().position();
    Vec2 local = rotated((world - eye).xy(), -transform().rotation());
    float half_height = safe(m_orthographic_size);
    float half_width = safe(m_orthographic_size * aspect());
    return {local.x / (2 * half_width) + 0.5f, local.y / (2 * half_height) + 0.5f, world.z - eye.z};
}

// Reverses the steps above: scale first, then rotate, then add the position. It only multiplies,
// so a zero size needs no guard and puts every point at the camera's own x and y.
Vec3 Camera::viewport_to_world_point(Vec3 viewport) const {
    Vec3 eye = transform().position();
    float half_height = m_orthographic_size;
    float half_width = m_orthographic_size * aspect();
    Vec2 local{(viewport.x - 0.5f) * 2 * half_width, (viewport.y - 0.5f) * 2 * half_height};
    Vec2 world = eye.xy() + rotated(local, transform().rotation());
    return {world.x, world.y, eye.z + viewport.z};
}

Vec3 Camera::viewport_to_screen_point(Vec3 viewport) const {
    Rect pixels = pixel_rect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::screen_to_viewport_point(Vec3 screen) const {
    Rect pixels = pixel_rect();
    return {(screen.x - pixels.x) / safe(pixels.width), (screen.y - pixels.y) / safe(pixels.height), screen.z};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
    return viewport_to_screen_point(world_to_viewport_point(world));
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
    return viewport_to_world_point(screen_to_viewport_point(screen));
}

// The given z is replaced by 0, which places the origin at the camera's own z.
Ray Camera::viewport_point_to_ray(Vec3 viewport) const {
    Vec3 origin = viewport_to_world_point({viewport.x, viewport.y, 0});
    return {origin, {0, 0, 1}};
}

Ray Camera::screen_point_to_ray(Vec3 screen) const { return viewport_point_to_ray(screen_to_viewport_point(screen)); }

// Overrides the registry-based copy in Component, so a camera is cloned through its copy
// constructor without being registered.
Component* Camera::clone_into(GameObject& target) const { return target.add_component<Camera>(*this); }

}  // namespace engine
