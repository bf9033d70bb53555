/*
 * Handles the credit layer's login, consent, account deletion and server waiting panels, and opens
 * its agreement links. Login answers go to one listener as an optional code, where no code stands
 * for a guest. The waiting overlay closes on an answer, an error or a timeout, and takes the
 * server manager's untold withdrawal answer so that it is told only once. Repeating work runs on
 * timers whose callbacks hold the panel, so OnClose must cancel them. Registration covers the
 * shared UI and hub components as well as these panels.
 */
#include "framework/credit/panels/CreditPanels.h"

#include <any>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUtils.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/credit/ports/CreditLoginPorts.h"
#include "framework/services/ports/AndroidShare.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/services/social/WeShareMgr.h"
#include "framework/services/startup/TGCenterMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"

namespace Morvik {
namespace {

// Takes a plain pointer, so callers pass the reference's get(). A null button is skipped, which
// lets a layout leave it out.
template <typename P>
void OnClick(engine::Button* button, P* panel, void (P::*method)()) {
    if (button) button->on_click().add_listener([panel, method] { (panel->*method)(); }, panel);
}

// The player port's name wins whenever a port is installed, even if that name is empty. The
// application's name is the fallback, and without a runtime the result is empty.
std::string ProductName() {
    if (auto player = CreditPlayerSlot::Get()) return player->ProductName();
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().product_name() : std::string();
}

// The label's present text is the template. With the product name "Demo", a label reading "About
// {0}" becomes "About Demo". The result replaces the template in the label, so a later opening
// finds no placeholder left to fill.
void FormatWithProductName(engine::Text* text) {
    if (text) text->set_text(Format(text->text(), ProductName()));
}

// Ids above 0 count as running timers and -1 means none. The id is passed by reference and reset
// even when the timer service is gone, so cancelling twice does nothing the second time.
void CancelTimer(int& id) {
    if (id > 0)
        if (Timer* timer = Timer::S()) timer->Cancel(id);
    id = -1;
}

// The age-rating page's answers are only noted.
class AgeTipsLog final : public IPolicyPageCallback {
public:
    void OnOpen() override { Log::i("age tips opened"); }
    void OnOpenFailed(const std::string& message) override { Log::i("age tips failed: " + message); }
    void OnClose() override { Log::i("age tips closed"); }
};

// The page's file under the installed package's "credit_pages", or empty.
std::filesystem::path LocalPage(const std::string& link) {
    // Cuts the query and fragment, then the folders: "a/b/terms.html?v=2" becomes "a/b/terms.html"
    // and then "terms.html". Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so
    // the whole name is kept.
    std::string name = link.substr(0, link.find_first_of("?#"));
    name = name.substr(name.find_last_of('/') + 1);
    // A link that ends in a slash leaves an empty name. That, or a name containing "..", counts as
    // having no local page.
    if (name.empty() || name.find("..") != std::string::npos) return {};
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return {};
    const std::filesystem::path page = runtime->application().package_path() / "credit_pages" / name;
    // With an error code, a failed file check returns false instead of throwing, so the result is
    // simply an empty path.
    std::error_code ec;
    return std::filesystem::is_regular_file(page, ec) ? page : std::filesystem::path();
}

}  // namespace

// A local copy is used only when the configured base address equals that of the embedded server,
// the share port exists and the page is in the package. If one of these fails, the link goes to
// ExternalUrl unchanged.
void OpenCreditLink(const std::string& link) {
    const CreditHttpConfig* config = CreditHttpConfig::S();
    auto embedded = CreditServerEndpointSlot::Get();
    if (config && embedded && config->baseUrl() == embedded->BaseUrl()) {
        // The game's own server has no web pages: the copies in the package stand in for them.
        const std::filesystem::path page = LocalPage(link);
        if (auto share = AndroidShareSlot::Get(); share && !page.empty()) {
            share->OpenURL("file://" + std::filesystem::absolute(page).string());
            return;
        }
    }
    ExternalUrl::Open(link);
}

void CreditLoginPanel::OnUIInit() {
    if (auto player = CreditPlayerSlot::Get()) player->SetPanelPopShowing(false);
    OnClick(m_BtnLogin.get(), this, &CreditLoginPanel::OnClickLogin);
    OnClick(m_BtnTouristLogin.get(), this, &CreditLoginPanel::OnClickTourist);
    OnClick(m_BtnIcon.get(), this, &CreditLoginPanel::OnClickIcon);
}

// The age icon stays hidden until its picture is there. A login choice made in advance is answered
// through a timer rather than directly, so this method finishes before the answer can close the
// panel.
void CreditLoginPanel::OnOpen() {
    RegisterEvent(CreditEventID::OnCreditUserWechatLogined, OnEvent(this, &CreditLoginPanel::OnWechatLogined));
    if (m_BtnIcon) m_BtnIcon->game_object()->set_active(false);
    if (Timer* timer = Timer::S()) {
        // The picture is tried at once, and only if it is not ready does a timer ask again at an
        // interval of 1, without a limit on repeats. The callback cancels its own timer after the
        // first success.
        if (!TryShowAgeIcon())
            m_AgeTimer = timer->Post2Really(Run<int>([this](int) {
                                                if (TryShowAgeIcon()) CancelTimer(m_AgeTimer);
                                            }),
                                            1, -1);
        // A run without a player answers for them on the next frame.
        const CreditLoginChoice choice = CurrentCreditLoginChoice();
        // Runs once with no delay. The id is reset before the click method is called, because the
        // timer has fired and OnClose should not cancel it again.
        if (choice != CreditLoginChoice::Wait)
            m_ChoiceTimer = timer->Post2Really(Run<int>([this, choice](int) {
                                                   m_ChoiceTimer = -1;
                                                   if (choice == CreditLoginChoice::Guest)
                                                       OnClickTourist();
                                                   else
                                                       OnClickLogin();
                                               }),
                                               0, 1);
    }
}

// Both callbacks hold this panel, so neither timer may outlive its closing.
void CreditLoginPanel::OnClose() {
    CancelTimer(m_AgeTimer);
    CancelTimer(m_ChoiceTimer);
}

// The result means that no further try is needed, not that an icon is visible: a layout without
// the button also returns true, which keeps the polling from starting. False means the picture is
// missing or has no width yet.
bool CreditLoginPanel::TryShowAgeIcon() {
    if (!m_BtnIcon) return true;
    std::shared_ptr<engine::Sprite> picture = TGCenterMgr::S()->GetAgeTipsSprite(AGE_TIPS_WIDTH, AGE_TIPS_HEIGHT);
    if (!picture || picture->rect().width <= 0) return false;
    engine::GameObject* icon = m_BtnIcon->game_object();
    icon->set_active(true);
    if (auto* image = icon->get_component<engine::Image>()) image->set_sprite(picture);
    engine::Transform& t = icon->transform();
    const engine::Vec2 size = t.size_delta();
    // The width stays and the height follows the picture's proportions. A button 90 wide with a 60
    // by 80 picture becomes 90 * 80 / 60 = 120 high. The width check above keeps this division
    // from having a zero divisor.
    t.set_size_delta({size.x, size.x * picture->rect().height / picture->rect().width});
    return true;
}

// Both ways of logging in end here. An empty optional means a guest, and a value is the login
// code, even if the string is empty. Without a listener the answer is logged and dropped.
void CreditLoginPanel::OnLoginCallBack(const std::optional<std::string>& code) {
    if (auto listener = CreditLoginListenerSlot::Get())
        listener->OnLoginCallBack(code);
    else
        Log::w("CreditLoginPanel: nobody hears the login");
}

// The tap only starts the login. The panel passes a code on when the event registered in OnOpen
// brings one to OnWechatLogined.
void CreditLoginPanel::OnClickLogin() { WeShareMgr::S()->Login(LoginType::Wechat); }

void CreditLoginPanel::OnClickTourist() { OnLoginCallBack(std::nullopt); }

void CreditLoginPanel::OnClickIcon() { TGCenterMgr::S()->ShowAgeTips(std::make_shared<AgeTipsLog>()); }

// An event without a string argument is ignored. It must not be passed on as an empty optional,
// because the listener would take that for a guest login.
void CreditLoginPanel::OnWechatLogined(int /*key*/, const EventParams& args) {
    if (args.empty()) return;
    if (const auto* code = std::any_cast<std::string>(&args[0])) OnLoginCallBack(*code);
}

engine::FieldTable CreditLoginPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnLogin", &CreditLoginPanel::m_BtnLogin));
    fields.push_back(engine::field("m_BtnTouristLogin", &CreditLoginPanel::m_BtnTouristLogin));
    fields.push_back(engine::field("m_BtnIcon", &CreditLoginPanel::m_BtnIcon));
    return fields;
}

