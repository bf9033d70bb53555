#pragma once
// An orthographic camera looking along +z. It sees a box of half height
// orthographic_size around its position (the half width follows from the
// aspect of its viewport on the screen), turned with its rotation about z.
//
// Spaces:
//   world     scene units;
//   viewport  0..1 across the camera's viewport rectangle, origin bottom-left;
//   screen    pixels, origin bottom-left, size from the application's screen.
// The z of viewport and screen points is the depth in front of the camera
// (world z minus camera z), so conversions keep it.
#include <cstdint>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// The tag of the UI camera, which main() never answers.
constexpr const char* kUiCameraTag = "UICamera";

// Layers 0..31 map to mask bits; any other layer is in no mask.
constexpr bool layer_in_mask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 point_at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    float orthographic_size() const { return m_orthographic_size; }
    void set_orthographic_size(float size) { m_orthographic_size = size; }
    Color background_color() const { return m_background_color; }
    void set_background_color(Color color) { m_background_color = color; }
    // Cameras draw from the lowest depth to the highest.
    float depth() const { return m_depth; }
    void set_depth(float depth) { m_depth = depth; }
    // Normalised rectangle of the screen the camera draws into.
    Rect viewport() const { return m_viewport; }
    void set_viewport(Rect viewport) { m_viewport = viewport; }
    std::uint32_t culling_mask() const { return m_culling_mask; }
    void set_culling_mask(std::uint32_t mask) { m_culling_mask = mask; }
    bool draws_layer(int layer) const { return layer_in_mask(layer, m_culling_mask); }

    // The viewport in screen pixels.
    Rect pixel_rect() const;
    float pixel_width() const { return pixel_rect().width; }
    float pixel_height() const { return pixel_rect().height; }
    // Width over height of the viewport on the screen.
    float aspect() const;

    // The enabled camera on an active object tagged "MainCamera", else the
    // first enabled camera on an active object that is not the UI camera;
    // null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (scene order among equals).
    static std::vector<Camera*> all_cameras();

    Vec3 world_to_viewport_point(Vec3 world) const;
    Vec3 viewport_to_world_point(Vec3 viewport) const;
    Vec3 viewport_to_screen_point(Vec3 viewport) const;
    Vec3 screen_to_viewport_point(Vec3 screen) const;
    Vec3 world_to_screen_point(Vec3 world) const;
    Vec3 screen_to_world_point(Vec3 screen) const;

    // A ray from the world point under the screen point, at the camera's
    // depth, along the view direction (+z).
    Ray screen_point_to_ray(Vec3 screen) const;
    Ray viewport_point_to_ray(Vec3 viewport) const;

    Component* clone_into(GameObject& target) const override;

protected:
    // Registered with the runtime's draw list while enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographic_size = 5;
    Color m_background_color = Color::black();
    float m_depth = 0;
    Rect m_viewport{0, 0, 1, 1};
    std::uint32_t m_culling_mask = kAllLayers;
};

}  // namespace engine
