#include "game/features/welfare/ladder/LadderPanels.h"

#include <any>
#include <cstdio>
#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderMgr.h"
#include "framework/credit/rewards/ladder/CreditLadderUI.h"
#include "framework/credit/rewards/ladder/WelfareWithdrawMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {
namespace {

using Morvik::CreditLadderUI;

void Toast(const std::string& text) { Morvik::ToastService::ShowToast(text); }
void SetActive(engine::Component* part, bool shown) {
    if (part) part->game_object()->set_active(shown);
}
using Morvik::SetText;
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
Morvik::Timer* LiveTimer() {
    if (!engine::Runtime::current() || Morvik::MonoSingleton::isApplicationQuit()) return nullptr;
    return Morvik::Timer::S();
}
void Open(CreditLadderUI id, Morvik::EventParams args = {}) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(id, std::move(args));
}
Morvik::CreditLadderData* LevelLadder() { return Morvik::CreditLocalInfoMgr::S()->localData().ladderData.get(); }
template <typename T>
void Register(const char* name) {
    engine::ComponentRegistry::register_type<T>(name, T::Fields());
}
template <typename T>
void AddPanel(CreditLadderUI id, const char* path) {
    if (!Morvik::UIDataTable::Get(id)) Morvik::UIDataTable::AddPanelData(id, std::type_index(typeid(T)), path, true, 0);
}

}  // namespace

engine::FieldTable CreditLadderAnimPanel::AnimPanelFields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &CreditLadderAnimPanel::m_BtnClose));
    return fields;
}

void CreditLadderAnimPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { HideSelfWithAnim(); }, this);
}

void CreditLadderAnimPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
}

void CreditLadderAnimPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

Morvik::BackKeyCodeResult CreditLadderAnimPanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable CreditLadderPackItem::Fields() {
    return {
        engine::field("m_BtnGet", &CreditLadderPackItem::m_BtnGet),
        engine::field("m_BtnDisable", &CreditLadderPackItem::m_BtnDisable),
        engine::field("m_TxtFinish", &CreditLadderPackItem::m_TxtFinish),
        engine::field("m_TxtVal", &CreditLadderPackItem::m_TxtVal),
        engine::field("m_TxtProgress", &CreditLadderPackItem::m_TxtProgress),
        engine::field("m_ImgFill", &CreditLadderPackItem::m_ImgFill),
        engine::field("m_TxtLimit", &CreditLadderPackItem::m_TxtLimit),
    };
}

void CreditLadderPackItem::Awake() {
    if (engine::Button* get = m_BtnGet.get()) get->on_click().add_listener([this] { OnClickGet(); }, this);
    if (engine::Button* off = m_BtnDisable.get()) off->on_click().add_listener([this] { OnClickDisable(); }, this);
}

void CreditLadderPackItem::OnDestroy() {
    if (engine::Button* get = m_BtnGet.get()) get->on_click().remove_all_listeners();
    if (engine::Button* off = m_BtnDisable.get()) off->on_click().remove_all_listeners();
}

void CreditLadderPackItem::SetItemInfo(const Morvik::CreditLadderProgressRecord& record, bool current) {
    m_PacketId = record.id;
    m_Full = record.percent >= 100;
    const bool open = Morvik::LadderPacketOpen(record.withdraw_status);
    SetText(m_TxtVal, record.name);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", record.percent);
    SetText(m_TxtProgress, percent);
    if (engine::Image* fill = m_ImgFill.get()) fill->set_fill_amount(static_cast<float>(record.percent / 100.0));
    SetText(m_TxtLimit, open ? (m_Full ? "可提现" : current ? "进行中" : "未解锁") : "已提现");
    SetActive(m_TxtFinish.get(), !open);
    SetActive(m_BtnGet.get(), open && (current || m_Full));
    SetActive(m_BtnDisable.get(), open && !current && !m_Full);
    if (engine::Button* get = m_BtnGet.get())
        if (auto* label = get->game_object()->get_component_in_children<engine::Text>(true))
            label->set_text(m_Full ? "去提现" : "涨进度");
}

