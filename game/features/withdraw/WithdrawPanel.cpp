/*
 * Shows the account's withdrawal offers in two rows, tracks the selected one and passes it on for
 * payment once its conditions are met. Opening the panel draws from the stored account data, and
 * credit events redraw the balance, the offers or the bind animation when new data arrives.
 * UpdateItems fills the slots and selects the first; each selection runs HandleCurCondition, which
 * stores the type, target and progress of the deciding condition. OnClickWithdraw judges by those
 * stored values, so a selection has to come before it.
 */
#include "game/features/withdraw/WithdrawPanel.h"

#include <algorithm>
#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/withdraw/clock/ClockData.h"
#include "game/features/withdraw/clock/ClockPanel.h"
#include "game/features/withdraw/clock/WithdrawSteps.h"
#include "game/orders/OrdersData.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

using Morvik::eWithdrawDescType;
using Morvik::eWithdrawMsType;

using Morvik::SetText;
void Toast(const std::string& text) { Morvik::ToastService::ShowToast(text); }

// A reference to the manager's own data, not a copy, so each call reads the current state.
Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }

}  // namespace

engine::FieldTable WithdrawItem::Fields() {
    return {
        engine::field("m_TxtCash", &WithdrawItem::m_TxtCash), engine::field("m_TxtDesc", &WithdrawItem::m_TxtDesc),
        engine::field("m_ObjBg", &WithdrawItem::m_ObjBg),     engine::field("m_ObjBg2", &WithdrawItem::m_ObjBg2),
        engine::field("m_BtnSelf", &WithdrawItem::m_BtnSelf),
    };
}

// Marks the item as selected or not through its two backgrounds. Whether the slot is visible at
// all is set on its game object by UpdateItems.
void WithdrawItem::SetActive(bool isActive) {
    IsActive = isActive;
    if (engine::GameObject* bg = m_ObjBg.get()) bg->set_active(isActive);
    if (engine::GameObject* bg = m_ObjBg2.get()) bg->set_active(isActive);
}

// Fills a slot that may have shown another offer before, so the selection mark is cleared first.
// index counts offers of the same type, not slots, and is kept for the withdraw call.
void WithdrawItem::UpdateItem(WithdrawPanel* panel, std::shared_ptr<Morvik::CreditWithdrawItemData> data, int index) {
    m_Panel = panel;
    CurIndex = index;
    SetActive(false);
    m_ItemData = std::move(data);
    if (!m_ItemData) return;
    m_NeedPt = m_ItemData->needPt;
    m_Cash = m_ItemData->cash;
    m_MissionId = m_ItemData->missionId;
    SetText(m_TxtCash, WithdrawSteps::CashText(m_ItemData->cash));
    arrDesc = m_ItemData->GetWithdrawDesc();
    // The caption names just the first condition's target; with no conditions it reads 0. The
    // further ones appear when the item is selected.
    const int first = arrDesc.empty() ? 0 : arrDesc.front().sum;
    switch (m_ItemData->GetMessionType()) {
        case eWithdrawMsType::Order: SetText(m_TxtDesc, Morvik::Format("{0}级订单", first)); break;
        case eWithdrawMsType::Clock: SetText(m_TxtDesc, Morvik::Format("打卡{0}天", first)); break;
        case eWithdrawMsType::Normal: SetText(m_TxtDesc, "仅一次"); break;
        case eWithdrawMsType::SeeAds: SetText(m_TxtDesc, "每日提现"); break;
        case eWithdrawMsType::Other: break;
    }
    if (engine::Button* self = m_BtnSelf.get()) {
        // Slots are refilled on every update, and without this each refill would add one more
        // click handler.
        self->on_click().remove_all_listeners();
        self->on_click().add_listener(
            [this] {
                if (!IsActive && m_Panel) m_Panel->SetSelectItem(this);
            },
            this);
    }
}

