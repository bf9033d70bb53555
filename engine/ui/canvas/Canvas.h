#pragma once
// A canvas: the root of a UI tree, in one of three spaces.
//
// ScreenSpaceOverlay: the root canvas lays its rectangle over the whole
// screen: the rectangle is the screen size divided by the scale factor (see
// CanvasScaler), scaled back up, so world positions of UI objects are screen
// pixels with the origin bottom-left, the same space as Input. Drawn over
// everything else.
// ScreenSpaceCamera: the same, through a camera (the UI camera that UIRoot
// owns): the rectangle covers that camera's viewport, the canvas is drawn
// only when the camera is on and sees the canvas's layer, and it takes its
// place among the world's renderers by sorting order. Without a camera it
// acts as an overlay.
// WorldSpace: the rectangle is laid out as authored, in world units, and is
// seen (and hit) through its camera, or the main camera when it names none;
// it too is drawn among the world's renderers by sorting order.
//
// Sprites and texts of the world that sit under a canvas are drawn with that
// canvas, in its space and hierarchy order, not with the world.
//
// Sorting: canvases draw in ascending sorting order, equal orders in scene
// order. A nested canvas without override_sorting draws as part of its parent
// canvas and answers the parent's order; with override_sorting it draws on
// its own at its own order.
//
// Layers: a canvas whose object is on the parking layer (10) is neither drawn
// nor hit, with everything under it; any other layer (the UI layer is 5) is
// drawn. A graphic object on the parking layer inside a drawn canvas is not
// drawn but still takes hits (an invisible hit area).
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

constexpr int kUiLayer = 5;
constexpr int kParkedUiLayer = 10;

constexpr bool is_drawn_ui_layer(int layer) { return layer != kParkedUiLayer; }

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() = default;
    Canvas(const Canvas&) = default;

    // The root canvas's mode: a nested canvas lives in its root's space.
    RenderMode render_mode() const;
    RenderMode own_render_mode() const { return m_render_mode; }
    void set_render_mode(RenderMode mode) { m_render_mode = mode; }
    // The camera of a camera or world space canvas (the root's for a nested one).
    Camera* world_camera() const;
    void set_world_camera(Camera* camera);
    // The camera it is seen through: its own, the main one for world space, null for an overlay.
    Camera* view_camera() const;
    // Drawn among the world's renderers (a camera canvas with its camera, or a world canvas).
    bool draws_in_world() const;

    static FieldTable Fields();

    // The effective order: a nested canvas without override answers its parent's.
    int sorting_order() const;
    int own_sorting_order() const { return m_sorting_order; }
    void set_sorting_order(int order) { m_sorting_order = order; }
    bool override_sorting() const { return m_override_sorting; }
    void set_override_sorting(bool on) { m_override_sorting = on; }
    // Kept for templates and panel code; drawing is never pixel-snapped.
    bool pixel_perfect() const { return m_pixel_perfect; }
    void set_pixel_perfect(bool on) { m_pixel_perfect = on; }

    bool is_root_canvas() const { return parent_canvas() == nullptr; }
    // The nearest canvas on an ancestor object; null for a root canvas.
    Canvas* parent_canvas() const;
    Canvas* root_canvas();
    // Draws on its own (a root canvas, or a nested one with override sorting).
    bool is_sorting_root() const { return is_root_canvas() || m_override_sorting; }

    // The root canvas's scale from the screen to the layout size (1 without a scaler).
    float scale_factor() const;
    // Active, enabled and on a drawn layer, with every canvas above it the same.
    bool is_drawn() const;

    // Lays a root canvas over the screen; nested canvases are left alone.
    void update_layout();
    // update_layout for every root canvas of the loaded scenes.
    static void force_update_canvases();

protected:
    void Awake() override { update_layout(); }
    // Registered with the runtime's canvas list while enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_render_mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_world_camera;
    int m_sorting_order = 0;
    bool m_override_sorting = false;
    bool m_pixel_perfect = false;
};

// A screen point and UI rectangles (screen points: pixels, origin bottom-left).
bool rectangle_contains_screen_point(const Transform& rect, Vec2 screen_point);
// The screen point in the rectangle's local space (pivot at the origin).
Vec2 screen_point_to_local_point(const Transform& rect, Vec2 screen_point);

}  // namespace engine
