#pragma once
// Components that fit cameras and UI rectangles to the screen or to each
// other, attached in scene and panel templates, and a palette asset.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Graphic.h"

namespace Morvik {

enum class MatchMode { Width = 0, Height = 1 };

// Sets an orthographic camera's size so that a design resolution fits the
// screen: by its height, or one unit per m_ReferencePixelsPerUnit screen
// pixels across; with m_NeedFit the whole design area stays visible.
class CameraSizeAdjuster : public engine::Component {
public:
    void Adjust();
    static engine::FieldTable Fields();

    bool m_AutoReference = false;
    engine::Vec2 m_ReferenceResolution{1080, 1920};
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    engine::Ref<engine::Camera> m_Camera;

protected:
    void Awake() override;
};

// Keeps its own rectangle the size of another one plus an offset.
class SizeAdjuster : public engine::Component {
public:
    static engine::FieldTable Fields();

    engine::Ref<engine::GameObject> m_Target;
    engine::Vec2 m_Offset;

protected:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::GameObject> m_SelfTransform;
};

// Spans its rectangle between two opposite corners of four locating points.
class RectTransformModify : public engine::Component {
public:
    void SetLocatingPoints(const std::vector<engine::Vec3>& points) {
        SetLocatingPoints(points, engine::Vec2{}, engine::Vec2{});
    }
    void SetLocatingPoints(const std::vector<engine::Vec3>& points, engine::Vec2 sizeOffset,
                           engine::Vec2 positionOffset);
    void UpdateRectTransform(const std::vector<engine::Vec3>& points, engine::Vec2 sizeOffset, engine::Vec2 posOffset);

protected:
    void Awake() override;
};

class UICenterHelper {
public:
    // Centres an icon and a text side by side around x 0; the text's position is its left edge.
    static void CenterImageWithText(engine::Graphic& image, engine::Graphic& text, float offset);
};

// A palette edited by hand: {"colors": ["#RRGGBB", [r, g, b, a], ...]}.
struct ColorConfig {
    std::vector<engine::Color> colors;
    bool LoadFromJson(const nlohmann::json& json);
};

// Registers the components above for templates; once is enough.
void RegisterScreenAdapterComponents();

}  // namespace Morvik
