/*
 * Dims an image's area except for a hole over a target node. Each Update of GuideHighlightMask
 * measures the target in viewport units, writes centre, half sizes, shape and clip rectangle into
 * the shared material and marks the image dirty; HighlightMaskImage then scales those numbers back
 * to pixels and fills the area around the hole. Awake has to come first, since it makes the
 * material and hands it to the image on the same object. Without a material, or with shape NONE,
 * the image draws as a plain RawImage.
 */
#include "framework/guide/panels/GuideHighlightMask.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/paint/UiPainter.h"

namespace Morvik {
namespace {

engine::Vec2 ScreenSize() {
    const engine::Application& app = engine::Runtime::get().application();
    // At least one pixel each way, because callers divide by these sizes.
    return {static_cast<float>(std::max(1, app.screen_width())), static_cast<float>(std::max(1, app.screen_height()))};
}

// Heights at which a pixel row samples the hole's curved edge.
constexpr int kEdgeSamples = 4;

}  // namespace

float GuideMaskMaterial::GetFloat(const std::string& name, float fallback) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? fallback : it->second;
}

int GuideMaskMaterial::GetInt(const std::string& name, int fallback) const {
    auto it = m_Ints.find(name);
    return it == m_Ints.end() ? fallback : it->second;
}

GuideMaskMaterial::Vector4 GuideMaskMaterial::GetVector(const std::string& name) const {
    auto it = m_Vectors.find(name);
    return it == m_Vectors.end() ? Vector4{0, 0, 0, 0} : it->second;
}

std::pair<engine::Vec2, engine::Vec2> RectTransformHelper::GetRectTransformViewPort(const engine::GameObject& node) {
    // Canvases draw over the screen, so world points are screen pixels.
    const std::array<engine::Vec3, 4> corners = node.transform().world_corners();
    const engine::Vec2 screen = ScreenSize();
    // On a 1000 by 500 screen, a node from (100, 50) to (300, 150) gives (0.1, 0.1) and (0.3,
    // 0.3).
    const engine::Vec2 bottomLeft{corners[0].x / screen.x, corners[0].y / screen.y};
    const engine::Vec2 topRight{corners[2].x / screen.x, corners[2].y / screen.y};
    return {bottomLeft, topRight};
}

