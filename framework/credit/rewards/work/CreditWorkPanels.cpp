/*
 * Draws the jobs and passes the player's presses to WorkData; no view changes a job's fields
 * itself. On init the panel makes a pop for each job that runs or waits, then the group clones one
 * row per job. A press on a row calls StartWork, whose start event makes the row disable its
 * button and the panel add a pop and hook its timer text to the job's handler. The done event
 * resets rows and timer and turns the pop claimable; the verified event removes it. The jobs
 * outlive the panel, so it must unhook itself on closing.
 */
#include "framework/credit/rewards/work/CreditWorkPanels.h"

#include <mutex>
#include <typeindex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/HexColor.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // A ref may be unset; a missing text is skipped and the rest of the panel still draws.
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetSprite(AbstractPanel* panel, const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.get();
    if (!panel || !target) return;
    // A sprite name that isn't found leaves the image as it was.
    if (auto sprite = panel->FindSprite(name, false)) target->set_sprite(sprite);
}

int FirstId(const EventParams& param) {
    if (param.empty()) return -1;
    // The pointer form of any_cast gives null for another type instead of throwing, so a first
    // param that is a string, say, ends as -1.
    if (const auto* id = std::any_cast<int>(&param[0])) return *id;
    return -1;
}

std::string Title(const WorkData& job) {
    // Without a table row the title is empty, and the panel's state line then reads just "中".
    return job.Conf() ? TDCreditLanguageTable::Get(job.Conf()->title()) : std::string();
}

CreditWorkData* Record() { return CreditWorkInfoMgr::Work(); }

WorkData* RunningJob() {
    CreditWorkData* record = Record();
    // Null comes back both when no job runs and when the current id matches no job in the record.
    if (!record || record->m_CurrentWorkDataIndex == -1) return nullptr;
    const auto& jobs = record->GetWorkItemDatas();
    auto found = jobs.find(record->m_CurrentWorkDataIndex);
    return found == jobs.end() ? nullptr : found->second;
}

constexpr const char* kIdleGrey = "C0C0C0";
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void CreditWorkItemBase::Awake() {
    if (engine::Button* button = m_GoWorkBtn.get())
        button->on_click().add_listener([this] { OnGoWorkBtnClick(); }, this);
}

void CreditWorkItemBase::Init(AbstractPanel* panel, WorkData* data) {
    m_Panel = panel;
    m_Data = data;
    if (panel) {
        // OnEvent takes the UpdateUI overload with key and param. The plain one, called at the
        // end, draws the first state, as events report only later changes.
        panel->RegisterEvent(CreditEventID::OnCreditWorkDone, OnEvent(this, &CreditWorkItemBase::UpdateUI));
        panel->RegisterEvent(CreditEventID::OnCreditWorkStart, OnEvent(this, &CreditWorkItemBase::OnCreditWorkStart));
    }
    UpdateUI();
}

void CreditWorkItemBase::UpdateUI() {
    if (!m_Data) return;
    const bool running = m_Data->isStart;
    SetText(m_GoWorkBtnTxt, running ? "挣钱中" : "去挣钱");
    if (engine::Button* button = m_GoWorkBtn.get()) button->set_interactable(!running);
    // Without a row, the texts and the icon keep what the template holds.
    if (const TDCreditWork* conf = m_Data->Conf()) {
        SetSprite(m_Panel, m_WorkIcon, conf->icon());
        SetText(m_TitleTxt, TDCreditLanguageTable::Get(conf->title()));
        // Kind 1 is labelled 金币 and any other kind 福气值: an amount of 50 with kind 1 reads "50金币".
        SetText(m_ProfitTxt, std::to_string(m_Data->PtNum()) + (conf->rewardType() == 1 ? "金币" : "福气值"));
        SetText(m_TimeTxt, Format("{0}分钟", conf->workTime()));
    }
}

void CreditWorkItemBase::UpdateUI(int /*key*/, const EventParams& /*param*/) {
    // No id check is needed: one job runs at a time, so once it's done no row is running. If a
    // press is still barred by an unclaimed reward, StartWork answers with a toast.
    SetText(m_GoWorkBtnTxt, "去挣钱");
    if (engine::Button* button = m_GoWorkBtn.get()) button->set_interactable(true);
}

