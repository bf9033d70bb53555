// The task records: counting from any module through the event bus, the
// daily claim and its cool-down, the achievement stages, the daily reset,
// the badge rule, and the save file.
#include <string>

#include <gtest/gtest.h>

#include "game/core/base/EventID.h"
#include "game/features/task/TaskData.h"
#include "game/features/task/TaskTables.h"
#include "tests/game/GameTestFakes.h"

namespace {

using namespace Tallowin::Game;
using game_test::EventProbe;

// Three heading lines come before the data: column names, types and field names. Rows given to
// ParseDaily follow in this column order, separated by tabs.
constexpr std::string_view kDailyHead =
    "id\tdes\tshow\tcd\ttimes\treward\n"
    "int\tstring\tbool\tint\tint\tint\n"
    "Id\tDes\tShowProgress\tAddCDTime\tTimes\tReward\n";
constexpr std::string_view kOnceHead =
    "id\tdes\tnum\ttype\tcount\timg\n"
    "int\tstring\tstring\tstring\tint\tstring\n"
    "Id\tDes\tNum\tRewardType\tRewardNum\tImg\n";

class TaskDataTest : public game_test::GameRecordTest {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000;

    TaskDataTest() {
        SetUtcSeconds(kStart);
        // Task 2 is the one row with a cool-down: 600 s, a goal of 3 and a reward of 10. The
        // others have 0.
        ParseDaily(
            "2\t免费|看视频\tfalse\t600\t3\t10\n"
            "3\t看视频\ttrue\t0\t2\t15\n"
            "4\t完成订单\ttrue\t0\t3\t30\n"
            "6\t一键加速\ttrue\t0\t1\t25\n");
        // One achievement with three stages, whose goals 5, 10 and 20 are split at the bars.
        ParseOnce("1\t完成{0}个订单\t5|10|20\tredpacket\t1\tach_order\n");
        // The record is static, so whatever is loaded is dropped before this test's manager is
        // made.
        TaskDataMgr::Unload();
        m_Mgr = std::make_unique<TaskDataMgr>();
    }
    ~TaskDataTest() override {
        // Auto-save is turned off before the record and the tables go. m_Mgr is a member, so it is
        // destroyed only after this body has run.
        TaskDataMgr::DisableAutoSave();
        TaskDataMgr::Unload();
        TDTaskDailyTable::Clear();
        TDTaskAchievementTable::Clear();
    }
    static void ParseDaily(std::string_view rows) {
        Morvik::TableBytes bytes = game_test::Bytes(std::string(kDailyHead) + std::string(rows));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(TDTaskDailyTable::Parse(&bytes).ok);
    }
    static void ParseOnce(std::string_view rows) {
        Morvik::TableBytes bytes = game_test::Bytes(std::string(kOnceHead) + std::string(rows));
        ASSERT_TRUE(TDTaskAchievementTable::Parse(&bytes).ok);
    }
    static void Count(int id, int times = 1) {
        // Goes through the event bus instead of calling the record, so a count also proves that
        // the record is listening.
        for (int i = 0; i < times; ++i) Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, id);
    }
    static TaskDailyData* Daily() { return TaskDataMgr::GetTaskDailyData(); }
    static TaskOnceData* Once() { return TaskDataMgr::GetTaskOnceData(); }
    static TaskItemData* Item(int id) { return Daily()->GetTaskItemData(id); }
    TaskData* SaveAndReload() {
        // EXPECT, because ASSERT needs a function that returns void. Item pointers taken before
        // this call belong to the unloaded record, so fetch them again afterwards.
        EXPECT_TRUE(TaskDataMgr::Save(true));
        TaskDataMgr::Unload();
        TaskDataMgr::Load();
        return TaskDataMgr::data();
    }

    std::unique_ptr<TaskDataMgr> m_Mgr;
};

TEST_F(TaskDataTest, CountsHaveNoCapAndTheClaimAtTheGoalEndsTheDay) {
    EventProbe refresh(TaskEventId::TaskRefreshDaily);
    Count(4, 5);
    EXPECT_EQ(Item(4)->completeTimes, 5);
    EXPECT_EQ(refresh.count, 5);
    EXPECT_EQ(refresh.FirstInt(0), 4);
    // With 5 counted against a goal of 3, the claim marks the day as done and leaves the count at
    // 5, but still sends one refresh, the sixth.
    Daily()->SetDailyTaskComplete(4);
    EXPECT_EQ(Item(4)->completeTimes, 5) << "the claim at the goal does not count";
    EXPECT_TRUE(Item(4)->isGetRewardToday);
    EXPECT_EQ(refresh.count, 6);

    // An id that no row has still gets its item; a payload without an id is not counted.
    Count(99);
    EXPECT_EQ(Item(99)->completeTimes, 1);
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, std::string("4"));
    EXPECT_EQ(Item(4)->completeTimes, 5);
    // The one error comes from the string payload: "4" is not converted to an id.
    EXPECT_EQ(m_log.errors(), 1);
    m_log.clear();
}

