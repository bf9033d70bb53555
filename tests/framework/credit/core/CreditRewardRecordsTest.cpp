// The reward features' records: offers closed by their limits and by
// today's advert withdrawals, coins needed for an amount, the wheel, the
// sign-in, the ladder packets and the task recorders bound to table rows.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/core/CreditUtils.h"
#include "framework/credit/core/ports/CreditGameDataPort.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/services/exit/AppExit.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;

class CreditRewardRecordsTest : public testing_support::RuntimeTest {
protected:
    // Wires the withdrawal data to the recorder, so that its changes can be seen through
    // GetIsDirty.
    CreditRewardRecordsTest() { m_Withdraw.SetDirtyRecorder(&m_Recorder); }

    // The local time days ago at that hour, as the server writes it.
    static std::string DaysAgo(int days, int hour) {
        // Date() cuts today to midnight before the days are taken off, so the result depends on
        // the calendar day and not on the hour the test runs. A negative count gives a day in the
        // future: -1 is tomorrow.
        const DateTime day = *DateTime::LocalNow().Date().AddDays(-days);
        std::string text = CreditUtils::ToDateTimeText(*DateTime::FromDate(day.Year(), day.Month(), day.Day(), hour));
        // Index 10 is the place right after the ten characters of yyyy-mm-dd, where the ISO text
        // has its T; a blank goes there instead.
        text[10] = ' ';
        return text;
    }

    // Declared before m_Withdraw, which is given its address, so it is destroyed after it.
    DataDirtyRecorder m_Recorder;
    CreditWithdrawData m_Withdraw;
};

