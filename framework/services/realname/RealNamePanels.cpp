/*
 * Runs the dialogs of the real-name system and turns the player's clicks into stored state and
 * calls on RealNameMgr. The choice, guest and introduction panels lead to the entry panel, which
 * checks the identity number, stores the age class in the preferences and then notifies the
 * manager. The choice and guest panels close on either real-name event, so a result reached in
 * another panel clears them too. Message texts arrive as open parameters, and the remote switches
 * decide whether the two limit screens show a close button. RegisterRealNameComponents has to run
 * before these panels can be created by name.
 */
#include "framework/services/realname/RealNamePanels.h"

#include <any>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/Timer.h"
#include "framework/services/realname/RealNameHelper.h"
#include "framework/services/realname/RealNameMgr.h"
#include "framework/services/realname/RealNameRemoteConfMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

namespace {

// A template may leave a button out: a null button gets no listener and the panel still works. The
// panel is also passed as the second argument of add_listener, next to the pointer the lambda
// captures.
template <typename P>
void OnClick(engine::Button* button, P* panel, void (P::*method)()) {
    if (button) button->on_click().add_listener([panel, method] { (panel->*method)(); }, panel);
}

void Show(engine::Component* c, bool shown) {
    if (c) c->game_object()->set_active(shown);
}

// Text in an EventParams entry can be held as std::string or, when a bare literal was passed, as
// const char*, and any_cast matches only the exact type, so both are tried. A missing index, a
// null pointer or another type gives an empty string.
std::string TextArg(const EventParams& args, std::size_t index) {
    if (index >= args.size()) return "";
    if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
    if (const auto* text = std::any_cast<const char*>(&args[index])) return *text ? *text : "";
    return "";
}

void OpenTop(EngineUI id, EventParams args = {}) {
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenTopPanel(id, PanelOpenCallback(), std::move(args));
}

std::string ProductName() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().product_name() : std::string();
}

// The text already in the control is the format string, and the result replaces it. The template
// must therefore carry the placeholder; a further call on the same control starts from the
// filled-in text.
void FormatWithProductName(engine::Text* text) {
    if (text) text->set_text(Format(text->text(), ProductName()));
}

// The member pointer selects which switch to read. Until the switches have been fetched there is
// no data and the answer is false, so the close buttons that depend on it stay hidden.
bool Switch(bool RealNameRemoteConfMgr::ParamsResponse::*member) {
    const auto& data = RealNameRemoteConfMgr::S()->data();
    return data && (*data).*member;
}

}  // namespace

void ReportOncePerInstall(const std::string& flagKey, const std::string& eventId, const std::string& label) {
    if (engine::Preferences::get_int(flagKey, 0) >= 1) return;
    // The quit report passes an empty label and so takes the form with an empty parameter set.
    if (label.empty())
        AnalyticsHub::CustomEvent(eventId, AnalyticsParams{});
    else
        AnalyticsHub::CustomEvent(eventId, label);
    // Written after the event has been handed over: if that call throws, the flag stays below 1
    // and a later call reports again.
    engine::Preferences::set_int(flagKey, 1);
}

// The choice

void RealNameSkipPanel::OnUIInit() {
    OnClick(m_SkipBtn.get(), this, &RealNameSkipPanel::OnClickSkip);
    OnClick(m_ConfirmBtn.get(), this, &RealNameSkipPanel::OnClickConfirm);
    OnClick(m_ProtectBtn.get(), this, &RealNameSkipPanel::OnClickProtect);
}

void RealNameSkipPanel::OnOpen() {
    RegisterEvent(EngineEventID::OnRealNameValid, OnEvent(this, &RealNameSkipPanel::HandleEvent));
    RegisterEvent(EngineEventID::OnRealNameCancle, OnEvent(this, &RealNameSkipPanel::HandleEvent));
    ReportOncePerInstall(SHOW_FLAG, "RealName_panelShow", "Confirm2ndPanel");
}

// Closes the panel first, so its disappearance does not depend on what the manager does with the
// refusal.
void RealNameSkipPanel::OnClickSkip() {
    CloseSelfPanel();
    RealNameMgr::S()->DoConfirmCancle();
}

// The choice stays open under the entry panel, so a player who closes the entry without verifying
// is back at the choice. It goes away when one of the events registered in OnOpen arrives.
void RealNameSkipPanel::OnClickConfirm() { OpenTop(EngineUI::RealNameCommitPanel); }

