// The credit missions and work for coins end to end: the credit root started
// against the loopback credit server on the shipped credit tables and seed,
// triggers counted, the mission list's rewards, claims paid or refused by the
// server, jobs on the manual clock, and the panels 400011 and 400022.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/ports/CreditRewardManagers.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/ports/CreditJackpotPlayerPort.h"
#include "framework/credit/rewards/task/CreditTaskMgr.h"
#include "framework/credit/rewards/task/CreditTaskPanels.h"
#include "framework/credit/rewards/work/CreditWorkData.h"
#include "framework/credit/rewards/work/CreditWorkPanels.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/start/CreditGate.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;
using servers::Fault;

// Gives Unix milliseconds for a time on 10 March 2026. Ticks are units of 100 nanoseconds, so the
// distance from the epoch is divided by 10,000. The fixture sets the UTC offset to 0, so local and
// UTC readings are the same number, and LocalMs(10, 30) lies 1,800,000 above LocalMs(10).
std::int64_t LocalMs(int hour, int minute = 0) {
    return (DateTime::FromDate(2026, 3, 10, hour, minute)->Ticks() - DateTime::EpochTicks) / 10'000;
}

// Keeps the texts in the order they came. A test compares the whole vector to prove that nothing
// else was shown, or looks at back() when earlier messages don't matter.
struct Toasts : IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
// Held apart from the toasts because a refused claim may answer on one channel or on both, and the
// claim test tells the two cases apart.
struct Pops : ICreditCommonPop {
    std::vector<std::string> shown;
    void Open(const std::string& text) override { shown.push_back(text); }
};
// CurrentLevel reads the field at the time of the call, so a test sets level and the next trigger
// sees the new value.
struct Level : ICreditJackpotPlayer {
    int level = 1;
    std::optional<int> CurrentLevel() const override { return level; }
};
// Both CustomEvent overloads keep just the id and drop the payload, so tests can count event names
// but not check their values.
struct Analytics : IAnalyticsHub {
    std::vector<std::string> events;
    void CustomEvent(const std::string& id, const AnalyticsValue&) override { events.push_back(id); }
    void CustomEvent(const std::string& id, const AnalyticsParams&) override { events.push_back(id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
};

// The constructor leaves a started game with a user known to the server, so a test body begins
// after one start and the triggers it sent. Restart plays another start on the same data folder
// and the same server, which is how saved records are checked.
class CreditMissionsTest : public testing_support::RuntimeTest {
protected:
    CreditMissionsTest() {
        // Offset and time are fixed before the game reads the clock, and FollowClock comes after
        // them so that the server takes the same time.
        clock().set_fixed_utc_offset(0);
        clock().set_utc_now_ms(LocalMs(10));
        loop.FollowClock();
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        RegisterSmallPanels();
        // The tables are reached through static calls and outlive a fixture, so they are emptied
        // before loading and again in the destructor.
        CreditTableSetup::Clear();
        std::vector<TDTableMetaData> preload;
        CreditTableSetup::CombineMetaData(preload);
        // The files are opened in binary so that the parser gets their bytes unchanged. A failed
        // parse is reported with its table's name and the loop goes on to the next table.
        for (const TDTableMetaData& meta : preload) {
            std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (meta.tableName() + ".txt"),
                             std::ios::binary);
            TableBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(meta.onParse()(&bytes).ok) << meta.tableName();
        }
        CreditTableSetup::OnTableLoaded();
        // The ports are filled before Start, because the start itself already counts triggers and
        // talks to the server, and what it reports needs a receiver.
        ToastService::Install(toasts);
        CreditCommonPopSlot::Install(pops);
        CreditJackpotPlayerSlot::Install(level);
        AnalyticsHub::Install(analytics);
        CreditTaskMgrSlot::Install(tasks);
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        // A fatal failure in Start returns from Start alone, but googletest then skips the test
        // body, since the failure came while the fixture was being built.
        Start();
    }
    // Panels go first, then a step and a Settle let running requests finish, and Stop runs while
    // the ports are still installed. Each Uninstall is given the pointer of the object that this
    // fixture installed.
    ~CreditMissionsTest() override {
        if (UIMgr* ui = UIMgr::S()) ui->DestroyAllPanel();
        step();
        loop.Settle();
        Stop();
        CreditTaskMgrSlot::Uninstall(tasks.get());
        AnalyticsHub::Uninstall(analytics.get());
        CreditJackpotPlayerSlot::Uninstall(level.get());
        CreditCommonPopSlot::Uninstall(pops.get());
        ToastService::Uninstall(toasts.get());
        CreditTableSetup::Clear();
    }

    // A start of the game: the records read again, a new facade, credit root and missions.
    void Start() {
        // The singletons are replaced before the credit root is set up, so the new root works on
        // records read again and not on the objects of the previous start.
        CreditLocalInfoMgr::ResetInstance();
        CreditServerMgr::ResetInstance();
        CreditTaskMgr::ResetInstance();
        CreditJPInfoMgr::Unload();
        CreditJPInfoMgr::ResetInstance();
        CreditWorkInfoMgr::Unload();
        CreditWorkInfoMgr::ResetInstance();
        CreditMgr* credit = CreditMgr::S();
        credit->InitInfo();
        credit->Init(std::nullopt);
        // The id is read after Settle because the requests begun by the start have to be answered
        // first. Balance uses it to find the account on the server.
        ASSERT_TRUE(loop.Settle());
        userId = CreditLocalInfoMgr::S()->localData().userId;
        ASSERT_FALSE(userId.empty());
    }
    // Saving comes before Unload, while the records are still in memory. The root object is
    // destroyed at once and the task manager drops its event handlers, so a trigger sent after the
    // next start isn't counted by the old manager as well.
    void Stop() {
        CreditLocalInfoMgr::Save(true);
        CreditWorkInfoMgr::Save(true);
        if (CreditMgr* old = CreditMgr::S()) engine::GameObject::destroy_immediate(old->game_object());
        CreditTaskMgr::S()->UnRegisterEvents();
        CreditWorkInfoMgr::Unload();
        CreditJPInfoMgr::Unload();
    }
    void Restart() {
        Stop();
        Start();
    }

    // The reference belongs to the records of the current start, so tests look a task up again
    // after Restart. An unknown id throws from at().
    CreditDailyTaskRecorder& Daily(const char* id) {
        return *CreditLocalInfoMgr::S()->localData().taskData->GetDailyMap().at(id);
    }
    CreditAchieveRecorder& Achieve(const char* id) {
        return *CreditLocalInfoMgr::S()->localData().achievementData->GetAchieveRecorder(id);
    }
    WorkData& Job(int id) { return *CreditWorkInfoMgr::Work()->GetWorkItemDatas().at(id); }
    // What the amount means depends on the type: with kCheckSign it is added to the count, with
    // kCheckTotalAd it is a running total that replaces it.
    static void Trigger(int type, int amount) {
        EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger, type, amount);
    }
    // Settles first, so that a claim sent just before is already booked when the account is read.
    // EXPECT is used because ASSERT can't stand in a function that returns a value.
    std::int64_t Balance() {
        EXPECT_TRUE(loop.Settle());
        return loop.Balance(userId);
    }

