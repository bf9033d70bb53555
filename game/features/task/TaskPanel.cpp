/*
 * Builds the two task lists from their tables and keeps them current. TaskPanel initialises its
 * groups once, then passes its open and close on to them; each group clones its template per table
 * row and keeps the clones in m_LstItems. Later changes arrive as events: the daily group redraws
 * the one row whose id was sent, while the achievement group redraws them all. Each group's
 * m_Listening flag pairs its Register with one UnRegister, so repeated opens or enables do not add
 * a second handler.
 */
#include "game/features/task/TaskPanel.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "game/core/base/EventID.h"
#include "game/features/task/TaskData.h"
#include "game/features/task/TaskItems.h"

namespace Tallowin::Game {

namespace {

// A row copy of the template under parent, active, with a reset transform.
template <typename Item>
Item* CopyRow(Item* base, engine::GameObject* parent) {
    // The template is switched on just for the copying and hidden again at once, before the result
    // is checked, so a failed copy does not leave it visible in the list.
    base->game_object()->set_active(true);
    engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), parent);
    base->game_object()->set_active(false);
    // Null covers both a failed instantiate and a copy without the component; the callers then
    // skip that table row.
    Item* item = copy ? copy->template get_component<Item>() : nullptr;
    if (!item) return nullptr;
    copy->set_active(true);
    // Position, rotation and scale are set explicitly so that the row does not depend on the
    // values the template carries.
    copy->transform().set_local_position({0, 0, 0});
    copy->transform().set_local_rotation(0);
    copy->transform().set_local_scale({1, 1, 1});
    return item;
}

// Destroys from the last row to the first, then empties the list so that no pointer to a destroyed
// row remains. An empty list is fine.
template <typename Item>
void DestroyRows(std::vector<Item*>& items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        engine::GameObject::destroy_immediate((*it)->game_object());
    items.clear();
}

}  // namespace

engine::FieldTable TaskDailyGroup::Fields() {
    return {engine::field("m_ItemBase", &TaskDailyGroup::m_ItemBase),
            engine::field("m_TrsParent", &TaskDailyGroup::m_TrsParent)};
}

void TaskDailyGroup::OnInit(TaskPanel* panel) {
    TaskBase::OnInit(panel);
    CreatTaskItem();
}

// Old rows go first, so a second call rebuilds the list instead of doubling it. Without a template
// or parent the group simply stays empty.
void TaskDailyGroup::CreatTaskItem() {
    DestroyRows(m_LstItems);
    TaskDailyItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    if (!base || !parent) return;
    const auto& rows = TDTaskDailyTable::dataList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TaskDailyItem* item = CopyRow(base, parent);
        if (!item) continue;
        item->game_object()->set_name("Daily" + std::to_string(rows[i]->id()));
        // A skipped copy leaves no gap in m_LstItems, so a position in that list can differ from
        // the table index i passed to OnInit. Look rows up by TaskId, not by position.
        m_LstItems.push_back(item);
        item->OnInit(m_TaskPanel, rows[i], static_cast<int>(i));
    }
    // CopyRow already hides the template after each copy; this line matters when the table is
    // empty and CopyRow never ran.
    base->game_object()->set_active(false);
}

// Redraws first, because no row hears TaskRefreshDaily while the panel is closed. The handler is
// registered before the login task is reported, so a refresh sent in response already reaches the
// rows.
void TaskDailyGroup::OnOpen() {
    for (TaskDailyItem* item : m_LstItems) item->RefreshUI();
    // The flag takes Register's result, so a registration that failed is tried again at the next
    // open.
    if (!m_Listening)
        m_Listening = Morvik::EventSystem::S()->Register(TaskEventId::TaskRefreshDaily,
                                                         Morvik::OnEvent(this, &TaskDailyGroup::UpdateItems));
    HandleLoginTask();
}

// Opening the panel is what reports the login task. The event is sent only while the stored
// completeTimes is 0 or less; once it has reached 1, further opens send nothing.
void TaskDailyGroup::HandleLoginTask() {
    TaskDailyData* daily = TaskDataMgr::GetTaskDailyData();
    const int login = static_cast<int>(ETaskDailyType::Login);
    if (daily && daily->GetTaskItemData(login)->completeTimes <= 0)
        Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, login);
}

void TaskDailyGroup::UpdateItems(int, const Morvik::EventParams& args) {
    // The pointer form of any_cast yields null instead of throwing when the first argument is not
    // exactly an int, so such an event is ignored.
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!id) return;
    for (TaskDailyItem* item : m_LstItems)
        if (item->TaskId() == *id) {
            item->RefreshUI();
            return;
        }
}

// Called from both OnClose and OnDestroy; the flag makes the second call harmless. The handler is
// bound to this, so it must be gone before the group is.
void TaskDailyGroup::StopListening() {
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(TaskEventId::TaskRefreshDaily,
                                             Morvik::OnEvent(this, &TaskDailyGroup::UpdateItems));
    m_Listening = false;
}

