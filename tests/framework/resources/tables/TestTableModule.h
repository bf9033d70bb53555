/*
 * Supplies small row and table types, and a module that loads them, so that table loading can run
 * against files of known content. Each row class maps column names to its members, and each table
 * ties a row class to a file name and to the accessor that serves as key. The module hands the
 * tables' metadata to the loader when it wakes and hears back through one callback. The rows live
 * in static tables that outlast a test, so ClearFixtureTables has to run before a test that
 * expects them empty.
 */
#pragma once
// A table module standing in for the game's: when it wakes it fills the
// start-up list with the fixture tables (the const table first), clears the
// delay list and starts the pre-load on its own object; the finish callback
// indexes the const table and marks the tables loaded.
#include <array>
#include <atomic>
#include <filesystem>
#include <span>
#include <string>
#include <thread>

#include "framework/core/actor/AbstractActor.h"
#include "framework/core/actor/AbstractCom.h"
#include "framework/core/events/EnumNames.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/resources/tables/TDConst.h"
#include "framework/resources/tables/TDTable.h"
#include "framework/resources/tables/TableMgr.h"

namespace table_fixture {

// Built from the path this header was compiled under, so the fixtures must stay beside it and the
// sources must be present where the tests run.
inline std::filesystem::path FixtureDir() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

enum class TestConstType { SOUND_DEFAULT_BUTTON = 0, FARM_PLOT_COUNT = 1, GROW_SPEED = 2, MISSING_KEY = 3 };
inline constexpr std::array<Morvik::EnumMember<TestConstType>, 4> kTestConstMembers{{
    {TestConstType::SOUND_DEFAULT_BUTTON, "SOUND_DEFAULT_BUTTON"},
    {TestConstType::FARM_PLOT_COUNT, "FARM_PLOT_COUNT"},
    {TestConstType::GROW_SPEED, "GROW_SPEED"},
    {TestConstType::MISSING_KEY, "MISSING_KEY"},
}};
// The argument's value is ignored; its type alone picks this overload.
constexpr std::span<const Morvik::EnumMember<TestConstType>> EnumMembers(TestConstType) { return kTestConstMembers; }

class TDTestItem : public Morvik::TableRow<TDTestItem> {
public:
    static constexpr std::string_view NAME = "TDTestItem";
    int id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    float price() const { return m_Price; }
    bool tradable() const { return m_Tradable; }
    engine::Vec2 pos() const { return m_Pos; }
    // Built at the first call; C++ lets one thread build it while others wait. A new column needs
    // both a member and an entry here.
    static const Morvik::TableColumns<TDTestItem>& Columns() {
        static const Morvik::TableColumns<TDTestItem> columns{
            {"Id", &TDTestItem::m_Id},       {"Name", &TDTestItem::m_Name},
            {"Price", &TDTestItem::m_Price}, {"Tradable", &TDTestItem::m_Tradable},
            {"Pos", &TDTestItem::m_Pos},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    float m_Price = 0;
    bool m_Tradable = false;
    engine::Vec2 m_Pos;
};

class TDTestItemTable : public Morvik::TDTable<TDTestItemTable, TDTestItem, &TDTestItem::id> {
public:
    static constexpr std::string_view FILE_NAME = "test_item";
    // Which thread put the rows in place last.
    static inline std::atomic<std::thread::id> s_InstallThread{};
    // Runs on whichever thread installs the rows, while a test may read the id from another; hence
    // the atomic.
    static void OnRowsInstalled() { s_InstallThread = std::this_thread::get_id(); }
};

class TDTestLevel : public Morvik::TableRow<TDTestLevel> {
public:
    static constexpr std::string_view NAME = "TDTestLevel";
    int id() const { return m_Id; }
    const std::string& title() const { return m_Title; }
    int exp() const { return m_Exp; }
    static const Morvik::TableColumns<TDTestLevel>& Columns() {
        static const Morvik::TableColumns<TDTestLevel> columns{
            {"Id", &TDTestLevel::m_Id},
            {"Title", &TDTestLevel::m_Title},
            {"Exp", &TDTestLevel::m_Exp},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Title;
    int m_Exp = 0;
};

class TDTestLevelTable : public Morvik::TDTable<TDTestLevelTable, TDTestLevel, &TDTestLevel::id> {
public:
    static constexpr std::string_view FILE_NAME = "test_level";
};

// Shared by two tables, which are cleared separately because each is its own instantiation of
// TDTable.
class TDTestSeed : public Morvik::TableRow<TDTestSeed> {
public:
    static constexpr std::string_view NAME = "TDTestSeed";
    int id() const { return m_Id; }
    int seeds() const { return m_Seeds; }
    static const Morvik::TableColumns<TDTestSeed>& Columns() {
        static const Morvik::TableColumns<TDTestSeed> columns{
            {"Id", &TDTestSeed::m_Id},
            {"Name", &TDTestSeed::m_Name},
            {"Seeds", &TDTestSeed::m_Seeds},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Seeds = 0;
};

// Its file has a short row.
class TDTestShortTable : public Morvik::TDTable<TDTestShortTable, TDTestSeed, &TDTestSeed::id> {
public:
    static constexpr std::string_view FILE_NAME = "test_short";
};

// No file of this name exists.
class TDTestMissingTable : public Morvik::TDTable<TDTestMissingTable, TDTestSeed, &TDTestSeed::id> {
public:
    static constexpr std::string_view FILE_NAME = "test_missing";
};

// A table added to the start-up list needs a line here too, or its rows carry over into the next
// test. TDAppConfigTable takes Reset besides Clear.
inline void ClearFixtureTables() {
    Morvik::TDConstTable::Clear();
    Morvik::TDAppConfigTable::Clear();
    Morvik::TDAppConfigTable::Reset();
    TDTestItemTable::Clear();
    TDTestLevelTable::Clear();
    TDTestShortTable::Clear();
    TDTestMissingTable::Clear();
}

// Stands in for the game's table module, which derives from the plain module base.
class TestTableModule : public Morvik::AbstractModule {
public:
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }
    int finishCount() const { return m_FinishCount; }
    std::thread::id finishThread() const { return m_FinishThread; }

protected:
    // The list must be full before PreReadAll is called, and the flag must drop before the routine
    // starts, or a load that finishes early would have its mark wiped.
    void OnComAwake() override {
        InitPreLoadTableMetaData();
        m_IsTableLoadFinish = false;
        m_Load = m_Actor->start_routine(
            Morvik::TableMgr::S()->PreReadAll(Morvik::Run<>(this, &TestTableModule::OnTableLoadFinish)));
    }
    // The finish callback holds this module's address, so the routine must not outlive the module.
    void OnComDestroy() override { m_Actor->stop_routine(m_Load); }

private:
    static void InitPreLoadTableMetaData() {
        // Assigned as a whole, so waking again replaces the list and does not double it.
        Morvik::TableConfig::preLoadTableArray = {
            Morvik::TDConstTable::metaData(), Morvik::TDAppConfigTable::metaData(), TDTestItemTable::metaData(),
            TDTestLevelTable::metaData(),     TDTestShortTable::metaData(),         TDTestMissingTable::metaData(),
        };
        Morvik::TableConfig::delayLoadTableArray.clear();
    }

    // InitArrays works on the const rows, so it belongs after the load. The count is not reset on
    // waking, so it shows a callback that ran twice.
    void OnTableLoadFinish() {
        Morvik::TDConstTable::InitArrays<TestConstType>();
        m_IsTableLoadFinish = true;
        ++m_FinishCount;
        m_FinishThread = std::this_thread::get_id();
    }

    engine::RoutineId m_Load;
    bool m_IsTableLoadFinish = false;
    int m_FinishCount = 0;
    std::thread::id m_FinishThread;
};

}  // namespace table_fixture