    // Declared before the recorders, so it is ready when the constructor body runs and is
    // destroyed after them.
    testing_support::CreditLoopback loop{runtime(), data_dir()};
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
    std::shared_ptr<Pops> pops = std::make_shared<Pops>();
    std::shared_ptr<Level> level = std::make_shared<Level>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Tallowin::Game::CreditTaskStart> tasks = std::make_shared<Tallowin::Game::CreditTaskStart>();
    std::string userId;
};

constexpr int kCheckSign = 4500007;
constexpr int kCheckTotalAd = 4500009;

TEST(CreditMissionTables, EveryTaskAchievementAndJobNamesAMissionOfTheSeedThatPaysItsOwnBonus) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "credit_server" / "seed.json");
    const nlohmann::json seed = nlohmann::json::parse(in);
    // Gives a pointer into seed, which lives as long as the test, or null for an unknown id. The
    // ASSERT_NE in the loop stops the test before a null is followed.
    auto mission = [&](const std::string& id) -> const nlohmann::json* {
        for (const auto& m : seed["missions"])
            if (m["id"] == id) return &m;
        return nullptr;
    };
    // Splits a table by hand on tabs. The first three lines aren't data and are skipped, as are
    // empty lines. A file that can't be opened gives no rows, which the check for an empty result
    // then reports.
    auto rowsOf = [](const char* name) {
        std::ifstream file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (std::string(name) + ".txt"));
        std::vector<std::vector<std::string>> rows;
        std::string line;
        for (int i = 0; std::getline(file, line); ++i) {
            if (i < 3 || line.empty()) continue;
            std::vector<std::string> cells;
            std::stringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
            rows.push_back(cells);
        }
        return rows;
    };
    // Column 1 holds the mission id in all three tables. creditWork has no type column to check,
    // so its -1 turns that check off.
    const struct {
        const char* table;
        const char* limitType;
        int typeColumn;  // the CreditTaskType member, or -1
    } cases[] = {{"creditTask", "daily", 4}, {"creditAchievement", "global", 4}, {"creditWork", "interval", -1}};
    for (const auto& c : cases) {
        const auto rows = rowsOf(c.table);
        EXPECT_FALSE(rows.empty()) << c.table;
        for (const auto& row : rows) {
            const nlohmann::json* m = mission(row.at(1));
            ASSERT_NE(m, nullptr) << c.table << " " << row.at(1);
            EXPECT_EQ((*m)["limit_type"], c.limitType) << row.at(1);
            EXPECT_FALSE((*m)["support_client_control"].get<bool>()) << row.at(1) << ": a claim sends bonus 0";
            // Since the claim carries no amount of its own, the seed's bonus has to be above 0 or
            // the mission would pay nothing.
            EXPECT_GT((*m)["bonus"].get<int>(), 0) << row.at(1);
            if (c.typeColumn >= 0) EXPECT_TRUE(EnumParse<CreditTaskType>(row.at(c.typeColumn))) << row.at(1);
            // A job's length in column 6 has to equal the seed's interval in minutes, so neither
            // file can be changed without the other.
            if (std::string(c.table) == "creditWork")
                EXPECT_EQ((*m)["interval_minutes"].get<int>(), std::stoi(row.at(6))) << row.at(1);
        }
    }
}

