/*
 * Runs the two invitation pop-ups, from button bindings to the credit server's answers. The first
 * panel asks for the invitation record each time it opens and fills its status and reward labels
 * when the matching event arrives, while code and link are shown at once from local data. Its
 * invite button opens the second panel, which sends a typed code and closes on the award event.
 * Both classes need their component and panel entries registered through the two functions at the
 * end.
 */
#include "game/features/share/InvitationPanels.h"

#include <any>
#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/services/device/UniClipboard.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/SmallControls.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/CreditPanelID.h"
#include "game/core/base/Define.h"

namespace Tallowin::Game {
namespace {

using Morvik::Bind;

using Morvik::SetText;

// Empty while the manager or its data is missing. Copying and sharing call this again at the
// click, so they use the code known then, not the one the label showed at opening.
std::string InviteCode() {
    Morvik::CreditLocalInfoMgr* mgr = Morvik::CreditLocalInfoMgr::S();
    return mgr && mgr->data() ? mgr->data()->inviteCode : std::string();
}

}  // namespace

engine::FieldTable CreditInvitationPanel::Fields() {
    using P = CreditInvitationPanel;
    // Starts from the parent's table; without it the pop-up's inherited fields would be missing
    // from this one.
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_TxtStatus", &P::m_TxtStatus));
    fields.push_back(engine::field("m_TxtReward", &P::m_TxtReward));
    fields.push_back(engine::field("m_TxtCode", &P::m_TxtCode));
    fields.push_back(engine::field("m_TxtLink", &P::m_TxtLink));
    fields.push_back(engine::field("m_BtnCopyCode", &P::m_BtnCopyCode));
    fields.push_back(engine::field("m_BtnCopyLink", &P::m_BtnCopyLink));
    fields.push_back(engine::field("m_BtnInvite", &P::m_BtnInvite));
    fields.push_back(engine::field("m_BtnShare", &P::m_BtnShare));
    fields.push_back(engine::field("m_BtnBack", &P::m_BtnBack));
    return fields;
}

void CreditInvitationPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    // Read once at init and reused by the label, the copy button and the share text; it stays
    // empty when there is no config.
    if (Morvik::CreditHttpConfig* config = Morvik::CreditHttpConfig::S()) m_InviteUrl = config->shareLink();
    Bind(m_BtnCopyCode, this, [this] { OnClickCopyCode(); });
    Bind(m_BtnCopyLink, this, [this] { OnClickCopyLink(); });
    Bind(m_BtnShare, this, [this] { OnClickShare(); });
    Bind(m_BtnBack, this, [this] { OnCloseWithAnim(); });
    Bind(m_BtnInvite, this, [] {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
            ui->OpenTopPanel(static_cast<int>(CreditPanelID::CreditGetInvitationPanel));
    });
}

void CreditInvitationPanel::OnPanelOpen(const Morvik::EventParams&) {
    // The listener is in place before the request goes out, so even an immediate answer finds it.
    RegisterEvent(Morvik::CreditEventID::OnCreditInviteInfoFetched,
                  Morvik::OnEvent(this, &CreditInvitationPanel::OnCreditInviteInfoFetched));
    Morvik::CreditServerMgr::S()->GetInviteRecord();
    m_Count = 0;
    SetText(m_TxtCode, "我的邀请码:" + InviteCode());
    SetText(m_TxtLink, "邀请链接：" + m_InviteUrl);
}

void CreditInvitationPanel::OnCreditInviteInfoFetched(int, const Morvik::EventParams& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so the sender must post this very SubData type.
    const auto* summary = std::any_cast<Morvik::CreditHttpPortData::Get_Invitation_Record::SubData>(&args[0]);
    if (!summary) return;
    m_Count = summary->total;
    SetText(m_TxtStatus, "已邀请人数:" + std::to_string(m_Count) + "人");
    // Computed locally from the friend count: 3 friends show 6000.
    SetText(m_TxtReward, "获得奖励:" + std::to_string(m_Count * REWARD_PER_FRIEND));
}