void CreditWorkItemBase::OnCreditWorkStart(int /*key*/, const EventParams& param) {
    if (!m_Data || FirstId(param) != m_Data->id) return;
    SetText(m_GoWorkBtnTxt, "挣钱中");
    // StartWork sets isStart before it sends the event, so the button is off while the job runs.
    if (engine::Button* button = m_GoWorkBtn.get()) button->set_interactable(!m_Data->isStart);
}

void CreditWorkItemBase::OnGoWorkBtnClick() {
    // Nothing is redrawn here because StartWork may refuse; the start event does it when the job
    // really began.
    if (m_Data) m_Data->StartWork();
}

engine::FieldTable CreditWorkItemBase::Fields() {
    using T = CreditWorkItemBase;
    return {engine::field("m_TitleTxt", &T::m_TitleTxt),   engine::field("m_TimeTxt", &T::m_TimeTxt),
            engine::field("m_ProfitTxt", &T::m_ProfitTxt), engine::field("m_GoWorkBtnTxt", &T::m_GoWorkBtnTxt),
            engine::field("m_GoWorkBtn", &T::m_GoWorkBtn), engine::field("m_WorkIcon", &T::m_WorkIcon)};
}

void CreditWorkItemPop::Awake() {
    if (engine::Button* button = m_GetButton.get())
        button->on_click().add_listener([this] { OnGetButtonClick(); }, this);
}

void CreditWorkItemPop::OnDestroy() {
    // The bobbing goes on until it's killed, and its target transform goes away with this object.
    if (m_Tweener) m_Tweener->kill(false);
    m_Tweener.reset();
}

void CreditWorkItemPop::Init(AbstractPanel* panel, WorkData* data) {
    m_Panel = panel;
    m_Data = data;
    if (panel) {
        panel->RegisterEvent(CreditEventID::OnCreditWorkDone, OnEvent(this, &CreditWorkItemPop::OnCreditWorkDone));
        panel->RegisterEvent(CreditEventID::OnCreditTaskRewardVerified,
                             OnEvent(this, &CreditWorkItemPop::OnWorkRewarded));
    }
    SetText(m_PrizeTxt, data ? std::to_string(data->PtNum()) : std::string());
    SetBackground();
    // Kind 2 shows the token icon; every other kind, also the 0 of a job without a row, shows the
    // coin.
    const bool token = data && data->RewardType() == 2;
    if (engine::Image* icon = m_GameTokenIcon.get()) icon->game_object()->set_active(token);
    if (engine::Image* icon = m_CoinIcon.get()) icon->game_object()->set_active(!token);
    // The panel puts the pop at local 0 before it calls Init, so the bob starts at the anchor.
    // Placing it afterwards would fight with the tween.
    m_Tweener = engine::tween::move_local(game_object()->transform(), engine::tween::Axis::Y, 12.f, 1.5f);
    m_Tweener->set_loops(-1, engine::LoopType::Yoyo);
}

void CreditWorkItemPop::SetBackground() {
    // EndWork sets isEnd before it sends the done event, so the redraw on that event already picks
    // the claimable picture.
    if (m_Data) SetSprite(m_Panel, m_WorkPrizeBg, m_Data->isEnd ? "statecan" : "stategrey");
}

void CreditWorkItemPop::OnCreditWorkDone(int /*key*/, const EventParams& param) {
    if (!m_Data || FirstId(param) != m_Data->id || !m_WorkPrizeBg.get()) return;
    SetBackground();
}

// The claim is paid once the server answered; the pop leaves then.
void CreditWorkItemPop::OnWorkRewarded(int /*key*/, const EventParams& /*param*/) {
    // The event names no job, so each pop checks whether its own job was the one paid.
    if (!m_Data || !m_Data->isReward) return;
    if (m_Tweener) m_Tweener->kill(false);
    m_Tweener.reset();
    // With m_Data null, a later event or press that still reaches this pop does nothing.
    m_Data = nullptr;
    engine::GameObject::destroy(game_object());
}

void CreditWorkItemPop::OnGetButtonClick() {
    if (!m_Data) return;
    // GetReward also returns false for a reward already taken; the isEnd test keeps this toast for
    // jobs that haven't finished.
    if (!m_Data->GetReward() && !m_Data->isEnd) ToastService::ShowToast("还没干完别着急哇");
}

