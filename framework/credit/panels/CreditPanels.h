#pragma once
// The credit layer's four small panels: the login at first start (WeChat or
// guest, with the age-rating icon), the privacy consent, the account
// deletion, and the connecting overlay over a withdrawal request. Templates
// under "Resources/UI/Panels/" hold the layout and the authored texts.
#include <optional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// Registers the panel classes with the component registry.
void RegisterCreditPanelComponents();

// Opens a credit link: as the local page under "credit_pages/" when the
// credit server is the one the game started, else in the browser.
void OpenCreditLink(const std::string& link);

class CreditLoginPanel : public AbstractPanel {
public:
    static constexpr int AGE_TIPS_WIDTH = 495;
    static constexpr int AGE_TIPS_HEIGHT = 385;
    // The player's answer, to the login listener: a WeChat code, or none for the guest.
    static void OnLoginCallBack(const std::optional<std::string>& code);

    void OnClickLogin();
    void OnClickTourist();
    void OnClickIcon();
    void OnWechatLogined(int key, const EventParams& args);
    // One look for the age-rating picture; true once the icon shows it.
    bool TryShowAgeIcon();
    static int GetiOSVersion() { return 0; }
    void OnSignInWithApple() {}
    engine::Button* btnIcon() const { return m_BtnIcon.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Ref<engine::Button> m_BtnLogin, m_BtnTouristLogin, m_BtnIcon;
    int m_AgeTimer = -1;
    int m_ChoiceTimer = -1;
};

class CreditPrivacyPanel : public AbstractPanel {
public:
    void OnClickAgree();
    void OnClickDisAgree();
    void OnClickCoop();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_BtnAgree, m_BtnDisAgree, m_BtnUA, m_BtnPA, m_BtnCoop;
};

// Both answers close it with its hide animation, then the panel goes.
class CreditLogoutPanel : public AbstractAnimPanel {
public:
    void OnClickAgree();
    void OnClickDisAgree();
    void OnClickLink();
    bool agree() const { return m_Agree; }
    bool closing() const { return m_Closing; }
    engine::Toggle* toggle() const { return m_ToggleOn.get(); }
    engine::Text* txtContent() const { return m_TxtContent.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelHideComplete() override;

private:
    void CloseWithAnim();
    engine::Ref<engine::Button> m_BtnAgree, m_BtnDisAgree, m_BtnUA;
    engine::Ref<engine::Toggle> m_ToggleOn;
    engine::Ref<engine::Text> m_TxtTitle, m_TxtContent, m_TxtLink;
    bool m_Agree = false;
    bool m_Closing = false;  // hiding: a second answer is not taken
};

class CreditServerConnectPanel : public AbstractPanel {
public:
    static constexpr float TIMEOUT_SECONDS = 10;
    static constexpr float SPIN_STEP_SECONDS = 0.2f;
    static constexpr float SPIN_STEP_DEGREES = 10;

    void OnProgressed(int key, const EventParams& args);
    void OnError(int key, const EventParams& args);
    engine::Image* imgLoading() const { return m_ImgLoading.get(); }
    static engine::FieldTable Fields();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void StopSpin();
    void CancelTimeout();
    engine::Ref<engine::Image> m_ImgLoading;
    int m_TimeoutTimer = -1;
    int m_SpinTimer = -1;
};

}  // namespace Morvik
