/*
 * Runs table loading end to end: files are read and parsed on a worker thread while the main
 * thread steps frames and polls for completion. Tests start a load either through a module or by
 * running ReadAll as a routine on a host component, then step until a finish callback or flag is
 * seen. Gates hold the worker inside a parse entry, so progress and ordering can be observed at a
 * known point. Further tests cover blocking reloads, failing entries and the reload after a
 * language change. The tables and configuration lists are static, so the fixture empties them
 * around each test.
 */
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/AbstractTableModule.h"
#include "framework/resources/tables/TableMgr.h"
#include "tests/framework/resources/tables/FakeTableLanguage.h"
#include "tests/framework/resources/tables/TestTableModule.h"
#include "tests/support/TestSupport.h"

using namespace table_fixture;
using engine::LogKind;
using Morvik::TableBytes;
using Morvik::TableConfig;
using Morvik::TableMgr;
using Morvik::TableParseResult;
using Morvik::TDTableMetaData;

namespace {

// Has no behaviour of its own; it gives the tests a component on which routines can be started.
class Host : public engine::Component {};

class TableLoadTest : public testing_support::RuntimeTest {
protected:
    TableLoadTest() {
        // The package path is set before the file manager is reset, so that the new instance works
        // from the fixture directory.
        runtime().application().set_package_path(FixtureDir());
        Morvik::FileMgr::ResetInstance();
        ClearFixtureTables();
        m_host = engine::GameObject::create("TableHost")->add_component<Host>();
    }
    ~TableLoadTest() override {
        // These lists are global and a later module would load whatever is left in them.
        TableConfig::preLoadTableArray.clear();
        TableConfig::delayLoadTableArray.clear();
        ClearFixtureTables();
    }

    // Steps frames (the main thread polling) until done(); real time, not a
    // frame count, bounds it, since the table thread may be slow on a loaded machine.
    void StepUntil(const std::function<bool()>& done) { ASSERT_TRUE(pump_until(done, 30)); }

    // The callback increments through the pointer when the load completes, so the counter must
    // outlive the routine.
    void StartReadAll(std::vector<TDTableMetaData> tables, int* finished) {
        m_host->start_routine(TableMgr::S()->ReadAll(std::move(tables), Morvik::Run<>([finished] { ++*finished; })));
    }

    Host* m_host = nullptr;
};

// Unblocks a parse entry even when a check fails first, so no worker is left waiting.
class Gate {
public:
    ~Gate() { Open(); }
    void Open() {
        // A promise throws if its value is set twice, and Open() runs again from the destructor
        // after a test has opened the gate itself.
        std::call_once(m_once, [this] { m_open.set_value(); });
    }
    void Wait() { m_future.wait(); }

private:
    std::promise<void> m_open;
    // Must stay declared after m_open, because members are initialised in declaration order and
    // this one is taken from it. Once the gate is open, Wait() returns at once, however often it
    // is called.
    std::shared_future<void> m_future = m_open.get_future().share();
    std::once_flag m_once;
};

TableParseResult Succeed(const TableBytes*) { return TableParseResult::Success(); }

TEST_F(TableLoadTest, FixtureSetLoadsOnTheWorkerWhileTheFrameLoopPolls) {
    auto* gameMgr = engine::GameObject::create("GameMgr")->add_component<Morvik::AbstractModuleMgr>();
    auto* module = gameMgr->AddCom<TestTableModule>();
    ASSERT_EQ(gameMgr->GetModule("TestTableModule"), module);
    StepUntil([&] { return module->isTableLoadFinish(); });
    ASSERT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(module->finishThread(), std::this_thread::get_id());
    // Rows are installed on a thread other than the main one, while the finish callback above runs
    // on the main thread.
    EXPECT_NE(TDTestItemTable::s_InstallThread.load(), std::this_thread::get_id());
    // Further frames after completion show that the callback is not repeated by continued polling.
    step(3);
    EXPECT_EQ(module->finishCount(), 1);

    // Byte-order mark, CRLF, an unknown column, a duplicate key, no final line end.
    ASSERT_EQ(TDTestItemTable::count(), 3);
    std::vector<int> ids;
    for (const auto& row : TDTestItemTable::dataList()) ids.push_back(row->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    auto corn = TDTestItemTable::GetData(2);
    ASSERT_TRUE(corn);
    EXPECT_EQ(corn->name(), "玉米");
    EXPECT_FLOAT_EQ(corn->price(), 2.25f);
    EXPECT_TRUE(corn->tradable());
    EXPECT_EQ(corn->pos(), engine::Vec2(3.5f, 4));
    auto carrot = TDTestItemTable::GetData(3);
    ASSERT_TRUE(carrot);
    EXPECT_FALSE(carrot->tradable());
    // A row may leave cells without a value; the field then keeps its default, here a zero vector.
    EXPECT_EQ(carrot->pos(), engine::Vec2());
    EXPECT_EQ(TDTestItemTable::GetData(4), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key 4 in TDTestItem"), 1);

    // Columns in another order.
    ASSERT_EQ(TDTestLevelTable::count(), 3);
    EXPECT_EQ(TDTestLevelTable::GetData(2)->title(), "熟练农夫");
    EXPECT_EQ(TDTestLevelTable::GetData(2)->exp(), 250);

    // A short row ends that table's parse; the rows before it stay.
    ASSERT_EQ(TDTestShortTable::count(), 1);
    EXPECT_EQ(TDTestShortTable::GetData(1)->seeds(), 5);
    // A file that is not there leaves its table empty, and the tables beside it are still loaded.
    EXPECT_EQ(TDTestMissingTable::count(), 0);

    // The finish callback indexed the const table.
    EXPECT_EQ(Morvik::TDConstTable::QueryString(TestConstType::SOUND_DEFAULT_BUTTON, ""), "btn_click");
    EXPECT_EQ(Morvik::TDConstTable::QueryInt(TestConstType::FARM_PLOT_COUNT, 0), 12);
    EXPECT_FLOAT_EQ(Morvik::TDConstTable::QueryFloat(TestConstType::GROW_SPEED, 0), 0.5f);
    // The enumeration has this member but the table has no row for it, so the given default comes
    // back.
    EXPECT_EQ(Morvik::TDConstTable::QueryInt(TestConstType::MISSING_KEY, 7), 7);
    EXPECT_EQ(Morvik::TDAppConfigTable::GetConfigHandler("com.tallowin.fish")->icon(), "icon_fish");

    for (const char* table : {"TDConst", "TDAppConfig", "TDTestItem", "TDTestLevel"})
        EXPECT_EQ(m_log.count(LogKind::Info, std::string("Parse Success ") + table), 1) << table;
    // The short table must not announce success, although the row before the broken one was kept.
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success TDTestSeed"), 0);
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDTestItemTable Id already exists 2"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDConstTable Id already exists SOUND_DEFAULT_BUTTON"), 1);
    // This message is built from the file name, unlike the success message, which uses the row
    // class name.
    EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDtest_short"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDtest_missing"), 1);
}

