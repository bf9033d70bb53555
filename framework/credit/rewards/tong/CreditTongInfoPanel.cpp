/*
 * Runs the panel where a player collects contribution, turns it into cash and withdraws that cash.
 * Opening resets the local counters, draws a first state and asks the server for the real one; the
 * answer updates CreditTongMgr, then the panel. UpdateContribution is the common redraw, called
 * after each change to contribution, cash or settings, and it reads the transform count and the
 * needed star from CreditTongMgr. Server answers may arrive after the panel has gone, so callbacks
 * that touch it hold a reference they test first, while account and manager state is updated
 * regardless.
 */
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/credit/rewards/tong/CreditTongUI.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

namespace tween = engine::tween;

// Replaces the step's reward amount once the transform count exceeds the number of configured
// steps; it is a whole sentence, so it comes with its own font size.
constexpr const char* LONG_STEP_TEXT = "徒弟徒孙每次在游戏中提现300元，师傅也可获得300元";
constexpr int LONG_STEP_FONT_SIZE = 20;

void Toast(const std::string& text) { ToastService::ShowToast(text); }

void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> press) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(press), owner);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->set_active(shown);
}

// For references to components, which are hidden through their game object. A reference to a game
// object picks the plain overload above.
template <typename C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->game_object()->set_active(shown);
}

CreditLocalData* Account() {
    CreditLocalInfoMgr* mgr = CreditLocalInfoMgr::S();
    return mgr ? mgr->data() : nullptr;
}

// Null until the manager, its handler and the fetched configuration all exist. The pointer refers
// to the handler's own data, so use it at once and do not keep it.
const CreditRCTongHandler::RCTongConf* TongConf() {
    CreditRemoteConfMgr* remote = CreditRemoteConfMgr::S();
    if (!remote || !remote->tongHandler || !remote->tongHandler->conf()) return nullptr;
    return &*remote->tongHandler->conf();
}

// A double in its shortest round-trip form ("0.3", "5").
std::string Shortest(double value) {
    // 32 characters are enough, as the shortest form of a double needs at most 24; the fallback
    // covers a reported error.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Rounds to whole hundredths before formatting. 0.29 * 100 comes out slightly below 29 in binary,
// so a plain cast would give 28, while llround gives 29.
std::string Yuan2(double yuan) {
    return CreditLocalInfoMgr::GetFormatServerCoin(static_cast<int>(std::llround(yuan * 100)));
}

}  // namespace

engine::FieldTable CreditTongInfoPanel::Fields() {
    using P = CreditTongInfoPanel;
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &P::m_BtnClose));
    fields.push_back(engine::field("m_BtnAllGetContri", &P::m_BtnAllGetContri));
    fields.push_back(engine::field("m_BtnWithdraw", &P::m_BtnWithdraw));
    fields.push_back(engine::field("m_BtnTransformStar", &P::m_BtnTransformStar));
    fields.push_back(engine::field("m_BtnInvite", &P::m_BtnInvite));
    fields.push_back(engine::field("m_TxtStepMoney", &P::m_TxtStepMoney));
    fields.push_back(engine::field("m_TxtContri", &P::m_TxtContri));
    fields.push_back(engine::field("m_TxtCash", &P::m_TxtCash));
    fields.push_back(engine::field("m_ImgFillContri", &P::m_ImgFillContri));
    fields.push_back(engine::field("m_ToggleOnColor", &P::m_ToggleOnColor));
    fields.push_back(engine::field("m_ToggleOffColor", &P::m_ToggleOffColor));
    fields.push_back(engine::field("m_TmpSon", &P::m_TmpSon));
    fields.push_back(engine::field("m_TmpGrondSon", &P::m_TmpGrondSon));
    fields.push_back(engine::field("m_Level1Toggle", &P::m_Level1Toggle));
    fields.push_back(engine::field("m_Level2Toggle", &P::m_Level2Toggle));
    fields.push_back(engine::field("m_TrsRootLevel1", &P::m_TrsRootLevel1));
    fields.push_back(engine::field("m_TrsRootLevel2", &P::m_TrsRootLevel2));
    fields.push_back(engine::field("m_BubbleBase", &P::m_BubbleBase));
    fields.push_back(engine::field("m_InviteItemBase", &P::m_InviteItemBase));
    fields.push_back(engine::field("m_HelpRootObj", &P::m_HelpRootObj));
    fields.push_back(engine::field("m_HelpCloseBtn", &P::m_HelpCloseBtn));
    fields.push_back(engine::field("m_HelpOpenBtn", &P::m_HelpOpenBtn));
    fields.push_back(engine::field("m_DebugInput", &P::m_DebugInput));
    fields.push_back(engine::field("m_BtnDebugBind", &P::m_BtnDebugBind));
    fields.push_back(engine::field("m_GetRewardBtn", &P::m_GetRewardBtn));
    return fields;
}

void CreditTongInfoPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnClickClose(); });
    Bind(m_BtnAllGetContri, this, [this] { OnClickAllGetContri(); });
    Bind(m_BtnWithdraw, this, [this] { OnClickWithdraw(); });
    Bind(m_BtnTransformStar, this, [this] { OnClickTransform(); });
    Bind(m_BtnInvite, this, [this] { OnClickInvite(); });
    Bind(m_HelpCloseBtn, this, [this] { OnHelpCloseBtnClick(); });
    Bind(m_HelpOpenBtn, this, [this] { OnHelpOpenBtnClick(); });
    Bind(m_BtnDebugBind, this, [this] { OnClickDebug(); });
    // Always asks for the award of one invited friend; the button is hidden a few lines below,
    // together with the debug controls.
    Bind(m_GetRewardBtn, this, [this] { OnGetReward(1); });
    if (engine::Toggle* t = m_Level1Toggle.get())
        t->on_value_changed().add_listener([this](bool on) { OnLevel1ToggleOnClick(on); }, this);
    if (engine::Toggle* t = m_Level2Toggle.get())
        t->on_value_changed().add_listener([this](bool on) { OnLevel2ToggleOnClick(on); }, this);
    SetShown(m_BtnDebugBind, false);
    SetShown(m_DebugInput, false);
    SetShown(m_GetRewardBtn, false);
}

// Undoes what opening set up: bubbles go back, and the item lists and award states are emptied so
// that the next opening collects them afresh.
void CreditTongInfoPanel::OnClose() {
    AbstractPanel::OnClose();
    ReturnAllBubbles();
    m_InviteItemsLevel1.clear();
    m_InviteItemsLevel2.clear();
    m_DictInviteAwardsStatus.clear();
    // The pulse on this button loops without end, so it has to be stopped explicitly.
    if (engine::Button* b = m_BtnTransformStar.get()) tween::kill(b->game_object());
}

void CreditTongInfoPanel::OnPanelOpen(const EventParams&) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    RegisterEvent(CreditEventID::OnCreditTongSettingFetched,
                  OnEvent(this, &CreditTongInfoPanel::OnCreditTongSettingFetched));
    RegisterEvent(CreditEventID::OnAddWithdrawProgressed, OnEvent(this, &CreditTongInfoPanel::OnAddWithdrawProgressed));
    // The counters and labels are reset before FetchTongInfo, so values from an earlier opening
    // are not shown and the answer is never overwritten by the reset.
    m_VerifiedInvitedCount = 0;
    m_CurContri = 0;
    CollectFriendItems(m_InviteItemsLevel1, m_TrsRootLevel1);
    CollectFriendItems(m_InviteItemsLevel2, m_TrsRootLevel2);
    m_StuCountLvl1 = 0;
    m_StuCountLvl2 = 0;
    m_DictInviteAwardsStatus.clear();
    SetText(m_TmpSon, "一级好友(0)");
    SetText(m_TmpGrondSon, "二级好友(0)");
    FetchTongInfo();
    OnCreditTongGenStar(0, {});
    // Draws the panel at once with a contribution of 0; the server's answer redraws it with the
    // real value.
    UpdateContribution();
    // Shows the account's master id as the hint of the debug input. The cast guards against a
    // placeholder that is not a text.
    if (engine::InputField* input = m_DebugInput.get())
        if (auto* placeholder = dynamic_cast<engine::Text*>(input->placeholder()))
            if (CreditLocalData* account = Account()) placeholder->set_text(account->masterId);
    if (engine::Toggle* t = m_Level1Toggle.get()) t->set_is_on(true);
    if (engine::Toggle* t = m_Level2Toggle.get()) t->set_is_on(false);
    // Called directly so that the second page is hidden and its label recoloured without relying
    // on the toggle to report a change.
    OnLevelToggle(m_TmpGrondSon, m_TrsRootLevel2, false);
    AnalyticsHub::CustomEvent("w_open_share", static_cast<const char*>(nullptr));
}

