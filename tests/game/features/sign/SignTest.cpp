// The sign-in module end to end against the cash-reward stand-in: the
// weekly sign state, the seven-day task records and rules, the seven-day
// task panel, the phone-fee sign-in and exchange panels, and the pop-ups.
#include "framework/core/events/EngineEventID.h"
#include "framework/credit/core/CreditEventID.h"
#include "tests/game/GameTestFakes.h"
#include "tests/game/features/sign/SignTestSupport.h"

namespace {

using namespace sign_test;
using game_test::EventProbe;

// Reads the panels through what is visible on screen, so the tests notice when data changed but
// the view did not follow.
class SignTest : public SignFixture {
protected:
    DailySignPanel* OpenTasks() { return Open<DailySignPanel>(UIID::DailySignPanel); }
    DailyPhoneSignPanel* OpenPhone() { return Open<DailyPhoneSignPanel>(UIID::DailyPhoneSignPanel); }
    // The rows the list shows now, by task id.
    static std::vector<TaskItem*> Rows(DailySignPanel* panel) {
        std::vector<TaskItem*> rows;
        // Inactive rows and rows without data are left out. The pointers describe the list at this
        // moment, so fetch them again after a claim or a tab change.
        for (TaskItem* row : panel->m_TaskListview->game_object()->get_components_in_children<TaskItem>())
            if (row->game_object()->active_in_hierarchy() && row->m_DailyTaskData) rows.push_back(row);
        return rows;
    }
    // Finds tasks of the selected tab; a task of another day gives null.
    static TaskItem* Row(DailySignPanel* panel, int id) {
        for (TaskItem* row : Rows(panel))
            if (row->m_DailyTaskData->id() == id) return row;
        return nullptr;
    }
    static int SelectedTab(DailySignPanel* panel) {
        // Stays -1 when no tab is selected. If several were, the last one would be returned.
        int selected = -1;
        for (std::size_t i = 0; i < panel->m_DayToggleItemList.size(); ++i)
            if (Shown(panel->m_DayToggleItemList[i]->m_SelectRoot)) selected = static_cast<int>(i);
        return selected;
    }
    // Pays "任务现金" through the stand-in's day missions, as claims would.
    void EarnTaskCash(const std::vector<std::string>& missions) {
        // Each answer is delivered before the next mission is sent. The task records are not
        // marked as claimed here, so this raises the cash without touching the tasks.
        for (const std::string& mission : missions) {
            Ox()->DoMission(mission, nullptr);
            Deliver();
        }
    }
};

// the weekly sign state

TEST_F(SignTest, TheWeeklyStateFollowsTheStoredDayAndIndex) {
    struct Case {
        const char* what;
        int storedIndex;  // -1: no keys at all
        int daysAgo;
        int signAble;
        bool rewritten;  // the pair now holds 0 and today
    };
    // Index 3 signed yesterday makes 4 the next one. Index 6 is the end of the run, so the day
    // after starts at 0 again, and so does a gap of two days. A sign dated today or later gives
    // -1, nothing to sign, and leaves the stored pair alone.
    for (const Case& c : {Case{"first load", -1, 0, 0, true}, Case{"index 3 yesterday", 3, 1, 4, false},
                          Case{"index 6 yesterday", 6, 1, 0, true}, Case{"index 2 two days ago", 2, 2, 0, true},
                          Case{"signed today", 4, 0, -1, false}, Case{"clock set back", 2, -2, -1, false}}) {
        SCOPED_TRACE(c.what);
        // Without this the "first load" case would depend on what ran before it, and later cases
        // on the pair that an earlier one rewrote.
        engine::Preferences::delete_all();
        if (c.storedIndex >= 0) {
            engine::Preferences::set_int("signindex_key_week_1298", c.storedIndex);
            engine::Preferences::set_string("sign_key_week_1298", DaysAgo(c.daysAgo));
        }
        // The name is part of both preference keys above. 6 is the highest index, so a run has
        // seven days, 0 to 6.
        SignSystem::SignState week("week", 6);
        EXPECT_EQ(week.signAbleIndex(), c.signAble);
        EXPECT_EQ(week.isSignAble(), c.signAble >= 0);
        if (c.rewritten) {
            // The default -9 is stored by no case, so a missing key cannot pass for a real index.
            EXPECT_EQ(engine::Preferences::get_int("signindex_key_week_1298", -9), 0);
            EXPECT_EQ(engine::Preferences::get_string("sign_key_week_1298"), DaysAgo(0));
        } else {
            EXPECT_EQ(engine::Preferences::get_int("signindex_key_week_1298", -9), c.storedIndex);
        }
    }
}

TEST_F(SignTest, ASignTakesOneDayAndAResetSignsDayZeroToday) {
    engine::Preferences::delete_all();
    SignSystem::SignState week("week", 6);
    EXPECT_TRUE(week.Sign());
    EXPECT_FALSE(week.Sign()) << "a second sign on one day";
    EXPECT_EQ(week.lastSignIndex(), 0);
    // Reset stores index 0 with today's date, the same pair a real sign on day zero leaves. Load
    // then takes today as signed, and a day later index 1 is next.
    week.Reset();
    week.Load();
    EXPECT_FALSE(week.isSignAble()) << "the stored pair says index 0 was signed today";
    SetUtcSeconds(kStart + 24 * 3600);
    week.Load();
    EXPECT_EQ(week.signAbleIndex(), 1);
}

TEST_F(SignTest, ADayChangeReloadsTheWeeklyStateThenAnnouncesIt) {
    // A fresh instance has no weekly state yet, which the check before the first event relies on.
    SignSystem::ResetInstance();
    SignSystem::S()->InitSignSystem();
    engine::Preferences::set_int("signindex_key_week_1298", 3);
    engine::Preferences::set_string("sign_key_week_1298", DaysAgo(1));
    int announced = 0, indexSeen = -9;
    Morvik::OnEvent probe(Morvik::CallableToken(&announced), [&](int, const Morvik::EventParams&) {
        ++announced;
        // Read inside the handler, because the point is that the state is already reloaded when
        // the announcement arrives. Reading it after Send would not show the order.
        indexSeen = SignSystem::S()->weekSignState().signAbleIndex();
    });
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnSignStateChange, probe);
    EXPECT_FALSE(SignSystem::S()->hasWeekSignState());
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnDateUpdate);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(indexSeen, 4) << "created by the event, already loaded";
    // Nothing was signed in between, so the last sign is still the one from the day before kStart.
    // That is now three days ago, which breaks the run.
    SetUtcSeconds(kStart + 2 * 24 * 3600);
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnDateUpdate);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(indexSeen, 0) << "a missed day starts the run again";
    // The handler holds references to locals of this test, so it must be gone before they are.
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnSignStateChange, probe);
    SignSystem::ResetInstance();
}