void CreditInvitationPanel::OnClickCopyCode() {
    Morvik::PlayDefaultButtonSound();
    Morvik::UniClipboard::SetText(InviteCode());
}

void CreditInvitationPanel::OnClickCopyLink() {
    Morvik::PlayDefaultButtonSound();
    Morvik::UniClipboard::SetText(m_InviteUrl);
}

void CreditInvitationPanel::OnClickShare() {
    Morvik::CreditMgr* credit = Morvik::CreditMgr::S();
    if (!credit) return;
    // The text, code and link have to be set before DoShare starts the share.
    credit->SetShareSlogan(
        Define::PRODUCT_NAME(),
        "这款游戏简单有趣，玩几分钟零花钱就有了！记得填写邀请码【" + InviteCode() + "】获得额外早餐费！", m_InviteUrl);
    credit->DoShare();
}

// Closes with the same animation as the back button and reports the key as handled.
Morvik::BackKeyCodeResult CreditInvitationPanel::OnBackKeyDown() {
    OnCloseWithAnim();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable CreditGetInvitationPanel::Fields() {
    using P = CreditGetInvitationPanel;
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_InputCode", &P::m_InputCode));
    fields.push_back(engine::field("m_BtnConfirm", &P::m_BtnConfirm));
    fields.push_back(engine::field("m_BtnBack", &P::m_BtnBack));
    return fields;
}

void CreditGetInvitationPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    Bind(m_BtnConfirm, this, [this] { OnClickConfirm(); });
    Bind(m_BtnBack, this, [this] { OnCloseWithAnim(); });
}

void CreditGetInvitationPanel::OnPanelOpen(const Morvik::EventParams&) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    RegisterEvent(Morvik::CreditEventID::OnCreditInviteAward,
                  Morvik::OnEvent(this, &CreditGetInvitationPanel::OnCreditInviteAward));
}

// A missing input field counts as an empty code, and an empty code just closes the panel without a
// request. Otherwise the text is sent as typed and the panel stays open until OnCreditInviteAward
// arrives, so the player can correct the code and confirm again.
void CreditGetInvitationPanel::OnClickConfirm() {
    Morvik::PlayDefaultButtonSound();
    const std::string code = m_InputCode ? m_InputCode->text() : std::string();
    if (code.empty()) {
        OnCloseWithAnim();
        return;
    }
    Morvik::CreditServerMgr::S()->BindInviteCode(code);
}

// The event's arguments are not looked at; its arrival alone closes the panel.
void CreditGetInvitationPanel::OnCreditInviteAward(int, const Morvik::EventParams&) { OnCloseWithAnim(); }

Morvik::BackKeyCodeResult CreditGetInvitationPanel::OnBackKeyDown() {
    OnCloseWithAnim();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// The once flag makes repeated calls harmless: the types are registered the first time only.
void RegisterInvitationComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditInvitationPanel>("CreditInvitationPanel",
                                                                CreditInvitationPanel::Fields());
        ComponentRegistry::register_type<CreditGetInvitationPanel>("CreditGetInvitationPanel",
                                                                   CreditGetInvitationPanel::Fields());
    });
}

void RegisterInvitationPanels() {
    const auto add = [](CreditPanelID id, std::type_index type, const char* path) {
        // An id that already has an entry keeps it, so calling this again adds no duplicate and
        // does not replace an earlier registration.
        if (!Morvik::UIDataTable::Get(static_cast<int>(id)))
            Morvik::UIDataTable::AddPanelData(static_cast<int>(id), type, path, true, 0);
    };
    add(CreditPanelID::CreditInvitationPanel, typeid(CreditInvitationPanel), CreditInvitationPanel::PANEL_PATH);
    add(CreditPanelID::CreditGetInvitationPanel, typeid(CreditGetInvitationPanel),
        CreditGetInvitationPanel::PANEL_PATH);
}

}  // namespace Tallowin::Game