TEST_F(TableLoadTest, ALoadOfNoTablesStillFinishes) {
    int finished = 0;
    // With no job to complete, nothing on the worker can trigger the callback through a last
    // table, so this guards against a load that never ends.
    StartReadAll({}, &finished);
    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(TableMgr::S()->isLoading());
    step(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(TableLoadTest, EveryFileMissingStillFinishesAndNamesEachTable) {
    int finished = 0;
    // The second entry reuses the same parse function under another file name, so the two errors
    // can be told apart by name.
    StartReadAll({TDTestMissingTable::metaData(), TDTableMetaData(&TDTestMissingTable::Parse, "nothing_here")},
                 &finished);
    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDtest_missing"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDnothing_here"), 1);
}

TEST_F(TableLoadTest, ProgressIsFinishedOverAllJobsWhileLoading) {
    Gate entered, release;
    // Signals that the worker has arrived, then holds it there, which freezes the load in the
    // middle of table b.
    auto blocking = [&](const TableBytes*) {
        entered.Open();
        release.Wait();
        return TableParseResult::Success();
    };
    int finished = 0;
    // The entries ignore the bytes they are given, so the result does not depend on the content of
    // files with these names.
    StartReadAll({TDTableMetaData(&Succeed, "a"), TDTableMetaData(blocking, "b"), TDTableMetaData(&Succeed, "c"),
                  TDTableMetaData(&Succeed, "d")},
                 &finished);
    entered.Wait();
    // One frame lets the main thread side poll while the worker is held.
    step();
    EXPECT_TRUE(TableMgr::S()->isLoading());
    // a is finished, b is held and c and d have not run: 1 of 4 jobs gives 0.25.
    EXPECT_FLOAT_EQ(TableMgr::S()->tableReadProgress(), 0.25f);
    EXPECT_EQ(finished, 0);
    release.Open();
    StepUntil([&] { return finished > 0; });
    EXPECT_FALSE(TableMgr::S()->isLoading());
}