// records and rules

TEST_F(SignTest, ANewPlayerHasOneUnclaimedEntryPerTaskInTableOrder) {
    ASSERT_EQ(TDDailyTaskTable::count(), 28);
    ASSERT_EQ(Sign()->DailyTaskDatas.size(), 28u);
    for (int i = 0; i < 28; ++i) {
        // Task ids start at 1 and the list at 0, so position i holds task i + 1.
        const DailyTaskData& entry = Sign()->DailyTaskDatas[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.index, i + 1);
        EXPECT_FALSE(entry.rewarded);
        EXPECT_EQ(entry.target, TDDailyTaskTable::GetData(i + 1)->taskLimit());
        // Integer division groups the tasks in fours: i = 0 to 3 gives day 1, and i = 16, which is
        // task 17, gives day 5.
        EXPECT_EQ(TDDailyTaskTable::GetData(i + 1)->taskDay(), i / 4 + 1) << "four a day, in day order";
    }
    for (int id = 17; id <= 20; ++id) EXPECT_EQ(TDDailyTaskTable::GetData(id)->taskDay(), 5);
    // Every mission a task claims is one the stand-in pays in task cash.
    for (const auto& row : TDDailyTaskTable::dataList()) {
        auto mission = Ox()->GetMissionTask(row->missionID());
        ASSERT_TRUE(mission) << row->missionID();
        EXPECT_EQ(mission->prizeAsset, "任务现金");
        // The award is a float and the mission's amount is narrowed to match, since a value such
        // as 0.3 differs between float and double.
        EXPECT_FLOAT_EQ(static_cast<float>(mission->prizeAmount), row->taskAward());
    }
}

