/*
 * Drives a cash withdrawal from choosing an amount to sending the payee's details. The first panel
 * draws the balance and the amount cards from the shared account, and its button opens the commit
 * form when enough friends were invited, or the invitation panel otherwise. Server data arrives
 * through events, so the panels subscribe when they open, request what they need and redraw in the
 * handlers. The commit form sends the request and closes itself on the success event.
 * RegisterCreditWithdrawPanels has to run before these component types can be found by name.
 */
#include "framework/credit/CreditWithdrawPanels.h"

#include <any>
#include <cstdint>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/services/social/WeShareMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

using InviteSummary = CreditHttpPortData::Get_Invitation_Record::SubData;

// A reference that resolves to nothing is skipped, so a layout without this text widget still
// works; OnClick treats buttons the same way.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}
void OnClick(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> action) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(action), owner);
}
CreditLocalData& Account() { return CreditLocalInfoMgr::S()->localData(); }

// The text of an open argument of any plain kind.
std::string ArgText(const std::any& arg) {
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    // A null C string becomes an empty text here, because building a std::string from a null
    // pointer is undefined behaviour.
    if (const auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int>(&arg)) return std::to_string(*i);
    if (const auto* b = std::any_cast<bool>(&arg)) return *b ? "True" : "False";
    // A type not tested above, such as a float, gives an empty string rather than an error.
    return {};
}

// The pointer form of any_cast gives null when the first argument has another type, so callers
// need one null test for both cases. The result points into args and must not be kept after the
// handler returns.
const InviteSummary* Summary(const EventParams& args) {
    return args.empty() ? nullptr : std::any_cast<InviteSummary>(&args[0]);
}

// Falls back to 5 friends while the remote settings or their invitation handler are absent.
int InviteCountNeed() {
    const CreditRemoteConfMgr* conf = CreditRemoteConfMgr::S();
    return conf && conf->invitationHandler ? conf->invitationHandler->inviteCountNeed() : 5;
}
// Counted in hundredths of the amount shown to the player: the fallback 50000 appears as 500 in
// the rule text of the confirm panel.
int InviteCoinNeed() {
    const CreditRemoteConfMgr* conf = CreditRemoteConfMgr::S();
    return conf && conf->invitationHandler ? conf->invitationHandler->inviteCoinNeed() : 50000;
}

std::string ProductName() {
    auto player = CreditPlayerSlot::Get();
    return player ? player->ProductName() : std::string();
}

}  // namespace

// HideSelfWithAnim only starts the hiding; the panel is closed here, once the animation has ended,
// so the animation is not cut short.
void CreditWithdrawAnimPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

// Pairs each widget member with its name. The table goes to ComponentRegistry in
// RegisterCreditWithdrawPanels, so a new widget member needs an entry here too.
engine::FieldTable CreditWithdrawItemBase::Fields() {
    return {
        engine::field("m_TxtCash", &CreditWithdrawItemBase::m_TxtCash),
        engine::field("m_ImgNew", &CreditWithdrawItemBase::m_ImgNew),
        engine::field("m_TxtPt", &CreditWithdrawItemBase::m_TxtPt),
    };
}

// The index is the entry's position in the account's list, not the card's place on screen. If
// entry 0 is closed, the first visible card carries index 1. The stored price and mission id are
// what OnClickWithdraw reads later.
void CreditWithdrawItemBase::UpdateItem(int index, const CreditWithdrawItemData& data) {
    m_Index = index;
    SetText(m_TxtCash, Format("{0}元", data.cash));
    m_Cash = data.cash;
    m_MissionId = data.missionId;
    m_NeedPt = data.needPt;
    SetText(m_TxtPt, Format("售价:{0}{1}", data.needPt, "金币"));
    // Set in both directions, because cards are reused: a card that showed the badge for one entry
    // must lose it for the next.
    if (engine::Image* badge = m_ImgNew.get()) badge->game_object()->set_active(data.limit == 1);
}

