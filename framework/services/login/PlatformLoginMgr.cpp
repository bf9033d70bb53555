#include "framework/services/login/PlatformLoginMgr.h"

#include <algorithm>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/Timer.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/services/login/ZindoSdkAdapter.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

namespace {

constexpr const char* kLoaderName = "PlatformLogin";

// A template instantiated under parent; null (logged) when it does not load.
engine::GameObject* Create(const char* path, engine::GameObject* parent) {
    ResLoader* loader = ResLoader::Allocate(kLoaderName);
    if (!loader) return nullptr;
    auto asset = loader->LoadSync<engine::TemplateAsset>(path);
    engine::GameObject* obj = asset ? asset->instantiate(parent) : nullptr;
    loader->Recycle2Cache();
    return obj;
}

}  // namespace

void BaseLoginPanel::OnPanelInit() {
    if (!m_LoginBtn) return;
    engine::Ref<engine::GameObject> self = game_object();
    m_LoginBtn->on_click().add_listener(
        [this, self] {
            if (ZindoSdkAdapter* adapter = ZindoSdkAdapter::S())
                adapter->Login([this, self](bool success) {
                    // A failed or cancelled log-in leaves the panel for another try.
                    if (!success || !self || !callBackAction) return;
                    std::function<void()> action = callBackAction;
                    action();
                    engine::GameObject::destroy(self.get());
                });
        },
        this);
}

engine::FieldTable BaseLoginPanel::Fields() { return {engine::field("m_LoginBtn", &BaseLoginPanel::m_LoginBtn)}; }

void PlatformLoginMgr::RegisterComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<BaseLoginPanel>("BaseLoginPanel", BaseLoginPanel::Fields());
    });
}

std::string PlatformLoginMgr::InstallChannel() {
    auto ads = AdDisplayService::Get();
    return ads ? ads->GetChannel() : std::string();
}

engine::GameObject* PlatformLoginMgr::panelRoot() const {
    if (m_TrsUIPanelRoot) return m_TrsUIPanelRoot.get();
    UIMgr* mgr = UIMgr::S();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    return root ? root->panelRoot() : nullptr;
}

void PlatformLoginMgr::DailyEvent(const std::string& label) { AnalyticsHub::CustomEventDaily("InitPlatform", label); }

void PlatformLoginMgr::InitPlatformLogin(Run<> callback) {
    RegisterComponents();
    DailyEvent("start");
    if (ZindoSdkAdapter* adapter = ZindoSdkAdapter::S()) adapter->Init(false);
    m_LoginShowedCB = std::move(callback);
    ShowScreens();
    DailyEvent("end");
}

void PlatformLoginMgr::ShowScreens() {
    FileMgr* files = FileMgr::S();
    if (files && files->FileExists(LOGO_FILE)) {
        if (engine::GameObject* logo = Create(LOGO_PANEL, panelRoot())) {
            m_Logo = logo;
            if (Timer* timer = Timer::S()) {
                timer->Post2Really(Run<int>(this, &PlatformLoginMgr::OnLogoTime), LOGO_SECONDS);
                return;
            }
            engine::GameObject::destroy(logo);
        }
    }
    ShowLoginPanel();
}

void PlatformLoginMgr::OnLogoTime(int) {
    if (m_Logo) engine::GameObject::destroy(m_Logo.get());
    m_Logo = nullptr;
    ShowLoginPanel();
}

void PlatformLoginMgr::ShowLoginPanel() {
    const std::string channel = InstallChannel();
    const bool skipped =
        std::find(SKIP_LOGIN_CHANNELS.begin(), SKIP_LOGIN_CHANNELS.end(), channel) != SKIP_LOGIN_CHANNELS.end();
    engine::GameObject* panel = skipped ? nullptr : Create(LOGIN_PANEL, panelRoot());
    BaseLoginPanel* login = panel ? panel->get_component<BaseLoginPanel>() : nullptr;
    if (!login) {
        if (panel) {
            Log::e("PlatformLoginMgr: the login panel has no BaseLoginPanel");
            engine::GameObject::destroy(panel);
        }
        engine::Preferences::set_int(ZindoSdkAdapter::CHANNEL_EXIT_KEY, 1);
        Finish();
        return;
    }
    login->callBackAction = [this] { Finish(); };
}

void PlatformLoginMgr::Finish() {
    Run<> callback = std::move(m_LoginShowedCB);
    m_LoginShowedCB = Run<>();
    if (callback) callback();
}

void PlatformLoginMgr::OnDestroy() {
    m_TrsUIPanelRoot = nullptr;
    m_LoginShowedCB = Run<>();
}

}  // namespace Morvik