void CreditLadderPackItem::OnClickGet() {
    Morvik::CreditLadderData* ladder = LevelLadder();
    const Morvik::CreditLadderProgressRecord* record = ladder ? ladder->GetRecordById(m_PacketId) : nullptr;
    if (!record) return;
    if (record->percent >= 100)
        Open(CreditLadderUI::CreditLadderWithdrawCommitPanel, {record});
    else
        Open(CreditLadderUI::CreditLadderPackPanel);
}

void CreditLadderPackItem::OnClickDisable() { Toast("看视频涨进度"); }

engine::FieldTable CreditLadderInfoPanel::Fields() {
    engine::FieldTable fields = AnimPanelFields();
    fields.push_back(engine::field("m_BtnRule", &CreditLadderInfoPanel::m_BtnRule));
    fields.push_back(engine::field("m_ItemBase", &CreditLadderInfoPanel::m_ItemBase));
    fields.push_back(engine::field("m_TrsParent", &CreditLadderInfoPanel::m_TrsParent));
    return fields;
}

void CreditLadderInfoPanel::OnUIInit() {
    CreditLadderAnimPanel::OnUIInit();
    if (engine::Button* rule = m_BtnRule.get()) rule->on_click().add_listener([this] { OnClickRule(); }, this);
    if (CreditLadderPackItem* base = m_ItemBase.get()) base->game_object()->set_active(false);
}

void CreditLadderInfoPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    RegisterEvent(Morvik::CreditEventID::OnLadderProgressChecked,
                  Morvik::OnEvent(this, &CreditLadderInfoPanel::OnLadderProgressChecked));
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    SetCellCount();
    Morvik::CreditLadderMgr::S()->CheckProgressVersion();
}

void CreditLadderInfoPanel::OnLadderProgressChecked(int, const Morvik::EventParams&) { SetCellCount(); }

void CreditLadderInfoPanel::SetCellCount() {
    CreditLadderPackItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    Morvik::CreditLadderData* ladder = LevelLadder();
    if (!base || !parent || !ladder) return;
    const std::size_t count = ladder->GetProgressMap().size();
    const Morvik::CreditLadderProgressRecord* current = Morvik::CreditLadderMgr::S()->GetLastUnWithdrawsSuccessPack();
    while (m_Items.size() < count) {
        base->game_object()->set_active(true);
        engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), parent);
        base->game_object()->set_active(false);
        auto* item = copy ? copy->get_component<CreditLadderPackItem>() : nullptr;
        if (!item) return;
        copy->transform().set_local_scale({1, 1, 1});
        m_Items.push_back(item);
    }
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const Morvik::CreditLadderProgressRecord* record =
            i < count ? ladder->GetRecordByIndex(static_cast<int>(i)) : nullptr;
        m_Items[i]->game_object()->set_active(record != nullptr);
        if (record) m_Items[i]->SetItemInfo(*record, record == current);
    }
}

void CreditLadderInfoPanel::OnClickRule() { Open(CreditLadderUI::CreditLadderRulePanel); }

// the pack panel's views

engine::FieldTable CreditLadderPackUnopen::Fields() {
    return {engine::field("m_BtnGet", &CreditLadderPackUnopen::m_BtnGet)};
}

void CreditLadderPackUnopen::OnInit(Morvik::AbstractAnimPanel* panel) {
    m_HoldingPanel = panel;
    if (engine::Button* get = m_BtnGet.get()) get->on_click().add_listener([this] { OnClickGet(); }, this);
}