engine::FieldTable CreditWithdrawPanel::Fields() {
    // Starts from the fields of the base panel, so those stay bound along with the ones added
    // here.
    engine::FieldTable fields = PanelFields();
    using P = CreditWithdrawPanel;
    for (auto f :
         {engine::field("m_TxtCoin", &P::m_TxtCoin), engine::field("m_TxtRedCoin", &P::m_TxtRedCoin),
          engine::field("m_ToggleGroup", &P::m_ToggleGroup), engine::field("m_BtnBack", &P::m_BtnBack),
          engine::field("m_BtnWithdraw", &P::m_BtnWithdraw), engine::field("m_AcceptedToggle", &P::m_AcceptedToggle),
          engine::field("m_WithdrawRuleBtn", &P::m_WithdrawRuleBtn)})
        fields.push_back(f);
    return fields;
}

void CreditWithdrawPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    OnClick(m_BtnBack, this, [this] { OnClickBack(); });
    OnClick(m_BtnWithdraw, this, [this] { OnClickWithdraw(); });
    OnClick(m_WithdrawRuleBtn, this, [this] { OnClickRuleBtn(); });
    if (engine::Toggle* accept = m_AcceptedToggle.get())
        accept->on_value_changed().add_listener([this](bool on) { OnToggleChange(on); }, this);
    // The cards are collected once from under the toggle group and form a fixed set that
    // UpdateItems fills. Without a group both lists stay empty and no card can be chosen.
    m_Toggles.clear();
    m_WithdrawItems.clear();
    if (engine::ToggleGroup* group = m_ToggleGroup.get()) {
        m_Toggles = group->game_object()->get_components_in_children<engine::Toggle>(true);
        m_WithdrawItems = group->game_object()->get_components_in_children<CreditWithdrawItemBase>(true);
    }
    for (engine::Toggle* toggle : m_Toggles) {
        // Old listeners go first, so that each toggle ends up with exactly one selection handler.
        toggle->on_value_changed().remove_all_listeners();
        toggle->on_value_changed().add_listener(
            [this, toggle](bool on) {
                // Switching cards can report one toggle going off and another going on. Only the
                // "on" report moves m_CurItem, so the order of the two does not matter.
                if (!on) return;
                m_CurItem = toggle->game_object()->get_component<CreditWithdrawItemBase>();
            },
            this);
    }
}

// Handlers are registered before the invitation request, so its answer cannot be missed. The panel
// then draws at once from the account data already held and corrects itself as events arrive.
void CreditWithdrawPanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    m_ActLittleWithdrawId = args.empty() ? std::string() : ArgText(args[0]);
    // Permission is never carried over from an earlier opening; it has to be earned again by a
    // fresh invitation answer.
    m_CanWithdraw = false;
    RegisterEvent(CreditEventID::OnCreditPtUpdate, OnEvent(this, &CreditWithdrawPanel::UpdateToken));
    RegisterEvent(CreditEventID::OnCreditWithdrawInfoFetched, OnEvent(this, &CreditWithdrawPanel::UpdateItems));
    RegisterEvent(CreditEventID::OnCreditUserInfoFetched, OnEvent(this, &CreditWithdrawPanel::UpdateUI));
    RegisterEvent(CreditEventID::OnCreditInviteInfoFetched,
                  OnEvent(this, &CreditWithdrawPanel::OnCreditInviteInfoFetched));
    CreditServerMgr::S()->GetInviteRecord();
    m_CurItem = nullptr;
    UpdateToken(0, {});
    UpdateItems(0, {});
    // The amounts are requested only when none are held; the answer comes back as
    // OnCreditWithdrawInfoFetched and runs UpdateItems.
    if (!Account().withdrawData || Account().withdrawData->lstItems.empty()) CreditServerMgr::S()->GetWithdrawInfos();
}

void CreditWithdrawPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    m_ActLittleWithdrawId.clear();
}