TEST_F(CreditMissionsTest, TriggersCountIntoTheirTasks) {
    // The start's CheckSign counted once.
    EXPECT_EQ(Daily("1").current, 1);
    EXPECT_TRUE(Daily("1").completed);
    // Task 2 is advanced by the start as well. It reads 2 after the restart below only if this 1
    // was saved and loaded again.
    EXPECT_EQ(Daily("2").current, 1);
    EXPECT_EQ(Achieve("1").current, 1);
    Restart();
    EXPECT_EQ(Daily("2").current, 2) << "one per start";

    // Each watched advert carries the lifetime count: five adverts make 5, not 15.
    for (int count = 1; count <= 5; ++count) Trigger(kCheckTotalAd, count);
    EXPECT_EQ(Achieve("3").current, 5);
    EXPECT_TRUE(Achieve("3").completed);
    // One trigger type feeds several achievements: number 4 takes the same total of 5 as number 3.
    EXPECT_EQ(Achieve("4").current, 5);

    // Created after the adverts, so it hears the events of the next trigger and none of the
    // earlier ones.
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditTaskChecked)});
    Trigger(kCheckSign, 0);
    EXPECT_EQ(Daily("2").current, 2) << "an amount of 0 changes nothing";
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditTaskChecked)), 3) << "but every task heard it";

    // The level is raised before the trigger because the event name is built from it: 5 gives
    // unlock_new_lvl_5. This trigger goes out by name and without an amount, unlike those sent
    // through Trigger.
    level->level = 5;
    EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger, std::string("CheckMaxLvlUp"));
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "unlock_new_lvl_5"), 1);
}

