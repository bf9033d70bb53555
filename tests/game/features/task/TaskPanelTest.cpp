// The shipped task panel: the first opening of a day counts the login, the
// rows follow their records (count-down, ended rows last, capped progress),
// the go buttons do their task, claims pay diamonds or a red packet after a
// video, and the main-screen button shows the badge.
#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/services/deeplink/MobSDKInstance.h"
#include "framework/services/social/WeShareMgr.h"
#include "game/core/base/EventID.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/features/task/TaskItems.h"
#include "game/ui/main/FeatureButtons.h"
#include "tests/game/features/FeaturePanelSupport.h"
#include "tests/support/RecordingShareHelper.h"

namespace {

using namespace feature_test;
using game_test::EventProbe;

class TaskPanelTest : public FeaturePanelTest {
protected:
    TaskPanel* OpenTasks() { return Open<TaskPanel>(TaskUIID::MainPanel); }
    static TaskDailyGroup* DailyGroup(TaskPanel* panel) {
        return panel ? panel->game_object()->get_component_in_children<TaskDailyGroup>() : nullptr;
    }
    static TaskOnceGroup* OnceGroup(TaskPanel* panel) {
        return panel ? panel->game_object()->get_component_in_children<TaskOnceGroup>() : nullptr;
    }
    static TaskDailyItem* Row(TaskPanel* panel, int id) {
        for (TaskDailyItem* item : DailyGroup(panel)->items())
            if (item->TaskId() == id) return item;
        return nullptr;
    }
    static TaskOnceItem* Stage(TaskPanel* panel, int id) {
        for (TaskOnceItem* item : OnceGroup(panel)->items())
            if (item->TaskId() == id) return item;
        return nullptr;
    }
    // One cash step: 40 hundredths, which a task red packet halves.
    static void BindSteps() {
        ServerCoinStepData data;
        ASSERT_TRUE(ServerCoinStepData::FromJson(
            R"({"items":[{"minReward":40,"maxReward":40,"mulTaskHB":"0.5","missionID":"Red_7"}]})", data));
        ServerCoinStepMgr::ResetInstance()->BindData(data);
    }
    void Close(TaskPanel* panel) {
        Click(panel->m_BtnClose.get());
        advance(0.5);
    }
};

TEST_F(TaskPanelTest, TheFirstOpeningOfADayCountsTheLoginOnce) {
    EventProbe counted(TaskEventId::AddDailyTimes);
    TaskPanel* panel = OpenTasks();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(counted.count, 1);
    EXPECT_EQ(Daily()->GetTaskItemData(1)->completeTimes, 1);
    // One row per table row, each with a fresh item.
    EXPECT_EQ(DailyGroup(panel)->items().size(), TDTaskDailyTable::dataList().size());
    EXPECT_EQ(OnceGroup(panel)->items().size(), TDTaskAchievementTable::dataList().size());
    EXPECT_EQ(Daily()->GetTaskItemData(4)->cdEndTimeStamp, std::to_string(kStart));
    EXPECT_TRUE(Shown(Row(panel, 1)->m_BtnComplete)) << "the login row refreshed to claimable";
    EXPECT_EQ(hub->Count("panel_open", "taskpanel"), 1);
    Close(panel);
    EXPECT_FALSE(IsOpen(TaskUIID::MainPanel));
    OpenTasks();
    EXPECT_EQ(counted.count, 1);
    EXPECT_EQ(Daily()->GetTaskItemData(1)->completeTimes, 1);
}

TEST_F(TaskPanelTest, ACoolDownCountsDownEachSecondToTheGoLabel) {
    TaskItemData* free = Daily()->GetTaskItemData(2);
    free->cdEndTimeStamp = std::to_string(TaskNow() + 90061);
    TaskPanel* panel = OpenTasks();
    TaskDailyItem* row = Row(panel, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "01:01:01");  // a day and 3661 s: the hours are within the day
    EXPECT_TRUE(Shown(row->m_BtnUnComplete));
    EXPECT_FALSE(Shown(row->m_BtnComplete));
    EXPECT_FALSE(row->m_BtnUnComplete->enabled());
    advance(1.0);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "01:01:00");
    // Near the end: reopened with 2 s left, it reaches the go label and can be pressed.
    Close(panel);
    free->cdEndTimeStamp = std::to_string(TaskNow() + 2);
    panel = OpenTasks();
    row = Row(panel, 2);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "00:00:02");
    advance(2.1);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "去完成");
    EXPECT_TRUE(row->m_BtnUnComplete->enabled());
    EXPECT_EQ(row->timerCD(), -1);
    // The go button plays the free-diamond video, whose end counts the task.
    Click(row->m_BtnUnComplete.get());
    EXPECT_EQ(ads->Tags().back(), "task_free_diamond");
    WatchVideo();
    EXPECT_EQ(free->completeTimes, 1);
    EXPECT_TRUE(Shown(row->m_BtnComplete)) << "the count brings the claim back";
}