// The back key takes the same path as the back button, so the closing event is counted and the
// hide animation runs.
BackKeyCodeResult CreditWithdrawPanel::OnBackKeyDown() {
    OnClickBack();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// Serves both as an event handler and as a direct call from OnPanelOpen; it reads everything from
// the account, so the arguments are unused.
void CreditWithdrawPanel::UpdateToken(int, const EventParams&) {
    const int coins = Account().ServerCoin;
    if (Account().isLogOut) {
        SetText(m_TxtCoin, "00:00元");
    } else {
        // Coins per yuan: the balance in whole cents, in integers.
        const int ratio = Account().withdrawData ? Account().withdrawData->todayRatio : 10000;
        // With 12345 coins and a ratio of 10000 this gives 1234500 / 10000 = 123 cents, the rest
        // cut off. The product is taken in 64 bits because a 32-bit one would overflow above
        // 21474836 coins, and a ratio of zero or less gives 0 instead of a division by zero.
        const std::int64_t cents = ratio > 0 ? static_cast<std::int64_t>(coins) * 100 / ratio : 0;
        SetText(m_TxtCoin, CreditLocalInfoMgr::GetFormatServerCoin(static_cast<int>(cents)) + "元");
    }
    SetText(m_TxtRedCoin, Format("（{0}红包券）", coins));
}

// Rebuilds the whole card row: all cards are hidden and the selection dropped before the null
// test, so missing data cannot leave an old choice active on a hidden card.
void CreditWithdrawPanel::UpdateItems(int, const EventParams&) {
    CreditWithdrawData* withdraw = Account().withdrawData.get();
    m_NeedPhone = withdraw && withdraw->needPhone;
    m_WithdrawChannel = withdraw ? withdraw->withdrawChannel : std::string();
    for (CreditWithdrawItemBase* item : m_WithdrawItems) item->game_object()->set_active(false);
    m_CurItem = nullptr;
    if (!withdraw) return;
    std::size_t slot = 0;
    // Two counters run here: i walks the account's entries and slot the cards. Skipped entries use
    // up no card, and entries beyond the last card are not shown.
    for (std::size_t i = 0; i < withdraw->lstItems.size() && slot < m_WithdrawItems.size(); ++i) {
        const auto& data = withdraw->lstItems[i];
        // rfind with position 0 is a "starts with" test: "Toggle3" is kept, "MyToggle" is not.
        // Null and closed entries are skipped as well.
        if (!data || data->close || data->missionId.rfind("Toggle", 0) != 0) continue;
        CreditWithdrawItemBase* item = m_WithdrawItems[slot++];
        item->game_object()->set_active(true);
        item->UpdateItem(static_cast<int>(i), *data);
        // The first card shown becomes the default choice. m_CurItem is set directly, so it is
        // right even if the toggle was already on and reports no change.
        if (!m_CurItem) {
            m_CurItem = item;
            if (auto* toggle = item->game_object()->get_component<engine::Toggle>()) toggle->set_is_on(true);
        }
    }
}

// Both counts must reach the needed number. With 5 needed, 7 invited and 4 valid leaves the gate
// shut, while 7 and 5 opens it. The flag is only raised here; OnPanelOpen lowers it.
void CreditWithdrawPanel::OnCreditInviteInfoFetched(int, const EventParams& args) {
    const InviteSummary* summary = Summary(args);
    if (!summary) return;
    const int need = InviteCountNeed();
    if (summary->total >= need && summary->valid >= need) m_CanWithdraw = true;
}

// The checks run from account state to terms, selection and balance, and the first that fails ends
// the click. A balance equal to the price passes, since only a smaller one is refused.
void CreditWithdrawPanel::OnClickWithdraw() {
    if (Account().isLogOut) {
        ToastService::ShowToast("用户已注销");
        return;
    }
    if (!m_Accepted) {
        ToastService::ShowToast("请先阅读并同意结算协议");
        return;
    }
    if (!m_CurItem) return;
    if (Account().ServerCoin < m_CurItem->needPt()) {
        ToastService::ShowToast("余额不足");
        return;
    }
    UIMgr* ui = UIMgr::S();
    if (!ui) return;
    // The commit panel reads its arguments by position, the mission id at 0 and the channel at 2,
    // so the order of this list must not change.
    if (m_CanWithdraw)
        ui->OpenTopPanel(CreditUI::CreditWithdrawCommitPanel, {},
                         {m_CurItem->missionId(), m_NeedPhone, m_WithdrawChannel});
    else
        ui->OpenTopPanel(CreditUI::CreditWithdrawConfirmPanel, {}, {m_CurItem->index()});
}

void CreditWithdrawPanel::OnClickRuleBtn() {
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) OpenCreditLink(config->withdrawAccept());
}