void CreditPrivacyPanel::OnUIInit() {
    OnClick(m_BtnAgree.get(), this, &CreditPrivacyPanel::OnClickAgree);
    OnClick(m_BtnDisAgree.get(), this, &CreditPrivacyPanel::OnClickDisAgree);
    OnClick(m_BtnCoop.get(), this, &CreditPrivacyPanel::OnClickCoop);
    // The agreement and policy buttons only show their titles.
}

void CreditPrivacyPanel::OnOpen() { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

// Agreeing closes the panel and reports "true".
void CreditPrivacyPanel::OnClickAgree() {
    CloseSelfPanel();
    AnalyticsHub::CustomEvent("CreditPrivacy", "true");
}

// Refusing reports "false" but does not close the panel, so the player still has the choice in
// front of them.
void CreditPrivacyPanel::OnClickDisAgree() {
    ToastService::ShowToast("请您同意授权，否则无法使用本APP");
    AnalyticsHub::CustomEvent("CreditPrivacy", "false");
}

void CreditPrivacyPanel::OnClickCoop() {
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) OpenCreditLink(config->cooperAgreement());
}

engine::FieldTable CreditPrivacyPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnAgree", &CreditPrivacyPanel::m_BtnAgree));
    fields.push_back(engine::field("m_BtnDisAgree", &CreditPrivacyPanel::m_BtnDisAgree));
    fields.push_back(engine::field("m_BtnUA", &CreditPrivacyPanel::m_BtnUA));
    fields.push_back(engine::field("m_BtnPA", &CreditPrivacyPanel::m_BtnPA));
    fields.push_back(engine::field("m_BtnCoop", &CreditPrivacyPanel::m_BtnCoop));
    return fields;
}