engine::FieldTable CreditWorkItemPop::Fields() {
    using T = CreditWorkItemPop;
    return {engine::field("m_GetButton", &T::m_GetButton),         engine::field("m_WorkPrizeBg", &T::m_WorkPrizeBg),
            engine::field("m_PrizeIcon", &T::m_PrizeIcon),         engine::field("m_CoinIcon", &T::m_CoinIcon),
            engine::field("m_GameTokenIcon", &T::m_GameTokenIcon), engine::field("m_PrizeTxt", &T::m_PrizeTxt)};
}

void CreditWorkGroup::Init(CreditWorkPanel* panel) {
    m_Panel = panel;
    engine::GameObject* base = m_ItemBase.get();
    CreditWorkData* record = Record();
    if (!base || !record) return;
    // The template serves only for cloning, so it's hidden and each clone is switched on by
    // itself.
    base->set_active(false);
    engine::GameObject* content = m_ScrollRectContent.get();
    // Rows follow the order of the record's list, which needn't be the order of the ids.
    for (const auto& job : record->m_LstWorkData) {
        engine::GameObject* item = engine::GameObject::instantiate(*base, content);
        item->set_active(true);
        item->transform().set_local_scale({1, 1, 1});
        item->transform().set_local_rotation(0);
        item->transform().set_local_position({0, 100, 0});
        if (auto* view = item->get_component<CreditWorkItemBase>()) view->Init(panel, job.get());
    }
}

engine::FieldTable CreditWorkGroup::Fields() {
    return {engine::field("m_ItemBase", &CreditWorkGroup::m_ItemBase),
            engine::field("m_ScrollRectContent", &CreditWorkGroup::m_ScrollRectContent)};
}

void CreditWorkPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    // Hidden first, as the pops made next are clones of it. The jobs looped over here began before
    // this panel was set up, so no start event will bring their pops.
    if (engine::GameObject* pop = m_PopBase.get()) pop->set_active(false);
    if (CreditWorkData* record = Record())
        for (const auto& job : record->m_LstWorkData)
            if (job->isStart || job->IsClaimable()) CreateProcessingWorkPrize(job.get());
    if (engine::Button* close = m_CloseBtn.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    if (CreditWorkGroup* group = m_WorkGroup.get()) group->Init(this);
    SetWorker(RunningJob() != nullptr);
    if (engine::Image* pig = m_PigStateImg.get()) {
        m_PigTween = engine::tween::rotate_to(pig->game_object()->transform(), 5.f, 1.f);
        m_PigTween->set_loops(-1, engine::LoopType::Yoyo);
    }
}

void CreditWorkPanel::OnPanelOpen(const EventParams& args) {
    AbstractPanel::OnPanelOpen(args);
    RegisterEvent(CreditEventID::OnCreditWorkDone, OnEvent(this, &CreditWorkPanel::OnCreditWorkDone));
    RegisterEvent(CreditEventID::OnCreditWorkStart, OnEvent(this, &CreditWorkPanel::OnCreditWorkStart));
}

void CreditWorkPanel::OnClose() {
    AbstractPanel::OnClose();
    if (CreditWorkData* record = Record())
        for (const auto& job : record->m_LstWorkData)
            if (CreditWorkHandler* handler = job->Handler())
                handler->CancleCallBack(Run<std::string>(this, &CreditWorkPanel::UpdateTimeRemain));
}

void CreditWorkPanel::SetWorker(bool working) { SetSprite(this, m_PigStateImg, working ? "workingPig" : "pigwork"); }

void CreditWorkPanel::CreateProcessingWorkPrize(WorkData* temp) {
    engine::GameObject* base = m_PopBase.get();
    if (!temp || !base) return;
    // Each anchor serves its own kind of reward. As StartWork lets one reward per kind be open,
    // pops of the same kind don't pile up on an anchor.
    engine::GameObject* anchor = temp->RewardType() == 2 ? m_GameRePos.get() : m_CoinPos.get();
    engine::GameObject* pop = engine::GameObject::instantiate(*base, anchor);
    pop->set_active(true);
    pop->transform().set_local_position({0, 0, 0});
    pop->transform().set_local_scale({1, 1, 1});
    if (auto* view = pop->get_component<CreditWorkItemPop>()) view->Init(this, temp);
    if (temp->isStart) {
        if (engine::Text* t = m_TimerTxt.get()) t->set_color(kWhite);
        if (engine::Text* t = m_StateTxt.get()) t->set_color(kWhite);
        SetText(m_StateTxt, Format("{0}中", Title(*temp)));
        // The handler only stores the callback, so the timer text first changes on the next tick,
        // up to a second later.
        RegieterTimeRemain(temp);
    } else {
        // White is used if the grey can't be parsed.
        const engine::Color grey = engine::parse_hex_color(kIdleGrey).value_or(kWhite);
        if (engine::Text* t = m_TimerTxt.get()) t->set_color(grey);
        if (engine::Text* t = m_StateTxt.get()) t->set_color(grey);
        SetText(m_StateTxt, "空闲中...");
        SetText(m_TimerTxt, "00:00:00");
    }
}

