/*
 * Shows the day's video stages and the current red packet, and handles claiming and withdrawal.
 * Rows are cloned from the table in OnUIInit and redrawn at each open. Button actions do not
 * redraw directly: a watched video or an accepted claim changes the WelfareItemData, whose event
 * comes back through HandleEvent to the matching row. A server refresh event instead reloads
 * m_Record, the packet that both the display and GetReward use. Two small components at the end
 * open panels from buttons.
 */
#include "game/features/welfare/WelfarePanel.h"

#include <any>
#include <cstdio>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderUI.h"
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/TipsService.h"
#include "game/features/welfare/WelfareModuleMgr.h"

namespace Tallowin::Game {
namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->game_object()->set_active(shown);
}
using Morvik::SetText;
// Takes a value already on the 0 to 100 scale: 42.5 becomes "42.50%". The text is rounded, so
// decisions must use the number itself.
std::string Percent2(double percent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", percent);
    return buffer;
}

}  // namespace

engine::FieldTable WelfareItem::Fields() {
    return {
        engine::field("m_TxtDesc", &WelfareItem::m_TxtDesc),
        engine::field("m_BtnDesc", &WelfareItem::m_BtnDesc),
        engine::field("m_BtnUnComplete", &WelfareItem::m_BtnUnComplete),
        engine::field("m_BtnEnd", &WelfareItem::m_BtnEnd),
        engine::field("m_BtnComplete", &WelfareItem::m_BtnComplete),
    };
}

// Asking for the stage's data creates and saves an item if the record has none yet. Without a
// record or a configuration the pointer stays null, and the click handlers then change nothing.
void WelfareItem::OnInit(const std::shared_ptr<TDWelfare>& conf) {
    m_Conf = conf;
    WelfareData* data = WelfareDataMgr::data();
    m_WelfareItemData = data && conf ? data->GetWelfareItemData(conf->id()) : nullptr;
    if (engine::Button* claim = m_BtnComplete.get())
        claim->on_click().add_listener([this] { OnClickComplete(); }, this);
    if (engine::Button* video = m_BtnUnComplete.get())
        video->on_click().add_listener([this] { OnClickUnComplete(); }, this);
    SetText(m_TxtDesc, conf ? conf->name() : std::string());
}

// The claimed flag is tested before the count, so a claimed stage stays at End whatever its
// progress. With a target of 3, counts 0 to 2 give UnComplete and 3 or more give Complete. A row
// without data reads as UnComplete.
WelfareItem::WelfareState WelfareItem::GetWelfareState() const {
    if (!m_WelfareItemData || !m_Conf) return WelfareState::UnComplete;
    if (m_WelfareItemData->IsComplete) return WelfareState::End;
    return m_WelfareItemData->curProgress < m_Conf->target() ? WelfareState::UnComplete : WelfareState::Complete;
}

// The three conditions exclude one another, so exactly one of the buttons that are assigned is
// shown.
void WelfareItem::RefreshUI() {
    const WelfareState state = GetWelfareState();
    Show(m_BtnEnd, state == WelfareState::End);
    Show(m_BtnUnComplete, state == WelfareState::UnComplete);
    Show(m_BtnComplete, state == WelfareState::Complete);
    // Finished stages sink to the end of the list. On opening with stages 1 and 3 of three
    // claimed, 1 moves last, then 3, which leaves the order 2, 1, 3.
    if (state == WelfareState::End) game_object()->set_as_last_sibling();
}