TEST_F(SignTest, TheUnlockConditionsAndTheirNotices) {
    // Pass days count from 0, so 2 is the third day. A day limit of 2 is met and one of 3 is not.
    SetPassDay(2);
    struct Case {
        LimitType type;
        int value;
        bool met;
        const char* notice;
    };
    // The last case is a type outside the handled ones: its condition stays unmet, but there is no
    // notice to show.
    for (const Case& c : {Case{LimitType::DayLimit, 3, false, "请明日再来!"}, Case{LimitType::DayLimit, 2, true, ""},
                          Case{LimitType::WithDraw, 0, false, "请先提现12元!"},
                          Case{LimitType::CompleteAllTask, 0, false, "请先完成第五天的任务!"},
                          Case{static_cast<LimitType>(9), 0, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto handler = LimitHandler::GetLimitHandlerByLimitType(c.type, c.value);
        EXPECT_EQ(handler->CheckComplete(false), c.met);
        // A notice needs steps to open, so checking at once would miss one that was wrongly
        // requested.
        step(2);
        EXPECT_FALSE(IsOpen(UIID::SignTipsPanel)) << "no notice without showlog";
        EXPECT_EQ(handler->CheckComplete(true), c.met);
        step(2);
        EXPECT_EQ(Tips(), c.notice);
        // Closed in each round, so that the next round's "no notice" check does not find this one.
        CloseTips();
        step(2);
    }
    EXPECT_EQ(SignTipsText(static_cast<int>(SignTipsType::PhoneFeeNotEnough)), "当前话费券不足，去每日签到领取吧！");
    EXPECT_EQ(SignTipsText(7), "") << "an unknown kind shows an empty label";
    // Tasks 17 to 20 are those of day five. Three claimed are not enough; the fourth meets the
    // condition.
    for (int id : {17, 18, 19}) Claimed(id);
    CompleteTaskLimitHandler dayFive(0);
    EXPECT_FALSE(dayFive.CheckComplete(false)) << "task 20 still open";
    Claimed(20);
    EXPECT_TRUE(dayFive.CheckComplete(true));
    step(2);
    EXPECT_FALSE(IsOpen(UIID::SignTipsPanel));
}

TEST_F(SignTest, AVideoTaskCountsTheVideosOfAllDaysAndSharesOneHandler) {
    Player()->seeAdsCount = 7;
    DailyTaskData* ten = Sign()->GetTaskData(10);  // day 3: five videos
    DailyTaskData* two = Sign()->GetTaskData(2);   // day 1: one video
    ASSERT_EQ(ten->target, 5);
    // There is one handler per task type, and it measures the task passed in last. A kept pointer
    // therefore changes its answers when another task is asked for.
    TaskProgressHandler* handler = TaskProgressHandler::GetProgressHandlerByType(ten, TaskType::WatchAdCount);
    // Progress is not capped at 1: 7 videos of 5 give 1.4.
    EXPECT_FLOAT_EQ(handler->GetProgressVal(), 1.4f);
    EXPECT_EQ(handler->GetProgressLabel(), "7/5");
    EXPECT_EQ(handler->GetTaskState(), TaskState::CompleteNoReward);
    EXPECT_EQ(TaskProgressHandler::GetProgressHandlerByType(two, TaskType::WatchAdCount), handler);
    EXPECT_EQ(handler->GetProgressLabel(), "7/1") << "now measuring task 2";
    // The handler still points at task 2 after the previous lookup, so it has to be pointed at
    // task 10 again before its state is read.
    ten->SetTaskState(true);
    TaskProgressHandler::GetProgressHandlerByType(ten, TaskType::WatchAdCount);
    EXPECT_EQ(handler->GetTaskState(), TaskState::Finished);
    Player()->seeAdsCount = 4;
    // The count is judged before the claimed mark: with 4 of 5 videos even a claimed task reads as
    // not complete.
    EXPECT_EQ(handler->GetTaskState(), TaskState::UnComplete);
}

TEST_F(SignTest, RedPacketCoinsOfAMissionAreCountedAndOtherAssetsAreNot) {
    EventProbe added(EventID::OnAddRedpackCount);
    Ox()->DoMission("hongbao", nullptr);  // 0.3 "红包币"
    Ox()->DoMission("jinbi", nullptr);
    // Both answers arrive here. A total of 0.3 and a single event show that the second mission's
    // asset was not counted.
    Deliver();
    EXPECT_DOUBLE_EQ(Sign()->totalRedpackCount, 0.3);
    EXPECT_EQ(added.count, 1);
}

TEST_F(SignTest, APhoneFeeSignHoldsForTheRestOfTheDay) {
    PhoneFeeSignData* phone = Phone();
    // The pass day is already 0 before any sign, the same value the first sign stores. "Not signed
    // yet" and "signed on day 0" must still be told apart.
    EXPECT_EQ(phone->GetPassDay(), 0);
    EXPECT_FALSE(phone->isGetDaily());
    phone->DoSign();
    EXPECT_EQ(phone->signId, 1);
    EXPECT_EQ(phone->passDay, 0);
    EXPECT_TRUE(phone->isGetDaily());
    // One day on, the stored pass day 0 no longer matches today's, so a new sign is due.
    SetUtcSeconds(kStart + 24 * 3600);
    EXPECT_FALSE(phone->isGetDaily());
}

// the seven-day task panel

TEST_F(SignTest, TheOpeningTabFollowsThePassDay) {
    struct Case {
        int passDay, tab, day;
    };
    // Tabs count from 0 and days from 1. Pass day 9 lies beyond the seven days and is held at the
    // last tab, 6, which is day 7.
    for (const Case& c : {Case{0, 0, 1}, Case{3, 3, 4}, Case{9, 6, 7}}) {
        SCOPED_TRACE(c.passDay);
        SetPassDay(c.passDay);
        DailySignPanel* panel = OpenTasks();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(SelectedTab(panel), c.tab);
        std::vector<TaskItem*> rows = Rows(panel);
        ASSERT_EQ(rows.size(), 4u);
        for (TaskItem* row : rows) EXPECT_EQ(row->m_DailyTaskData->taskDay(), c.day);
        // The tab is chosen on opening, so each round needs a newly opened panel.
        Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailySignPanel);
        step(2);
    }
}

TEST_F(SignTest, ALockedTabShowsItsNoticeAndStaysUnselected) {
    SetPassDay(0);
    DailySignPanel* panel = OpenTasks();
    ASSERT_NE(panel, nullptr);
    // The panel pointer is captured by reference, so after the reopening below the same lambda
    // presses the tabs of the new panel.
    auto click = [&](int tab) {
        Click(panel->m_DayToggleItemList[static_cast<std::size_t>(tab)]->m_Button.get());
        step(2);
    };
    click(2);
    EXPECT_EQ(Tips(), "请明日再来!");
    EXPECT_EQ(SelectedTab(panel), 0);
    EXPECT_EQ(Rows(panel).front()->m_DailyTaskData->taskDay(), 1);
    CloseTips();
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailySignPanel);
    step(2);

    // By date all seven days are now reached. What still locks tabs 5 and 6 are their other
    // conditions, the day-five tasks and the withdrawal.
    SetPassDay(6);
    panel = OpenTasks();
    // Moves to an open tab first, so that a refused press can be seen to leave both the selection
    // and the rows where they were.
    click(1);
    EXPECT_EQ(SelectedTab(panel), 1);
    struct Case {
        int tab;
        const char* notice;
    };
    for (const Case& c : {Case{5, "请先完成第五天的任务!"}, Case{6, "请先提现12元!"}}) {
        SCOPED_TRACE(c.tab);
        click(c.tab);
        EXPECT_EQ(Tips(), c.notice);
        EXPECT_EQ(SelectedTab(panel), 1) << "the shown day stays";
        EXPECT_EQ(Rows(panel).front()->m_DailyTaskData->taskDay(), 2);
        CloseTips();
        step(2);
    }
    // Claiming the four day-five tasks opens tab 5 without the panel being reopened, so the
    // condition is judged at the press.
    for (int id = 17; id <= 20; ++id) Claimed(id);
    click(5);
    EXPECT_EQ(Tips(), "");
    EXPECT_EQ(SelectedTab(panel), 5);
    EXPECT_EQ(Rows(panel).front()->m_DailyTaskData->taskDay(), 6);
    click(6);
    EXPECT_EQ(Tips(), "请先提现12元!") << "never opens";
    EXPECT_EQ(SelectedTab(panel), 5);
}