TEST_F(TaskPanelTest, ClaimsPayDiamondsAndEndedRowsMoveLast) {
    // Task 4 at a count above its goal: the progress is capped.
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, 4);
    for (int i = 0; i < 4; ++i) Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, 4);
    TaskPanel* panel = OpenTasks();
    TaskDailyItem* orders = Row(panel, 4);
    const int times = TDTaskDailyTable::GetData(4)->times();
    EXPECT_EQ(TextOf(orders->m_TxtProgress), std::to_string(times) + "/" + std::to_string(times));
    EXPECT_FLOAT_EQ(orders->m_ImgProgress->fill_amount(), 1.0f);
    EXPECT_TRUE(Shown(orders->m_BtnComplete));
    EXPECT_FALSE(Shown(orders->m_BtnUnComplete));

    Click(orders->m_BtnComplete.get());
    EXPECT_EQ(keptTips->Diamonds(), std::vector<int>{TDTaskDailyTable::GetData(4)->reward()});
    EXPECT_EQ(hub->Count("reward_daily", "4"), 1);
    EXPECT_TRUE(Daily()->GetTaskItemData(4)->isGetRewardToday);
    // Ended: only the mark shows, and the row is the last child of the list.
    EXPECT_TRUE(Shown(orders->m_BtnEnd));
    EXPECT_FALSE(Shown(orders->m_BtnComplete));
    EXPECT_FALSE(Shown(orders->m_BtnUnComplete));
    engine::GameObject* list = orders->game_object()->parent();
    EXPECT_EQ(orders->game_object()->sibling_index(), list->child_count() - 1);

    // Task 3 pays only after its video, once per finished video.
    TaskDailyItem* video = Row(panel, 3);
    ASSERT_TRUE(Shown(video->m_BtnComplete));
    Click(video->m_BtnComplete.get());
    EXPECT_EQ(keptTips->Diamonds().size(), 1u);
    WatchVideo(false);
    EXPECT_EQ(keptTips->Diamonds().size(), 1u);
    EXPECT_EQ(Daily()->GetTaskItemData(3)->completeTimes, 0);
    Click(video->m_BtnComplete.get());
    WatchVideo();
    EXPECT_EQ(keptTips->Diamonds().size(), 2u);
    EXPECT_EQ(Daily()->GetTaskItemData(3)->completeTimes, 1);
}

TEST_F(TaskPanelTest, GoButtonsShareCloseOrPlay) {
    EventProbe counted(TaskEventId::AddDailyTimes);
    TaskPanel* panel = OpenTasks();
    const int login = counted.count;
    // The share counts on the click, whatever becomes of it (here no share helper at all).
    Click(Row(panel, 8)->m_BtnUnComplete.get());
    EXPECT_EQ(counted.count, login + 1);
    EXPECT_EQ(Daily()->GetTaskItemData(8)->completeTimes, 1);
    m_log.clear();
    // Any other task closes the panel so the player goes to do it.
    Click(Row(panel, 4)->m_BtnUnComplete.get());
    advance(0.5);
    EXPECT_FALSE(IsOpen(TaskUIID::MainPanel));
}

// The share task is the invitation picture to WeChat (a WeChat login first
// when none is bound); the count does not wait for the share's outcome.
TEST_F(TaskPanelTest, TheShareTaskSharesTheInvitationAndCountsOnTheClick) {
    auto helper = std::make_shared<testing_support::RecordingShareHelper>();
    Morvik::TressaHelperSlot::Install(helper);
    Morvik::CreditTongMgr::S()->ResetForTests();
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    account.userId = "10000007";
    account.wechatId.clear();
    TaskPanel* panel = OpenTasks();
    TaskDailyItem* share = Row(panel, 8);
    ASSERT_NE(share, nullptr);
    TaskItemData* item = Daily()->GetTaskItemData(8);

    Click(share->m_BtnUnComplete.get());
    EXPECT_EQ(helper->logins, 1) << "no WeChat bound: a login is asked for";
    EXPECT_TRUE(helper->pictures.empty());
    EXPECT_EQ(item->completeTimes, 1);

    account.wechatId = "wx-openid";
    Morvik::MobSDKInstance::S()->OnMobIdResponse("mob-8", "");
    Click(share->m_BtnUnComplete.get());
    EXPECT_EQ(helper->pictures.size(), 1u) << "the invitation picture goes to WeChat";
    EXPECT_EQ(item->completeTimes, 2);
    Morvik::WeShareMgr::S()->OnShareCancle(nullptr, {});  // the player cancels it
    step();
    EXPECT_EQ(item->completeTimes, 2) << "counted on the click, kept when cancelled";
    Morvik::TressaHelperSlot::Uninstall(helper.get());
}