void HighlightMaskImage::draw(engine::UiPainter& painter) const {
    const int shape = m_Material ? m_Material->GetInt("_Shape", 0) : 0;
    if (shape <= 0) {
        RawImage::draw(painter);
        return;
    }
    const engine::Vec2 screen = ScreenSize();
    const std::array<engine::Vec3, 4> corners = transform().world_corners();
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    const float cx = m_Material->GetFloat("_CenterX") * screen.x, cy = m_Material->GetFloat("_CenterY") * screen.y;
    // "_Width" and "_Height" hold half sizes, measured from the centre to a side.
    const float hw = m_Material->GetFloat("_Width") * screen.x, hh = m_Material->GetFloat("_Height") * screen.y;
    // A circle is as wide and as high as the node's larger half-extent.
    const bool circle = shape == static_cast<int>(GuideHighlightMask::Shape::Circle);
    // The larger half is picked in pixels, after scaling; picked in viewport units, the circle
    // would come out as an ellipse on a screen that is not square.
    const float halfWidth = circle ? std::max(hw, hh) : hw, halfHeight = circle ? std::max(hw, hh) : hh;
    float holeLeft = cx - halfWidth, holeRight = cx + halfWidth, holeBottom = cy - halfHeight,
          holeTop = cy + halfHeight;
    // Clipping only moves the hole's sides inwards. Centre and half sizes stay as they are, so a
    // circle at the rim of a scroll view is cut off, not squeezed.
    if (m_Material->GetInt("_CheckEdge", -1) == 1) {
        const GuideMaskMaterial::Vector4 edge = m_Material->GetVector("_Edge");
        holeLeft = std::max(holeLeft, edge[0] * screen.x);
        holeBottom = std::max(holeBottom, edge[1] * screen.y);
        holeRight = std::min(holeRight, edge[2] * screen.x);
        holeTop = std::min(holeTop, edge[3] * screen.y);
    }
    const engine::Color color = painter.resolve(drawn_color());
    // Edges on whole pixels, so neighbouring pieces leave no seam between them.
    auto fill = [&](float x0, float y0, float x1, float y1) {
        x0 = std::round(std::max(x0, left)), x1 = std::round(std::min(x1, right));
        y0 = std::round(std::max(y0, bottom)), y1 = std::round(std::min(y1, top));
        // Strips without extent are dropped here, so callers need not check whether the hole
        // touches the image's border.
        if (x1 <= x0 || y1 <= y0) return;
        painter.fill({painter.to_pixels({x0, y0, 0}), painter.to_pixels({x1, y0, 0}), painter.to_pixels({x1, y1, 0}),
                      painter.to_pixels({x0, y1, 0})},
                     color);
    };
    // The clip left nothing of the hole, so the whole image is dimmed.
    if (holeRight <= holeLeft || holeTop <= holeBottom) {
        fill(left, bottom, right, top);
        return;
    }
    // Full-width strips below and above the hole; the code after them only has to fill the two
    // sides at the hole's own height.
    fill(left, bottom, right, holeBottom);
    fill(left, holeTop, right, top);
    if (shape == static_cast<int>(GuideHighlightMask::Shape::Square)) {
        fill(left, holeBottom, holeLeft, holeTop);
        fill(holeRight, holeBottom, right, holeTop);
        return;
    }
    // The curved sides are drawn pixel row by pixel row; where the edge crosses a
    // pixel the dim covers it in part, so every corner is equally smooth. A
    // rounded square has corners of "_Radium".
    const float radius = circle ? halfWidth : std::min(m_Material->GetFloat("_Radium") * screen.x, std::min(hw, hh));
    // Where the dim ends on the left at height y (the right side mirrors it).
    auto edgeAt = [&](float y) {
        // Distance to the nearer of the unclipped bottom and top, so clipping does not shift the
        // curve.
        const float fromEdge = std::min(y - (cy - halfHeight), (cy + halfHeight) - y);
        float inset = 0;
        if (fromEdge < radius) {
            const float dy = radius - fromEdge;
            // With radius 10, a height 4 from the edge gives dy 6 and an inset of 10 - sqrt(64) =
            // 2. Rows are rounded to whole pixels, so a sample can fall just outside the shape; dy
            // then exceeds the radius, and the clamp keeps the root from being NaN.
            inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        }
        return inset;
    };
    auto part = [&](float x0, float y0, float x1, float y1, float coverage) {
        if (coverage <= 0.002f) return;
        engine::Color c = color;
        // Partial cover is expressed as lower alpha on the whole pixel.
        c.a *= std::min(coverage, 1.0f);
        x0 = std::max(x0, left), x1 = std::min(x1, right), y0 = std::max(y0, bottom), y1 = std::min(y1, top);
        if (x1 <= x0 || y1 <= y0) return;
        painter.fill({painter.to_pixels({x0, y0, 0}), painter.to_pixels({x1, y0, 0}), painter.to_pixels({x1, y1, 0}),
                      painter.to_pixels({x0, y1, 0})},
                     c);
    };
    const float rowsBottom = std::round(holeBottom), rowsTop = std::round(holeTop);
    // Between the corners the sides are straight: one band for all those rows.
    const float straightBottom = std::ceil(cy - halfHeight + radius),
                straightTop = std::floor(cy + halfHeight - radius);
    for (float y0 = rowsBottom, y1 = y0; y0 < rowsTop; y0 = y1) {
        // For a centre at 100, half height 20 and radius 5, rows 80 to 84 go singly, 85 to 115 is
        // one band and 115 to 119 go singly again: 11 passes instead of 40. The cap at rowsTop
        // ends a band early when the hole is clipped.
        y1 = std::min(y0 >= straightBottom && y0 + 1 < straightTop ? straightTop : y0 + 1, rowsTop);
        float insets[kEdgeSamples];
        float least = radius, most = 0;
        for (int k = 0; k < kEdgeSamples; ++k) {
            // Samples lie at 1/8, 3/8, 5/8 and 7/8 of the row's height.
            insets[k] = edgeAt(y0 + (y1 - y0) * (static_cast<float>(k) + 0.5f) / kEdgeSamples);
            least = std::min(least, insets[k]), most = std::max(most, insets[k]);
        }
        for (const int side : {-1, 1}) {
            auto edgeX = [&](float inset) {
                // The limit at the hole's side keeps the clip in force where the curve would reach
                // past it.
                return side < 0 ? std::max(holeLeft, cx - halfWidth + inset)
                                : std::min(holeRight, cx + halfWidth - inset);
            };
            // The least inset is where the hole is widest in this row, so everything outside it is
            // fully dim; from there to the greatest inset the pixels are only partly covered.
            const float solid = side < 0 ? std::floor(edgeX(least)) : std::ceil(edgeX(least));
            const float reach = side < 0 ? std::ceil(edgeX(most)) : std::floor(edgeX(most));
            if (side < 0)
                fill(left, y0, solid, y1);
            else
                fill(solid, y0, right, y1);
            // The pixels the edge crosses in this row, each dimmed by its share.
            const float from = std::min(solid, reach), to = std::max(solid, reach);
            for (float x = from; x < to; x += 1) {
                float covered = 0;
                for (int k = 0; k < kEdgeSamples; ++k) {
                    const float e = edgeX(insets[k]);
                    // For an edge at 12.3, pixel 12 is 0.3 dim on the left side and 0.7 dim on the
                    // right, where the dim lies beyond the edge.
                    covered += side < 0 ? std::clamp(e - x, 0.0f, 1.0f) : std::clamp(x + 1 - e, 0.0f, 1.0f);
                }
                part(x, y0, x + 1, y1, covered / kEdgeSamples);
            }
        }
    }
}

