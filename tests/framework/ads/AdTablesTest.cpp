// The four ad tables: duplicate ids, the lower-cased platform, the birthday,
// absent columns, the lookups, and a damaged or missing file at start.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/TableMgr.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using engine::LogKind;
using Morvik::TableBytes;
using Morvik::TDAdConfigTable;
using Morvik::TDAdNativeViewTable;
using Morvik::TDAdPlacementTable;
using Morvik::TDAdSceneConfigTable;

class AdTablesTest : public ad_test::AdFixture {};

TEST_F(AdTablesTest, ARepeatedAdConfigIdKeepsTheFirstRowAndLogsTheTableText) {
    // The repeated row differs in type, interface and unit, so the unit id tells which of the two
    // was kept. Three rows with one repeated leave a count of 2.
    LoadAdConfig({"Reward0_A\t2\tReward0\tzindosdk\t300\tunit-a", "Reward0_A\t1\tInter0\tzindosdk\t100\tunit-b",
                  "Reward0_B\t2\tReward0\tzindosdk\t200\tunit-c"});
    EXPECT_EQ(TDAdConfigTable::count(), 2);
    ASSERT_NE(TDAdConfigTable::GetData("Reward0_A"), nullptr);
    EXPECT_EQ(TDAdConfigTable::GetData("Reward0_A")->unitID(), "unit-a");
    // The text is matched as it stands, spelling included, so a change to the message in the table
    // has to be made here as well.
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDConfigTable Id already exists Reward0_A"), 1);
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success TDAdConfig"), 1);
}