TEST_F(CreditMissionsTest, TheSecondMissionListAppliesTheRewards) {
    // The start's list only filled the cache.
    EXPECT_EQ(CreditTaskMgr::S()->FetchCount(), 1);
    // -1 means that the server's reward hasn't been applied. GetPtNum then falls back to the
    // table's 10, although the mission is already in the cache.
    EXPECT_EQ(Daily("1").ptNum, -1);
    EXPECT_EQ(Daily("1").GetPtNum(), 10) << "the table's until the server reports one";
    EXPECT_NE(CreditTaskMgr::S()->GetServerMissionInfo("credit_task_login"), nullptr);

    // This list is built by hand and sent as an event, so no request is made and the amounts can
    // differ from the seed's.
    CreditHttpPortData::Get_Mission_Info::DataReceive list;
    list.data.emplace();
    list.data->push_back({.id = "credit_task_login", .name = "x", .limit_type = "daily", .bonus = 12.9});
    list.data->push_back({.id = "credit_achieve_video_5", .name = "x", .limit_type = "global", .bonus = 40});
    list.data->push_back({.id = "act_jackpot_video", .name = "看视频|抽奖机会", .limit_type = "daily", .bonus = 0});
    list.data->push_back({.id = "work_water", .name = "x", .limit_type = "interval", .bonus = 45.5});
    EventSystem::S()->Send(CreditEventID::OnCreditMissionInfoFetched, list);
    // Fractions are cut off and not rounded: 12.9 becomes 12, and the job's 45.5 becomes 45.
    EXPECT_EQ(Daily("1").ptNum, 12);
    EXPECT_EQ(Achieve("3").GetPtNum(), 40);
    EXPECT_EQ(Job(1).PtNum(), 45);
    CreditJPTaskData* video = CreditJPInfoMgr::Jackpot()->GetCreditJPTaskDatas().at(40);
    // The mission's name has two parts divided by a bar, and the part after it becomes the title.
    EXPECT_EQ(video->m_title, "抽奖机会");
}

TEST_F(CreditMissionsTest, AClaimPaysOnceAndARefusalIsHandledByItsKind) {
    CreditDailyTaskRecorder& login = Daily("1");
    ASSERT_TRUE(login.completed);
    // The balance is taken before the claim and later values are compared with it, so the test
    // doesn't depend on what the account held at the start.
    const std::int64_t before = Balance();
    login.RequestReward();
    EXPECT_EQ(Balance(), before + 10);
    EXPECT_TRUE(login.rewarded);
    // Counted after the first claim was answered. An unchanged number proves that the later taps
    // were stopped on the client and not refused by the server.
    const int submits = loop.Submits();
    login.RequestReward();
    EXPECT_EQ(Balance(), before + 10);
    EXPECT_EQ(loop.Submits(), submits) << "a second tap sends nothing";
    Daily("2").RequestReward();
    EXPECT_EQ(loop.Submits(), submits) << "an incomplete task sends nothing";

    // An achievement the server already paid: marked, with both messages.
    for (int count = 1; count <= 5; ++count) Trigger(kCheckTotalAd, count);
    // The 1 limits the fault to a single submit. The claim after the next refusal relies on this:
    // it goes through without the fault being cleared.
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Code(-7, 1));
    Achieve("3").RequestReward();
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(Achieve("3").rewarded);
    EXPECT_EQ(pops->shown, std::vector<std::string>{"这个任务奖励已经领取过啦"});
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"这个奖励已经领取过了哦"});

    // A daily task refused the same way gets only the common toast and stays claimable.
    Restart();
    Restart();
    ASSERT_TRUE(Daily("2").completed);
    pops->shown.clear();
    toasts->shown.clear();
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Code(-7, 1));
    Daily("2").RequestReward();
    ASSERT_TRUE(loop.Settle());
    EXPECT_FALSE(Daily("2").rewarded);
    EXPECT_TRUE(pops->shown.empty());
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"这个奖励已经领取过了哦"});
    Daily("2").RequestReward();
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(Daily("2").rewarded) << "claimed at the next tap";

    // A sign mission the server refuses: the sign counts on.
    testing_support::EventRecorder signs({static_cast<int>(CreditEventID::OnCreditDoSign)});
    const int signId = CreditLocalInfoMgr::S()->localData().signData->signId;
    // The failure handler is called directly, so no request is sent. signId was copied beforehand
    // and must be one higher afterwards, even though the mission failed.
    CreditTaskMgr::S()->HandleMissionFailed(-7, "sign_3");
    EXPECT_EQ(CreditLocalInfoMgr::S()->localData().signData->signId, signId + 1);
    EXPECT_EQ(signs.count(static_cast<int>(CreditEventID::OnCreditDoSign)), 1);
    EXPECT_EQ(pops->shown.back(), "今天已经签过到啦,请勿重复签到");
}