// Account deletion

void CreditLogoutPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    OnClick(m_BtnAgree.get(), this, &CreditLogoutPanel::OnClickAgree);
    OnClick(m_BtnDisAgree.get(), this, &CreditLogoutPanel::OnClickDisAgree);
    OnClick(m_BtnUA.get(), this, &CreditLogoutPanel::OnClickLink);
    // The tick is removed without notifying and before the listener is added. From then on m_Agree
    // follows the toggle, and OnClickAgree tests that member instead of the control.
    if (m_ToggleOn) {
        m_ToggleOn->set_is_on_without_notify(false);
        m_ToggleOn->on_value_changed().add_listener([this](bool on) { m_Agree = on; }, this);
    }
}

// The closing mark is cleared on each opening. Left set from an earlier close, it would make both
// answer buttons ignore their taps.
void CreditLogoutPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    m_Closing = false;
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    FormatWithProductName(m_TxtTitle.get());
    FormatWithProductName(m_TxtContent.get());
    FormatWithProductName(m_TxtLink.get());
}

void CreditLogoutPanel::OnClickLink() {
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) OpenCreditLink(config->logoutAgreement());
}

// The mark is set before anything else, so a second tap while the panel moves out cannot send
// another request or report.
void CreditLogoutPanel::CloseWithAnim() {
    m_Closing = true;
    // Still coming in (or never shown): nothing would play out, so it goes now.
    if (engine::ShowHideElement* element = selfElement(); element && element->visible())
        HideSelfWithAnim();
    else
        CloseSelfPanel();
}

// The animated way out ends here, so the panel is really closed only after it has finished hiding.
void CreditLogoutPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

// Without the tick the player gets a toast and the panel stays. With it the panel starts to close
// before the server is asked, and the outcome arrives later through one of the two callbacks.
void CreditLogoutPanel::OnClickAgree() {
    if (m_Closing) return;
    if (!m_Agree) {
        ToastService::ShowToast("请您确认阅读协议,或者点击取消退出");
        return;
    }
    CloseWithAnim();
    // Neither callback captures the panel, so the answer can arrive after it has closed. The local
    // user data is cleared only on success; a failure keeps it and shows a toast.
    CreditServerMgr::S()->RequestUserCancel([] { CreditUtils::ClearUserInfo(); },
                                            [] { ToastService::ShowToast("用户注销失败了，请重试"); });
    AnalyticsHub::CustomEvent("CreditLogout", CreditLocalInfoMgr::S()->localData().userId);
}

// Cancelling closes the same way but sends no request, and reports "cancel" in the place where
// agreeing reports the user id.
void CreditLogoutPanel::OnClickDisAgree() {
    if (m_Closing) return;
    CloseWithAnim();
    AnalyticsHub::CustomEvent("CreditLogout", "cancel");
}

engine::FieldTable CreditLogoutPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnAgree", &CreditLogoutPanel::m_BtnAgree));
    fields.push_back(engine::field("m_BtnDisAgree", &CreditLogoutPanel::m_BtnDisAgree));
    fields.push_back(engine::field("m_BtnUA", &CreditLogoutPanel::m_BtnUA));
    fields.push_back(engine::field("m_ToggleOn", &CreditLogoutPanel::m_ToggleOn));
    fields.push_back(engine::field("m_TxtTitle", &CreditLogoutPanel::m_TxtTitle));
    fields.push_back(engine::field("m_TxtContent", &CreditLogoutPanel::m_TxtContent));
    fields.push_back(engine::field("m_TxtLink", &CreditLogoutPanel::m_TxtLink));
    return fields;
}

