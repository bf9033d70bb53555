/*
 * Shows the check-in offers and the day's progress, and starts a withdrawal from an offer whose
 * conditions are met. ClockPanel filters the account's offers into m_lstItemData and the list view
 * asks it to fill cells by index; each ClockItem works out its condition in RefreshUI and acts on
 * that result when tapped. The server's answer comes back as an event that rebuilds the list.
 * MainClockCtrl stands apart from the panel and follows the boost-all event by itself.
 */
#include "game/features/withdraw/clock/ClockPanel.h"

#include <algorithm>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/TipsType.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/TipsService.h"
#include "game/features/withdraw/clock/ClockData.h"
#include "game/features/withdraw/clock/WithdrawSteps.h"

namespace Tallowin::Game {
namespace {

using Morvik::eWithdrawDescType;

using Morvik::SetText;
// Switches the button's whole object; an unset reference is passed over.
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->game_object()->set_active(shown);
}
void Toast(const std::string& text) { Morvik::ToastService::ShowToast(text); }

int ClockDays() {
    const ClockData* clock = ClockDataMgr::data();
    return clock ? clock->continueClockDays : 0;
}

}  // namespace

engine::FieldTable ClockItem::Fields() {
    return {
        engine::field("m_TxtDesc", &ClockItem::m_TxtDesc),
        engine::field("m_TxtProgress", &ClockItem::m_TxtProgress),
        engine::field("m_TxtCash", &ClockItem::m_TxtCash),
        engine::field("m_BtnUnComplete", &ClockItem::m_BtnUnComplete),
        engine::field("m_BtnComplete", &ClockItem::m_BtnComplete),
        engine::field("m_ImgProgress", &ClockItem::m_ImgProgress),
    };
}

// Called each time the list renders the cell, perhaps with another offer. The old listeners are
// removed first, or one tap would run the handler once for every earlier render. RefreshUI comes
// last because it reads m_ItemData.
void ClockItem::OnInit(std::shared_ptr<Morvik::CreditWithdrawItemData> data, int index) {
    m_Index = index;
    m_ItemData = std::move(data);
    if (engine::Button* claim = m_BtnComplete.get()) {
        claim->on_click().remove_all_listeners();
        claim->on_click().add_listener([this] { OnClickComplete(); }, this);
    }
    if (engine::Button* other = m_BtnUnComplete.get()) {
        other->on_click().remove_all_listeners();
        other->on_click().add_listener([this] { OnClickUnComplete(); }, this);
    }
    RefreshUI();
}

// Walks the conditions in order and stops at one whose progress is below its sum. The type, sum
// and progress of the last condition looked at stay in the m_Cur fields, where OnClickComplete
// reads them. With 3 days of 7 the loop stops at "3/7"; with 9 days it goes on to the next
// condition.
void ClockItem::RefreshUI() {
    if (!m_ItemData) return;
    for (const auto& cash : m_TxtCash) SetText(cash, WithdrawSteps::CashText(m_ItemData->cash));
    for (const Morvik::WithdrawDesc& condition : m_ItemData->GetWithdrawDesc()) {
        m_CurWithdrawDescType = condition.eDescType;
        m_CurSelectTargetSum = condition.sum;
        if (condition.eDescType == eWithdrawDescType::Clock) {
            m_CurSelectProgress = ClockDays();
            SetText(m_TxtDesc, Morvik::Format("打卡满{0}天可领取", condition.sum));
            // Capped for display only: 9 days of 7 read "7/7", while m_CurSelectProgress keeps the
            // 9.
            const int shown = std::min(condition.sum, m_CurSelectProgress);
            SetText(m_TxtProgress, Morvik::Format("{0}/{1}", shown, condition.sum));
            // A sum of 0 would divide by zero, so it shows a full bar. The cast makes the division
            // a float one: 3 of 7 fills about 0.43.
            if (engine::Image* fill = m_ImgProgress.get())
                fill->set_fill_amount(
                    condition.sum > 0 ? std::clamp(static_cast<float>(shown) / condition.sum, 0.f, 1.f) : 1.f);
            Show(m_BtnComplete, true);
            Show(m_BtnUnComplete, false);
        } else if (condition.eDescType == eWithdrawDescType::Invite) {
            // Without a loaded player record the invite count is taken as 0.
            const PlayerInfoData* player = PlayerInfoMgr::data();
            m_CurSelectProgress = player ? player->oneLevelFriend : 0;
            Show(m_BtnComplete, true);
            Show(m_BtnUnComplete, false);
        }
        if (m_CurSelectProgress < m_CurSelectTargetSum) break;
    }
}

