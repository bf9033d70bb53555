/*
 * Fits cameras and UI rectangles to sizes measured at run time, and reads a colour palette.
 * CameraSizeAdjuster works once in Awake and again only when Adjust is called, while SizeAdjuster
 * follows its target in every Update. RectTransformModify waits for a caller's points, and
 * CenterImageWithText is a one-time layout that doesn't follow later width changes.
 * RegisterScreenAdapterComponents makes the three components known by name.
 */
#include "framework/ui/widgets/ScreenAdapters.h"

#include <cmath>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/text/HexColor.h"

namespace Morvik {

void CameraSizeAdjuster::Awake() {
    if (!m_Camera) m_Camera = game_object()->get_component<engine::Camera>();
    if (m_AutoReference && m_ReferenceResolution.x > 0) {
        // A screen 2160 pixels wide against a design 1080 wide gives 200 pixels per unit. This
        // must happen before Adjust, which divides by the value.
        const float screenWidth = static_cast<float>(engine::Runtime::get().application().screen_width());
        m_ReferencePixelsPerUnit = screenWidth / m_ReferenceResolution.x * 100;
    }
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    engine::Camera* camera = m_Camera.get();
    const engine::Application& app = engine::Runtime::get().application();
    if (!camera || m_ReferencePixelsPerUnit <= 0 || app.screen_height() <= 0) return;
    const float designWidth = m_ReferenceResolution.x / m_ReferencePixelsPerUnit;
    const float designHeight = m_ReferenceResolution.y / m_ReferencePixelsPerUnit;
    const float screenWidth = static_cast<float>(app.screen_width());
    const float aspect = screenWidth / static_cast<float>(app.screen_height());
    float size = 0;
    if (m_MatchMode == MatchMode::Height) {
        size = designHeight * 0.5f;
        // The orthographic size is half the visible height, so the visible width is aspect * 2 *
        // size. A 1080 x 1920 design at 100 pixels per unit gives 9.6; on a 1080 x 2400 screen
        // that shows 8.64 units of the 10.8 wanted, so the size grows to 10.8 / 0.9 = 12.
        if (m_NeedFit && aspect * 2 * size < designWidth) size = designWidth / (2 * aspect);
    } else {
        // Dividing by the aspect leaves screen height / (2 * pixels per unit): 1600 pixels at 100
        // give 8. That shows 16 units of a design 19.2 high, so m_NeedFit raises it to 9.6.
        size = screenWidth / (aspect * 2 * m_ReferencePixelsPerUnit);
        if (m_NeedFit && 2 * size < designHeight) size = designHeight * 0.5f;
    }
    camera->set_orthographic_size(size);
}

engine::FieldTable CameraSizeAdjuster::Fields() {
    return {engine::field("m_AutoReference", &CameraSizeAdjuster::m_AutoReference),
            engine::field("m_ReferenceResolution", &CameraSizeAdjuster::m_ReferenceResolution),
            engine::field("m_MatchMode", &CameraSizeAdjuster::m_MatchMode),
            engine::field("m_NeedFit", &CameraSizeAdjuster::m_NeedFit),
            engine::field("m_ReferencePixelsPerUnit", &CameraSizeAdjuster::m_ReferencePixelsPerUnit),
            engine::field("m_Camera", &CameraSizeAdjuster::m_Camera)};
}

void SizeAdjuster::Awake() { m_SelfTransform = game_object(); }

void SizeAdjuster::Update() {
    engine::GameObject* target = m_Target.get();
    engine::GameObject* self = m_SelfTransform.get();
    if (!target || !self) return;
    const engine::Rect rect = target->transform().rect();
    self->transform().set_size({rect.width + m_Offset.x, rect.height + m_Offset.y});
}

engine::FieldTable SizeAdjuster::Fields() {
    return {engine::field("m_Target", &SizeAdjuster::m_Target), engine::field("m_Offset", &SizeAdjuster::m_Offset)};
}

void RectTransformModify::Awake() {
    if (!game_object()->transform().is_rect()) game_object()->transform().make_rect();
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vec3>& points, engine::Vec2 sizeOffset,
                                            engine::Vec2 positionOffset) {
    if (points.size() < 4) return;
    UpdateRectTransform(points, sizeOffset, positionOffset);
}

void RectTransformModify::UpdateRectTransform(const std::vector<engine::Vec3>& points, engine::Vec2 sizeOffset,
                                              engine::Vec2 posOffset) {
    // Only points 0 and 2, the opposite corners, are read, so three points are enough for a direct
    // call.
    if (points.size() < 3) return;
    const engine::Vec3 p0 = points[0];
    const engine::Vec3 p2 = points[2];
    engine::Transform& rect = game_object()->transform();
    // Corners (0, 0) and (100, 50) give the centre (50, 25) and the size 100 x 50 before the
    // offsets. The absolute values below allow the corners in either order.
    rect.set_local_position({(p0.x + p2.x) * 0.5f + posOffset.x, (p0.y + p2.y) * 0.5f + posOffset.y, 0});
    rect.set_size({std::fabs(p2.x - p0.x) + sizeOffset.x, std::fabs(p2.y - p0.y) + sizeOffset.y});
}

void UICenterHelper::CenterImageWithText(engine::Graphic& image, engine::Graphic& text, float offset) {
    const float textWidth = text.preferred_width();
    const float imageWidth = image.preferred_width();
    // start is the left edge of the pair. With a text 100 wide, an icon 40 wide and an offset of
    // 10 it is -75: the icon's centre goes to -55 and the text runs from -25 to 75.
    const float start = -(textWidth + imageWidth + offset) / 2;
    engine::Transform& imageRect = image.game_object()->transform();
    engine::Vec3 at = imageRect.local_position();
    at.x = start + imageWidth / 2;
    imageRect.set_local_position(at);
    engine::Transform& textRect = text.game_object()->transform();
    at = textRect.local_position();
    at.x = start + imageWidth + offset;
    textRect.set_local_position(at);
}

// Replaces colors only when the whole list is valid; one bad entry returns false and keeps the old
// palette.
bool ColorConfig::LoadFromJson(const nlohmann::json& json) {
    auto list = json.find("colors");
    if (!json.is_object() || list == json.end() || !list->is_array()) return false;
    std::vector<engine::Color> read;
    for (const nlohmann::json& entry : *list) {
        if (entry.is_string()) {
            std::string_view digits = entry.get_ref<const std::string&>();
            if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
            std::optional<engine::Color> color = engine::parse_hex_color(digits);
            if (!color) return false;
            read.push_back(*color);
        } else if (entry.is_array() && (entry.size() == 3 || entry.size() == 4)) {
            // Alpha starts at 1, so an entry of three numbers is opaque.
            float channel[4] = {0, 0, 0, 1};
            for (size_t i = 0; i < entry.size(); ++i) {
                if (!entry[i].is_number()) return false;
                channel[i] = entry[i].get<float>();
            }
            read.push_back({channel[0], channel[1], channel[2], channel[3]});
        } else {
            return false;
        }
    }
    colors = std::move(read);
    return true;
}

void RegisterScreenAdapterComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CameraSizeAdjuster>("CameraSizeAdjuster", CameraSizeAdjuster::Fields());
        ComponentRegistry::register_type<SizeAdjuster>("SizeAdjuster", SizeAdjuster::Fields());
        ComponentRegistry::register_type<RectTransformModify>("RectTransformModify");
    });
}

}  // namespace Morvik