TEST_F(SignTest, ClaimingATaskPaysItsMissionOnceAndMovesTheCashBar) {
    SetPassDay(0);
    Player()->seeAdsCount = 1;
    DailySignPanel* panel = OpenTasks();
    TaskItem* row = Row(panel, 2);  // one video
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->m_WatchAdBtn));
    EXPECT_FALSE(Shown(row->m_GotoBtn));
    // Two presses, two videos: one claim.
    Click(row->m_WatchAdBtn.get());
    // The second press comes before any video has ended or any claim was answered, which is when a
    // double claim could start.
    Click(row->m_WatchAdBtn.get());
    WatchVideo();
    WatchVideo();
    // The claim is paid when the answer is delivered. The reward, the toast and the claimed mark
    // are checked after that.
    Deliver();
    EXPECT_EQ(Requests("DoMission"), 1);
    EXPECT_EQ(m_Sdk->AssetOf("任务现金"), 0.3);
    EXPECT_EQ(std::count(toasts->texts.begin(), toasts->texts.end(), "领取成功"), 1);
    EXPECT_TRUE(Sign()->GetTaskData(2)->rewarded);
    // Looked up again, because the list may have been filled anew after the claim.
    row = Row(panel, 2);
    EXPECT_TRUE(Shown(row->m_CompleteBtn));
    EXPECT_FALSE(Shown(row->m_WatchAdBtn));
    // The bar measures the cash against the 12 yuan needed for a withdrawal: 0.3 / 12 = 0.025.
    EXPECT_FLOAT_EQ(panel->m_CashProgressFillImg->fill_amount(), 0.3f / 12);
    EXPECT_EQ(TextOf(row->m_Prizelabel), "0.3元");
    // A level task not reached yet offers the way there.
    EXPECT_TRUE(Shown(Row(panel, 1)->m_GotoBtn));
    EXPECT_EQ(TextOf(Row(panel, 1)->m_TaskProgressLabel), "0/1");
}