void ClockItem::OnClickUnComplete() { Toast("天数不足，继续努力哦~"); }

void ClockItem::OnClickBind() { WithdrawSteps::BindWechat(); }

// Judges by the progress stored at the last RefreshUI and does not read the record again. With 3
// of 7 days the toast names the 7 and nothing is sent.
void ClockItem::OnClickComplete() {
    if (!m_ItemData) return;
    // An offer whose conditions do not read is never paid from here.
    if (!m_ItemData->DescReadable()) return;
    if (m_CurSelectProgress < m_CurSelectTargetSum) {
        if (m_CurWithdrawDescType == eWithdrawDescType::Invite)
            GameTips::ShowTipsMsg({TipsType::Invite, m_CurSelectTargetSum,
                                   Morvik::Format("邀请{0}个好友立即提现", m_CurSelectTargetSum)});
        else if (m_CurWithdrawDescType == eWithdrawDescType::Clock)
            Toast(Morvik::Format("连续打卡天数不足{0}天", m_CurSelectTargetSum));
        return;
    }
    // m_Index goes in as the rank, and Withdraw turns down a rank of 1 or more, so only the first
    // offer in the list can be paid.
    WithdrawSteps::Withdraw(*m_ItemData, m_Index, m_CurWithdrawDescType);
}

engine::FieldTable ClockPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TmpDay", &ClockPanel::m_TmpDay));
    fields.push_back(engine::field("m_TmpDesc", &ClockPanel::m_TmpDesc));
    fields.push_back(engine::field("m_BtnClose", &ClockPanel::m_BtnClose));
    fields.push_back(engine::field("m_IUListView", &ClockPanel::m_IUListView));
    return fields;
}

// Sets the close listener and the cell renderer; the list gets its count later, in RefreshRecord,
// once the panel opens.
void ClockPanel::OnUIInit() {
    AbstractAnimPopBigPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnCloseWithAnim(); }, this);
    m_lstItemData.clear();
    if (Morvik::IUListView* list = m_IUListView.get())
        list->SetCellRenderer([this](engine::Transform& trs, int index) { OnCellRender(trs, index); });
}

// The renderer holds this panel's pointer, so it is taken off the list before the base class tears
// the panel down.
void ClockPanel::BeforDestroy() {
    if (Morvik::IUListView* list = m_IUListView.get()) list->SetCellRenderer(nullptr);
    AbstractAnimPopBigPanel::BeforDestroy();
}

// Asks the server only while the account holds no offers. RefreshRecord then shows what is there
// already, possibly nothing, and a later answer arrives through HandleEvent.
void ClockPanel::OnOpen() {
    AbstractAnimPopBigPanel::OnOpen();
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    if (!account.withdrawData || account.withdrawData->lstItems.empty())
        Morvik::CreditServerMgr::S()->GetWithdrawInfos();
    RegisterEvent(Morvik::CreditEventID::OnCreditWithdrawInfoFetched, Morvik::OnEvent(this, &ClockPanel::HandleEvent));
    RefreshRecord();
    RefreshUI();
    // The rule is shown on the first opening only; the stored flag keeps it away afterwards, also
    // after a restart.
    if (engine::Preferences::get_int(TIPS_KEY, 0) == 0) {
        engine::Preferences::set_int(TIPS_KEY, 1);
        GameTips::ShowTipsMsg({TipsType::ClockRule});
    }
}

void ClockPanel::OnClose() { AbstractAnimPopBigPanel::OnClose(); }

// The back key closes through CloseSelfPanel, while the close button goes through OnCloseWithAnim.
Morvik::BackKeyCodeResult ClockPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void ClockPanel::HandleEvent(int, const Morvik::EventParams&) { RefreshRecord(); }

void ClockPanel::OnCellRender(engine::Transform& trs, int index) {
    // m_lstItemData is replaced on each refresh, so an index outside it is ignored and the cell
    // left as it was.
    if (index < 0 || index >= static_cast<int>(m_lstItemData.size())) return;
    if (ClockItem* item = trs.game_object().get_component<ClockItem>()) item->OnInit(m_lstItemData[index], index);
}

