/*
 * Builds, redraws and clears the rows of the credit task lists. Opening a panel clones a template
 * object for each recorder in the credit account's saved list, and the row's view then keeps a
 * plain pointer to that recorder. Account events later redraw the same rows in place, so nothing
 * is rebuilt while a panel stays open. Pressing a row's finish button asks the recorder for its
 * reward, and the row changes when the next event redraws it. Closing destroys the rows, which has
 * to happen because the next opening appends a full new set.
 */
#include "framework/credit/rewards/task/CreditTaskPanels.h"

#include <algorithm>
#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/TextFormat.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {
namespace {

// Does nothing for an unset reference, so a layout may leave the button out. The owner is passed
// along to tag the listener.
void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> press) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(press), owner);
}

// Switches the button's whole game object, so the button disappears; Interactable below leaves it
// visible and only changes whether it can be pressed.
void Show(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->game_object()->set_active(on);
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->set_interactable(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

std::string Progress(int done, int goal) { return std::to_string(done) + "/" + std::to_string(goal); }

// Null when the info manager does not exist, so callers must test the result before reading task
// data.
CreditLocalData* Account() {
    CreditLocalInfoMgr* info = CreditLocalInfoMgr::S();
    return info ? info->data() : nullptr;
}

// Instantiates the template once per recorder under the scroll content, in
// the saved list's order (new rows come last, in table order).
template <typename List>
void Build(engine::GameObject* base, engine::ScrollRect* scroll, List& list, AbstractPanel* panel,
           std::vector<engine::Ref<engine::GameObject>>& items) {
    if (!base) return;
    engine::GameObject* parent = scroll ? scroll->content() : nullptr;
    // Without a scroll view the rows become siblings of the template.
    if (!parent && base->transform().parent()) parent = &base->transform().parent()->game_object();
    int index = 0;
    for (auto& recorder : list) {
        // An empty slot takes no index: for the slots A, empty, B, the rows get 0 and 1.
        if (!recorder) continue;
        engine::GameObject* item = engine::GameObject::instantiate(*base, parent);
        // The template is switched off once the first rows are built, so a copy made on a later
        // opening would otherwise stay hidden.
        item->set_active(true);
        CustomExtensions::ResetTrans(&item->transform());
        items.push_back(engine::Ref<engine::GameObject>(item));
        // The view borrows the raw pointer while the list keeps ownership, so the recorders must
        // outlive the rows or be detached from them first.
        if (auto* view = item->get_component<CreditTaskItemBase>()) view->UpdateItem(panel, recorder.get(), index);
        ++index;
    }
}

}  // namespace

// Binds the row to its recorder and draws it. The overload without a recorder redraws with the one
// bound here, and does nothing if there is none.
void CreditTaskItemBase::UpdateItem(AbstractPanel* panel, CreditTaskRecorder* recorder, int index) {
    m_Recorder = recorder;
    SetItemInfo(panel, recorder, index);
}

void CreditTaskItemBase::UpdateItem(AbstractPanel* panel, int index) {
    if (m_Recorder) SetItemInfo(panel, m_Recorder, index);
}

// Draws the row from the recorder's present state and stores nothing, so it can be repeated on any
// event. A null recorder leaves the row as it was. This version uses neither the panel nor the
// index.
void CreditTaskItemBase::SetItemInfo(AbstractPanel* /*panel*/, CreditTaskRecorder* recorder, int /*index*/) {
    if (!recorder) return;
    SetText(m_TxtPt, std::to_string(recorder->GetPtNum()));
    // The goal is the argument for the title's format text, so a description can mention the
    // number required.
    const std::vector<FormatArg> args{FormatArg(recorder->goal)};
    SetText(m_TxtTitle, TDCreditLanguageTable::GetFormat(recorder->GetDes(), &args));
    // A completed task is drawn from its goal and not from its counter: with a goal of 10 and a
    // count of 12 the row reads "10/10" with a full bar. The finish button stays visible after the
    // claim, but it is disabled and carries the claimed label.
    if (recorder->completed) {
        SetText(m_TxtBtnFinish, recorder->rewarded ? "已领取" : "领取");
        if (engine::Image* fill = m_ImgProgressFill.get()) fill->set_fill_amount(1);
        SetText(m_TxtProgress, Progress(recorder->goal, recorder->goal));
        Interactable(m_BtnFinish, !recorder->rewarded);
        Show(m_BtnFinish, true);
        Show(m_BtnUnfinish, false);
        Interactable(m_BtnBg, !recorder->rewarded);
    } else {
        SetText(m_TxtBtnFinish, "未完成");
        // A goal of 0 gives an empty bar without asking GetCurProgress. Other values are clamped,
        // so a progress of 1.2 fills the bar exactly to 1.
        if (engine::Image* fill = m_ImgProgressFill.get())
            fill->set_fill_amount(std::clamp(recorder->goal == 0 ? 0.f : recorder->GetCurProgress(), 0.f, 1.f));
        SetText(m_TxtProgress, Progress(recorder->current, recorder->goal));
        Show(m_BtnUnfinish, true);
        Show(m_BtnFinish, false);
        Interactable(m_BtnBg, true);
    }
}

// Only sends the request. The label and button change later, when UpdateItems runs on an event.
void CreditTaskItemBase::OnClickFinish() {
    if (m_Recorder) m_Recorder->RequestReward();
}

// Paired with OnDisable: a row may be enabled many times, and without the removal there one press
// would run OnClickFinish once for each past enabling.
void CreditTaskItemBase::OnEnable() {
    Bind(m_BtnFinish, this, [this] { OnClickFinish(); });
}

void CreditTaskItemBase::OnDisable() {
    // Clears the button's whole listener list, so a listener added from elsewhere is lost here too
    // and must be added again after enabling.
    if (engine::Button* b = m_BtnFinish.get()) b->on_click().remove_all_listeners();
}

// Drops the borrowed pointer; the recorder itself belongs to the account and is not deleted.
void CreditTaskItemBase::OnDestroy() { m_Recorder = nullptr; }

engine::FieldTable CreditTaskItemBase::Fields() {
    using T = CreditTaskItemBase;
    return {engine::field("m_BtnBg", &T::m_BtnBg),
            engine::field("m_TxtPt", &T::m_TxtPt),
            engine::field("m_TxtTitle", &T::m_TxtTitle),
            engine::field("m_BtnUnfinish", &T::m_BtnUnfinish),
            engine::field("m_BtnFinish", &T::m_BtnFinish),
            engine::field("m_TxtBtnFinish", &T::m_TxtBtnFinish),
            engine::field("m_TxtProgress", &T::m_TxtProgress),
            engine::field("m_ImgProgressFill", &T::m_ImgProgressFill)};
}

// The shared last step of both groups: remembers the panel that UpdateItems passes on, and hides
// the template so that it does not show as an extra row.
void CreditTaskGroupBase::InitItems(AbstractPanel* panel) {
    m_HoldingPanel = panel;
    if (engine::GameObject* base = m_ItemBase.get()) base->set_active(false);
}

// A row that is already gone yields null and is skipped. Emptying the list matters as much as
// destroying the objects, since BuildItems appends to it.
void CreditTaskGroupBase::ClearItems() {
    for (auto& item : m_ObjItems)
        if (engine::GameObject* object = item.get()) engine::GameObject::destroy(object);
    m_ObjItems.clear();
}

// Redraws the rows in place after a task event. The index also advances over missing rows, so the
// remaining ones keep the position they hold in the list.
void CreditTaskGroupBase::UpdateItems(int /*key*/, const EventParams& /*args*/) {
    int index = 0;
    for (auto& item : m_ObjItems) {
        engine::GameObject* object = item.get();
        auto* view = object ? object->get_component<CreditTaskItemBase>() : nullptr;
        if (view && view->m_Recorder) view->SetItemInfo(m_HoldingPanel, view->m_Recorder, index);
        ++index;
    }
}

// Shared by the daily and achievement groups, whose lists may differ in type. It subscribes
// through the panel, builds the rows, then finishes with the base step.
template <typename List>
void CreditTaskGroupBase::BuildItems(AbstractPanel* panel, List& list) {
    if (panel) {
        panel->RegisterEvent(CreditEventID::OnCreditTaskRewardVerified,
                             OnEvent(this, &CreditTaskGroupBase::UpdateItems));
        panel->RegisterEvent(CreditEventID::OnCreditTaskChecked, OnEvent(this, &CreditTaskGroupBase::UpdateItems));
    }
    Build(m_ItemBase.get(), m_Scroll.get(), list, panel, m_ObjItems);
    // The class name is needed here: a plain InitItems call would dispatch to the derived
    // override, which calls BuildItems again and would never end.
    CreditTaskGroupBase::InitItems(panel);
}

engine::FieldTable CreditTaskGroupBase::Fields() {
    return {engine::field("m_ItemBase", &CreditTaskGroupBase::m_ItemBase),
            engine::field("m_Scroll", &CreditTaskGroupBase::m_Scroll)};
}

void CreditDailyTaskGroup::InitItems(AbstractPanel* panel) {
    CreditLocalData* account = Account();
    if (account && account->taskData) {
        // Called before the list is read; its return value is not needed here.
        account->taskData->GetDailyMap();
        BuildItems(panel, account->taskData->lstCreditTasks);
    } else {
        // Without an account there are no rows and no subscriptions, but the template still has to
        // be hidden.
        CreditTaskGroupBase::InitItems(panel);
    }
}

void CreditAchievementGroup::InitItems(AbstractPanel* panel) {
    CreditLocalData* account = Account();
    if (account && account->achievementData) {
        account->achievementData->GetAchieveMap();
        BuildItems(panel, account->achievementData->lstAchieves);
    } else {
        CreditTaskGroupBase::InitItems(panel);
    }
}

void CreditTaskPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnClickClose(); });
    if (engine::Toggle* daily = m_ToggleDaily.get())
        daily->on_value_changed().add_listener([this](bool on) { OnToggleDaily(on); }, this);
    if (engine::Toggle* achieve = m_ToggleAchieve.get())
        achieve->on_value_changed().add_listener([this](bool on) { OnToggleAchievement(on); }, this);
}