engine::FieldTable WithdrawPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    using P = WithdrawPanel;
    for (auto f :
         {engine::field("m_TxtCoin", &P::m_TxtCoin), engine::field("m_TmpProgress", &P::m_TmpProgress),
          engine::field("m_TmpDesc", &P::m_TmpDesc), engine::field("m_AnimBind", &P::m_AnimBind),
          engine::field("m_ImgProgress", &P::m_ImgProgress), engine::field("m_ImgIcon", &P::m_ImgIcon),
          engine::field("m_BtnBack", &P::m_BtnBack), engine::field("m_BtnBind", &P::m_BtnBind),
          engine::field("m_BtnWithdraw", &P::m_BtnWithdraw), engine::field("m_ItemsOrderAds", &P::m_ItemsOrderAds),
          engine::field("m_ItemsNormal", &P::m_ItemsNormal)})
        fields.push_back(f);
    return fields;
}

void WithdrawPanel::OnUIInit() {
    AbstractAnimPopBigPanel::OnUIInit();
    if (engine::Button* b = m_BtnBack.get()) b->on_click().add_listener([this] { OnClickBack(); }, this);
    if (engine::Button* b = m_BtnWithdraw.get()) b->on_click().add_listener([this] { OnClickWithdraw(); }, this);
    if (engine::Button* b = m_BtnBind.get()) b->on_click().add_listener([this] { OnClickBind(); }, this);
}

void WithdrawPanel::OnPanelOpen(const Morvik::EventParams&) {
    using Morvik::CreditEventID;
    // The handlers ignore their event arguments, which is why the calls below can pass 0 and an
    // empty set to draw the stored state at once.
    RegisterEvent(CreditEventID::OnCreditPtUpdate, Morvik::OnEvent(this, &WithdrawPanel::UpdateToken));
    RegisterEvent(CreditEventID::OnCreditWithdrawInfoFetched, Morvik::OnEvent(this, &WithdrawPanel::UpdateItems));
    RegisterEvent(CreditEventID::OnCreditUserInfoFetched, Morvik::OnEvent(this, &WithdrawPanel::UpdateAnimEnable));
    Morvik::CreditServerMgr::S()->GetInviteRecord();
    m_CurItem = nullptr;
    UpdateToken(0, {});
    UpdateItems(0, {});
    UpdateAnimEnable(0, {});
    // The offers are requested only when none are stored. Otherwise the stored list stays on
    // screen until an event brings a newer one.
    if (!Account().withdrawData || Account().withdrawData->lstItems.empty())
        Morvik::CreditServerMgr::S()->GetWithdrawInfos();
    Morvik::AnalyticsHub::CustomEvent("panel_open", "withdraw");
}

void WithdrawPanel::OnClose() { AbstractAnimPopBigPanel::OnClose(); }