void WelfareItem::OnClickUnComplete() {
    // The video can outlast the row, so the callback holds a reference it can test instead of
    // this.
    engine::Ref<WelfareItem> alive(this);
    Morvik::CustomExtensions::PlayAd("stage_video", Morvik::Run<bool>([alive](bool) {
                                         WelfareItem* item = alive.get();
                                         if (item && item->m_WelfareItemData) item->m_WelfareItemData->AddProgress();
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
}

// m_Claiming blocks a second tap while the server's answer is pending, which would otherwise add
// the progress twice. A claim also needs a current packet to count towards; without one the player
// is asked to check the network.
void WelfareItem::OnClickComplete() {
    if (m_Claiming || !m_WelfareItemData) return;
    if (!Morvik::WelfareWithdrawMgr::S()->GetLastUnWithdrawsSuccessPack()) {
        Morvik::ToastService::ShowToast("请检测网络");
        return;
    }
    m_Claiming = true;
    engine::Ref<WelfareItem> alive(this);
    // Captured apart from the row, because it belongs to the welfare record: a claim the server
    // accepts is recorded even if the row has gone by then.
    WelfareItemData* data = m_WelfareItemData;
    // The stage counts as claimed only once the server took its progress.
    Morvik::WelfareWithdrawMgr::S()->AddWelfareRewardProgress([alive, data](bool ok) {
        // Released on failure too, so the player can try again. It comes before SetComplete, whose
        // event redraws the row.
        if (WelfareItem* item = alive.get()) item->m_Claiming = false;
        if (ok) data->SetComplete();
    });
}

engine::FieldTable WelfarePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TmpCash", &WelfarePanel::m_TmpCash));
    fields.push_back(engine::field("m_TmpProgress", &WelfarePanel::m_TmpProgress));
    fields.push_back(engine::field("m_TmpDesc", &WelfarePanel::m_TmpDesc));
    fields.push_back(engine::field("m_ImgProgress", &WelfarePanel::m_ImgProgress));
    fields.push_back(engine::field("m_BtnClose", &WelfarePanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnWithdraw", &WelfarePanel::m_BtnWithdraw));
    fields.push_back(engine::field("m_ItemBase", &WelfarePanel::m_ItemBase));
    fields.push_back(engine::field("m_TrsParent", &WelfarePanel::m_TrsParent));
    return fields;
}

void WelfarePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    if (engine::Button* withdraw = m_BtnWithdraw.get())
        withdraw->on_click().add_listener([this] { GetReward(); }, this);
    CreatItem();
}

// Starts by removing earlier rows, last to first, so a repeated call does not double the list.
void WelfarePanel::CreatItem() {
    for (auto it = m_LstItems.rbegin(); it != m_LstItems.rend(); ++it)
        engine::GameObject::destroy_immediate((*it)->game_object());
    m_LstItems.clear();
    WelfareItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    if (!base || !parent) return;
    const auto& rows = TDWelfareTable::dataList();
    // Bounded by both the table's count and the size of the list, so the index stays valid should
    // the two differ.
    for (int i = 0; i < TDWelfareTable::count() && i < static_cast<int>(rows.size()); ++i) {
        // The template is active while it is copied and stays so until the loop ends; the line
        // after the loop hides it, also when there are no rows.
        base->game_object()->set_active(true);
        engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), parent);
        auto* item = copy ? copy->get_component<WelfareItem>() : nullptr;
        if (!item) continue;
        copy->set_name("Stage" + std::to_string(rows[static_cast<std::size_t>(i)]->id()));
        copy->set_active(true);
        copy->transform().set_local_scale({1, 1, 1});
        m_LstItems.push_back(item);
        // Sets the text and listeners only; which button shows is decided by RefreshUI in OnOpen.
        item->OnInit(rows[static_cast<std::size_t>(i)]);
    }
    base->game_object()->set_active(false);
}

// The packet already held is drawn first, so the panel is not blank while waiting. The events are
// registered before GetLadderCache, so a refresh that it brings is heard even if it arrives at
// once.
void WelfarePanel::OnOpen() {
    AbstractPanel::OnOpen();
    for (WelfareItem* item : m_LstItems) item->RefreshUI();
    RegisterEvent(EventID::OnWelfareRefresh, Morvik::OnEvent(this, &WelfarePanel::HandleEvent));
    RegisterEvent(EventID::OnWelfareServerRefresh, Morvik::OnEvent(this, &WelfarePanel::HandleEvent));
    RefreshRecord();
    Morvik::WelfareWithdrawMgr::S()->GetLadderCache();
    Morvik::AnalyticsHub::CustomEvent("panel_open", "stagepanel");
}

void WelfarePanel::OnClose() { AbstractPanel::OnClose(); }

Morvik::BackKeyCodeResult WelfarePanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// The server event carries no stage id and is handled first. A stage event must have an int as its
// first argument; anything else is dropped, as is an id with no row.
void WelfarePanel::HandleEvent(int key, const Morvik::EventParams& args) {
    if (key == static_cast<int>(EventID::OnWelfareServerRefresh)) {
        RefreshRecord();
        return;
    }
    if (args.empty()) return;
    const int* id = std::any_cast<int>(&args.at(0));
    if (!id) return;
    for (WelfareItem* item : m_LstItems)
        if (item->WelfareId() == *id) {
            item->RefreshUI();
            break;
        }
}

// Keeps the packet in m_Record so that a withdrawal acts on the one being shown. With no packet
// every field is set to zero, which also wipes an earlier packet's values.
void WelfarePanel::RefreshRecord() {
    m_Record = Morvik::WelfareWithdrawMgr::S()->GetLastUnWithdrawsSuccessPack();
    engine::Image* fill = m_ImgProgress.get();
    if (!m_Record) {
        SetText(m_TmpProgress, "0/0");
        if (fill) fill->set_fill_amount(0);
        SetText(m_TmpCash, "0元");
        SetText(m_TmpDesc, "0");
        return;
    }
    SetText(m_TmpCash, m_Record->name);
    // The fill runs from 0 to 1, so a percent of 42.5 gives 0.425.
    if (fill) fill->set_fill_amount(static_cast<float>(m_Record->percent / 100.0));
    SetText(m_TmpProgress, Percent2(m_Record->percent));
    SetText(m_TmpDesc, Morvik::Format("集齐{0}片金叶子，直接兑换微信红包", m_Record->GetTargetSum()));
}

// The checks run from the general to the particular, and the first that fails shows its message
// and stops: a packet is there, WeChat is bound, the packet is full. Only then does its type
// choose between a direct request and the commit panel.
void WelfarePanel::GetReward() {
    if (!m_Record) {
        Morvik::ToastService::ShowToast("请检测网络");
        return;
    }
    if (Morvik::CreditLocalInfoMgr::S()->localData().wechatId.empty()) {
        Morvik::ToastService::ShowToast("请先绑定微信");
        return;
    }
    // Compares the unrounded value, so 99.99 is still refused.
    if (m_Record->percent < 100) {
        Morvik::ToastService::ShowToast("金叶子数量不足");
        return;
    }
    // This type is paid by a direct request, and the success message waits for its callback; other
    // types go on to the commit panel below.
    if (m_Record->withdraw_type == "extreme_wx") {
        Morvik::CreditServerMgr::S()->LadderWithdrawRequest(
            m_Record->id, Morvik::WelfareWithdrawMgr::S()->ladderId(), 1, Define::PRODUCT_NAME(), Morvik::Run<>([] {
                Morvik::CreditLadderMgr::S()->GenLadderCache();
                // The paid packet is no longer current: show the next one.
                Morvik::WelfareWithdrawMgr::S()->GetLadderCache();
                GameTips::ShowSingleTipsMsg(
                    {TipsType::Common, std::string("提现成功"), std::string("恭喜您！提现成功\n可到微信钱包中查看")});
            }),
            "", "", "", "", "");
        return;
    }
    // That panel receives the packet and the ladder id as its arguments, so it need not look up
    // the current packet itself.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenTopPanel(Morvik::CreditLadderUI::CreditLadderWithdrawCommitPanel, {},
                         Morvik::EventParams{m_Record, Morvik::WelfareWithdrawMgr::S()->ladderId()});
}

engine::FieldTable MainWelfareCtrl::Fields() { return {engine::field("m_Btnself", &MainWelfareCtrl::m_Btnself)}; }

// The listener captures nothing and looks up the UI manager at each click, so a click while there
// is none does nothing.
void MainWelfareCtrl::Start() {
    if (engine::Button* button = m_Btnself.get())
        button->on_click().add_listener(
            [] {
                if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::GiftRedeemPanel);
            },
            this);
}

engine::FieldTable MainWelfareEntry::Fields() { return {engine::field("m_Btnself", &MainWelfareEntry::m_Btnself)}; }

void MainWelfareEntry::Start() {
    if (engine::Button* button = m_Btnself.get())
        button->on_click().add_listener(
            [] {
                // The id is cast to a plain int for the UI manager; RegisterAllPanel must have
                // entered it in the panel table beforehand.
                if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(static_cast<int>(WelfareUIID::MainPanel));
            },
            this);
}

}  // namespace Tallowin::Game
