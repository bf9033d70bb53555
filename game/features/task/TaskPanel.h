#pragma once
// The task panel: a daily group (diamond rows) and an achievement group
// (red-packet stages), each built from its table once per panel object.
// The daily group listens while the panel is open, the achievement group
// while its object is active.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class TaskPanel;
class TaskDailyItem;
class TaskOnceItem;

class TaskBase : public engine::Component {
public:
    virtual void OnInit(TaskPanel* panel) { m_TaskPanel = panel; }
    virtual void OnOpen() {}
    virtual void OnClose() {}

protected:
    TaskPanel* m_TaskPanel = nullptr;
};

class TaskDailyGroup : public TaskBase {
public:
    engine::Ref<TaskDailyItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;

    void OnInit(TaskPanel* panel) override;
    void OnOpen() override;
    void OnClose() override;
    void UpdateItems(int key, const Morvik::EventParams& args);
    const std::vector<TaskDailyItem*>& items() const { return m_LstItems; }

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    void CreatTaskItem();
    void HandleLoginTask();
    void StopListening();

    std::vector<TaskDailyItem*> m_LstItems;
    bool m_Listening = false;
};

class TaskOnceGroup : public TaskBase {
public:
    engine::Ref<TaskOnceItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;

    void OnInit(TaskPanel* panel) override;
    void UpdateItems(int key, const Morvik::EventParams& args);
    const std::vector<TaskOnceItem*>& items() const { return m_LstItems; }

    static engine::FieldTable Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreatTaskItem();
    void Refresh();

    std::vector<TaskOnceItem*> m_LstItems;
    bool m_Listening = false;
};

class TaskPanel : public AbstractAnimPopSmallPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnBG;
    std::vector<engine::Ref<TaskBase>> m_ArrTaskBase;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

// The task module's component types.
void RegisterTaskComponents();

}  // namespace Tallowin::Game