void RealNameSkipPanel::OnClickProtect() { OpenTop(EngineUI::RealNameChildProtectedPanel); }

void RealNameSkipPanel::HandleEvent(int, const EventParams&) { CloseSelfPanel(); }

// Starts from PanelFields() to keep the base panel's entries. A reference missing from this table
// is unknown to the component registry, which receives the table in RegisterRealNameComponents.
// The other Fields() methods of the panels work the same way.
engine::FieldTable RealNameSkipPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_SkipBtn", &RealNameSkipPanel::m_SkipBtn));
    fields.push_back(engine::field("m_ConfirmBtn", &RealNameSkipPanel::m_ConfirmBtn));
    fields.push_back(engine::field("m_ProtectBtn", &RealNameSkipPanel::m_ProtectBtn));
    return fields;
}

// Name and identity number

void RealNameCommitPanel::OnUIInit() {
    OnClick(m_BtnAgree.get(), this, &RealNameCommitPanel::OnClickAgree);
    OnClick(m_BtnClose.get(), this, &RealNameCommitPanel::OnClickClose);
}

void RealNameCommitPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});  // just below this panel
    FormatWithProductName(m_TxtContent.get());
}

// Has three outcomes. An empty name or number shows a toast, a number refused by ValidIDCard opens
// the message box, and in both cases this panel stays open for another try. An accepted number
// stores the age class and closes the panel. An input field missing from the template counts as
// empty.
void RealNameCommitPanel::OnClickAgree() {
    const std::string name = m_InputName ? m_InputName->text() : std::string();
    const std::string number = m_InputCard ? m_InputCard->text() : std::string();
    if (name.empty() || number.empty()) {
        ToastService::ShowToast(RealNameHelper::REALNAME_NEEDS);
        return;
    }
    if (RealNameHelper::ValidIDCard(number)) {
        // Only the age class is kept; neither the name nor the number.
        engine::Preferences::set_int(RealNameHelper::REALNAME_STATE_KEY,
                                     static_cast<int>(RealNameHelper::ValidAge18(number)));
        CloseSelfPanel();
        // The call carries no argument, so the manager can learn the new age class only from the
        // preferences; the value has to be stored before this point.
        RealNameMgr::S()->DoConfirmSuccess();
        return;
    }
    // The order is title, message, agree flag, as RealNamePopPanel::OnPanelOpen reads them. False
    // selects the back button, which only closes the box.
    OpenTop(EngineUI::RealNamePopPanel,
            {std::string("实名认证失败"), std::string(RealNameHelper::REALNAME_ID_ERROR), false});
}

engine::FieldTable RealNameCommitPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnAgree", &RealNameCommitPanel::m_BtnAgree));
    fields.push_back(engine::field("m_BtnClose", &RealNameCommitPanel::m_BtnClose));
    fields.push_back(engine::field("m_TxtContent", &RealNameCommitPanel::m_TxtContent));
    fields.push_back(engine::field("m_InputName", &RealNameCommitPanel::m_InputName));
    fields.push_back(engine::field("m_InputCard", &RealNameCommitPanel::m_InputCard));
    return fields;
}

// Message box

void RealNamePopPanel::OnUIInit() {
    OnClick(m_BtnAgree.get(), this, &RealNamePopPanel::OnClickAgree);
    OnClick(m_BtnBack.get(), this, &RealNamePopPanel::OnClickBack);
}

void RealNamePopPanel::OnPanelOpen(const EventParams& args) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});  // just below this panel
    // Title, message and flag are taken together or not at all: with two parameters or fewer, the
    // texts and buttons stay as they were.
    if (args.size() <= 2) return;
    if (m_TxtTitle) m_TxtTitle->set_text(TextArg(args, 0));
    if (m_TxtContent) m_TxtContent->set_text(TextArg(args, 1));
    // The pointer form of any_cast yields null unless the entry holds exactly a bool. An int 1
    // therefore counts as false and shows the back button. Exactly one of the two buttons is
    // requested visible.
    const bool* agree = std::any_cast<bool>(&args[2]);
    const bool showAgree = agree && *agree;
    Show(m_BtnAgree.get(), showAgree);
    Show(m_BtnBack.get(), !showAgree);
}

