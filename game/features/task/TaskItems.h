/*
 * Declares the components behind the task panel's list rows and one select button. A group copies
 * a template row for each table row, hands the copy its panel and configuration through OnInit,
 * and asks it to redraw through RefreshUI whenever its progress may have changed. The state behind
 * a row's buttons is computed on demand by GetTaskState, so no row stores it. Daily rows also own
 * a count-down, which has to be cancelled when the panel closes or the row dies.
 */
#pragma once
// The rows of the task panel: a daily task (go, count-down, claim for
// diamonds, ended mark) and an achievement stage (go, claim a red packet
// after a video, done).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/task/TaskTables.h"

namespace Tallowin::Game {

class TaskPanel;
class TaskItemData;

class TaskDailyItem : public engine::Component {
public:
    // The numbers differ from TaskOnceItem::TaskState: 0 is Complete here but UnComplete there.
    // Never carry a raw value from one enum to the other.
    enum class TaskState { Complete = 0, UnComplete = 1, End = 2 };

    engine::Ref<engine::Text> m_TxtDiamond;
    std::vector<engine::Ref<engine::Text>> m_TxtDesc;
    engine::Ref<engine::Text> m_TxtProgress;
    engine::Ref<engine::Text> m_BtnDesc;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Button> m_BtnUnComplete;
    engine::Ref<engine::Button> m_BtnEnd;
    engine::Ref<engine::Button> m_BtnComplete;
    engine::Ref<engine::Image> m_TaskIcon;

    void OnInit(TaskPanel* panel, TDTaskDailyTable::RowPtr conf, int index);
    // Gives -1 until OnInit has supplied a configuration, so an event lookup by id passes over
    // such a row unless the id sent is itself -1.
    int TaskId() const { return m_Conf ? m_Conf->id() : -1; }
    TaskState GetTaskState() const;
    void RefreshUI();
    void SetUnCompleteBtnDesc(std::int64_t sum);
    void OnClickUnComplete();
    void OnClickComplete();
    void CancleCD();
    int timerCD() const { return m_TimerCD; }
    TaskItemData* itemData() const { return m_TaskItemData; }

    static engine::FieldTable Fields();

protected:
    // Ends the count-down with the row, for a row destroyed without its group's OnClose, as when
    // the group rebuilds its list.
    void OnDestroy() override { CancleCD(); }

private:
    void HandleBtnShow(std::int64_t offset);
    // Pays the row's diamonds and claims it; needs nothing of the row, so a
    // video that pays after the panel has gone still pays.
    static void GiveReward(const TDTaskDailyTable::RowPtr& conf);

    TaskPanel* m_Panel = nullptr;
    TaskItemData* m_TaskItemData = nullptr;
    TDTaskDailyTable::RowPtr m_Conf;
    int m_Index = 0;
    // Starts at -1, before any count-down has been set.
    int m_TimerCD = -1;
};

class TaskOnceItem : public engine::Component {
public:
    // Numbered in order of progress, unlike the daily enum, where Complete comes first.
    enum class TaskState { UnComplete = 0, Complete = 1, End = 2 };

    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtProgress;
    engine::Ref<engine::Text> m_BtnDesc;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Button> m_BtnMain;
    engine::Ref<engine::Image> m_TaskIcon;
    engine::Ref<engine::Text> m_TxtDesc;
    engine::Ref<engine::Image> m_TaskIconGift;

    void OnInit(TaskPanel* panel, TDTaskAchievementTable::RowPtr conf);
    int TaskId() const { return m_Conf ? m_Conf->id() : -1; }
    TaskState GetTaskState() const;
    int CurrentGoal() const;
    void RefreshUI();
    void OnClickBtnOk();
    TaskItemData* itemData() const { return m_TaskItemData; }

    static engine::FieldTable Fields();

private:
    void DealTarget();

    TaskPanel* m_Panel = nullptr;
    TaskItemData* m_TaskItemData = nullptr;
    TDTaskAchievementTable::RowPtr m_Conf;
    std::vector<int> m_TargetList;
    engine::Ref<engine::Image> m_ImgBtn;
};

class TaskSelectBtn : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::GameObject> m_objEnable;
    engine::Ref<engine::GameObject> m_objUnEnable;

    engine::Button* BtnSelf() const { return m_BtnSelf.get(); }
    void SetEnable(bool isEnable);
    static engine::FieldTable Fields();
};

}  // namespace Tallowin::Game
