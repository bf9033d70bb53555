#include "bridges/ad_mediation/DesktopAdOverlay.h"

#include <cmath>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/core/log/Log.h"

namespace bridges {

DesktopMediationSdk::Presenter DesktopAdOverlay::Presenter() {
    RegisterComponent();
    return [](const std::string& unitId, std::function<void()> done) {
        engine::Runtime* runtime = engine::Runtime::current();
        engine::GameObject* made =
            runtime ? engine::Template::instantiate_file(runtime->application().package_path() / TEMPLATE) : nullptr;
        DesktopAdOverlay* overlay = made ? made->get_component<DesktopAdOverlay>() : nullptr;
        if (!overlay) {
            Morvik::Log::e(std::string("ad overlay template missing: ") + TEMPLATE);
            done();  // the advert still ends
            return;
        }
        overlay->Begin(unitId, std::move(done));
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
    if (runtime && m_Left > 0) m_Left -= runtime->clock().unscaled_delta_time();
    if (engine::Text* countdown = m_TxtCountdown.get()) {
        countdown->game_object()->set_active(m_Left > 0);
        countdown->set_text(std::to_string(static_cast<int>(std::ceil(std::max(m_Left, 0.0f)))) + " 秒");
    }
    if (engine::Button* close = m_BtnClose.get()) close->game_object()->set_active(m_Left <= 0);
}

void DesktopAdOverlay::Close() {
    if (!closable()) return;
    std::function<void()> done = std::move(m_Done);
    m_Done = nullptr;
    engine::GameObject::destroy(game_object());
    if (done) done();
}

}  // namespace bridges