TEST_F(AdTablesTest, TheOtherTablesDropRepeatedIdsUnderTheirOwnNames) {
    // The parse functions of three different tables fit one std::function type, which lets one
    // loop test them all. Each has a string column after its id, so the same two rows serve for
    // every table.
    struct Case {
        std::function<Morvik::TableParseResult(const TableBytes*)> parse;
        std::string types, names, text;
    } cases[] = {
        {TDAdPlacementTable::Parse, "string\tstring", "Id\tAdInterface0",
         "Invaild,  TDAdPlacementTable Id already exists P"},
        {TDAdNativeViewTable::Parse, "string\tstring", "Id\tLayoutName",
         "Invaild,  TDAdNativeViewTable Id already exists P"},
        {TDAdSceneConfigTable::Parse, "string\tstring", "Id\tSceneId",
         "Invaild,  TDAdSceneConfigTable Id already exists P"},
    };
    for (const Case& c : cases) {
        TableBytes bytes = ad_test::Bytes(ad_test::Table(c.types, c.names, {"P\tfirst", "P\tsecond"}));
        ASSERT_TRUE(c.parse(&bytes));
        EXPECT_EQ(m_log.count(LogKind::Error, c.text), 1) << c.text;
    }
    // In all three tables the first row wins, as in the ad config.
    EXPECT_EQ(TDAdPlacementTable::GetData("P")->adInterface0(), "first");
    EXPECT_EQ(TDAdNativeViewTable::GetData("P")->layoutName(), "first");
    EXPECT_EQ(TDAdSceneConfigTable::GetData("P")->sceneId(), "first");
    // GetData on an unknown key returns null and also leaves a warning that names the key and the
    // table.
    EXPECT_EQ(TDAdSceneConfigTable::GetData("Q"), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key Q in TDAdSceneConfig"), 1);
}

TEST_F(AdTablesTest, ThePlatformIsStoredLowerCasedWithItsBlankAndOnlyThePlatformLookupTrims) {
    LoadAdConfig({"Reward0_A\t2\tReward0\tZindoSDK \t300\tunit-a", "Other\t2\treward0\tzindosdk\t100\tunit-b"});
    // The trailing blank of the cell survives in the stored value, so a direct comparison with the
    // plain name would fail.
    EXPECT_EQ(TDAdConfigTable::GetData("Reward0_A")->adPlatform(), "zindosdk ");

    // The lookup ignores blanks and case on both sides: the argument has a leading blank and
    // capitals, the first row a trailing blank, and still both rows are found, in table order.
    auto byPlatform = TDAdConfigTable::GetAdDataByPlatform(" ZINDOSDK");
    ASSERT_EQ(byPlatform.size(), 2u);
    EXPECT_EQ(byPlatform[0]->id(), "Reward0_A");

    // Interface names match exactly.
    auto byInterface = TDAdConfigTable::GetAdDataByInterface("Reward0");
    // The second row says reward0 with a small letter and is left out.
    ASSERT_EQ(byInterface.size(), 1u);
    EXPECT_EQ(byInterface[0]->id(), "Reward0_A");
}

TEST_F(AdTablesTest, ABirthdayNeedsThreeNumbersThatMakeADate) {
    // Numbers after the third are ignored, so 1990_1_2_9 is the second of January 1990. Fewer than
    // three parts or a part that is no number give no birthday, and neither does an impossible
    // date such as the 29th of February in 2001, which is no leap year.
    struct Case {
        std::string birthday;
        bool configured;
        int year, month, day;
    } cases[] = {
        {"", false, 0, 0, 0},           {"2000_5", false, 0, 0, 0},
        {"2000_5_7", true, 2000, 5, 7}, {"1990_1_2_9", true, 1990, 1, 2},
        {"2000_x_7", false, 0, 0, 0},   {"2000_13_40", false, 0, 0, 0},
        {"2001_2_29", false, 0, 0, 0},
    };
    // The ids carry the index of their case, which is how the loop below finds each row again and
    // why the warnings name Row5 and Row6.
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows.push_back("Row" + std::to_string(i) + "\t2\tReward0\tzindosdk\t1\tunit\t" + cases[i].birthday);
    TableBytes bytes =
        ad_test::Bytes(ad_test::Table("string\tint\tstring\tstring\tint\tstring\tstring",
                                      "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tUnitIDAndroid\tBirthday", rows));
    ASSERT_TRUE(TDAdConfigTable::Parse(&bytes));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto row = TDAdConfigTable::GetData("Row" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isBirthDayConfiged(), cases[i].configured) << cases[i].birthday;
        // The date is read just for rows that report one.
        if (!cases[i].configured) continue;
        EXPECT_EQ(row->GetBirthDayTime().Year(), cases[i].year);
        EXPECT_EQ(row->GetBirthDayTime().Month(), cases[i].month);
        EXPECT_EQ(row->GetBirthDayTime().Day(), cases[i].day);
    }
    // Three numbers that are no date are named; other malformed texts are not dates to begin with.
    EXPECT_EQ(m_log.count(LogKind::Warning, "TDAdConfig Row5: birthday 2000_13_40 is no date"), 1);
    EXPECT_EQ(m_log.count(LogKind::Warning, "TDAdConfig Row6: birthday 2001_2_29 is no date"), 1);
    // Counts every warning that mentions a birthday. Two in all proves that the empty, the short
    // and the non-numeric texts were passed over silently.
    EXPECT_EQ(m_log.count(LogKind::Warning, "birthday"), 2);
}

TEST_F(AdTablesTest, APlacementWithoutTheIntervalColumnsHasNoLimit) {
    // The table has three columns, and the numbers whose columns are absent read as 0 instead of
    // failing the parse.
    TableBytes bytes = ad_test::Bytes(
        ad_test::Table("string\tstring\tbool", "Id\tAdInterface0\tIsEnable", {"MainReward\tReward0\ttrue"}));
    ASSERT_TRUE(TDAdPlacementTable::Parse(&bytes));
    auto row = TDAdPlacementTable::GetData("MainReward");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->timeInterval(), 0);
    EXPECT_EQ(row->timeIntervalGroup(), 0);
    EXPECT_EQ(row->displayPrecent(), 0);
    EXPECT_TRUE(row->isEnable());
    // An interval of 0 holds nothing back, so the placement may show even before any time has
    // passed.
    EXPECT_TRUE(Morvik::AdPlacement(row).IsTimeShowAble());  // at second 0 of the run
}