engine::FieldTable GuideHighlightMask::Fields() {
    return {
        engine::field("m_Shape", &GuideHighlightMask::m_Shape),
        engine::field("m_Target", &GuideHighlightMask::m_Target),
        engine::field("m_RadiumRadio", &GuideHighlightMask::m_RadiumRadio),
    };
}

void GuideHighlightMask::set_target(engine::GameObject* target) {
    m_Target = target;
    // Makes the next Update look for the new target's scroll view.
    m_IsDirty = true;
}

void GuideHighlightMask::Awake() {
    const engine::Vec2 screen = ScreenSize();
    m_Radio = screen.y / screen.x;  // 1 / (width / height)
    if (!m_Material) m_Material = std::make_shared<GuideMaskMaterial>();
    m_RawImage = game_object()->get_component<HighlightMaskImage>();
    if (HighlightMaskImage* image = m_RawImage.get()) {
        image->set_material(m_Material);
        // Only the alpha set on the image survives; it decides how dark the overlay is.
        image->set_color(engine::Color(0, 0, 0, image->color().a));
    }
}

void GuideHighlightMask::Update() {
    engine::GameObject* target = m_Target.get();
    if (!target || !m_Material) return;
    if (m_IsDirty) {
        engine::ScrollRect* scroll =
            target->parent() ? target->parent()->get_component_in_parent<engine::ScrollRect>() : nullptr;
        m_NeedCheckEdge = scroll != nullptr;
        if (scroll) {
            auto [low, high] = RectTransformHelper::GetRectTransformViewPort(*scroll->game_object());
            m_Edge = {low.x, low.y, high.x, high.y};
        }
        m_IsDirty = false;
    }
    auto [low, high] = RectTransformHelper::GetRectTransformViewPort(*target);
    GuideMaskMaterial& material = *m_Material;
    // Slightly under half, so a square hole is two percent smaller than the node: 196 pixels for
    // one 200 wide.
    const float width = (high.x - low.x) * 0.49f, height = (high.y - low.y) * 0.49f;
    material.SetFloat("_CenterX", (low.x + high.x) * 0.5f);
    material.SetFloat("_CenterY", (low.y + high.y) * 0.5f);
    material.SetFloat("_Width", width);
    material.SetFloat("_Height", height);
    material.SetFloat("_Radio", m_Radio);
    material.SetInt("_Shape", static_cast<int>(m_Shape));
    if (m_Shape == Shape::CircleSquare) material.SetFloat("_Radium", std::min(width, height) * m_RadiumRadio);
    if (m_NeedCheckEdge) {
        material.SetInt("_CheckEdge", 1);
        material.SetVector("_Edge", m_Edge);
    } else {
        // Written out because the material keeps its values: a clip from an earlier target would
        // otherwise stay on.
        material.SetInt("_CheckEdge", -1);
    }
    // The overlay keeps what it drew: the hole follows the target only if it draws again.
    if (HighlightMaskImage* image = m_RawImage.get()) image->mark_geometry_dirty();
}

}  // namespace Morvik