void CreditWorkPanel::RegieterTimeRemain(WorkData* temp) {
    if (CreditWorkHandler* handler = temp ? temp->Handler() : nullptr)
        handler->AddCallBack(Run<std::string>(this, &CreditWorkPanel::UpdateTimeRemain));
}

void CreditWorkPanel::UpdateTimeRemain(std::string timestr) { SetText(m_TimerTxt, timestr); }

void CreditWorkPanel::OnCreditWorkStart(int /*key*/, const EventParams& /*param*/) {
    // StartWork sets the current index before it sends the event, so the new job is found here.
    WorkData* running = RunningJob();
    if (!running) return;
    SetWorker(true);
    CreateProcessingWorkPrize(running);
}

void CreditWorkPanel::OnCreditWorkDone(int /*key*/, const EventParams& param) {
    const int id = FirstId(param);
    // An event without a job id is ignored. A repeat for the same job just sets the same texts
    // again.
    if (id < 0) return;
    SetText(m_TimerTxt, "00:00:00");
    SetText(m_StateTxt, "空闲中");
    SetWorker(false);
    if (CreditWorkData* record = Record()) {
        const auto& jobs = record->GetWorkItemDatas();
        // This countdown is over, so the timer text lets go of the job; the next start event hooks
        // it to whichever job runs then.
        if (auto found = jobs.find(id); found != jobs.end() && found->second->Handler())
            found->second->Handler()->CancleCallBack(Run<std::string>(this, &CreditWorkPanel::UpdateTimeRemain));
    }
}

engine::FieldTable CreditWorkPanel::Fields() {
    // The base panel's fields are kept and the own ones added behind them; without them the
    // inherited refs would be missing from the table.
    engine::FieldTable fields = AbstractPanel::PanelFields();
    using T = CreditWorkPanel;
    engine::FieldTable own{
        engine::field("m_PopBase", &T::m_PopBase),        engine::field("m_TimerTxt", &T::m_TimerTxt),
        engine::field("m_StateTxt", &T::m_StateTxt),      engine::field("m_StateBarGo", &T::m_StateBarGo),
        engine::field("m_WorkGroup", &T::m_WorkGroup),    engine::field("m_CoinPos", &T::m_CoinPos),
        engine::field("m_GameRePos", &T::m_GameRePos),    engine::field("m_CloseBtn", &T::m_CloseBtn),
        engine::field("m_PigStateImg", &T::m_PigStateImg)};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

void RegisterCreditWorkPanel() {
    static std::once_flag once;
    // The flag covers the component types only. The panel entry below is guarded by a lookup
    // instead, so a later call adds it again if the table no longer has it.
    std::call_once(once, [] {
        using R = engine::ComponentRegistry;
        R::register_type<CreditWorkItemBase>("CreditWorkItemBase", CreditWorkItemBase::Fields());
        R::register_type<CreditWorkItemPop>("CreditWorkItemPop", CreditWorkItemPop::Fields());
        R::register_type<CreditWorkGroup>("CreditWorkGroup", CreditWorkGroup::Fields());
        R::register_type<CreditWorkPanel>("CreditWorkPanel", CreditWorkPanel::Fields());
    });
    if (!UIDataTable::Get(CreditUI::CreditWorkPanel))
        UIDataTable::AddPanelData(CreditUI::CreditWorkPanel, std::type_index(typeid(CreditWorkPanel)),
                                  std::string(CreditPanelPathOf(CreditUI::CreditWorkPanel)), true, 0);
}

}  // namespace Morvik