TEST_F(AdTablesTest, UnitsMadeInCodeReplaceTheTableAndServeBothPlatforms) {
    // Loaded first so that the count of 1 below proves a replacement: had the new unit been added
    // to the table, there would be two rows.
    LoadAdConfig({"Old\t2\tReward0\tzindosdk\t1\tunit-old"});
    TDAdConfigTable::RefreshDataList({{"A", Morvik::AdType::RewardedVideo, "Reward0", "ZindoSDK", 300, "unit-a", "x"}});
    EXPECT_EQ(TDAdConfigTable::count(), 1);
    auto row = TDAdConfigTable::GetData("A");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->unitID(), "unit-a");
    // One unit id given in code fills both platform columns, and the platform name is lower-cased
    // on this way in too, just as when a table is parsed.
    EXPECT_EQ(row->unitIDIos(), "unit-a");
    EXPECT_EQ(row->adPlatform(), "zindosdk");
}

// At start the table loader reads the files; a damaged or missing ad table
// is its one parse error, and then simply no advert.
class AdTableLoadTest : public ad_test::AdFixture {
protected:
    AdTableLoadTest() {
        // The path is set before the file manager is reset, so that the new instance starts with
        // the temporary package in place and not with the shipped assets.
        runtime().application().set_package_path(m_Package.path());
        std::filesystem::create_directories(m_Package.path() / "config");
        Morvik::FileMgr::ResetInstance();
        m_Host = engine::GameObject::create("TableHost")->add_component<Host>();
    }
    // Has no behaviour of its own; it is there because the loader's routine has to be started on a
    // component.
    class Host : public engine::Component {};

    // Writes to the config folder under the same name and ending that the shipped tables use,
    // replacing a file already there.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_Package.path() / "config" / (name + ".txt"), std::ios::binary) << text;
    }
    // The loader works over several frames, so the frames are pumped until its callback has set
    // the flag. A time-out fails the test but returns from this method alone.
    void ReadAdConfig() {
        bool done = false;
        m_Host->start_routine(
            Morvik::TableMgr::S()->ReadAll({TDAdConfigTable::metaData()}, Morvik::Run<>([&done] { done = true; })));
        ASSERT_TRUE(pump_until([&] { return done; }, 30));
    }

    testing_support::TempDir m_Package;
    Host* m_Host = nullptr;
};

TEST_F(AdTableLoadTest, ADamagedOrMissingAdConfigIsOneParseErrorAndNoAdvert) {
    // The row stops after three cells, fewer than the table has columns, and this is what makes
    // the parse fail.
    const std::string shortRow = ad_test::AdConfigTable({"Reward0_A\t2\tReward0"});
    // The order matters: the missing case must come first, because the file written for the short
    // row stays in the package folder.
    for (const char* content : {"missing", "short row"}) {
        m_log.clear();
        // The table is static and the log is shared by both passes, so both are emptied to make
        // the counts of 1 hold for each pass alone.
        TDAdConfigTable::Clear();
        if (std::string(content) == "short row") Write("ad_config", shortRow);
        ReadAdConfig();
        EXPECT_EQ(m_log.count(LogKind::Error, "Parse table error TDad_config"), 1) << content;

        auto reward = Make<Morvik::AdFullScreenInterface>("Reward0", Morvik::AdType::RewardedVideo);
        reward->PreLoadAd();
        // Enough time for more than one waterfall tick, so the checks below also cover the ticks
        // of an interface without handlers.
        Seconds(10);
        EXPECT_TRUE(reward->GetHandlerList().empty()) << content;
        EXPECT_FALSE(reward->isAdReady()) << content;
        EXPECT_FALSE(reward->ShowAd("")) << content;
        // The preload, the ticks and the refused show together leave a single warning, so an
        // absent table does not flood the log.
        EXPECT_EQ(m_log.count(LogKind::Warning, "Not Find AdConfig For Interface:Reward0"), 1) << content;
    }
}

}  // namespace