// The box closes after the callback has returned, whatever InvokePopConfirmCallback reports.
void RealNamePopPanel::OnClickAgree() {
    RealNameMgr::S()->InvokePopConfirmCallback();
    CloseSelfPanel();
}

engine::FieldTable RealNamePopPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnAgree", &RealNamePopPanel::m_BtnAgree));
    fields.push_back(engine::field("m_BtnBack", &RealNamePopPanel::m_BtnBack));
    fields.push_back(engine::field("m_TxtTitle", &RealNamePopPanel::m_TxtTitle));
    fields.push_back(engine::field("m_TxtContent", &RealNamePopPanel::m_TxtContent));
    return fields;
}

void RealNameTipPopPanel::OnPanelOpen(const EventParams& args) {
    // Without parameters the current texts stay. With only a title, the content is cleared,
    // because TextArg returns an empty string for the missing second entry.
    if (!args.empty()) {
        if (m_TitleText) m_TitleText->set_text(TextArg(args, 0));
        if (m_ContentText) m_ContentText->set_text(TextArg(args, 1));
    }
    if (Timer* timer = Timer::S()) {
        // Opening the notice again restarts its delay. Opened at 0 s and again at 1.5 s, it closes
        // at 3.5 s; without the cancel, the first timer would close it at 2 s. An id of 0 means
        // that no timer is pending.
        if (m_CloseTimer != 0) timer->Cancel(m_CloseTimer);
        m_CloseTimer = timer->Post2Scale(Run<int>(this, &RealNameTipPopPanel::DelayClose), CLOSE_DELAY);
    }
}

void RealNameTipPopPanel::DelayClose(int) {
    // This timer has already fired, so its id is forgotten before closing; otherwise OnClose would
    // try to cancel it.
    m_CloseTimer = 0;
    CloseSelfPanel();
}

// Covers a close by another route before the delay is over: the pending callback is bound to this
// panel and must not run for a notice that is already closed.
void RealNameTipPopPanel::OnClose() {
    if (m_CloseTimer != 0)
        if (Timer* timer = Timer::S()) timer->Cancel(m_CloseTimer);
    m_CloseTimer = 0;
}

engine::FieldTable RealNameTipPopPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TitleText", &RealNameTipPopPanel::m_TitleText));
    fields.push_back(engine::field("m_ContentText", &RealNameTipPopPanel::m_ContentText));
    return fields;
}

// Guest time over

void RealNameGuestFinishPanel::OnUIInit() {
    OnClick(m_ConfirmBtn.get(), this, &RealNameGuestFinishPanel::OnClickConfirm);
    OnClick(m_CloseBtn.get(), this, &RealNameGuestFinishPanel::OnClickClose);
}

void RealNameGuestFinishPanel::OnOpen() {
    RegisterEvent(EngineEventID::OnRealNameValid, OnEvent(this, &RealNameGuestFinishPanel::HandleEvent));
    RegisterEvent(EngineEventID::OnRealNameCancle, OnEvent(this, &RealNameGuestFinishPanel::HandleEvent));
    // Read once at opening, so switches that arrive later do not change a screen already shown.
    // With the switch off, this code offers only the confirm button.
    Show(m_CloseBtn.get(), Switch(&RealNameRemoteConfMgr::ParamsResponse::open_guest_close));
}

// The screen stays up behind the entry panel until a real-name event closes it, so closing the
// entry does not get past the guest limit.
void RealNameGuestFinishPanel::OnClickConfirm() {
    OpenTop(EngineUI::RealNameCommitPanel);
    ReportOncePerInstall(CONFIRM_FLAG, "RealName_from", "ForcePanel_Guest");
}

void RealNameGuestFinishPanel::HandleEvent(int, const EventParams&) { CloseSelfPanel(); }

engine::FieldTable RealNameGuestFinishPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ContentText", &RealNameGuestFinishPanel::m_ContentText));
    fields.push_back(engine::field("m_CloseBtn", &RealNameGuestFinishPanel::m_CloseBtn));
    fields.push_back(engine::field("m_ConfirmBtn", &RealNameGuestFinishPanel::m_ConfirmBtn));
    return fields;
}

// Minor limit reached

void RealNameChildWarningPopPanel::OnUIInit() {
    OnClick(m_QuiteBtn.get(), this, &RealNameChildWarningPopPanel::OnClickQuit);
    OnClick(m_CloseBtn.get(), this, &RealNameChildWarningPopPanel::OnClickClose);
}