// Keeps the open offers of the Clock kind in the account's order. Their place in this filtered
// list becomes the rank: if the first of three is closed, the second gets index 0 and the third
// index 1.
void ClockPanel::RefreshRecord() {
    m_lstItemData.clear();
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    if (account.withdrawData)
        for (const auto& item : account.withdrawData->lstItems)
            if (item && !item->close && item->GetMessionType() == Morvik::eWithdrawMsType::Clock)
                m_lstItemData.push_back(item);
    // Told last, since the renderer reads m_lstItemData. Without withdrawal data the count is 0
    // and the list empties.
    if (Morvik::IUListView* list = m_IUListView.get()) list->SetDataCount(static_cast<int>(m_lstItemData.size()));
}

void ClockPanel::RefreshUI() {
    const ClockData* clock = ClockDataMgr::data();
    const int today = clock ? clock->taskProgressToday : 0;
    SetText(m_TmpDay, std::to_string(clock ? clock->continueClockDays : 0));
    // The same limit as in ClockData::AddProgress, written the other way round: with a daily
    // number of 10, 9 still shows "9/10" and 10 shows the day as done.
    if (today > Define::CLOCK_TASK_TIMES_DAILY - 1)
        SetText(m_TmpDesc, "<color=#FFFFFF>今日打卡已完成，明天再来哦</color>");
    else
        SetText(m_TmpDesc,
                Morvik::Format("<color=#703614>使用全体加速{0}/{1}次</color>", today, Define::CLOCK_TASK_TIMES_DAILY));
}

engine::FieldTable MainClockCtrl::Fields() {
    return {
        engine::field("m_Btnself", &MainClockCtrl::m_Btnself),
        engine::field("m_ObjTips", &MainClockCtrl::m_ObjTips),
        engine::field("m_TmpProgress", &MainClockCtrl::m_TmpProgress),
    };
}

void MainClockCtrl::Awake() {
    if (engine::Button* button = m_Btnself.get())
        button->on_click().add_listener(
            [] {
                if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(static_cast<int>(ClockUIID::MainPanel));
            },
            this);
    // The result is kept so that OnDestroy unregisters only what was registered.
    m_Listening = Morvik::EventSystem::S()->Register(EventID::OnAddClockProgress,
                                                     Morvik::OnEvent(this, &MainClockCtrl::HandleShow));
}

// The event reports changes only, so the first state is drawn by a direct call; HandleShow ignores
// both arguments.
void MainClockCtrl::Start() { HandleShow(0, {}); }

// Names the same object and method as Awake. Left registered, the event would call into a
// destroyed component.
void MainClockCtrl::OnDestroy() {
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(EventID::OnAddClockProgress,
                                             Morvik::OnEvent(this, &MainClockCtrl::HandleShow));
    m_Listening = false;
}

// Reads the count from the record, 0 while none is loaded. The text is not capped: after 12
// boost-alls it reads "12/10", with the marker hidden.
void MainClockCtrl::HandleShow(int, const Morvik::EventParams&) {
    const ClockData* clock = ClockDataMgr::data();
    const int today = clock ? clock->taskProgressToday : 0;
    if (engine::GameObject* tips = m_ObjTips.get()) tips->set_active(today < Define::CLOCK_TASK_TIMES_DAILY);
    SetText(m_TmpProgress, Morvik::Format("{0}/{1}", today, Define::CLOCK_TASK_TIMES_DAILY));
}

// May be called repeatedly; call_once lets the registration run a single time.
void RegisterClockComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<ClockPanel>("ClockPanel", ClockPanel::Fields());
        ComponentRegistry::register_type<ClockItem>("ClockItem", ClockItem::Fields());
        ComponentRegistry::register_type<MainClockCtrl>("MainClockCtrl", MainClockCtrl::Fields());
    });
}

void RegisterClockModule() {
    RegisterClockComponents();
    ClockDataMgr::RegisterRecord();
    ClockModuleMgr::S()->Init();
}

// The counter holds no state and looks the record up at each call, so it can be made before the
// record is loaded.
std::shared_ptr<IClockProgress> MakeClockProgress() { return std::make_shared<ClockBoostCounter>(); }

}  // namespace Tallowin::Game