TEST_F(TableLoadTest, ASecondLoadWaitsForTheRunningOne) {
    std::mutex lock;
    std::vector<std::string> events;
    // Called from parse entries off the main thread, so the list is guarded by a mutex.
    auto record = [&](std::string event) {
        std::lock_guard guard(lock);
        events.push_back(std::move(event));
    };
    Gate entered, release;
    std::promise<void> second_started;
    auto first = [&](const TableBytes*) {
        record("first begins");
        entered.Open();
        release.Wait();
        record("first ends");
        return TableParseResult::Success();
    };
    auto second = [&](const TableBytes*) {
        record("second runs");
        second_started.set_value();
        return TableParseResult::Success();
    };
    int finished = 0;
    StartReadAll({TDTableMetaData(first, "test_level")}, &finished);
    // Waiting here ensures that the first load is really running before the second is requested;
    // otherwise the order would be left to chance.
    entered.Wait();
    StartReadAll({TDTableMetaData(second, "test_level")}, &finished);
    step(2);
    // Give an unordered loader every chance to run the second load now.
    EXPECT_EQ(second_started.get_future().wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.Open();
    StepUntil([&] { return finished == 2; });
    EXPECT_EQ(finished, 2);
    // "second runs" after "first ends" means that the loads do not overlap, even though both name
    // the same table file.
    EXPECT_EQ(events, (std::vector<std::string>{"first begins", "first ends", "second runs"}));
}

TEST_F(TableLoadTest, ReloadAllReadsBothListsAndBlocks) {
    TableConfig::preLoadTableArray = {TDTestLevelTable::metaData()};
    TableConfig::delayLoadTableArray = {TDTestItemTable::metaData()};
    // No frame is stepped before the counts are read, so the call itself has to finish both lists.
    TableMgr::S()->ReloadAll();
    EXPECT_EQ(TDTestLevelTable::count(), 3);
    EXPECT_EQ(TDTestItemTable::count(), 3);
}

TEST_F(TableLoadTest, AFailingParseEntryIsLoggedAndLoadingGoesOn) {
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void.
    auto throwing = [](const TableBytes*) -> TableParseResult { throw std::runtime_error("boom"); };
    int finished = 0;
    StartReadAll({TDTableMetaData(throwing, "test_item"), TDTestLevelTable::metaData()}, &finished);
    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDtest_item"), 1);
    // The exception must be caught on the way: one line names the table, another carries its text,
    // and the next table in the list still loads.
    EXPECT_EQ(m_log.count(LogKind::Error, "boom"), 1);
    EXPECT_EQ(TDTestLevelTable::count(), 3);
}

TEST_F(TableLoadTest, ReadSyncParsesOnTheCallingThread) {
    // Takes the bare parse entry and a file name, with no routine or frame involved, so the rows
    // are there on return.
    Morvik::TableReadThreadWork::ReadSync(TDTestLevelTable::metaData().onParse(), "test_level");
    EXPECT_EQ(TDTestLevelTable::count(), 3);
}

class FixtureTableModule : public Morvik::AbstractTableModule {
public:
    int loadFinishes = 0;

protected:
    void InitPreLoadTableMetaData() override { TableConfig::preLoadTableArray = {TDTestItemTable::metaData()}; }
    // Counts calls of the hook, to tell the first load apart from a later reload of the language
    // table.
    void OnTableLoadFinish() override { ++loadFinishes; }
};

TEST_F(TableLoadTest, TheFrameworkTableModuleLoadsAndReloadsTheLanguageTable) {
    table_test::TableLanguageScope language;
    // The fake must offer its table before the language event is sent; the module asks the
    // language layer for it, not the preload list.
    language->metaData = TDTestLevelTable::metaData();
    const int& retranslations = language->retranslations;
    int switch_events = 0;
    // The counter's address serves as the token that identifies this handler, so the same object
    // can be unregistered at the end.
    Morvik::OnEvent on_switch(Morvik::CallableToken(&switch_events),
                              [&](int, const Morvik::EventParams&) { ++switch_events; });
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnLanguageTableSwitchFinish, on_switch);

    auto* mgr = engine::GameObject::create("GameMgr")->add_component<Morvik::AbstractModuleMgr>();
    auto* module = mgr->AddCom<FixtureTableModule>();
    StepUntil([&] { return module->isTableLoadFinish(); });
    EXPECT_EQ(module->loadFinishes, 1);
    EXPECT_EQ(TDTestItemTable::count(), 3);
    // The first load covers the preload list alone; the language table waits for a language
    // change.
    EXPECT_EQ(TDTestLevelTable::count(), 0);

    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnLanguageChange);
    // The finished flag drops while the event is being sent, so a caller polling it right after
    // cannot mistake the old load for the new one.
    EXPECT_FALSE(module->isTableLoadFinish());
    StepUntil([&] { return module->isTableLoadFinish(); });
    EXPECT_EQ(TDTestLevelTable::count(), 3);
    // Still 1: a language reload ends with a re-translation and the switch event, not with the
    // general finish hook.
    EXPECT_EQ(module->loadFinishes, 1);
    EXPECT_EQ(retranslations, 1);
    EXPECT_EQ(switch_events, 1);
    EXPECT_EQ(m_log.count(LogKind::Info, "OnLanguageSwitchLoadFinish."), 1);
    EXPECT_EQ(Morvik::AbstractTableModule::FormatTableName("language", "en"), "language_en");

    // The handler refers to a local counter, so it must be gone from the event system before the
    // test returns.
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnLanguageTableSwitchFinish, on_switch);
}

}  // namespace