void RealNameChildWarningPopPanel::OnOpen() {
    Show(m_CloseBtn.get(), Switch(&RealNameRemoteConfMgr::ParamsResponse::open_child_close));
}

void RealNameChildWarningPopPanel::OnClickQuit() {
    // Has to come before Quit(), which ends the process.
    ReportOncePerInstall(QUIT_FLAG, "RealName_ForceOffline", "");
    RealNameMgr::S()->Quit();
}

engine::FieldTable RealNameChildWarningPopPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_CloseBtn", &RealNameChildWarningPopPanel::m_CloseBtn));
    fields.push_back(engine::field("m_QuiteBtn", &RealNameChildWarningPopPanel::m_QuiteBtn));
    return fields;
}

// Rules for minors

void RealNameChildProtectedPanel::OnUIInit() {
    // OnClick deduces P from both the panel and the method. CloseSelfPanel is inherited, so its
    // member pointer names the base class and the two deductions would disagree; a lambda avoids
    // that.
    if (m_CloseBtn) m_CloseBtn->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void RealNameChildProtectedPanel::OnOpen() { ReportOncePerInstall(SHOW_FLAG, "RealName_panelShow", "RulesPanel"); }

engine::FieldTable RealNameChildProtectedPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_CloseBtn", &RealNameChildProtectedPanel::m_CloseBtn));
    return fields;
}

void RealNamePanel::OnUIInit() {
    OnClick(m_BtnAgree.get(), this, &RealNamePanel::OnClickAgree);
    OnClick(m_BtnClose.get(), this, &RealNamePanel::OnClickClose);
}

void RealNamePanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});  // just below this panel
    FormatWithProductName(m_TxtContent.get());
}

void RealNamePanel::OnClickAgree() {
    OpenTop(EngineUI::RealNameCommitPanel);
    CloseSelfPanel();
}

engine::FieldTable RealNamePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnAgree", &RealNamePanel::m_BtnAgree));
    fields.push_back(engine::field("m_BtnClose", &RealNamePanel::m_BtnClose));
    fields.push_back(engine::field("m_TxtContent", &RealNamePanel::m_TxtContent));
    return fields;
}

// Component types are registered once per process. The steps after call_once run on every call and
// fill in only a path prefix or mask entry that is still absent, then hand over to RegisterPanels.
void RegisterRealNameComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<RealNameSkipPanel>("RealNameSkipPanel", RealNameSkipPanel::Fields());
        ComponentRegistry::register_type<RealNameCommitPanel>("RealNameCommitPanel", RealNameCommitPanel::Fields());
        ComponentRegistry::register_type<RealNamePopPanel>("RealNamePopPanel", RealNamePopPanel::Fields());
        ComponentRegistry::register_type<RealNameTipPopPanel>("RealNameTipPopPanel", RealNameTipPopPanel::Fields());
        ComponentRegistry::register_type<RealNameGuestFinishPanel>("RealNameGuestFinishPanel",
                                                                   RealNameGuestFinishPanel::Fields());
        ComponentRegistry::register_type<RealNameChildWarningPopPanel>("RealNameChildWarningPopPanel",
                                                                       RealNameChildWarningPopPanel::Fields());
        ComponentRegistry::register_type<RealNameChildProtectedPanel>("RealNameChildProtectedPanel",
                                                                      RealNameChildProtectedPanel::Fields());
        ComponentRegistry::register_type<RealNamePanel>("RealNamePanel", RealNamePanel::Fields());
        // The mask has no behaviour of its own, so the base class is registered directly under the
        // mask's name.
        ComponentRegistry::register_type<AbstractPanel>("RealNameMaskPanel", AbstractPanel::PanelFields());
    });
    // A prefix set earlier is kept. With this one, "RealNamePanel/RealNameMaskPanel" becomes
    // "Resources/UI/Panels/RealNamePanel/RealNameMaskPanel".
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    // The dimming behind the real-name dialogs, unless the UI layer registered its own.
    if (!UIDataTable::Get(EngineUI::MaskPanel))
        UIDataTable::AddPanelData(EngineUI::MaskPanel, std::nullopt, "RealNamePanel/RealNameMaskPanel", true, 0);
    RealNameMgr::RegisterPanels();
}

}  // namespace Morvik