TEST_F(CreditMissionsTest, ASubmitThatTimesOutSaysSo) {
    // The client gives up after 0.2 seconds while the server waits 1 second, so the answer comes
    // too late. A retry delay of 0 keeps the test short.
    loop.WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Delay(1.0));
    Daily("1").RequestReward();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(pops->shown, std::vector<std::string>{"网络请求超时，请重试"});
    EXPECT_FALSE(Daily("1").rewarded);
    // The pending mark has to be cleared by the time-out, or the task would stay blocked as if its
    // claim were still on the way.
    EXPECT_FALSE(Daily("1").IsClaimPending()) << "claimable again";
}

TEST_F(CreditMissionsTest, AJobRunsOnTheClockAndPaysOnceWhenClaimed) {
    WorkData& water = Job(1);  // 30 minutes
    WorkData& harvest = Job(2);
    std::string shown;
    struct Display {
        std::string* out;
        void Show(std::string text) { *out = std::move(text); }
    } display{&shown};
    // The job starts at 10:00 and lasts 30 minutes, so its end is stored as the text of the
    // millisecond value for 10:30.
    water.StartWork();
    EXPECT_EQ(water.endTimeStamp, std::to_string(LocalMs(10, 30)));
    // The handler gets the address of display, which in turn writes into shown, so both locals
    // have to live while the job is ticking.
    water.Handler()->AddCallBack(Morvik::Run<std::string>(&display, &Display::Show));
    // One job runs at a time: while the first is running the second start is refused with a toast,
    // and the running job can't be claimed yet.
    harvest.StartWork();
    EXPECT_EQ(toasts->shown.back(), "已经在挣钱中了");
    EXPECT_FALSE(water.GetReward());

    testing_support::EventRecorder done({static_cast<int>(CreditEventID::OnCreditWorkDone)});
    // 1797 of the 1800 seconds pass, which leaves about 3. The quarter-second steps may leave the
    // text one second behind, so 4 is accepted too. The next 4 seconds carry the job past its end.
    advance(1797, 0.25);
    EXPECT_TRUE(water.isStart);
    EXPECT_TRUE(shown == "00:00:03" || shown == "00:00:04") << shown;
    advance(4, 0.25);
    EXPECT_EQ(shown, "00:00:00");
    EXPECT_TRUE(water.isEnd);
    EXPECT_GE(done.count(static_cast<int>(CreditEventID::OnCreditWorkDone)), 1);

    // One coin reward waits: the second coin job waits for its claim.
    harvest.StartWork();
    EXPECT_EQ(toasts->shown.back(), "请先领取工作奖励");
    const std::int64_t before = Balance();
    // True says that the claim was sent, not that it was paid. The coins and isReward follow once
    // Balance has let the answer arrive.
    EXPECT_TRUE(water.GetReward());
    EXPECT_EQ(Balance(), before + 30);
    EXPECT_TRUE(water.isReward);
    EXPECT_FALSE(water.GetReward());
    EXPECT_EQ(Balance(), before + 30) << "paid once";
    harvest.StartWork();
    EXPECT_TRUE(harvest.isStart);

    // The end passes while the game is closed: the job ends as the record loads.
    Stop();
    clock().set_utc_now_ms(LocalMs(12));
    loop.FollowClock();
    testing_support::EventRecorder atLoad({static_cast<int>(CreditEventID::OnCreditWorkDone)});
    Start();
    EXPECT_TRUE(Job(2).isEnd);
    EXPECT_GE(atLoad.count(static_cast<int>(CreditEventID::OnCreditWorkDone)), 1);
    // -1 stands for no current job, so a finished job doesn't block the next one after loading.
    EXPECT_EQ(CreditWorkInfoMgr::Work()->m_CurrentWorkDataIndex, -1);
}

