#pragma once
// The channel's start-up screens: the platform logo for one second when the
// package has one, then the login panel whose button starts the channel
// log-in. Channels with their own account flow skip the login panel. The
// callback runs once, when the login step is over. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

// The component of the login panel template.
class BaseLoginPanel : public engine::Component {
public:
    std::function<void()> callBackAction;

    engine::Button* loginBtn() const { return m_LoginBtn.get(); }
    virtual void OnPanelInit();
    static engine::FieldTable Fields();

protected:
    void Start() override { OnPanelInit(); }

private:
    engine::Ref<engine::Button> m_LoginBtn;
};

class PlatformLoginMgr : public TMonoSingleton<PlatformLoginMgr> {
public:
    static constexpr const char* LOGO_FILE = "platform_logo.png";
    static constexpr const char* LOGO_PANEL = "Resources/UI/Panels/ChsPanel/PlatformPanel";
    static constexpr const char* LOGIN_PANEL = "Resources/UI/Panels/ChsPanel/LoginPanel";
    static constexpr float LOGO_SECONDS = 1;
    static constexpr std::array<std::string_view, 7> SKIP_LOGIN_CHANNELS = {
        "taptap", "toutiao", "bytedance", "xiaomi", "kuaishou", "uc", "wifi"};

    void InitPlatformLogin(Run<> callback);

    engine::GameObject* panelRoot() const;
    void set_panelRoot(engine::GameObject* root) { m_TrsUIPanelRoot = root; }
    // The install channel, from the ad-mediation SDK's configuration.
    static std::string InstallChannel();
    static void RegisterComponents();

protected:
    void OnDestroy() override;

private:
    void ShowScreens();
    void ShowLoginPanel();
    void OnLogoTime(int);
    void Finish();
    static void DailyEvent(const std::string& label);

    engine::Ref<engine::GameObject> m_TrsUIPanelRoot;
    Run<> m_LoginShowedCB;
    engine::Ref<engine::GameObject> m_Logo;
};

}  // namespace Morvik