// Builds the rows of both groups at once, so changing tabs later only switches objects on and off.
void CreditTaskPanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, EventParams{});
    // Opening the panel counts as having seen the tasks, so the red point is told to go out.
    EventSystem::S()->Send(CreditEventID::OnCreditTaskRedPoint, false);
    if (CreditDailyTaskGroup* daily = m_GroupDaily.get()) daily->InitItems(this);
    if (CreditAchievementGroup* achieve = m_GroupAchievement.get()) achieve->InitItems(this);
}

// Reacts only to being switched on. The off signal of the other toggle is ignored, so the newly
// chosen tab alone decides which group is visible.
void CreditTaskPanel::OnToggleDaily(bool isOn) {
    if (!isOn) return;
    if (CreditDailyTaskGroup* daily = m_GroupDaily.get()) daily->game_object()->set_active(true);
    if (CreditAchievementGroup* achieve = m_GroupAchievement.get()) achieve->game_object()->set_active(false);
}

void CreditTaskPanel::OnToggleAchievement(bool isOn) {
    if (!isOn) return;
    if (CreditDailyTaskGroup* daily = m_GroupDaily.get()) daily->game_object()->set_active(false);
    if (CreditAchievementGroup* achieve = m_GroupAchievement.get()) achieve->game_object()->set_active(true);
}