TEST_F(CreditMissionsTest, AJobRefusedByTheServerStaysClaimable) {
    WorkData& water = Job(1);
    water.StartWork();
    advance(1800, 0.25);
    ASSERT_TRUE(water.isEnd);
    // The refusal covers one submit. GetReward still returns true because the claim does go out,
    // and the job has to stay ended and unrewarded so that the second try can be paid.
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Code(-8, 1));
    EXPECT_TRUE(water.GetReward());
    ASSERT_TRUE(loop.Settle());
    EXPECT_FALSE(water.isReward);
    EXPECT_TRUE(water.IsClaimable());
    EXPECT_TRUE(water.GetReward());
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(water.isReward);
    water.StartWork();
    EXPECT_TRUE(water.isStart) << "a claimed job starts again";
}

TEST_F(CreditMissionsTest, TheTaskPanelShowsProgressAndClaims) {
    for (int count = 1; count <= 7; ++count) Trigger(kCheckTotalAd, count);  // goal 5, current 7
    // Placed before the panel opens, since opening it sends the red-point event and exactly one is
    // expected.
    testing_support::EventRecorder red({static_cast<int>(CreditEventID::OnCreditTaskRedPoint)});
    UIMgr::S()->OpenTopPanel(CreditUI::CreditTaskPanel);
    advance(0.5);
    auto* panel = dynamic_cast<CreditTaskPanel*>(UIMgr::S()->FindPanel(CreditUI::CreditTaskPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(red.heard().size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(red.heard()[0].params.at(0)));
    // Finds a row by its record's id. The group has to be given because ids repeat: a daily task
    // and an achievement may both be number 1. Rows without a record are passed over.
    auto item = [&](CreditTaskGroupBase* group, const std::string& id) -> CreditTaskItemBase* {
        for (auto& object : group->m_ObjItems) {
            auto* view = object.get()->get_component<CreditTaskItemBase>();
            if (view->m_Recorder && view->m_Recorder->id == id) return view;
        }
        return nullptr;
    };
    CreditTaskItemBase* video5 = item(panel->m_GroupAchievement.get(), "3");
    ASSERT_NE(video5, nullptr);
    // The count is 7, but the row shows it capped at the goal, so the text is 5/5 and the bar is
    // full.
    EXPECT_EQ(video5->m_TxtProgress->text(), "5/5");
    EXPECT_FLOAT_EQ(video5->m_ImgProgressFill->fill_amount(), 1.f);
    EXPECT_EQ(video5->m_TxtTitle->text(), "累计观看视频5次");
    EXPECT_EQ(video5->m_TxtPt->text(), "30") << "the table's reward before the server's";
    CreditTaskItemBase* start3 = item(panel->m_GroupDaily.get(), "2");
    ASSERT_NE(start3, nullptr);
    // The start counted 1 and this trigger adds 1, so the open row must change to 2/3 without
    // being opened again.
    Trigger(kCheckSign, 1);
    EXPECT_EQ(start3->m_TxtProgress->text(), "2/3") << "refreshed while open";
    EXPECT_NEAR(start3->m_ImgProgressFill->fill_amount(), 2.f / 3.f, 1e-5);
    EXPECT_EQ(start3->m_TxtBtnFinish->text(), "未完成");

    CreditTaskItemBase* login = item(panel->m_GroupDaily.get(), "1");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->m_TxtBtnFinish->text(), "领取");
    // Invokes the button's own click event, so the wiring from button to claim is tested too. The
    // label changes after the server's answer, hence the Settle.
    login->m_BtnFinish->on_click().invoke();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(login->m_TxtBtnFinish->text(), "已领取");
    EXPECT_FALSE(login->m_BtnFinish->interactable());
    EXPECT_FALSE(login->m_BtnBg->interactable());
}

TEST_F(CreditMissionsTest, TheWorkPanelFollowsTheJobs) {
    UIMgr::S()->OpenTopPanel(CreditUI::CreditWorkPanel);
    advance(0.5);
    auto* panel = dynamic_cast<CreditWorkPanel*>(UIMgr::S()->FindPanel(CreditUI::CreditWorkPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_StateTxt->text(), "空闲中...");
    Job(1).StartWork();
    // Read without a step in between: the panel changes its text as soon as the job starts.
    EXPECT_EQ(panel->m_StateTxt->text(), "浇水帮工中");
    advance(2.1, 0.25);
    // After 2.1 seconds 1797.9 remain. The text rounds up to whole seconds, which gives 29:58 and
    // not 29:57.
    EXPECT_EQ(panel->m_TimerTxt->text(), "00:29:58");
    engine::GameObject* coins = panel->m_CoinPos.get();
    ASSERT_EQ(coins->child_count(), 1);
    auto* pop = coins->child(0)->get_component<CreditWorkItemPop>();
    // A tap before the end brings only a toast and leaves the pop in place, so the same object can
    // be tapped again after the job has ended.
    pop->OnGetButtonClick();
    EXPECT_EQ(toasts->shown.back(), "还没干完别着急哇");
    advance(1800, 0.25);
    EXPECT_EQ(panel->m_TimerTxt->text(), "00:00:00");
    EXPECT_EQ(panel->m_StateTxt->text(), "空闲中");
    const std::int64_t before = Balance();
    pop->OnGetButtonClick();
    EXPECT_EQ(Balance(), before + 30);
    // The pop is removed in the following step and not inside the click, so the child count is
    // read after it.
    step();
    EXPECT_EQ(coins->child_count(), 0) << "the claimed pop left";
}

// Window-sized pictures of the task panel and the work panel (credit_tasks.png
// and credit_work.png, or the folder in $TALLOWIN_CREDIT_SCREENSHOTS).
class CreditMissionsScreenshotTest : public CreditMissionsTest {
protected:
    CreditMissionsScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        // The pointer is taken before the move, which hands the renderer to the runtime. target
        // owns nothing and is used just for saving pictures.
        target = renderer.get();
        runtime().set_renderer(std::move(renderer));
    }
    // An unset and an empty variable both mean the current folder.
    std::filesystem::path Picture(const char* name) const {
        const char* env = std::getenv("TALLOWIN_CREDIT_SCREENSHOTS");
        return std::filesystem::path(env && *env ? env : ".") / name;
    }
    engine::SdlRenderer* target = nullptr;
};

TEST_F(CreditMissionsScreenshotTest, TheTaskPanelAndTheWorkPanel) {
    for (int count = 1; count <= 7; ++count) Trigger(kCheckTotalAd, count);
    UIMgr::S()->OpenTopPanel(CreditUI::CreditTaskPanel);
    advance(0.5);
    auto* tasks = dynamic_cast<CreditTaskPanel*>(UIMgr::S()->FindPanel(CreditUI::CreditTaskPanel));
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(target->save_png(Picture("credit_tasks.png").string()));
    // Switches the same panel to its achievements for a second picture, and the short advance lets
    // the page change before it is saved. The test checks that the files are written, not what
    // they show.
    tasks->m_ToggleAchieve->set_is_on(true);
    advance(0.2);
    ASSERT_TRUE(target->save_png(Picture("credit_achievements.png").string()));
    UIMgr::S()->ClosePanelAsUIID(CreditUI::CreditTaskPanel);
    advance(0.5);

    UIMgr::S()->OpenTopPanel(CreditUI::CreditWorkPanel);
    advance(0.5);
    ASSERT_NE(UIMgr::S()->FindPanel(CreditUI::CreditWorkPanel), nullptr);
    Job(1).StartWork();
    // 65 seconds into the job the timer is running, so the picture shows a job at work and not the
    // idle panel.
    advance(65, 0.25);
    ASSERT_TRUE(target->save_png(Picture("credit_work.png").string()));
}

}  // namespace