TEST_F(TaskPanelTest, AnAchievementStagePaysOnceAfterItsVideo) {
    BindSteps();
    const std::string user = Credit().RegisterGuest();
    EventProbe verified(Morvik::CreditEventID::OnCreditMissionVerified);  // the cash tip's cue
    TaskItemData* stage = Once()->GetTaskItemData(1);
    const std::vector<int> goals = TDTaskAchievementTable::GetData(1)->GetTargets();
    stage->curAchievementTimes = goals[0];
    TaskPanel* panel = OpenTasks();
    TaskOnceItem* row = Stage(panel, 1);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "领取");
    EXPECT_EQ(TextOf(row->m_TxtTitle).find("{0}"), std::string::npos);

    // The packet's close button claims nothing.
    Click(row->m_BtnMain.get());
    TakeRedPacket(false);
    EXPECT_TRUE(ads->open.empty());
    EXPECT_EQ(stage->curTargetIndex, 0);

    // Without a finished video the stage stays.
    Click(row->m_BtnMain.get());
    TakeRedPacket(true);
    ASSERT_EQ(ads->Tags().back(), "task_red");
    WatchVideo(false);
    EXPECT_EQ(stage->curTargetIndex, 0);
    EXPECT_EQ(Submits(), 0);

    // Two packets taken for the same stage: the second video finds it claimed.
    Click(row->m_BtnMain.get());
    TakeRedPacket(true);
    Click(row->m_BtnMain.get());
    TakeRedPacket(true);
    ASSERT_EQ(ads->open.size(), 2u);
    WatchVideo();
    WatchVideo();
    EXPECT_EQ(stage->curTargetIndex, 1);
    ASSERT_EQ(Submits(), 1);
    const auto sent = Credit().Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT);
    EXPECT_EQ(testing_support::CreditLoopback::Value(sent[0], "mission_id"), "Red_7");
    EXPECT_EQ(testing_support::CreditLoopback::Value(sent[0], "bonus"), "20") << "40 at the task's 0.5";
    EXPECT_EQ(verified.count, 1);
    EXPECT_EQ(Credit().Balance(user), 20);
    EXPECT_EQ(TextOf(row->m_BtnDesc), "前往");

    // Every stage claimed: the last goal, done and disabled, and the clamp of the count.
    stage->curTargetIndex = static_cast<int>(goals.size());
    stage->curAchievementTimes = goals.back() + 50;
    row->RefreshUI();
    EXPECT_EQ(TextOf(row->m_BtnDesc), "已完成");
    EXPECT_FALSE(row->m_BtnMain->interactable());
    EXPECT_EQ(stage->curAchievementTimes, goals.back());
    EXPECT_EQ(TextOf(row->m_TxtProgress), std::to_string(goals.back()) + "/" + std::to_string(goals.back()));
    Click(row->m_BtnMain.get());
    EXPECT_EQ(toasts->texts.back(), "这个任务今天已经完成了～～～");
}

TEST_F(TaskPanelTest, ARefusedRedPacketShowsNoCashTip) {
    BindSteps();
    Credit().RegisterGuest();
    Credit().faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-8, 1));
    EventProbe verified(Morvik::CreditEventID::OnCreditMissionVerified);
    Once()->GetTaskItemData(1)->curAchievementTimes = TDTaskAchievementTable::GetData(1)->GetTargets()[0];
    TaskPanel* panel = OpenTasks();
    Click(Stage(panel, 1)->m_BtnMain.get());
    TakeRedPacket(true);
    WatchVideo();
    EXPECT_EQ(Submits(), 1);
    EXPECT_EQ(verified.count, 0);
    EXPECT_EQ(Once()->GetTaskItemData(1)->curTargetIndex, 1) << "the stage is claimed whatever the answer";
}

TEST_F(TaskPanelTest, TheMainScreenButtonOpensThePanelWithItsBadge) {
    auto* host = engine::GameObject::create("TaskCtrl");
    host->set_active(false);  // wakes with its fields set, as a template does
    auto* button = engine::GameObject::create("Btn", host);
    auto* dot = engine::GameObject::create("Tips", button);
    auto* ctrl = host->add_component<TaskCtrl>();
    ctrl->m_Btnself = engine::Ref<engine::Button>(button->add_component<engine::Button>());
    ctrl->m_ObjTips = engine::Ref<engine::GameObject>(dot);
    Daily()->NewDay();
    host->set_active(true);
    step();
    EXPECT_FALSE(dot->active_self()) << "no task module, no badge";
    auto badge = MakeTaskTips();
    TaskTipsSlot::Install(badge);
    ctrl->UpdateTaskInfo();
    EXPECT_TRUE(dot->active_self()) << "free diamonds wait";
    // Worked out once: a later change shows only at the next check.
    Daily()->GetTaskItemData(2)->cdEndTimeStamp = std::to_string(TaskNow() + 60);
    step();
    EXPECT_TRUE(dot->active_self());
    ctrl->UpdateTaskInfo();
    EXPECT_FALSE(dot->active_self());
    Click(ctrl->m_Btnself.get());
    step(2);
    EXPECT_TRUE(IsOpen(TaskUIID::MainPanel));
    TaskTipsSlot::Uninstall(badge.get());
}

}  // namespace