TEST_F(CreditRewardRecordsTest, CoinsNeededAreCountedInWholeCents) {
    // A fraction of a coin is cut off: 1.25 at a ratio of 3 is 125 * 3 / 100 = 3.75, so 3. Amounts
    // such as 0.57 have no exact double, and cutting a plain product could land one coin short;
    // counted as 57 cents it gives 57 * 10000 / 100 = 5700.
    const struct {
        double amount;
        int ratio;
        int need;
    } cases[] = {{0.5, 10000, 5000}, {1.25, 3, 3}, {0.57, 10000, 5700}, {0.3, 10000, 3000}, {100, 10000, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(CreditWithdrawItemData::NeedPt(c.amount, c.ratio), c.need) << c.amount;
}

TEST_F(CreditRewardRecordsTest, OffersCloseByTheirLimitAndByTodaysAdvertWithdrawals) {
    // The last field of each mission is its limit: draw_2 may be withdrawn twice, draw_0 has 0,
    // and see_ads_1 may be withdrawn five times.
    CreditWithdrawInfo info;
    info.withdraw_channel = "wechat";
    info.missions = {{"draw_2", 0.3, "0.3元", "", false, 2},
                     {"draw_0", 0.5, "0.5元", "", false, 0},
                     {"see_ads_1", 0.3, "0.3元", "", true, 5}};
    // The dates are deliberately of no use for today: one empty, one unreadable, one five days
    // old. All three records are still kept, and the draw_2 one still counts toward its limit of
    // two.
    info.records = {{"draw_2", ""}, {"draw_0", "nonsense"}, {"draw_0", DaysAgo(5, 9)}};
    m_Withdraw.UpdateNetData(10000, info);
    ASSERT_EQ(m_Withdraw.lstItems.size(), 3u);
    EXPECT_EQ(m_Withdraw.lstRecords.size(), 3u);
    EXPECT_FALSE(m_Withdraw.lstItems[0]->close);  // one of two
    // 0.3 at the ratio of 10000 passed to UpdateNetData makes 3000 coins.
    EXPECT_EQ(m_Withdraw.lstItems[0]->needPt, 3000);
    // The channel is given once for the whole answer and is carried over to the offer.
    EXPECT_EQ(m_Withdraw.lstItems[0]->withdrawChannel, "wechat");
    EXPECT_EQ(m_Withdraw.recordsOtherTimesToday, 0);  // empty, unreadable and old dates count for no day

    // Adding a record works out the closing again without new server data: draw_2 now has two of
    // two and closes, while draw_0 has three records and stays open.
    m_Withdraw.AddRecord("draw_2");
    m_Withdraw.AddRecord("draw_0");
    EXPECT_TRUE(m_Withdraw.lstItems[0]->close);
    EXPECT_FALSE(m_Withdraw.lstItems[1]->close);  // limit 0 never closes
    EXPECT_FALSE(m_Withdraw.lstItems[2]->close);
    // The flag is not cleared after UpdateNetData, so this shows that the changes as a whole
    // reached the recorder, not which call set it.
    EXPECT_TRUE(m_Recorder.GetIsDirty());
}

TEST_F(CreditRewardRecordsTest, AnAdvertWithdrawalCountsForTodayOnlyFromMidnightOn) {
    // Today means the calendar day and not the last 24 hours: yesterday at 23:00 does not count
    // even shortly after midnight, while today at 0:00 sharp does. A record dated tomorrow also
    // counts as today.
    const struct {
        int days;
        int hour;
        bool today;
    } cases[] = {{0, 0, true}, {0, 8, true}, {1, 23, false}, {2, 12, false}, {3, 23, false}, {-1, 1, true}};
    for (const auto& c : cases) {
        CreditWithdrawInfo info;
        // The limit of -1 keeps the count of records from closing an offer, so in this test it is
        // an advert withdrawal made today that closes see_ads_1.
        info.missions = {{"see_ads_1", 0.3, "", "", true, -1}, {"draw_1", 0.3, "", "", false, -1}};
        info.records = {{"see_ads_1", DaysAgo(c.days, c.hour)}};
        // The same m_Withdraw is filled on each pass. The new data replaces the old records,
        // otherwise the count for today would grow beyond 1.
        m_Withdraw.UpdateNetData(10000, info);
        EXPECT_EQ(m_Withdraw.recordsAdsTimesToday, c.today ? 1 : 0) << c.days << " " << c.hour;
        EXPECT_EQ(m_Withdraw.IsWithdrawToday(eWithdrawDescType::SeeAds), c.today);
        // The advert withdrawal counts for its own kind and not for the order kind.
        EXPECT_FALSE(m_Withdraw.IsWithdrawToday(eWithdrawDescType::Order));
        EXPECT_EQ(m_Withdraw.lstItems[0]->close, c.today);
        EXPECT_FALSE(m_Withdraw.lstItems[1]->close);
    }
}

TEST_F(CreditRewardRecordsTest, TheWheelRefusesMoreSpinsThanItHas) {
    CreditWheelData wheel;
    // A refused request changes nothing: 11 is one more than the 10 spins there are, -1 is below
    // zero, and afterwards the chance is still 10 and the total 0.
    EXPECT_FALSE(wheel.CalcWheelChance(11));
    EXPECT_FALSE(wheel.CalcWheelChance(-1));
    EXPECT_EQ(wheel.chance, 10);
    EXPECT_EQ(wheel.totalWheelCount, 0);
    // Taking exactly what is left is allowed and brings the chance down to 0.
    EXPECT_TRUE(wheel.CalcWheelChance(10));
    EXPECT_EQ(wheel.chance, 0);
    // Gives the spins back but keeps the total, which still counts the 10 already made.
    wheel.ResetWheel();
    EXPECT_EQ(wheel.chance, 10);
    EXPECT_EQ(wheel.totalWheelCount, 10);
}

TEST_F(CreditRewardRecordsTest, SignInCountsDaysFromTheFirstStartAsIsoDates) {
    CreditSignData sign;
    EXPECT_EQ(sign.strFirstStartTime, DateTime::LocalNow().ToDateText());
    EXPECT_FALSE(sign.isGetDaily());
    // Signs in for day 0, since the first start is today.
    sign.DoSign();
    EXPECT_TRUE(sign.isGetDaily());
    // Moving the first start three days back makes today day 3. The sign-in above was for day 0,
    // so the daily one is open again although the clock has not moved.
    sign.strFirstStartTime = DateTime::LocalNow().AddDays(-3)->ToDateText();
    EXPECT_EQ(sign.GetPassDay(), 3);
    EXPECT_FALSE(sign.isGetDaily());
}

TEST_F(CreditRewardRecordsTest, AttendanceIsKeptAsIsoLocalTime) {
    CreditDailyTaskData tasks;
    // Someone who has not attended yet is not over the day, although there is no attendance time
    // to compare with.
    EXPECT_FALSE(tasks.AttendOverDay());
    tasks.BecomeAttender();
    EXPECT_TRUE(CreditUtils::ParseDateTimeText(tasks.lastAttTime)) << tasks.lastAttTime;
    EXPECT_EQ(tasks.lastAttTime[10], 'T');
    EXPECT_FALSE(tasks.AttendOverDay());
    // 25 hours are enough to reach the next calendar day from any hour the test may start at, so
    // the result does not depend on the time of the run.
    clock().set_utc_now_ms(clock().utc_now_ms() + 25LL * 3600 * 1000);
    EXPECT_TRUE(tasks.AttendOverDay());
}

TEST_F(CreditRewardRecordsTest, LadderPacketsAreKeptOncePerIdInSeqOrder) {
    CreditLadderData ladder;
    ladder.SetDirtyRecorder(&m_Recorder);
    EXPECT_EQ(ladder.GetRecordByIndex(0), nullptr);
    // Added out of order and with the id "a" twice. The first record of an id is kept, so "a" has
    // seq 1 at the end and the later 9 is dropped.
    for (const auto& [seq, id] : {std::pair{3, "c"}, {1, "a"}, {2, "b"}, {9, "a"}}) {
        CreditLadderProgressRecord item;
        item.seq = seq;
        item.id = id;
        ladder.AddRecord(item);
    }
    // The index checks below count on this call: the records were added as 3, 1, 2, and index 0
    // must be the one with seq 1.
    ladder.SortProgress();
    ASSERT_EQ(ladder.progressRecords->size(), 3u);
    EXPECT_EQ(ladder.GetRecordByIndex(0)->id, "a");
    EXPECT_EQ(ladder.GetRecordByIndex(0)->seq, 1);
    EXPECT_EQ(ladder.GetRecordByIndex(2)->id, "c");
    EXPECT_EQ(ladder.GetRecordByIndex(3), nullptr);
    // Adding records may already have set the flag, so it is cleared here; the flag checked below
    // can then come just from SetPercent. It shows that a single record reports its change to the
    // recorder given to the ladder.
    m_Recorder.SetIsDirty(false);
    ladder.GetRecordById("b")->SetPercent(0.5);
    EXPECT_TRUE(m_Recorder.GetIsDirty());
    ladder.CleanRecords();
    EXPECT_EQ(ladder.GetRecordById("b"), nullptr);
}

// A credit task table's text (achievements or daily tasks): the three header
// rows of the columns the task records read, then the rows.
TableBytes TaskTable(const std::string& rows) {
    const std::string text =
        "编号\t服务器任务\t目标\t奖励\nint\tstring\tstring\tint\nId\tServerId\tQuestGoal\tPtNum\n" + rows;
    return TableBytes(text.begin(), text.end());
}

TEST_F(CreditRewardRecordsTest, TaskRecordersAreBoundToTheirTableRowsAndCompletedByMission) {
    // The tables are shared by the whole process, so they are emptied before and after. An ASSERT
    // that fails halfway skips the call at the end, which makes this one matter for the next test.
    CreditTableSetup::Clear();
    TableBytes achievements = TaskTable("1\torder5\t1\t100\n2\tshouhuo_red\t10\t50\n");
    TableBytes daily = TaskTable("1\tdaily_videoreward\t3\t20\n");
    ASSERT_TRUE(TDCreditAchievementTable::Parse(&achievements).ok);
    ASSERT_TRUE(TDCreditTaskTable::Parse(&daily).ok);
    CreditAchieveData achieves;
    // Plays the part of a recorder read back from saved data: it has an id and progress but no
    // goal. InitAll must find it by id "2" and take the goal of 10 from the table row.
    auto kept = std::make_shared<CreditAchieveRecorder>();
    kept->id = "2";
    kept->current = 4;
    achieves.lstAchieves.push_back(kept);
    achieves.InitAll();
    // Row 1 gets a new recorder and row 2 keeps its old one; a third entry would mean that the
    // saved recorder had been added again.
    ASSERT_EQ(achieves.lstAchieves.size(), 2u);
    EXPECT_EQ(achieves.GetAchieveRecorder("2")->current, 4);  // the saved progress stays
    EXPECT_EQ(achieves.GetAchieveRecorder("2")->goal, 10);
    // The server names missions by the ServerId column and not by the row's Id: "order5" completes
    // row 1, and "unknown", which matches no row, is passed over.
    achieves.UpdateNetData({{"order5"}, {"unknown"}});
    EXPECT_TRUE(achieves.GetAchieveRecorder("1")->completed);
    EXPECT_FALSE(achieves.GetAchieveRecorder("2")->completed);

    CreditDailyTaskData tasks;
    tasks.InitAll();
    // The daily table has a single row, so completing this one task completes them all.
    tasks.lstCreditTasks[0]->Complete();
    tasks.isJoined = true;
    EXPECT_TRUE(tasks.IsTasksAllComplete());
    // The reset clears the progress and the joined flag but leaves the task list with its one
    // entry.
    tasks.ResetTask();
    ASSERT_EQ(tasks.lstCreditTasks.size(), 1u);
    EXPECT_FALSE(tasks.lstCreditTasks[0]->completed);
    EXPECT_FALSE(tasks.isJoined);
    CreditTableSetup::Clear();
}

// Just the leading stage part, such as "stage3_", is dropped; an id without one comes back
// unchanged.
TEST(CreditUtilsTest, OriginMissionIdsDropTheirStage) {
    EXPECT_EQ(CreditUtils::GetOriginMissionId("stage3_daily_popcoin"), "daily_popcoin");
    EXPECT_EQ(CreditUtils::GetOriginMissionId("daily_popcoin"), "daily_popcoin");
    EXPECT_EQ(CreditUtils::GetStagedMissionId("work_1"), "work_1");
}

}  // namespace

namespace {

// Records the two calls instead of carrying them out; a real end of the process would take the
// test run with it.
struct Quits : Morvik::IProcessControl {
    std::vector<std::string> calls;
    void RequestEngineQuit() override { calls.push_back("quit"); }
    void EndProcess(int code) override { calls.push_back("end " + std::to_string(code)); }
};
// Counts the resets, so that a second one would be noticed as well.
struct GameData : Morvik::ICreditGameData {
    int resets = 0;
    void ResetAsNew() override { ++resets; }
};

class CreditClearUserInfoTest : public testing_support::RuntimeTest {};

TEST_F(CreditClearUserInfoTest, ClearingThePlayerWipesEverythingThenQuitsThroughTheProcessControl) {
    auto quits = std::make_shared<Quits>();
    auto game = std::make_shared<GameData>();
    Morvik::AppExit::Install(quits);
    Morvik::CreditGameDataSlot::Install(game);
    engine::Preferences::set_string("kept", "value");
    // The folder lies under the persistent data path and holds a folder with a file in it, so the
    // wipe has to delete the whole tree and not just an empty directory.
    const auto cache = runtime().application().persistent_data_path() / "cache";
    std::filesystem::create_directories(cache / "inner");
    // The stream is a temporary and closes at the end of this statement, so the file is written
    // and no longer open when the wipe deletes it.
    std::ofstream(cache / "inner" / "file") << "x";

    // With the recording process control in place this call returns, which is what lets the checks
    // below run.
    Morvik::CreditUtils::ClearUserInfo();
    EXPECT_EQ(engine::Preferences::get_string("kept"), "");
    EXPECT_EQ(game->resets, 1);
    EXPECT_FALSE(std::filesystem::exists(cache));
    // The order is part of the check: the engine is asked to quit first, then the process is ended
    // with code 0.
    EXPECT_EQ(quits->calls, (std::vector<std::string>{"quit", "end 0"}));
    // The shared pointers are still held here, so the addresses handed to the two Uninstall calls
    // are valid.
    Morvik::AppExit::Uninstall(quits.get());
    Morvik::CreditGameDataSlot::Uninstall(game.get());
}

}  // namespace