void CreditLadderPackUnopen::OnClickGet() {
    engine::Ref<CreditLadderPackUnopen> alive(this);
    Morvik::CustomExtensions::PlayAd("LadderPackOpen", Morvik::Run<bool>([alive](bool clicked) {
                                         CreditLadderPackUnopen* view = alive.get();
                                         if (view && view->m_PanelCallback) view->m_PanelCallback(clicked);
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
}

engine::FieldTable CreditLadderPackOpened::Fields() {
    return {engine::field("m_BtnGet", &CreditLadderPackOpened::m_BtnGet),
            engine::field("m_TxtVal", &CreditLadderPackOpened::m_TxtVal)};
}

void CreditLadderPackOpened::OnInit(Morvik::AbstractAnimPanel* panel) {
    m_HoldingPanel = panel;
    if (engine::Button* get = m_BtnGet.get()) get->on_click().add_listener([this] { OnClickGet(); }, this);
}

void CreditLadderPackOpened::SetOpenInfo(const std::string& bonus) { SetText(m_TxtVal, bonus); }

void CreditLadderPackOpened::OnClickGet() {
    if (m_HoldingPanel) m_HoldingPanel->HideSelfWithAnim();
}

engine::FieldTable CreditLadderPackPanel::Fields() {
    engine::FieldTable fields = AnimPanelFields();
    fields.push_back(engine::field("m_CtrllerUnopen", &CreditLadderPackPanel::m_CtrllerUnopen));
    fields.push_back(engine::field("m_CtrllerOpened", &CreditLadderPackPanel::m_CtrllerOpened));
    return fields;
}

void CreditLadderPackPanel::OnUIInit() {
    CreditLadderAnimPanel::OnUIInit();
    if (CreditLadderPackUnopen* unopen = m_CtrllerUnopen.get()) {
        unopen->OnInit(this);
        unopen->m_PanelCallback = [this](bool clicked) { OnRewardAdFinish(clicked); };
    }
    if (CreditLadderPackOpened* opened = m_CtrllerOpened.get()) opened->OnInit(this);
    ShowViews(true, false);
}

void CreditLadderPackPanel::ShowViews(bool unopen, bool opened) {
    SetActive(m_CtrllerUnopen.get(), unopen);
    SetActive(m_CtrllerOpened.get(), opened);
}

void CreditLadderPackPanel::OnRewardAdFinish(bool) {
    ShowViews(false, false);
    const Morvik::CreditLadderProgressRecord* record = Morvik::CreditLadderMgr::S()->GetLastUnWithdrawsSuccessPack();
    if (!record || Morvik::CreditServerMgr::S()->userId().empty()) {
        OnNoAnswer();
        return;
    }
    engine::Ref<CreditLadderPackPanel> alive(this);
    Morvik::CreditServerMgr::S()->LadderMissionSubmit(
        Morvik::CreditLadderMgr::S()->ladderId(), record->id, "rewardvideo",
        Morvik::Run<const Morvik::CreditHttpPortData::Ladder_Mission_Submit::SubData&>(
            [alive](const Morvik::CreditHttpPortData::Ladder_Mission_Submit::SubData& data) {
                if (CreditLadderPackPanel* panel = alive.get()) panel->OnSubmitted(data);
            }),
        Morvik::Run<int>([alive](int code) {
            if (CreditLadderPackPanel* panel = alive.get()) panel->OnSubmitFailed(code);
        }),
        0);
    // A submit that never hears back would leave the panel empty.
    if (Morvik::Timer* timer = LiveTimer())
        m_Watch = timer->Post2Really(Morvik::Run<int>([alive](int) {
                                         if (CreditLadderPackPanel* panel = alive.get()) {
                                             panel->m_Watch = -1;
                                             panel->OnNoAnswer();
                                         }
                                     }),
                                     NO_ANSWER_SECONDS, 1);
}

void CreditLadderPackPanel::CancelWatch() {
    if (m_Watch >= 1)
        if (Morvik::Timer* timer = LiveTimer()) timer->Cancel(m_Watch);
    m_Watch = -1;
}

void CreditLadderPackPanel::OnSubmitted(const Morvik::CreditHttpPortData::Ladder_Mission_Submit::SubData& data) {
    CancelWatch();
    ShowViews(false, true);
    if (CreditLadderPackOpened* opened = m_CtrllerOpened.get())
        opened->SetOpenInfo("+" + Number(data.record.bonus) + "%");
    // The stored packets follow the server's progress.
    Morvik::CreditLadderMgr::S()->GenLadderCache();
}

void CreditLadderPackPanel::OnSubmitFailed(int code) {
    CancelWatch();
    HideSelfWithAnim();
    if (code == -625)
        Open(CreditLadderUI::CreditCommonPopPanel,
             {std::string("当前任务进度已满, 请提现"),
              static_cast<int>(Morvik::CreditEventID::OnLadderPackFailed_ProgressFull)});
}

void CreditLadderPackPanel::OnNoAnswer() {
    ShowViews(true, false);
    Toast("网络异常,请稍后重试");
}

void CreditLadderPackPanel::BeforDestroy() {
    CancelWatch();
    CreditLadderAnimPanel::BeforDestroy();
}

void CreditLadderWithdrawCommitPanel::OnUIInit() {
    CreditPayeeForm::OnUIInit();
    // The phone number is required, so its row stays in view.
    if (engine::GameObject* phone = m_TrsPhone.get()) phone->set_active(true);
}

void CreditLadderWithdrawCommitPanel::OnPanelOpen(const Morvik::EventParams& args) {
    if (!args.empty()) {
        if (engine::InputField* phone = m_InputPhone.get()) phone->set_text("");
        m_Record.reset();
        // Both ladders hand over the same record; a second argument names the ladder, the level ladder without one.
        const Morvik::CreditLadderProgressRecord* record = nullptr;
        if (const auto* level = std::any_cast<const Morvik::CreditLadderProgressRecord*>(&args[0]))
            record = *level;
        else if (const auto* mine = std::any_cast<Morvik::CreditLadderProgressRecord*>(&args[0]))
            record = *mine;
        const auto* ladder = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
        if (record) m_Record = PacketRef{record->id, ladder ? *ladder : Morvik::CreditLadderMgr::S()->ladderId()};
    }
    Morvik::AnalyticsHub::CustomEvent("Ladderwithdraw_OpenCommitPanel", Morvik::AnalyticsValue());
}

void CreditLadderWithdrawCommitPanel::OnClickBack() {
    Morvik::AnalyticsHub::CustomEvent("Ladderwithdraw_CloseCommitPanel", Morvik::AnalyticsValue());
    HideSelfWithAnim();
}

void CreditLadderWithdrawCommitPanel::OnClickWithdraw() {
    const std::optional<Payee> payee = ReadPayee();
    if (!payee) return;
    if (!m_Record) {
        Toast("参数错误");
        return;
    }
    if (m_Waiting) return;
    const PlayerInfoData* player = PlayerInfoMgr::data();
    const int level = player ? player->curLevel : 1;
    m_Waiting = true;
    Open(CreditLadderUI::CreditServerConnectPanel);
    engine::Ref<CreditLadderWithdrawCommitPanel> alive(this);
    // Success alone closes the form; a refusal is told by the waiting overlay and the form stays.
    Morvik::CreditServerMgr::S()->LadderWithdrawRequest(m_Record->packetId, m_Record->ladderId, level,
                                                        "云阶问心阶梯提现", Morvik::Run<>([alive] {
                                                            CreditLadderWithdrawCommitPanel* form = alive.get();
                                                            Toast("提现申请提交成功");
                                                            // Both ladders show the paid packet as withdrawn.
                                                            Morvik::CreditLadderMgr::S()->GenLadderCache();
                                                            Morvik::WelfareWithdrawMgr::S()->GetLadderCache();
                                                            if (!form) return;
                                                            form->m_Waiting = false;
                                                            form->ClearInputs();
                                                            form->HideSelfWithAnim();
                                                        }),
                                                        payee->name, payee->idCard, payee->phone, "", "");
    if (!Morvik::CreditServerMgr::S()->ladderWithdrawInFlight()) m_Waiting = false;
}

void RegisterLadderPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        Register<CreditLadderInfoPanel>("CreditLadderInfoPanel");
        Register<CreditLadderPackItem>("CreditLadderPackItem");
        Register<CreditLadderPackPanel>("CreditLadderPackPanel");
        Register<CreditLadderPackUnopen>("CreditLadderPackUnopen");
        Register<CreditLadderPackOpened>("CreditLadderPackOpened");
        Register<CreditLadderRulePanel>("CreditLadderRulePanel");
        Register<CreditLadderWithdrawCommitPanel>("CreditLadderWithdrawCommitPanel");
    });
    AddPanel<CreditLadderWithdrawCommitPanel>(CreditLadderUI::CreditLadderWithdrawCommitPanel,
                                              CreditLadderWithdrawCommitPanel::PANEL_PATH);
    AddPanel<CreditLadderInfoPanel>(CreditLadderUI::CreditLadderInfoPanel, CreditLadderInfoPanel::PANEL_PATH);
    AddPanel<CreditLadderPackPanel>(CreditLadderUI::CreditLadderPackPanel, CreditLadderPackPanel::PANEL_PATH);
    AddPanel<CreditLadderRulePanel>(CreditLadderUI::CreditLadderRulePanel, CreditLadderRulePanel::PANEL_PATH);
}

}  // namespace Tallowin::Game