void CreditWithdrawPanel::OnClickReport() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(CreditUI::CreditPopRecordPanel);
}

// Starts a login only while no WeChat id is stored. The resulting code is handled by
// CreditMgr::OnWechatLoginSuccess, not by this panel.
void CreditWithdrawPanel::OnClickBind() {
    if (Account().wechatId.empty()) WeShareMgr::S()->Login(LoginType::Wechat);
}

void CreditWithdrawPanel::OnClickBack() {
    AnalyticsHub::CustomEvent("withdraw_ClosePanel", AnalyticsValue());
    HideSelfWithAnim();
}

CreditWithdrawConfirmPanel::CreditWithdrawConfirmPanel()
    : m_ShareTitle("云阶问心录"),
      m_ShareDesc("云阶问心录奖励多多，快来下载跟我一起玩吧！记得填写邀请码【{0}】获得额外奖励！") {}

engine::FieldTable CreditWithdrawConfirmPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    using P = CreditWithdrawConfirmPanel;
    for (auto f : {engine::field("m_TxtRule", &P::m_TxtRule), engine::field("m_TxtInvited", &P::m_TxtInvited),
                   engine::field("m_TxtOK", &P::m_TxtOK), engine::field("m_TxtButton", &P::m_TxtButton),
                   engine::field("m_BtnWithdraw", &P::m_BtnWithdraw), engine::field("m_BtnBack", &P::m_BtnBack)})
        fields.push_back(f);
    return fields;
}

void CreditWithdrawConfirmPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    BindMainButton(true);
    OnClick(m_BtnBack, this, [this] { OnClickBack(); });
}

// Clearing first leaves one action on the button, so a click cannot both share and withdraw. The
// label is not touched here; callers change it together with the action.
void CreditWithdrawConfirmPanel::BindMainButton(bool withdraw) {
    engine::Button* button = m_BtnWithdraw.get();
    if (!button) return;
    button->on_click().remove_all_listeners();
    if (withdraw)
        button->on_click().add_listener([this] { OnClickWithdraw(); }, this);
    else
        button->on_click().add_listener([this] { OnClickShare(); }, this);
}

void CreditWithdrawConfirmPanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    // Without a config the link from the previous opening, or an empty one, stays in use.
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) m_InviteUrl = config->shareLink();
    RegisterEvent(CreditEventID::OnCreditInviteInfoFetched,
                  OnEvent(this, &CreditWithdrawConfirmPanel::OnCreditInviteInfoFetched));
    CreditServerMgr::S()->GetInviteRecord();
    m_CanWithdraw = false;
    SetText(m_TxtRule, Format("还差最后一步就能提现啦！邀请{0}个好友，且每位好友在游戏中获取{1}元现金",
                              InviteCountNeed(), static_cast<float>(InviteCoinNeed() * 0.01f)));
    // Each opening begins in the invite state, with the label and the action set together;
    // OnCreditInviteInfoFetched may switch both.
    SetText(m_TxtButton, "去邀请");
    BindMainButton(false);
    if (!args.empty()) m_MissionId = ArgText(args[0]);
}

// An event without a summary leaves the texts and the button as they are.
void CreditWithdrawConfirmPanel::OnCreditInviteInfoFetched(int, const EventParams& args) {
    const InviteSummary* summary = Summary(args);
    if (!summary) return;
    SetText(m_TxtInvited, Format("已邀请好友：{0}人", summary->total));
    SetText(m_TxtOK, Format("{0}", summary->valid));
    if (summary->valid >= 1 && summary->total >= 1 && summary->valid >= summary->total) {
        SetText(m_TxtButton, "立即提现");
        m_CanWithdraw = true;
        BindMainButton(true);
    }
}