void CreditTongInfoPanel::FetchTongInfo() {
    // The callbacks hold this reference in place of a bare pointer, so they can tell whether the
    // panel still exists.
    engine::Ref<CreditTongInfoPanel> alive(this);
    CreditServerMgr::S()->GetTongInfo(
        Run<const CreditServerMgr::TongInfoData&>([alive](const CreditServerMgr::TongInfoData& data) {
            CreditTongInfoPanel* panel = alive.get();
            if (!panel) return;  // closed before the answer came
            CreditTongMgr* tong = CreditTongMgr::S();
            // The manager is brought up to date first, because UpdateContribution reads its count
            // and needed star and would otherwise draw the old step.
            tong->m_TransfromCount = data.tong.transform_count;
            tong->RefreshStarStep();
            panel->m_CurContri = data.tong.star;
            panel->UpdateContribution();
            // Students are grouped by level under the keys "1" and "2". A level absent from the
            // answer keeps the 0 set on opening.
            if (auto it = data.students.find("1"); it != data.students.end()) {
                panel->m_StuCountLvl1 = it->second.total;
                if (auto player = CreditPlayerSlot::Get()) player->SetOneLevelFriend(panel->m_StuCountLvl1);
            }
            if (auto it = data.students.find("2"); it != data.students.end()) panel->m_StuCountLvl2 = it->second.total;
            SetText(panel->m_TmpSon, "一级好友(" + std::to_string(panel->m_StuCountLvl1) + ")");
            SetText(panel->m_TmpGrondSon, "二级好友(" + std::to_string(panel->m_StuCountLvl2) + ")");
            // Runs after the totals are stored, since each call passes its level's total along
            // with the item list to fill.
            panel->FetchStuLevelInfo(panel->m_InviteItemsLevel1, panel->m_StuCountLvl1, 1);
            panel->FetchStuLevelInfo(panel->m_InviteItemsLevel2, panel->m_StuCountLvl2, 2);
            panel->m_VerifiedInvitedCount = data.tong.verified_student_count;
            panel->PlaceInviteBubbles(data.tong.invite_award_info);
        }),
        Run<>([alive] {
            if (CreditTongInfoPanel* panel = alive.get()) panel->OnTongCodeError();
        }));
}

// Redraws the transform button, the progress bar, the cash line and the reward of the current
// step. With 50 of 200 the ratio is 0.25, the bar is a quarter full and the text reads "50/200";
// with 300 the bar stops at 1 and the button pulses.
void CreditTongInfoPanel::UpdateContribution() {
    CreditTongMgr* tong = CreditTongMgr::S();
    const int need = tong->m_TransformNeedStar;
    const float ratio = static_cast<float>(m_CurContri) / static_cast<float>(need);
    if (engine::Button* b = m_BtnTransformStar.get()) {
        engine::Transform& transform = b->game_object()->transform();
        // Stopped on every redraw: this ends the pulse once the ratio falls below 1, and keeps
        // repeated redraws from stacking endless tweens on one button.
        tween::kill(b->game_object());
        if (ratio >= 1) tween::scale(transform, 1.1f, 0.5f)->set_loops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Image* fill = m_ImgFillContri.get()) fill->set_fill_amount(std::clamp(ratio, 0.0f, 1.0f));
    SetText(m_TxtContri, std::to_string(m_CurContri) + "/" + std::to_string(need));
    CreditLocalData* account = Account();
    SetText(m_TxtCash, "当前余额：" + Yuan2(account ? account->cash : 0) + "元");

    const CreditRCTongHandler::RCTongConf* conf = TongConf();
    const int steps = conf ? static_cast<int>(conf->rewardSteps.size()) : 0;
    const int count = tong->m_TransfromCount;
    // Past the last configured step there is no amount to show, so the sentence takes its place
    // and the bar and counter drawn above are blanked. A missing configuration counts as 0 steps.
    if (steps < count) {
        SetText(m_TxtStepMoney, LONG_STEP_TEXT);
        if (engine::Text* t = m_TxtStepMoney.get()) t->set_font_size(LONG_STEP_FONT_SIZE);
        if (engine::Image* fill = m_ImgFillContri.get()) fill->set_fill_amount(0);
        SetText(m_TxtContri, "");
        return;
    }
    const int index = std::clamp(count, 0, steps);
    // GetReward is asked only for an index inside the configured steps; otherwise the text falls
    // back to "0".
    const std::string reward = conf && index < steps ? conf->GetReward(index) : std::string("0");
    SetText(m_TxtStepMoney, reward + "元");
}