TEST_F(SignTest, ARefusedClaimLeavesTheTaskClaimable) {
    SetPassDay(0);
    Player()->seeAdsCount = 1;
    DailySignPanel* panel = OpenTasks();
    // Applies to the next DoMission request, so the first claim is refused and the second one goes
    // through.
    m_Sdk->FailNext("DoMission", -2, "busy");
    Click(Row(panel, 2)->m_WatchAdBtn.get());
    WatchVideo();
    Deliver();
    EXPECT_FALSE(Sign()->GetTaskData(2)->rewarded);
    EXPECT_TRUE(Shown(Row(panel, 2)->m_WatchAdBtn));
    // The press that began the refused claim must not leave the button blocked, or the task could
    // not be claimed until the panel is rebuilt.
    EXPECT_TRUE(Row(panel, 2)->m_WatchAdBtn->interactable()) << "a new claim may be made";
    Click(Row(panel, 2)->m_WatchAdBtn.get());
    WatchVideo();
    Deliver();
    EXPECT_TRUE(Sign()->GetTaskData(2)->rewarded);
}

TEST_F(SignTest, OnlyTodaysAndEarlierTasksCanBeClaimed) {
    SetPassDay(1);
    // Ten videos satisfy both task 2 and task 10, so the day is what decides in this test.
    Player()->seeAdsCount = 10;
    DailySignPanel* panel = OpenTasks();
    Click(panel->m_DayToggleItemList[0]->m_Button.get());
    step(2);
    Click(Row(panel, 2)->m_WatchAdBtn.get());
    EXPECT_EQ(ads->shows.size(), 1u) << "a day-1 task still claims on day 2";
    WatchVideo();
    Deliver();
    SetPassDay(2);  // the tab of day 3 opens, the claim is judged on day 2
    Click(panel->m_DayToggleItemList[2]->m_Button.get());
    step(2);
    // Turned back after the tab is open, since the tab itself would be locked on day 2. The claim
    // looks at the pass day at the time of the press.
    Player()->passDay = 1;
    Click(Row(panel, 10)->m_WatchAdBtn.get());
    EXPECT_EQ(LastToast(), "只能完成当日的任务哦");
    // The count is still 1 from the first claim: the refusal comes before a video is shown.
    EXPECT_EQ(ads->shows.size(), 1u);
}

TEST_F(SignTest, TheWithdrawButtonOnlyAnswers) {
    DailySignPanel* panel = OpenTasks();
    Click(panel->m_WithDrawBtn.get());
    EXPECT_EQ(LastToast(), "提现金额未达到12,请继续完成新手任务~");
    // These eight missions bring the cash to 12.5, past the 12 of the first answer, so the press
    // takes the other branch. Neither branch sends a Withdraw request.
    EarnTaskCash({"xinshou_day1", "xinshou_day2", "xinshou_day3", "xinshou_day4", "xinshou_day5", "xinshou_day6",
                  "xinshou_day7", "xinshou_task4"});
    ASSERT_DOUBLE_EQ(Ox()->GetAssetCount("任务现金"), 12.5);
    Click(panel->m_WithDrawBtn.get());
    EXPECT_EQ(LastToast(), "监测到异常用户，无法提现");
    EXPECT_EQ(Requests("Withdraw"), 0);
}

// the phone-fee sign-in

class PhoneSignTest : public SignTest {
protected:
    // signId signs made, the last one daysAgo days ago.
    static void SignedBefore(int signId, int daysAgo) {
        // The first start lies ten days back, so today's pass day is 10. One day ago stores 9 and
        // leaves today open; zero days ago stores 10, which counts as signed today.
        Phone()->strFirstStartTime = DaysAgo(10);
        Phone()->signId = signId;
        Phone()->passDay = 10 - daysAgo;
    }
    static std::vector<PhoneSignItemBase*> Items(DailyPhoneSignPanel* panel) {
        return panel->m_SignContainer->m_SignViews;
    }
    static std::string Sprite(const engine::Ref<engine::Image>& image) {
        // A missing image or sprite gives an empty name, so the comparison fails instead of
        // crashing.
        return image && image->sprite() ? image->sprite()->name() : "";
    }
};