void CreditWithdrawConfirmPanel::OnClickShare() {
    CreditMgr* credit = CreditMgr::S();
    if (!credit) return;
    // The {0} in the description is replaced by the player's invite code, so with the code AB12
    // the shared text contains AB12. The slogan has to be stored before DoShare, which sends
    // whatever was stored last.
    credit->SetShareSlogan(m_ShareTitle, Format(m_ShareDesc, Account().inviteCode), m_InviteUrl);
    credit->DoShare();
}

void CreditWithdrawConfirmPanel::OnClickWithdraw() {
    HideSelfWithAnim();
    if (UIMgr* ui = UIMgr::S())
        if (ui->FindPanel(CreditUI::CreditWithdrawPanel)) ui->ClosePanelAsUIID(CreditUI::CreditWithdrawPanel);
}

void CreditWithdrawConfirmPanel::OnClickBack() { HideSelfWithAnim(); }

void CreditWithdrawCommitPanel::OnPanelOpen(const EventParams& args) {
    CreditPayeeForm::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    if (!args.empty()) {
        m_MissionId = ArgText(args[0]);
        // The phone field is emptied without raising its change callbacks, so listeners do not
        // take this for typing.
        if (engine::InputField* phone = m_InputPhone.get()) phone->set_text_without_notify("");
    }
    // The channel is the third argument, so a shorter list keeps the channel already held.
    if (args.size() > 2) m_WithdrawChannel = ArgText(args[2]);
    RegisterEvent(CreditEventID::OnAddWithdrawProgressed,
                  OnEvent(this, &CreditWithdrawCommitPanel::OnWithdrawSucceeded));
    AnalyticsHub::CustomEvent("withdraw_OpenCommitPanel", AnalyticsValue());
}

// Without a complete payee nothing is opened or sent. The connecting panel goes up before the
// request starts.
void CreditWithdrawCommitPanel::OnClickWithdraw() {
    const std::optional<Payee> payee = ReadPayee();
    if (!payee) return;
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(CreditUI::CreditServerConnectPanel);
    CreditServerMgr* server = CreditServerMgr::S();
    // The last argument is a label ending in the user id, so user 42 gives "提现活动_42". ProductName
    // is empty when no player port is installed.
    server->WithdrawRequest(m_MissionId, payee->name, payee->idCard, payee->phone, m_WithdrawChannel, ProductName(),
                            "提现活动_" + Account().userId);
    // The form waits for this request's answer; a refused one sent nothing.
    m_Sent = server->withdrawPending();
}

// The paid form is done: nothing typed stays in it.
void CreditWithdrawCommitPanel::OnWithdrawSucceeded(int, const EventParams&) {
    // The success event is broadcast, so a form that has no request of its own out ignores it.
    // Lowering the flag first means a repeated event does nothing more.
    if (!m_Sent) return;
    m_Sent = false;
    ClearInputs();
    HideSelfWithAnim();
}

void CreditWithdrawCommitPanel::OnClickBack() {
    AnalyticsHub::CustomEvent("withdraw_CloseCommitPanel", AnalyticsValue());
    HideSelfWithAnim();
}

// call_once makes repeated calls of CreditMgr::RegisterPanels harmless here: each type and its
// field table is registered a single time.
void RegisterCreditWithdrawPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditWithdrawPanel>("CreditWithdrawPanel", CreditWithdrawPanel::Fields());
        ComponentRegistry::register_type<CreditWithdrawConfirmPanel>("CreditWithdrawConfirmPanel",
                                                                     CreditWithdrawConfirmPanel::Fields());
        ComponentRegistry::register_type<CreditWithdrawCommitPanel>("CreditWithdrawCommitPanel",
                                                                    CreditWithdrawCommitPanel::Fields());
        ComponentRegistry::register_type<CreditWithdrawItemBase>("CreditWithdrawItemBase",
                                                                 CreditWithdrawItemBase::Fields());
    });
}

}  // namespace Morvik
