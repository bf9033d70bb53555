#pragma once
// The seven-day task panel: seven day tabs that open by their conditions,
// the chosen day's four tasks (go, claim after a video, done), the task
// cash against 12 yuan, and a withdraw button that only answers. Beside it
// the entry button component with its badge, which nothing starts today.
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/widgets/IUListView.h"
#include "framework/ui/widgets/SmallControls.h"
#include "framework/ui/widgets/UListViews.h"
#include "game/features/sign/SignRules.h"
#include "game/ui/widgets/RedPointChecker.h"

namespace Tallowin::Game {

class DayToggleItem : public Morvik::IUListItemView {
public:
    engine::Ref<engine::GameObject> m_SelectRoot;
    engine::Ref<engine::GameObject> m_UnselectRoot;
    engine::Ref<engine::Text> m_SelectDayLabel;
    engine::Ref<engine::Text> m_UnSelectDayLabel;
    engine::Ref<engine::Text> m_SelectCashLabel;
    engine::Ref<engine::Text> m_UnSelectCashLabel;
    engine::Ref<engine::Button> m_Button;

    std::vector<std::unique_ptr<LimitHandler>> m_LimitHandler;
    std::unique_ptr<TabControlEntry> m_TabEntry;
    int m_Index = 0;

    const TabControlEntry& GetTabEntry();
    void InitItem(const TDTaskDayLimit& dayLimit);
    void InitLimitHandler(const TDTaskDayLimit& dayLimit);
    bool CheckCanOpen(bool ishowlog);
    void OnClickSelect();

    static engine::FieldTable Fields();

protected:
    void Awake() override;
};

class TaskItem : public Morvik::IUListItemView {
public:
    engine::Ref<engine::Text> m_TitleLabel;
    engine::Ref<engine::Text> m_Prizelabel;
    engine::Ref<engine::Button> m_GotoBtn;
    engine::Ref<engine::Button> m_WatchAdBtn;
    engine::Ref<engine::GameObject> m_CompleteBtn;
    engine::Ref<engine::Image> m_ProgressFillImg;
    engine::Ref<engine::Text> m_TaskProgressLabel;

    std::shared_ptr<TDDailyTask> m_DailyTaskData;
    TaskProgressHandler* m_Handler = nullptr;

    void Init(std::shared_ptr<TDDailyTask> dailyTask);
    void RefreshUI();
    void OnClickGoto();
    void OnclickWatchAd();
    void SetButtonState(bool gotoState, bool rewardState, bool completeState);

    // The claim of a task after its video; one at a time per task.
    static void Claim(int taskId, const std::string& missionID);
    static bool IsClaimInFlight(int taskId);
    static void ResetClaims();

    static engine::FieldTable Fields();

protected:
    void Awake() override;

private:
    // The shared handler of the row's type, pointed at this row's entry.
    TaskProgressHandler* Handler();
};

class DailySignPanel : public Morvik::AbstractPanel {
public:
    static constexpr double WITHDRAW_YUAN = 12;
    static constexpr const char* TASK_CASH = "任务现金";

    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_WithDrawBtn;
    engine::Ref<engine::Image> m_CashProgressFillImg;
    engine::Ref<Morvik::USimpleListView> m_TaskListview;
    engine::Ref<TabControl> m_TabControl;
    std::vector<engine::Ref<DayToggleItem>> m_DayToggleItemList;
    TDDailyTaskTable::Rows m_ListDayTask;

    void InitTabController();
    void OnTabSelectChange(int key, const Morvik::EventParams& param);
    void OnTaskCellRenderer(engine::Transform& root, int index);
    void OnSignMoneyUpdate(int key, const Morvik::EventParams& param);
    void OnTaskItemStateChange(int key, const Morvik::EventParams& param);
    void OnClickWithdrawBtn();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

class DailySignEnterRedpoint final : public RedPointChecker {
public:
    ~DailySignEnterRedpoint() override;
    void OnDailyTaskUdpate(int key, const Morvik::EventParams& param);
    void ForceUpdateOnce() { OnDailyTaskUdpate(0, {}); }

protected:
    void RegisterEvent() override;
};

class DailySignEnter : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Redpoint;
    engine::Ref<engine::Button> m_DailySignButton;
    std::unique_ptr<DailySignEnterRedpoint> m_RedChecker;

    void Init();
    void ShowRedPoint(bool state);

    static engine::FieldTable Fields();
};

}  // namespace Tallowin::Game