TEST_F(PhoneSignTest, TheItemsAndTheButtonShowTheDayToSign) {
    struct Case {
        int daysAgo;
        bool signAble;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.daysAgo);
        SignedBefore(3, c.daysAgo);
        // Made before the panel opens, because the event is sent during opening. A new probe in
        // each round keeps the count at 1.
        EventProbe checked(Morvik::CreditEventID::OnCreditSignChecked);
        DailyPhoneSignPanel* panel = OpenPhone();
        ASSERT_NE(panel, nullptr);
        std::vector<PhoneSignItemBase*> items = Items(panel);
        ASSERT_EQ(items.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Shown(items[i]->m_ImgCheck), i < 3);
            EXPECT_EQ(TextOf(items[i]->m_TxtDayVal), std::to_string(i + 1));
            // Three signs are made, so items 0 to 2 are checked and item 3, day 4, is next. It is
            // highlighted and can be pressed if today is still open.
            const bool current = i == 3 && c.signAble;
            EXPECT_EQ(Shown(items[i]->m_ObjEffect), current);
            EXPECT_EQ(items[i]->m_BtnSign->enabled(), current);
            if (i != 6) {
                EXPECT_EQ(Sprite(items[i]->m_ImgBg), current ? "qd_kp_01@2x" : "qd_kp_02@2x");
            }
        }
        EXPECT_EQ(Sprite(items[6]->m_ImgBg).find("qd_kp"), std::string::npos) << "day 7 keeps its own background";
        ASSERT_EQ(checked.count, 1);
        // any_cast needs the exact type and throws on another one, so the sender must pass a bool
        // and then an int.
        EXPECT_EQ(std::any_cast<bool>(checked.params[0][0]), c.signAble);
        EXPECT_EQ(std::any_cast<int>(checked.params[0][1]), 3);
        EXPECT_EQ(panel->m_SignId, 3);
        EXPECT_EQ(Shown(panel->m_BtnSign), c.signAble);
        EXPECT_EQ(Shown(panel->m_BtnSignDone), !c.signAble);
        Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailyPhoneSignPanel);
        step(2);
    }
    // The last sign was yesterday, so the date alone would allow another. With all eight made
    // there is no day left, which the panel holds as -1.
    SignedBefore(8, 1);
    DailyPhoneSignPanel* panel = OpenPhone();
    EXPECT_EQ(panel->m_SignId, -1);
    Click(panel->m_BtnSign.get());
    EXPECT_TRUE(ads->shows.empty()) << "all eight signs made";
}

TEST_F(PhoneSignTest, ASignAfterAVideoCreditsThePhoneFeeOnce) {
    SignedBefore(3, 1);
    DailyPhoneSignPanel* panel = OpenPhone();
    // Read after opening, so the comparison below covers the sign's own credit and not the claim
    // made by the opening.
    const double before = m_Sdk->AssetOf("话费");
    EXPECT_EQ(Requests("DoMission"), 1) << "a balance of 0 claims huafei0 at opening";
    Click(panel->m_BtnSign.get());
    // Two presses and two finished videos must still make one sign: signId goes from 3 to 4, not
    // to 5.
    Click(panel->m_BtnSign.get());
    WatchVideo();
    WatchVideo();
    Deliver();
    EXPECT_EQ(Phone()->signId, 4);
    // The sign is recorded on its own, and the owed claim is counted until its answer arrives.
    // Zero means that nothing is left to send again.
    EXPECT_EQ(Phone()->pendingClaims, 0);
    EXPECT_EQ(Requests("DoCustomRulesMission"), 1);
    EXPECT_DOUBLE_EQ(m_Sdk->AssetOf("话费"), before + 0.5);
    EXPECT_EQ(std::count(toasts->texts.begin(), toasts->texts.end(), "签到成功!"), 1);
    EXPECT_TRUE(Shown(panel->m_BtnSignDone));
    EXPECT_TRUE(Shown(Items(panel)[3]->m_ImgCheck));
    EXPECT_EQ(TextOf(panel->m_PhoneFeeLabel), "0.5元");
}

TEST_F(PhoneSignTest, AVideoNotWatchedToTheEndSignsNothing) {
    SignedBefore(0, 1);
    DailyPhoneSignPanel* panel = OpenPhone();
    Click(panel->m_BtnSign.get());
    // The argument false ends the video early. The toast comes at once, with nothing to deliver.
    WatchVideo(false);
    EXPECT_EQ(LastToast(), "观看完整的视频才能获得奖励哦");
    EXPECT_EQ(Phone()->signId, 0);
}

TEST_F(PhoneSignTest, ARefusedClaimToastsItsFailureAndIsSentAgainAtTheNextOpening) {
    SignedBefore(2, 1);
    DailyPhoneSignPanel* panel = OpenPhone();
    m_Sdk->FailNext("DoCustomRulesMission", -5, "refused");
    // Presses the button on the item of day 3 instead of the panel's own, so this way into a sign
    // is covered as well.
    Click(Items(panel)[2]->m_BtnSign.get());
    WatchVideo();
    Deliver();
    EXPECT_EQ(Phone()->signId, 3) << "the sign stays made";
    // The claim stays counted after the refusal. This is what lets the next opening send it again
    // without a new sign or video.
    EXPECT_EQ(Phone()->pendingClaims, 1);
    EXPECT_EQ(LastToast(), "领取失败，请稍后再试");
    EXPECT_EQ(std::count(toasts->texts.begin(), toasts->texts.end(), "签到成功！"), 0);
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailyPhoneSignPanel);
    step(2);
    OpenPhone();
    Deliver();
    // One refused request and one repeated. The fee is credited once, as the balance of 0.5 shows.
    EXPECT_EQ(Requests("DoCustomRulesMission"), 2);
    EXPECT_EQ(Phone()->pendingClaims, 0);
    EXPECT_DOUBLE_EQ(m_Sdk->AssetOf("话费"), 0.5);
}