// Task 3 shows its claim before the goal: each claim counts one, the one at the goal ends it.
TEST_F(TaskDataTest, AClaimBelowTheGoalCountsOneAndStartsTheCoolDown) {
    int claims = 0;
    // The goal is 2: the first claim makes the count 1, the second makes it 2, and the third finds
    // the goal reached and ends the day. The limit of 10 stops the loop if that never happens.
    while (!Item(3)->isGetRewardToday && claims < 10) {
        Daily()->SetDailyTaskComplete(3);
        ++claims;
    }
    EXPECT_EQ(claims, 3);
    EXPECT_EQ(Item(3)->completeTimes, 2);

    SetUtcSeconds(kStart + 100);
    Daily()->SetDailyTaskComplete(2);
    EXPECT_EQ(Item(2)->completeTimes, 1);
    // The cool-down runs from the moment of the claim, not from the start of the day: 1800000100 +
    // 600 = 1800000700, kept as text.
    EXPECT_EQ(Item(2)->cdEndTimeStamp, std::to_string(kStart + 100 + 600));
}

TEST_F(TaskDataTest, AnAchievementStageIndexStopsAtTheNumberOfGoals) {
    EventProbe refresh(TaskEventId::TaskRefreshOnce);
    Morvik::EventSystem::S()->Send(TaskEventId::AddOnceTimes, 1);
    TaskItemData* item = Once()->GetTaskItemData(1);
    EXPECT_EQ(item->curAchievementTimes, 1);
    // Completing a stage does not look at the count, which is only 1 against a first goal of 5.
    // The index goes 1, 2, 3 and the last two calls leave it there.
    for (int i = 0; i < 5; ++i) Once()->SetTaskComplete(1);
    EXPECT_EQ(item->curTargetIndex, 3);
    // One refresh for the count and five for the completions, including the two that moved
    // nothing.
    EXPECT_EQ(refresh.count, 6);
}

TEST_F(TaskDataTest, TheBadgeFollowsTheFreeDiamondsFirst) {
    ParseDaily(
        "2\t免费\tfalse\t600\t3\t10\n"
        "4\t完成订单\ttrue\t0\t3\t30\n");
    Daily()->NewDay();
    EXPECT_TRUE(Daily()->IsShowTips()) << "free diamonds without a cool-down";
    Daily()->SetDailyTaskComplete(2);  // the cool-down runs
    Count(4, 3);                       // and task 4 is claimable after it
    EXPECT_FALSE(Daily()->IsShowTips()) << "task 2 decides alone while it counts";
    // Exactly the end of the cool-down, which already counts as over.
    SetUtcSeconds(kStart + 600);
    EXPECT_TRUE(Daily()->IsShowTips());

    // Ended rows are skipped; a claimable one further down shows the badge.
    Item(2)->isGetRewardToday = true;
    // Back at the start, task 2's cool-down would be running again, so the badge can only come
    // from task 4.
    SetUtcSeconds(kStart);
    EXPECT_TRUE(Daily()->IsShowTips());
    Daily()->SetDailyTaskComplete(4);
    EXPECT_FALSE(Daily()->IsShowTips());
}

TEST_F(TaskDataTest, TheDailyResetKeepsAchievementsAndLeavesNoCoolDown) {
    Count(4, 3);
    Daily()->SetDailyTaskComplete(4);
    // One claim below the goal of 3 sets the cool-down end to kStart + 600, which the reset must
    // replace.
    Daily()->SetDailyTaskComplete(2);
    Count(77);  // no row: untouched by the reset
    TaskItemData* stage = Once()->GetTaskItemData(1);
    stage->curAchievementTimes = 7;
    stage->curTargetIndex = 1;
    SetUtcSeconds(kStart + 86400);
    TaskDataMgr::data()->NewDay();
    EXPECT_FALSE(Item(4)->isGetRewardToday);
    EXPECT_EQ(Item(4)->completeTimes, 0);
    // The reset writes its own time as the end instead of clearing it, and an end equal to now is
    // over at once.
    EXPECT_EQ(Item(2)->cdEndTimeStamp, std::to_string(kStart + 86400));
    EXPECT_EQ(Item(77)->completeTimes, 1);
    EXPECT_EQ(stage->curAchievementTimes, 7);
    EXPECT_EQ(stage->curTargetIndex, 1);
    EXPECT_TRUE(Daily()->IsShowTips()) << "free diamonds right after the reset";
}

TEST_F(TaskDataTest, TheFileKeepsTheItemsAndTheReloadStillCounts) {
    Count(4, 2);
    Once()->GetTaskItemData(1)->curTargetIndex = 2;
    TaskData* data = SaveAndReload();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Item(4)->completeTimes, 2);
    EXPECT_EQ(Once()->GetTaskItemData(1)->curTargetIndex, 2);
    // Items are made when first asked for, so only task 4, the one daily task touched here, is in
    // the file.
    EXPECT_EQ(Daily()->m_LstTaskItemData.size(), 1u);
    Count(4);  // the reloaded record listens again, once
    // From 2 to 3; a record registered twice on the event bus would give 4.
    EXPECT_EQ(Item(4)->completeTimes, 3);
    // The items share the file's dirty flag.
    ASSERT_TRUE(TaskDataMgr::Save(false));
    EXPECT_FALSE(data->GetIsDataDirty());
    // The change is made on the item alone, yet the record that holds it must turn dirty, or the
    // next unforced save could miss it.
    Item(4)->AddDailyTaskTimes();
    EXPECT_TRUE(data->GetIsDataDirty());
}

}  // namespace