// Checks the needed star, the contribution and the remaining cash in turn, and contacts the server
// only if all three allow it.
void CreditTongInfoPanel::OnClickTransform() {
    CreditTongMgr* tong = CreditTongMgr::S();
    // A negative need means there are no usable settings. This must come first, because any
    // contribution would pass the comparison below; the settings are fetched again and the player
    // has to press once more.
    if (tong->m_TransformNeedStar < 0) {
        Toast("服务器校验失败，请检查网络后重试");
        tong->FetchTongSettings();
        return;
    }
    if (m_CurContri < tong->m_TransformNeedStar) {
        Toast("贡献值不足，自己和好友观看视频都可以产生贡献哦");
        return;
    }
    CreditLocalData* account = Account();
    // Cash from an earlier transform has to be withdrawn before the next one, so a balance of even
    // 0.3 stops here.
    if (account && account->cash > 0) {
        Toast("还有邀请奖励余额没有提现哦，请先去提现");
        return;
    }
    engine::Ref<CreditTongInfoPanel> alive(this);
    CreditServerMgr::S()->TongStarTransform(
        Run<const CreditHttpPortData::Tong_Star_Transform::SubData&>(
            [alive](const CreditHttpPortData::Tong_Star_Transform::SubData& data) {
                CreditTongMgr* tong = CreditTongMgr::S();
                // The manager and the account take the new values even if the panel has closed,
                // since they outlive it; only the contribution and the redraw need the panel.
                tong->m_TransfromCount = data.transform_count;
                tong->RefreshStarStep();
                if (CreditLocalData* account = Account()) account->SetCashCount(data.cash);
                if (CreditTongInfoPanel* panel = alive.get()) {
                    panel->m_CurContri = data.star;
                    panel->UpdateContribution();
                }
                Toast("兑换成功，获得现金<color=#FF0000>" + Shortest(data.cash_delta) + "</color>元");
            }),
        Run<std::string>([](std::string) { Toast("兑换失败"); }));
}

// Builds the mission id from the reward with one decimal and the point removed: 0.3 becomes "0.3"
// and adds "03", while 5 becomes "5.0" and adds "50". The one decimal is part of the id, so
// changing the format changes which mission is requested.
std::string CreditTongInfoPanel::WithdrawMissionId(const std::string& prefix, float reward) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(reward));
    std::string text = buffer;
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return prefix + text;
}

// Withdraws the reward of the step reached by the last transform. Larger rewards continue in a
// separate panel, smaller ones are requested from here.
void CreditTongInfoPanel::OnClickWithdraw() {
    CreditLocalData* account = Account();
    const double cash = account ? account->cash : 0;
    const int count = CreditTongMgr::S()->m_TransfromCount;
    // A missing account gives a cash of 0 and stops here, which is why the account can be used
    // without a test further down.
    if (cash <= 0) {
        Toast("当前现金还不够提现");
        return;
    }
    const CreditRCTongHandler::RCTongConf* conf = TongConf();
    if (!conf || conf->rewardSteps.empty()) {
        Toast("当前现金提现任务不存在");
        return;
    }
    // Nothing has been transformed yet, so there is no earlier step to pay and the index below
    // would be -1.
    if (count == 0) return;
    float reward = 0;
    // The count has already moved past the transform being paid: after the first transform it is 1
    // and the reward is entry 0.
    if (!engine::parse_number(conf->GetReward(count - 1), reward)) reward = 0;
    // Compared in hundredths: a reward of 0.3 needs 30, so a cash of 0.25 gives 25 and is refused.
    if (cash * 100.0 < static_cast<double>(static_cast<int>(reward * 100.0f))) {
        Toast("当前现金还不够提现");
        return;
    }
    const std::string missionId = WithdrawMissionId(conf->drawTaskId, reward);
    UIMgr* ui = UIMgr::S();
    // Rewards above 3 go to the commit panel, which receives the mission id; exactly 3 is still
    // handled here.
    if (reward > 3) {
        if (ui) ui->OpenTopPanel(CreditTongUI::CreditWithdrawCommitPanel, {}, EventParams{missionId});
        return;
    }
    // The direct payment needs a bound WeChat id, so this is tested before the waiting overlay
    // opens.
    if (account->wechatId.empty()) {
        Toast("请先绑定微信");
        return;
    }
    // Paid to WeChat at once; the overlay closes on the withdrawal's result.
    if (ui) ui->OpenTopPanel(CreditUI::CreditServerConnectPanel);
    auto player = CreditPlayerSlot::Get();
    // The server pays this from the transform cash: take its new balance, or
    // the panel would keep refusing the next transform over cash already paid.
    CreditServerMgr::S()->WithdrawRequest_WXPay(
        missionId, player ? player->ProductName() : std::string(), "裂变_" + account->userId, 0,
        Run<const CreditHttpPortData::WithdrawDeltas&>(
            [alive = engine::Ref<CreditTongInfoPanel>(this)](const CreditHttpPortData::WithdrawDeltas& data) {
                if (CreditLocalData* paid = Account()) paid->SetCashCount(data.current_cash);
                if (CreditTongInfoPanel* panel = alive.get()) panel->UpdateContribution();
            }));
}