TEST_F(PhoneSignTest, ABoundNumberIsElevenDigitsFromOne) {
    auto* exchange = Open<PhoneFeeExchangePanel>(UIID::PhoneFeeExchangePanel);
    ASSERT_NE(exchange, nullptr);
    struct Case {
        const char* number;
        bool taken;
    };
    // The number with a space has eleven characters but ten digits. The last one starts with a
    // full-width digit, which takes three bytes in UTF-8 and is not an ASCII 1.
    for (const Case& c :
         {Case{"13800138000", true}, Case{"23800138000", false}, Case{"1380013800", false}, Case{"138001380001", false},
          Case{"1380013 800", false}, Case{"", false}, Case{"１3800138000", false}}) {
        SCOPED_TRACE(c.number);
        // Cleared before each case, so a refused number is not compared with the one bound in an
        // earlier round.
        engine::Preferences::set_string(PhoneFeeExchangePanel::BIND_KEY, "");
        exchange->m_BindPhoneNumInput->set_text(c.number);
        Click(exchange->m_BindPhoneNumBtn.get());
        EXPECT_EQ(LastToast(), c.taken ? "号码已绑定成功~" : "请输入正确的手机号码~");
        EXPECT_EQ(engine::Preferences::get_string(PhoneFeeExchangePanel::BIND_KEY), c.taken ? c.number : "");
    }
    EXPECT_EQ(m_log.count("13800138000"), 0) << "the number is never logged";
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::PhoneFeeExchangePanel);
    step(2);
    // Stored before the panel opens, since the input takes the bound number on opening.
    engine::Preferences::set_string(PhoneFeeExchangePanel::BIND_KEY, "13900139000");
    exchange = Open<PhoneFeeExchangePanel>(UIID::PhoneFeeExchangePanel);
    EXPECT_EQ(exchange->m_BindPhoneNumInput->text(), "13900139000");
    // With no phone fee earned, each of the three amounts is out of reach and gives the same
    // notice.
    for (auto* button :
         {exchange->m_ExchangeBtn01.get(), exchange->m_ExchangeBtn02.get(), exchange->m_ExchangeBtn03.get()}) {
        Click(button);
        step(2);
        EXPECT_EQ(Tips(), "当前话费券不足，去每日签到领取吧！");
        CloseTips();
        step(2);
    }
}

TEST_F(PhoneSignTest, TheCloseActionRunsOnceWhenItIsAnAction) {
    int ran = 0;
    Morvik::UIMgr::S()->OpenTopPanel(UIID::DailyPhoneSignPanel, {}, {Morvik::Run<>([&ran] { ++ran; })});
    step(2);
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailyPhoneSignPanel);
    step(2);
    EXPECT_EQ(ran, 1);
    // A parameter of another type is passed over without an error. The count staying at 1 also
    // shows that the first action is not kept for later openings.
    Morvik::UIMgr::S()->OpenTopPanel(UIID::DailyPhoneSignPanel, {}, {std::string("not an action")});
    step(2);
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailyPhoneSignPanel);
    step(2);
    EXPECT_EQ(ran, 1);
}

// the pop-ups

class SignPopupTest : public SignTest {
protected:
    SignMgr* Mgr() { return SignMgr::S(); }
};

TEST_F(SignPopupTest, TheFirstStartOpensNothingAndLaterOnesWaitForAVideo) {
    // On the first start PopSign just clears this flag, so the pop-ups begin with the next start.
    Player()->user_fisrt_enter = true;
    Mgr()->PopSign(false);
    advance(3);
    EXPECT_FALSE(IsOpen(UIID::DailyPhoneSignPanel));
    EXPECT_FALSE(Player()->user_fisrt_enter);

    // The second start, in a new run.
    Mgr()->hvPop = false;
    SetPassDay(2);
    Player()->seeAdsCount = 5;  // task 9 (level 3) is not done, task 10 (five videos) is
    ads->ready = false;
    Mgr()->PopSign(false);
    // PopSign does not give up while no video is ready; it goes on checking, which is why the
    // panel can still come later.
    advance(5);
    EXPECT_FALSE(IsOpen(UIID::DailyPhoneSignPanel)) << "no video ready yet";
    ads->ready = true;
    advance(0.5);
    EXPECT_FALSE(IsOpen(UIID::DailyPhoneSignPanel)) << "a second after the check that finds one";
    advance(2.5);
    ASSERT_TRUE(IsOpen(UIID::DailyPhoneSignPanel));
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailyPhoneSignPanel);
    step(2);
    EXPECT_FALSE(IsOpen(UIID::DailySignPanel));
    // The seven-day panel follows the closing of the phone-fee panel after about a second, so the
    // two are not open together.
    advance(1.2);
    EXPECT_TRUE(IsOpen(UIID::DailySignPanel)) << "task 10 waits to be claimed";

    // Once per run.
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailySignPanel);
    Mgr()->PopSign(false);
    advance(3);
    EXPECT_FALSE(IsOpen(UIID::DailyPhoneSignPanel));
}

