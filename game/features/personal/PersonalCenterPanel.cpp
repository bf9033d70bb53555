/*
 * Fills and drives the personal page from the credit account, the stored push preference and the
 * configured agreement addresses. OnUIInit wires the buttons and sets the push switch; OnPanelOpen
 * subscribes to the user-info event and then calls its handler directly, so one method draws both
 * the first and the later texts. The account and the managers may be absent, in which case texts
 * fall back to bare labels and clicks do nothing.
 */
#include "game/features/personal/PersonalCenterPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/services/device/UniClipboard.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/CreditPanelID.h"

namespace Tallowin::Game {
namespace {

using Morvik::Bind;

using Morvik::SetText;

// Gives null both without a manager and without account data, so callers have a single case to
// test.
Morvik::CreditLocalData* Account() {
    Morvik::CreditLocalInfoMgr* mgr = Morvik::CreditLocalInfoMgr::S();
    return mgr ? mgr->data() : nullptr;
}

void OpenTop(CreditPanelID id) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(static_cast<int>(id));
}

}  // namespace

// The base panel's fields come first in the list, so that its own template entries are read along
// with these.
engine::FieldTable PersonalCenterPanel::Fields() {
    using P = PersonalCenterPanel;
    engine::FieldTable fields = AbstractAdsPanel::PanelFields();
    fields.push_back(engine::field("m_BtnClose", &P::m_BtnClose));
    fields.push_back(engine::field("m_TxtName", &P::m_TxtName));
    fields.push_back(engine::field("m_TxtUserId", &P::m_TxtUserId));
    fields.push_back(engine::field("m_TxtInviteCode", &P::m_TxtInviteCode));
    fields.push_back(engine::field("m_BtnLogout", &P::m_BtnLogout));
    fields.push_back(engine::field("m_BtnUA", &P::m_BtnUA));
    fields.push_back(engine::field("m_BtnPA", &P::m_BtnPA));
    fields.push_back(engine::field("m_BtnInvite", &P::m_BtnInvite));
    fields.push_back(engine::field("m_ButtonToggle", &P::m_ButtonToggle));
    return fields;
}

// The WeChat name wins and the plain nickname stands in when it is empty: an empty first name with
// "游客123" gives "微信名：123".
std::string PersonalCenterPanel::NameText(const std::string& wxnickname, const std::string& nickname) {
    std::string text = "微信名：" + (wxnickname.empty() ? nickname : wxnickname);
    const std::string guest = "游客";
    // The position isn't moved on after an erase, because the following text has slid into it;
    // "游客游客" thus loses both.
    for (std::size_t at = text.find(guest); at != std::string::npos; at = text.find(guest, at))
        text.erase(at, guest.size());
    return text;
}

// Only a stored 1 means on, so a player who has never touched the switch has it off.
bool PersonalCenterPanel::IsOpenPush() { return engine::Preferences::get_int(PUSH_KEY, 0) == 1; }

void PersonalCenterPanel::OnUIInit() {
    AbstractAdsPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnClickClose(); });
    Bind(m_BtnUA, this, [this] { OnClickUA(); });
    Bind(m_BtnPA, this, [this] { OnClickPA(); });
    Bind(m_BtnLogout, this, [this] { OnClickLogout(); });
    Bind(m_BtnInvite, this, [this] { OnClickInvite(); });
    // The switch starts from the stored preference, whatever state the template gives it.
    if (ButtonToggle* toggle = m_ButtonToggle.get()) {
        toggle->SetIsOn(IsOpenPush());
        toggle->SetAction([this] { OnTogglePush(); });
    }
}

void PersonalCenterPanel::OnPanelOpen(const Morvik::EventParams&) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    // Subscribing covers later answers only; the direct call below shows what is already known,
    // with a key and arguments the handler ignores.
    RegisterEvent(Morvik::CreditEventID::OnCreditUserInfoFetched,
                  Morvik::OnEvent(this, &PersonalCenterPanel::OnUserInfoUpdate));
    OnUserInfoUpdate(0, {});
}

// Rebuilds all three texts on each call, so nothing of a previous account remains. Without an
// account the name and id lines keep just their labels.
void PersonalCenterPanel::OnUserInfoUpdate(int, const Morvik::EventParams&) {
    Morvik::CreditLocalData* account = Account();
    const std::string empty;
    SetText(m_TxtName, NameText(account ? account->wxnickname : empty, account ? account->nickname : empty));
    SetText(m_TxtUserId, "用户ID：" + (account ? account->userId : empty));
    // The code shows as soon as it is known; an account without one hides the line.
    const std::string code = account ? account->inviteCode : empty;
    if (engine::Text* t = m_TxtInviteCode.get()) {
        t->game_object()->set_active(!code.empty());
        if (!code.empty()) t->set_text("邀请码：" + code);
    }
}

// The new value is stored first and the switch is then drawn from the store, so the two agree. A
// missing key reads as 0, which makes the first press store 1.
void PersonalCenterPanel::OnTogglePush() {
    engine::Preferences::set_int(PUSH_KEY, IsOpenPush() ? 0 : 1);
    if (ButtonToggle* toggle = m_ButtonToggle.get()) toggle->SetIsOn(IsOpenPush());
}

// Without a configuration there is no address to open, and the press has no effect.
void PersonalCenterPanel::OnClickUA() {
    if (Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S())
        Morvik::ExternalUrl::Open(config->userAgreement());
}

void PersonalCenterPanel::OnClickPA() {
    if (Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S())
        Morvik::ExternalUrl::Open(config->privacyAgreement());
}

void PersonalCenterPanel::OnClickLogout() { OpenTop(CreditPanelID::CreditLogoutPanel); }
void PersonalCenterPanel::OnClickInvite() { OpenTop(CreditPanelID::CreditInvitationPanel); }

void PersonalCenterPanel::OnClickCopy() {
    if (Morvik::CreditLocalData* account = Account()) Morvik::UniClipboard::SetText(account->inviteCode);
}

// Reports the key as handled, so the same press doesn't go on to close something beneath this
// page.
Morvik::BackKeyCodeResult PersonalCenterPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Tallowin::Game