void CreditTaskPanel::OnClickClose() { CloseSelfPanel(); }

// Clears both groups, the hidden one included, because OnPanelOpen fills both again.
void CreditTaskPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    if (CreditDailyTaskGroup* daily = m_GroupDaily.get()) daily->ClearItems();
    if (CreditAchievementGroup* achieve = m_GroupAchievement.get()) achieve->ClearItems();
}

engine::FieldTable CreditTaskPanel::Fields() {
    // Starts from the base panel's fields and appends its own, so the inherited references stay in
    // the table.
    engine::FieldTable fields = AbstractPanel::PanelFields();
    using T = CreditTaskPanel;
    engine::FieldTable own{
        engine::field("m_TxtTitle", &T::m_TxtTitle),       engine::field("m_BtnClose", &T::m_BtnClose),
        engine::field("m_ToggleDaily", &T::m_ToggleDaily), engine::field("m_ToggleAchieve", &T::m_ToggleAchieve),
        engine::field("m_GroupDaily", &T::m_GroupDaily),   engine::field("m_GroupAchievement", &T::m_GroupAchievement)};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

void CreditAchievementPanel::OnUIInit() {
    Bind(m_BtnBack, this, [this] { OnClickBack(); });
}

// Subscribes first, then builds. This panel listens for the achievement check event, while the
// groups of the task panel use the reward and task check events.
void CreditAchievementPanel::OnPanelOpen(const EventParams& /*args*/) {
    RegisterEvent(CreditEventID::OnCreditAchievementChecked, OnEvent(this, &CreditAchievementPanel::UpdateItems));
    InitItems();
}

void CreditAchievementPanel::InitItems() {
    CreditLocalData* account = Account();
    if (account && account->achievementData) {
        account->achievementData->GetAchieveMap();
        Build(m_ItemBase.get(), m_Scroll.get(), account->achievementData->lstAchieves, this, m_ObjItems);
    }
    // Done after building and also when there is no account, so the bare template is never left on
    // screen by this method.
    if (engine::GameObject* base = m_ItemBase.get()) base->set_active(false);
}

// Uses the overload without a recorder, so each row redraws from the recorder bound when it was
// built.
void CreditAchievementPanel::UpdateItems(int /*key*/, const EventParams& /*args*/) {
    for (std::size_t i = 0; i < m_ObjItems.size(); ++i) {
        engine::GameObject* object = m_ObjItems[i].get();
        if (auto* view = object ? object->get_component<CreditTaskItemBase>() : nullptr)
            view->UpdateItem(this, static_cast<int>(i));
    }
}

void CreditAchievementPanel::OnClickBack() { CloseSelfPanel(); }

void CreditAchievementPanel::OnClose() {
    AbstractPanel::OnClose();
    for (auto& item : m_ObjItems)
        if (engine::GameObject* object = item.get()) engine::GameObject::destroy(object);
    m_ObjItems.clear();
}

engine::FieldTable CreditAchievementPanel::Fields() {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    using T = CreditAchievementPanel;
    engine::FieldTable own{engine::field("m_TxtTitle", &T::m_TxtTitle), engine::field("m_BtnBack", &T::m_BtnBack),
                           engine::field("m_ItemBase", &T::m_ItemBase), engine::field("m_Scroll", &T::m_Scroll)};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// May be called repeatedly: the component types are registered under a once flag, and the panel
// ids are looked up before they are added.
void RegisterCreditTaskPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        using R = engine::ComponentRegistry;
        R::register_type<CreditTaskItemBase>("CreditTaskItemBase", CreditTaskItemBase::Fields());
        // The achievement row adds no members, so it shares the base row's field table; the two
        // groups below share theirs in the same way.
        R::register_type<CreditAchieveItemBase>("CreditAchieveItemBase", CreditTaskItemBase::Fields());
        R::register_type<CreditDailyTaskGroup>("CreditDailyTaskGroup", CreditTaskGroupBase::Fields());
        R::register_type<CreditAchievementGroup>("CreditAchievementGroup", CreditTaskGroupBase::Fields());
        R::register_type<CreditTaskPanel>("CreditTaskPanel", CreditTaskPanel::Fields());
        R::register_type<CreditAchievementPanel>("CreditAchievementPanel", CreditAchievementPanel::Fields());
    });
    // Tested on every call, outside the once block, so an id that is already in the table is left
    // alone and a missing one is added.
    if (!UIDataTable::Get(CreditUI::CreditTaskPanel))
        UIDataTable::AddPanelData(CreditUI::CreditTaskPanel, std::type_index(typeid(CreditTaskPanel)),
                                  std::string(CreditPanelPathOf(CreditUI::CreditTaskPanel)), true, 0);
    if (!UIDataTable::Get(CreditUI::CreditAchievementPanel))
        UIDataTable::AddPanelData(CreditUI::CreditAchievementPanel, std::type_index(typeid(CreditAchievementPanel)),
                                  CREDIT_ACHIEVEMENT_PANEL_PATH, true, 0);
}

}  // namespace Morvik
