#pragma once
// Scales a root canvas so its UI lays out at a reference resolution whatever
// the screen: with ScaleWithScreenSize the layout size is the reference
// resolution matched to the screen's width, height or a blend of both
// (match 0 = width, 1 = height, blended in log space so a screen twice as
// wide and half as tall at 0.5 keeps scale 1).
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode ui_scale_mode() const { return m_scale_mode; }
    void set_ui_scale_mode(ScaleMode mode);
    Vec2 reference_resolution() const { return m_reference_resolution; }
    void set_reference_resolution(Vec2 resolution);
    ScreenMatchMode screen_match_mode() const { return m_match_mode; }
    void set_screen_match_mode(ScreenMatchMode mode);
    float match_width_or_height() const { return m_match; }
    void set_match_width_or_height(float match);
    // ConstantPixelSize: the fixed factor.
    float constant_scale_factor() const { return m_constant_scale; }
    void set_constant_scale_factor(float scale);

    // Screen pixels per layout unit for the current screen.
    float scale_factor() const;
    static float scale_factor_for(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);

protected:
    void OnEnable() override { apply(); }
    void OnDisable() override { apply(); }

private:
    void apply();

    ScaleMode m_scale_mode = ScaleMode::ScaleWithScreenSize;
    Vec2 m_reference_resolution{720, 1280};
    ScreenMatchMode m_match_mode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0;
    float m_constant_scale = 1;
};

}  // namespace engine
