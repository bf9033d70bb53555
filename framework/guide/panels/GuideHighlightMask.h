#pragma once
// A dark overlay with a hole over a target node. GuideHighlightMask feeds
// the overlay's material, each frame, the target's rectangle in viewport
// units (and the rectangle of an enclosing scroll view, to clip the hole);
// HighlightMaskImage draws the overlay from those properties: everything
// dark except the hole, cut as a square, a circle or a rounded square.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/RawImage.h"

namespace Morvik {

// Named shader properties, read back by the overlay (and by tests).
class GuideMaskMaterial {
public:
    using Vector4 = std::array<float, 4>;

    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    void SetInt(const std::string& name, int value) { m_Ints[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { m_Vectors[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    Vector4 GetVector(const std::string& name) const;

private:
    std::map<std::string, float> m_Floats;
    std::map<std::string, int> m_Ints;
    std::map<std::string, Vector4> m_Vectors;
};

class RectTransformHelper {
public:
    // The node's bottom-left and top-right corners in viewport units (0 to 1 across the screen).
    static std::pair<engine::Vec2, engine::Vec2> GetRectTransformViewPort(const engine::GameObject& node);
};

class HighlightMaskImage : public engine::RawImage {
public:
    const std::shared_ptr<GuideMaskMaterial>& material() const { return m_Material; }
    void set_material(std::shared_ptr<GuideMaskMaterial> material) {
        m_Material = std::move(material);
        mark_geometry_dirty();
    }
    void draw(engine::UiPainter& painter) const override;

private:
    std::shared_ptr<GuideMaskMaterial> m_Material;
};

class GuideHighlightMask : public engine::Component {
public:
    enum class Shape : int { NONE = 0, Square = 1, Circle = 2, CircleSquare = 3 };

    Shape shape() const { return m_Shape; }
    void set_shape(Shape shape) { m_Shape = shape; }
    engine::GameObject* target() const { return m_Target.get(); }
    void set_target(engine::GameObject* target);
    float radiumRadio() const { return m_RadiumRadio; }
    void set_radiumRadio(float value) { m_RadiumRadio = value; }
    const std::shared_ptr<GuideMaskMaterial>& material() const { return m_Material; }

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Update() override;

private:
    Shape m_Shape = Shape::Square;
    engine::Ref<engine::GameObject> m_Target;
    std::shared_ptr<GuideMaskMaterial> m_Material;
    engine::Ref<HighlightMaskImage> m_RawImage;
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    GuideMaskMaterial::Vector4 m_Edge{0, 0, 0, 0};
    bool m_NeedCheckEdge = false;
};

}  // namespace Morvik