// The events are registered before the untold answer is looked up, so an answer is met by one way
// or the other. If one is already waiting, the overlay closes without starting its timers.
void CreditServerConnectPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    RegisterEvent(CreditEventID::OnAddWithdrawProgressed, OnEvent(this, &CreditServerConnectPanel::OnProgressed));
    RegisterEvent(CreditEventID::OnCreditWithdrawError, OnEvent(this, &CreditServerConnectPanel::OnError));
    // The answer can come before the overlay's template: then it is told now.
    if (std::optional<CreditServerMgr::WithdrawalAnswer> answer = CreditServerMgr::S()->TakeUntoldWithdrawal()) {
        // Only a refusal is told here, in the server's words or, if those are empty, as a network
        // timeout. An accepted withdrawal closes the overlay without a toast.
        if (answer->refused) ToastService::ShowToast(answer->words.empty() ? "网络超时！" : answer->words);
        CloseSelfPanel();
        return;
    }
    Timer* timer = Timer::S();
    if (!timer) return;
    // A spin timer left from an earlier opening is stopped first. Otherwise its id would be
    // overwritten and it could no longer be cancelled.
    StopSpin();
    m_SpinTimer = timer->Post2Really(Run<int>([this](int) {
                                         if (!m_ImgLoading) return;
                                         engine::Transform& t = m_ImgLoading->game_object()->transform();
                                         t.set_local_rotation(t.local_rotation() + SPIN_STEP_DEGREES);
                                     }),
                                     SPIN_STEP_SECONDS, -1);
    CancelTimeout();
    // Fires once and gives up waiting. The id is reset first because this timer is already spent,
    // so the cancelling in OnClose passes it by.
    m_TimeoutTimer = timer->Post2Really(Run<int>([this](int) {
                                            m_TimeoutTimer = -1;
                                            ToastService::ShowToast("网络超时！");
                                            CloseSelfPanel();
                                        }),
                                        TIMEOUT_SECONDS, 1);
}

// Taking the stored answer removes it, so the next overlay does not find it and close at once on
// old news.
void CreditServerConnectPanel::OnProgressed(int /*key*/, const EventParams& /*args*/) {
    (void)CreditServerMgr::S()->TakeUntoldWithdrawal();  // told here
    StopSpin();
    CancelTimeout();
    CloseSelfPanel();
}

// The first argument is used when it is a string with text; a missing, mistyped or empty one gives
// the timeout wording. The spin is not stopped here but in OnClose.
void CreditServerConnectPanel::OnError(int /*key*/, const EventParams& args) {
    std::string text;
    if (!args.empty())
        if (const auto* message = std::any_cast<std::string>(&args[0])) text = *message;
    (void)CreditServerMgr::S()->TakeUntoldWithdrawal();
    ToastService::ShowToast(text.empty() ? "网络超时！" : text);
    CancelTimeout();
    CloseSelfPanel();
}

void CreditServerConnectPanel::OnClose() {
    // What came while it was up, unheard (a request that got no answer), is not told by a later overlay.
    (void)CreditServerMgr::S()->TakeUntoldWithdrawal();
    StopSpin();
    CancelTimeout();
}

// Both helpers leave the id at -1, so a handler may call them and OnClose may call them again
// without effect.
void CreditServerConnectPanel::StopSpin() { CancelTimer(m_SpinTimer); }
void CreditServerConnectPanel::CancelTimeout() { CancelTimer(m_TimeoutTimer); }

engine::FieldTable CreditServerConnectPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ImgLoading", &CreditServerConnectPanel::m_ImgLoading));
    return fields;
}

// The hub registration keeps a once flag of its own, so calling it from inside this call_once does
// not wait on the flag held here. The UI and hub components come before the four panels of this
// file.
void RegisterCreditPanelComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        RegisterCreditHubComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditLoginPanel>("CreditLoginPanel", CreditLoginPanel::Fields());
        ComponentRegistry::register_type<CreditPrivacyPanel>("CreditPrivacyPanel", CreditPrivacyPanel::Fields());
        ComponentRegistry::register_type<CreditLogoutPanel>("CreditLogoutPanel", CreditLogoutPanel::Fields());
        ComponentRegistry::register_type<CreditServerConnectPanel>("CreditServerConnectPanel",
                                                                   CreditServerConnectPanel::Fields());
    });
}

}  // namespace Morvik
