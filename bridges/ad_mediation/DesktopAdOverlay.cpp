#include "bridges/ad_mediation/DesktopAdOverlay.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/core/helpers/DisplayMetricsUtil.h"
#include "framework/core/log/Log.h"

namespace bridges {

// The component type is registered before the function is handed out, because the template can
// only yield a DesktopAdOverlay once its name is known.
DesktopMediationSdk::Presenter DesktopAdOverlay::Presenter() {
    RegisterComponent();
    return [](const std::string& unitId, std::function<void()> done) {
        engine::Runtime* runtime = engine::Runtime::current();
        engine::GameObject* made =
            runtime ? engine::Template::instantiate_file(runtime->application().package_path() / TEMPLATE) : nullptr;
        DesktopAdOverlay* overlay = made ? made->get_component<DesktopAdOverlay>() : nullptr;
        // Reached with no runtime, no template or no overlay component in it. Calling done here
        // matters: the ad object reports the close and loads its next advert only after done.
        if (!overlay) {
            Morvik::Log::e(std::string("ad overlay template missing: ") + TEMPLATE);
            done();  // the advert still ends
            return;
        }
        overlay->Begin(unitId, std::move(done));
    };
}

// The map lives in the returned function and is shared by its copies. It is keyed by unit id, so
// two ad objects of the same unit move and hide the same box.
DesktopMediationSdk::ViewPresenter DesktopAdOverlay::ViewPresenter() {
    auto views = std::make_shared<std::map<std::string, engine::Ref<engine::GameObject>>>();
    return [views](const std::string& unitId, bool shown, const Morvik::MediationAdPosition& at) {
        engine::Ref<engine::GameObject>& view = (*views)[unitId];
        if (!shown) {
            if (engine::GameObject* object = view.get()) engine::GameObject::destroy(object);
            view.reset();
            return;
        }
        engine::Runtime* runtime = engine::Runtime::current();
        // Only the first show builds the view and writes its label; a later show, such as one sent
        // by a position change, reuses the view and just places it again.
        if (!view && runtime) {
            view = engine::Template::instantiate_file(runtime->application().package_path() / VIEW_TEMPLATE);
            engine::GameObject* made = view.get();
            engine::GameObject* labelObject = made ? made->find_child("Box/Label") : nullptr;
            if (engine::Text* label = labelObject ? labelObject->get_component<engine::Text>() : nullptr)
                label->set_text("广告位 · " + unitId);
        }
        engine::GameObject* object = view.get();
        engine::GameObject* box = object ? object->find_child("Box") : nullptr;
        engine::RectTransform* rect = box ? box->rect_transform() : nullptr;
        if (!rect) return;
        // A point in dp from the top left, or a named spot (the AdPosition numbers).
        static const engine::Vec2 kSpots[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
        // Anchor and pivot sit at the top left, where y grows upwards, hence the minus sign. At 2
        // pixels per dp, the point 10,20 becomes 20,-40.
        if (at.spot < 0) {
            rect->set_anchor_min({0, 1});
            rect->set_anchor_max({0, 1});
            rect->set_pivot({0, 1});
            rect->set_anchored_position({static_cast<float>(Morvik::DisplayMetricsUtil::DpToPixel(at.x)),
                                         -static_cast<float>(Morvik::DisplayMetricsUtil::DpToPixel(at.y))});
        } else {
            // One vector serves as both anchor and pivot, so the box touches its edge or corner
            // from inside with no offset: spot 3 gives (1,1), the top right. A number of 7 or more
            // falls back to the bottom centre.
            const engine::Vec2 spot = at.spot < 7 ? kSpots[at.spot] : kSpots[1];
            rect->set_anchor_min(spot);
            rect->set_anchor_max(spot);
            rect->set_pivot(spot);
            rect->set_anchored_position({0, 0});
        }
    };
}

void DesktopAdOverlay::RegisterComponent() {
    static std::once_flag once;
    std::call_once(once,
                   [] { engine::ComponentRegistry::register_type<DesktopAdOverlay>("DesktopAdOverlay", Fields()); });
}

engine::FieldTable DesktopAdOverlay::Fields() {
    return {engine::field("m_TxtCountdown", &DesktopAdOverlay::m_TxtCountdown),
            engine::field("m_TxtUnit", &DesktopAdOverlay::m_TxtUnit),
            engine::field("m_BtnClose", &DesktopAdOverlay::m_BtnClose)};
}

// Sets the countdown before running Update once by hand, so the label and the hidden close button
// are right before the first regular frame.
void DesktopAdOverlay::Begin(std::string unitId, std::function<void()> done) {
    m_Done = std::move(done);
    m_Left = COUNTDOWN_SECONDS;
    if (engine::Text* unit = m_TxtUnit.get()) unit->set_text("广告 · " + unitId);
    Update();
}

void DesktopAdOverlay::Start() {
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { Close(); }, this);
}

void DesktopAdOverlay::Update() {
    engine::Runtime* runtime = engine::Runtime::current();
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    if (runtime && m_Left > 0) m_Left -= runtime->clock().unscaled_delta_time();
    if (engine::Text* countdown = m_TxtCountdown.get()) {
        countdown->game_object()->set_active(m_Left > 0);
        // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1. The max stops a long last frame
        // from giving a negative number: -1.3 reads 0.
        countdown->set_text(std::to_string(static_cast<int>(std::ceil(std::max(m_Left, 0.0f)))) + " 秒");
    }
    if (engine::Button* close = m_BtnClose.get()) close->game_object()->set_active(m_Left <= 0);
}

// Does nothing while the countdown runs. The callback is moved out first because m_Done belongs to
// the component being destroyed, and emptying it means a second call can't report the close twice.
void DesktopAdOverlay::Close() {
    if (!closable()) return;
    std::function<void()> done = std::move(m_Done);
    m_Done = nullptr;
    engine::GameObject::destroy(game_object());
    if (done) done();
}

}  // namespace bridges