// Same way out as the back button, and the key press goes no further.
Morvik::BackKeyCodeResult WithdrawPanel::OnBackKeyDown() {
    OnCloseWithAnim();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void WithdrawPanel::OnClickBack() { OnCloseWithAnim(); }

void WithdrawPanel::OnClickBind() { WithdrawSteps::BindWechat(); }

// A logged-out account gets a fixed text in place of the stored balance.
void WithdrawPanel::UpdateToken(int, const Morvik::EventParams&) {
    if (Account().isLogOut)
        SetText(m_TxtCoin, "00:00元");
    else
        SetText(m_TxtCoin, Morvik::Format("{0}元", Morvik::CreditLocalInfoMgr::S()->GetFormatServerCoin()));
}

// The bind button pulses as long as no WeChat id is stored. This runs on open and after each user
// info event, so a running animation is left alone and not started again from the beginning.
void WithdrawPanel::UpdateAnimEnable(int, const Morvik::EventParams&) {
    engine::Animator* anim = m_AnimBind.get();
    if (!anim) return;
    const bool unbound = Account().wechatId.empty();
    anim->set_enabled(unbound);
    if (!unbound) {
        anim->rebind();  // at rest: stopped in the middle of a pulse it would stay enlarged
    } else if (!anim->is_playing() && anim->has_state(BIND_ANIM_STATE)) {
        anim->play(BIND_ANIM_STATE);
    }
}

// Keeps at most one item marked: the old one is cleared before the new one is set. Selecting the
// marked item again returns early and does not recompute its progress.
void WithdrawPanel::SetSelectItem(WithdrawItem* item) {
    if (!item || item->IsActive) return;
    if (m_CurItem) m_CurItem->SetActive(false);
    // Has to be set before HandleCurCondition, which takes its conditions from m_CurItem.
    m_CurItem = item;
    item->SetActive(true);
    HandleCurCondition();
}

// UpdateItems calls this for each offer it places, so the first one placed wins, whichever row it
// is in.
void WithdrawPanel::SetFirstSelectItem(WithdrawItem* item) {
    if (!m_CurItem) SetSelectItem(item);
}

void WithdrawPanel::UpdateItems(int, const Morvik::EventParams&) {
    // All slots are hidden first, so a shorter list leaves no old offers behind. The player's
    // selection is dropped too and falls back to the first offer.
    for (auto* row : {&m_ItemsOrderAds, &m_ItemsNormal})
        for (const auto& slot : *row)
            if (WithdrawItem* item = slot.get()) {
                item->SetActive(false);
                item->game_object()->set_active(false);
            }
    m_CurItem = nullptr;
    if (!Account().withdrawData) return;
    // upper and lower are the next free slots of the two rows, while orders, ads and normals
    // number the offers within their type. The list Order, SeeAds, Order takes upper slots 0, 1
    // and 2 but gets the indexes 0, 0 and 1.
    std::size_t upper = 0, lower = 0;
    int orders = 0, ads = 0, normals = 0;
    for (const auto& data : Account().withdrawData->lstItems) {
        // A closed offer takes neither a slot nor an index, so those after it move up.
        if (!data || data->close) continue;
        WithdrawItem* slot = nullptr;
        int index = 0;
        switch (data->GetMessionType()) {
            case eWithdrawMsType::Order:
            case eWithdrawMsType::SeeAds:
                // A full row drops this offer only; the loop goes on, as later ones may belong to
                // the other row.
                if (upper >= m_ItemsOrderAds.size()) continue;
                slot = m_ItemsOrderAds[upper++].get();
                index = data->GetMessionType() == eWithdrawMsType::Order ? orders++ : ads++;
                break;
            case eWithdrawMsType::Normal:
                if (lower >= m_ItemsNormal.size()) continue;
                slot = m_ItemsNormal[lower++].get();
                index = normals++;
                break;
            default: continue;
        }
        if (!slot) continue;
        slot->game_object()->set_active(true);
        // Filled before it is selected: UpdateItem clears the mark, and the selection reads the
        // conditions stored there.
        slot->UpdateItem(this, data, index);
        SetFirstSelectItem(slot);
    }
}

// Walks the conditions in order and stops at the first unmet one, which then supplies the
// sentence, icon and bar. If all are met, the last one stays. With 5 orders and 3 login days
// wanted, and 5 and 2 reached, the orders pass and the panel shows 2/3 for the days.
void WithdrawPanel::HandleCurCondition() {
    if (!m_CurItem) return;
    std::string sentence;
    for (const Morvik::WithdrawDesc& condition : m_CurItem->m_ArrDesc()) {
        m_CurWithdrawDescType = condition.eDescType;
        m_CurSelectTargetSum = condition.sum;
        const char* icon = nullptr;
        const char* words = nullptr;
        switch (condition.eDescType) {
            case eWithdrawDescType::Order: {
                const OrdersData* orders = OrdersDataMgr::data();
                // The target level is the one still being worked on, so the completed level is one
                // less: target 6 means 5 done.
                m_CurSelectProgress = orders ? orders->targetOrderLevel - 1 : 0;
                words = "完成{0}级订单即可提现，当前是{1}级";
                icon = "my_order_ic_04";
                break;
            }
            case eWithdrawDescType::SeeAds: {
                const PlayerInfoData* player = PlayerInfoMgr::data();
                m_CurSelectProgress = player ? player->dailyAdCount : 0;
                words = "观看{0}个视频即可提现，当前是{1}个";
                icon = "img_withdraw_6";
                break;
            }
            case eWithdrawDescType::LoginDay: {
                const ClockData* clock = ClockDataMgr::data();
                m_CurSelectProgress = clock ? clock->continueLoginDays : 0;
                words = "连续登录{0}天可提现，当前是{1}天";
                icon = "img_withdraw_3";
                break;
            }
            case eWithdrawDescType::Invite: {
                const PlayerInfoData* player = PlayerInfoMgr::data();
                m_CurSelectProgress = player ? player->oneLevelFriend : 0;
                words = "邀请{0}人可提现，当前是{1}人";
                break;
            }
            case eWithdrawDescType::Clock: break;
        }
        if (words) sentence = Morvik::Format(words, condition.sum, m_CurSelectProgress);
        if (engine::Image* image = m_ImgIcon.get()) {
            if (icon) {
                // Needed because an invite condition, which has no icon, hides the image, and it
                // would stay hidden for the next selection.
                image->game_object()->set_active(true);
                SpriteHandler::S()->SetImageSprite(image, ATLAS, icon, true);
            } else if (condition.eDescType == eWithdrawDescType::Invite) {
                image->game_object()->set_active(false);
            }
        }
        // The members keep the values of the condition at which the loop ends, so comparing this
        // one pair later tells whether the whole offer is met.
        if (m_CurSelectProgress < m_CurSelectTargetSum) break;
    }
    SetText(m_TmpDesc, sentence);
    // Progress beyond the target is capped for display: 7 of 5 reads 5/5. A target of 0 gives a
    // full bar and avoids the division by zero.
    const int shown = std::min(m_CurSelectTargetSum, m_CurSelectProgress);
    SetText(m_TmpProgress, Morvik::Format("{0}/{1}", shown, m_CurSelectTargetSum));
    if (engine::Image* bar = m_ImgProgress.get())
        bar->set_fill_amount(
            m_CurSelectTargetSum > 0
                ? std::clamp(static_cast<float>(shown) / static_cast<float>(m_CurSelectTargetSum), 0.f, 1.f)
                : 1.f);
}

void WithdrawPanel::OnClickWithdraw() {
    if (Account().isLogOut) {
        Toast("用户已注销");
        return;
    }
    if (!m_CurItem || !m_CurItem->ItemData()) return;
    // An offer whose conditions do not read is never paid from here.
    if (!m_CurItem->ItemData()->DescReadable()) return;
    // Uses the numbers from the last HandleCurCondition, so the toast names the same condition the
    // panel shows. An unmet condition ends here even if its type has no toast.
    if (m_CurSelectProgress < m_CurSelectTargetSum) {
        const int target = m_CurSelectTargetSum;
        switch (m_CurWithdrawDescType) {
            case eWithdrawDescType::Order: Toast(Morvik::Format("订单完成数不足{0}级", target)); break;
            case eWithdrawDescType::LoginDay: Toast(Morvik::Format("登陆天数不足{0}天", target)); break;
            case eWithdrawDescType::Invite: Toast(Morvik::Format("邀请人数不足{0}人", target)); break;
            case eWithdrawDescType::SeeAds: Toast(Morvik::Format("观看广告数不足{0}个", target)); break;
            case eWithdrawDescType::Clock: break;
        }
        return;
    }
    // CurIndex is the offer's number within its type, and the type passed is that of the last
    // condition checked, not the offer's mission type.
    WithdrawSteps::Withdraw(*m_CurItem->ItemData(), m_CurItem->CurIndex, m_CurWithdrawDescType);
}

void RegisterWithdrawComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<WithdrawPanel>("WithdrawPanel", WithdrawPanel::Fields());
        engine::ComponentRegistry::register_type<WithdrawItem>("WithdrawItem", WithdrawItem::Fields());
    });
}

// Does nothing if the table already has an entry for this id, so calling it again adds no second
// one. Path, singleton flag and cache count come from the shared UIID list.
void RegisterWithdrawPanel() {
    if (Morvik::UIDataTable::Get(UIID::WithdrawPanel)) return;
    const UIIDPanel& panel = UIIDPanelOf(UIID::WithdrawPanel);
    Morvik::UIDataTable::AddPanelData(UIID::WithdrawPanel, std::type_index(typeid(WithdrawPanel)),
                                      std::string(panel.path), panel.singleton, panel.cacheCount);
}

// Registers the clock part as well, so one call covers the whole feature.
void RegisterWithdrawModule() {
    RegisterWithdrawComponents();
    RegisterWithdrawPanel();
    RegisterClockModule();
}

}  // namespace Tallowin::Game