void CreditTongInfoPanel::OnClickInvite() {
    AnalyticsHub::CustomEvent("w_start_share", static_cast<const char*>(nullptr));
    CreditTongMgr::S()->DoMobShare();
}

// The callbacks do not use the panel, so they need no check that it is still open. Award type 1 is
// announced as cash and type 0 as contribution; the event goes out for any type, carrying the new
// star and cash values with the invite count.
void CreditTongInfoPanel::OnGetReward(int inviteCount) {
    CreditServerMgr::S()->GetTongInviteAward(
        inviteCount,
        Run<const CreditHttpPortData::Get_Tong_Invite_Award::SubData&>(
            [inviteCount](const CreditHttpPortData::Get_Tong_Invite_Award::SubData& data) {
                if (data.award_type == 1)
                    Toast("领取成功，现金+" + Yuan2(data.value_delta));
                else if (data.award_type == 0)
                    Toast("领取成功，贡献+" + Shortest(data.value_delta));
                EventSystem::S()->Send(CreditEventID::OnCreditTongInviteAward, data.star, data.cash, inviteCount);
            }),
        Run<std::string>([](std::string msg) { Toast("奖励条件验证失败，不可领取" + msg); }));
}

// Colours the tab's label and shows or hides its page. Called for on and off alike, so each tab
// looks after itself.
void CreditTongInfoPanel::OnLevelToggle(const engine::Ref<engine::Text>& label,
                                        const engine::Ref<engine::GameObject>& root, bool isOn) {
    if (engine::Text* t = label.get()) t->set_color(isOn ? m_ToggleOnColor : m_ToggleOffColor);
    // The tab's page is the node two levels above its item root.
    engine::GameObject* node = root.get();
    // Stops with null when the hierarchy is shallower than two levels, and then no page is
    // switched.
    for (int up = 0; up < 2 && node; ++up) {
        engine::Transform* parent = node->transform().parent();
        node = parent ? &parent->game_object() : nullptr;
    }
    if (node) node->set_active(isOn);
}

void CreditTongInfoPanel::OnLevel1ToggleOnClick(bool isOn) { OnLevelToggle(m_TmpSon, m_TrsRootLevel1, isOn); }
void CreditTongInfoPanel::OnLevel2ToggleOnClick(bool isOn) { OnLevelToggle(m_TmpGrondSon, m_TrsRootLevel2, isOn); }
void CreditTongInfoPanel::OnHelpOpenBtnClick() { SetShown(m_HelpRootObj, true); }
void CreditTongInfoPanel::OnHelpCloseBtnClick() { SetShown(m_HelpRootObj, false); }

// Sends the typed text to BindMaster as it stands; without the input field nothing happens.
void CreditTongInfoPanel::OnClickDebug() {
    if (engine::InputField* input = m_DebugInput.get()) CreditTongMgr::S()->BindMaster(input->text());
}

// New settings can change the needed star and the reward steps, both of which the redraw reads
// again.
void CreditTongInfoPanel::OnCreditTongSettingFetched(int, const EventParams&) { UpdateContribution(); }
void CreditTongInfoPanel::OnAddWithdrawProgressed(int, const EventParams&) { UpdateContribution(); }
void CreditTongInfoPanel::OnTongCodeError() { Toast("用户信息获取失败，请检查网络"); }

}  // namespace Morvik