TEST_F(SignPopupTest, TheSevenDayCheckLooksAtTheDaysSoFar) {
    Player()->user_fisrt_enter = false;
    SetPassDay(2);
    // With today's phone-fee sign made, PopSign skips that panel and its wait for a video and goes
    // to the seven-day check.
    Phone()->passDay = Phone()->GetPassDay();  // today's phone-fee sign is made
    Phone()->signId = 1;
    Player()->seeAdsCount = 12;  // tasks 10 (day 3) and 14 (day 4) reached
    Claimed(2);
    Claimed(6);
    Claimed(10);
    Mgr()->PopSign(false);
    advance(2);
    EXPECT_FALSE(IsOpen(UIID::DailySignPanel)) << "only task 14, of day 4, waits";
    // Takes back the claim of task 10. It belongs to day 3, which pass day 2 has reached, so it
    // counts where task 14 did not.
    Claimed(10, false);
    Mgr()->hvPop = false;
    Mgr()->PopSign(false);
    // The panel comes after a delay, so it is not open right after the call.
    EXPECT_FALSE(IsOpen(UIID::DailySignPanel));
    advance(1.2);
    EXPECT_TRUE(IsOpen(UIID::DailySignPanel));
}

TEST_F(SignPopupTest, TheSwitchesAndTheEndOfTheSignsGateThePopups) {
    // With the phone switch off PopSign returns before it touches the first-start flag. With all
    // eight signs made it does the same, as the second check shows.
    switches->phone = false;
    Player()->user_fisrt_enter = true;
    Mgr()->PopSign(false);
    EXPECT_TRUE(Player()->user_fisrt_enter) << "nothing at all happens";
    switches->phone = true;
    Phone()->signId = 8;
    Mgr()->PopSign(false);
    EXPECT_TRUE(Player()->user_fisrt_enter);
    SignPopups::PopPhoneFeeSignPanel();
    step(2);
    EXPECT_FALSE(IsOpen(UIID::DailyPhoneSignPanel));

    Phone()->signId = 2;
    // Signed today, with signs left for later days: the button's call explains this in a toast and
    // opens the panel all the same.
    Phone()->passDay = Phone()->GetPassDay();
    SignPopups::PopPhoneFeeSignPanel();
    step(2);
    EXPECT_EQ(LastToast(), "今天已签到,请明天继续哦~");
    EXPECT_TRUE(IsOpen(UIID::DailyPhoneSignPanel));

    // This switch gates the seven-day panel on its own; the phone switch stays on here.
    switches->seven = false;
    SignPopups::PopDailyTaskSignPanel();
    step(2);
    EXPECT_FALSE(IsOpen(UIID::DailySignPanel));
    switches->seven = true;
    SignPopups::PopDailyTaskSignPanel();  // the 4th harvest, on the first day
    step(2);
    EXPECT_TRUE(IsOpen(UIID::DailySignPanel));
}

TEST_F(SignPopupTest, AfterTheSevenDaysTheButtonSaysSoAndStillOpens) {
    // The seven days are pass days 0 to 6, so 7 is the first one after the end. The panel falls
    // back to the last day's tasks.
    SetPassDay(7);
    SignPopups::PopDailyTaskSignPanel();
    step(2);
    EXPECT_EQ(LastToast(), "活动已结束");
    auto* panel = dynamic_cast<DailySignPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::DailySignPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Rows(panel).front()->m_DailyTaskData->taskDay(), 7);
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailySignPanel);
    step(2);

    // The entry component's own rule: above 7 only.
    auto* host = engine::GameObject::create("Enter");
    auto* enter = host->add_component<DailySignEnter>();
    auto* button = host->add_component<engine::Button>();
    // The button has to be assigned before Init, which connects it to the component.
    enter->m_DailySignButton = engine::Ref<engine::Button>(button);
    enter->Init();
    // The toast from the first half would otherwise still be in the list and fail the check that
    // this press gives none.
    toasts->texts.clear();
    Click(button);
    step(2);
    EXPECT_TRUE(toasts->texts.empty());
    EXPECT_TRUE(IsOpen(UIID::DailySignPanel));
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::DailySignPanel);
    step(2);
    // At 7 the entry still opened the panel without a word. At 8 it shows the toast and opens
    // nothing, unlike the pop-up call above, which did both at 7.
    SetPassDay(8);
    Click(button);
    step(2);
    EXPECT_EQ(LastToast(), "活动已结束");
    EXPECT_FALSE(IsOpen(UIID::DailySignPanel));
}

}  // namespace