// Stops the events before the count-downs, so no refresh event reaches the rows after their timers
// are cancelled.
void TaskDailyGroup::OnClose() {
    StopListening();
    for (TaskDailyItem* item : m_LstItems) item->CancleCD();
}

void TaskDailyGroup::OnDestroy() { StopListening(); }

engine::FieldTable TaskOnceGroup::Fields() {
    return {engine::field("m_ItemBase", &TaskOnceGroup::m_ItemBase),
            engine::field("m_TrsParent", &TaskOnceGroup::m_TrsParent)};
}

void TaskOnceGroup::OnInit(TaskPanel* panel) {
    TaskBase::OnInit(panel);
    CreatTaskItem();
}

// Same steps as the daily list, except that these rows get no index.
void TaskOnceGroup::CreatTaskItem() {
    DestroyRows(m_LstItems);
    TaskOnceItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    if (!base || !parent) return;
    for (const auto& row : TDTaskAchievementTable::dataList()) {
        TaskOnceItem* item = CopyRow(base, parent);
        if (!item) continue;
        item->game_object()->set_name("Once" + std::to_string(row->id()));
        m_LstItems.push_back(item);
        item->OnInit(m_TaskPanel, row);
    }
    base->game_object()->set_active(false);
}

// Follows the object's active state instead of the panel's open and close, so a hidden group does
// no work. The refresh on enabling catches up on whatever changed meanwhile.
void TaskOnceGroup::OnEnable() {
    Refresh();
    if (!m_Listening)
        m_Listening = Morvik::EventSystem::S()->Register(TaskEventId::TaskRefreshOnce,
                                                         Morvik::OnEvent(this, &TaskOnceGroup::UpdateItems));
}

void TaskOnceGroup::OnDisable() {
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(TaskEventId::TaskRefreshOnce,
                                             Morvik::OnEvent(this, &TaskOnceGroup::UpdateItems));
    m_Listening = false;
}

// Ignores the event's arguments: any achievement event redraws every row.
void TaskOnceGroup::UpdateItems(int, const Morvik::EventParams&) { Refresh(); }

void TaskOnceGroup::Refresh() {
    for (TaskOnceItem* item : m_LstItems) item->RefreshUI();
}

// Starts from the base panel's fields; building a new list here would lose them.
engine::FieldTable TaskPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &TaskPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnBG", &TaskPanel::m_BtnBG));
    fields.push_back(engine::field("m_ArrTaskBase", &TaskPanel::m_ArrTaskBase));
    return fields;
}

void TaskPanel::OnUIInit() {
    AbstractAnimPopSmallPanel::OnUIInit();
    for (engine::Button* button : {m_BtnClose.get(), m_BtnBG.get()})
        if (button) button->on_click().add_listener([this] { OnCloseWithAnim(); }, this);
    // Groups without an assigned reference are skipped. OnInit gives each group its panel pointer
    // before it creates rows, since the rows receive that pointer in turn.
    for (auto& group : m_ArrTaskBase)
        if (TaskBase* base = group.get()) base->OnInit(this);
}

// The groups redraw before the base class opens the panel, so the rows already hold current values
// by then.
void TaskPanel::OnOpen() {
    for (auto& group : m_ArrTaskBase)
        if (TaskBase* base = group.get()) base->OnOpen();
    AbstractAnimPopSmallPanel::OnOpen();
    Morvik::AnalyticsHub::CustomEvent("panel_open", "taskpanel");
}

void TaskPanel::OnClose() {
    for (auto& group : m_ArrTaskBase)
        if (TaskBase* base = group.get()) base->OnClose();
    AbstractAnimPopSmallPanel::OnClose();
}

// Closes the same way as the close button and the background, and reports the key as handled.
Morvik::BackKeyCodeResult TaskPanel::OnBackKeyDown() {
    OnCloseWithAnim();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// May be called repeatedly; the once flag lets the registrations run a single time.
void RegisterTaskComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<TaskPanel>("TaskPanel", TaskPanel::Fields());
        ComponentRegistry::register_type<TaskDailyGroup>("TaskDailyGroup", TaskDailyGroup::Fields());
        ComponentRegistry::register_type<TaskOnceGroup>("TaskOnceGroup", TaskOnceGroup::Fields());
        ComponentRegistry::register_type<TaskDailyItem>("TaskDailyItem", TaskDailyItem::Fields());
        ComponentRegistry::register_type<TaskOnceItem>("TaskOnceItem", TaskOnceItem::Fields());
        ComponentRegistry::register_type<TaskSelectBtn>("TaskSelectBtn", TaskSelectBtn::Fields());
    });
}

}  // namespace Tallowin::Game
