/*
 * Connects two main screen buttons to the panels they open through UIMgr. The task button also has
 * a badge, which UpdateTaskInfo sets from the task tips port; it is not polled, so a later change
 * shows only after another call.
 */
#include "game/ui/main/FeatureButtons.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/TaskUIID.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/TaskTips.h"

namespace Tallowin::Game {

engine::FieldTable TaskCtrl::Fields() {
    return {engine::field("m_Btnself", &TaskCtrl::m_Btnself), engine::field("m_ObjTips", &TaskCtrl::m_ObjTips)};
}

void TaskCtrl::Awake() {
    if (engine::Button* b = m_Btnself.get())
        b->on_click().add_listener([] { Morvik::UIMgr::S()->OpenTopPanel(TaskUIID::MainPanel); }, this);
}

void TaskCtrl::UpdateTaskInfo() {
    std::shared_ptr<ITaskTips> tips = TaskTipsSlot::Get();
    // With no task tips in the slot the badge is hidden, not left as it was.
    if (engine::GameObject* badge = m_ObjTips.get()) badge->set_active(tips && tips->IsShowTips());
}

engine::FieldTable MainWheelCtrl::Fields() { return {engine::field("m_Btnself", &MainWheelCtrl::m_Btnself)}; }

void MainWheelCtrl::Awake() {
    if (engine::Button* b = m_Btnself.get())
        b->on_click().add_listener([] { Morvik::UIMgr::S()->OpenTopPanel(UIID::WheelPanel); }, this);
}

}  // namespace Tallowin::Game
