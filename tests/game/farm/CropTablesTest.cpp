/*
 * Checks how crop rows and growth times are parsed and looked up, mostly with small tables written
 * in the tests and once with the shipped files. Growth time depends on two things: the crop's id
 * picks the column, and its lifetime harvest count picks the row. Tables, readers and farm data
 * are shared static state, so the fixture reloads the farm data before each test and clears all of
 * it afterwards.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "game/core/tables/TableModule.h"
#include "game/farm/CropTables.h"
#include "game/farm/FarmData.h"
#include "tests/game/GameTestFakes.h"

using namespace Tallowin::Game;
using game_test::Bytes;

namespace {

// The path is built from this source file's location, not the working folder. A file that cannot
// be opened yields empty bytes.
Morvik::TableBytes ShippedFile(std::string_view name) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "../../../assets/config" / (std::string(name) + ".txt");
    std::ifstream in(path, std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Three lines come before the rows: descriptions, column types and column names.
constexpr std::string_view kTimeHead =
    "desc\t\t\t\t\t\t\t\t\t\t\n"
    "int\tint\tint\tint\tint\tint\tint\tint\tint\tint\tint\n"
    "Id\tTargetSum\tCrop1\tCrop2\tCrop3\tCrop4\tCrop5\tCrop6\tCrop7\tCrop8\tCrop9\n";

class CropTablesTest : public game_test::GameRecordTest {
protected:
    // Unloading first drops harvest counts left in memory, which would otherwise move crops to a
    // later tier.
    CropTablesTest() {
        FarmDataMgr::Unload();
        FarmDataMgr::Load();
    }
    ~CropTablesTest() override {
        FarmDataMgr::Unload();
        TDCropsTable::Clear();
        TDCropsTimeTable::Clear();
        TableModule::ClearReaders();
    }
    static void ParseTimes(std::string_view rows) {
        Morvik::TableBytes data = Bytes(std::string(kTimeHead) + std::string(rows));
        ASSERT_TRUE(TDCropsTimeTable::Parse(&data).ok);
    }
    static void Harvest(int crop, int times) {
        for (int i = 0; i < times; ++i) FarmDataMgr::GetCropsData()->AddReapSum(crop, 1);
    }
};

TEST_F(CropTablesTest, TheTierFollowsTheLifetimeHarvestCount) {
    ParseTimes(
        "1\t5\t10\t20\t30\t40\t50\t60\t70\t80\t90\n"
        "2\t20\t11\t21\t31\t41\t51\t61\t71\t81\t91\n"
        "3\t50\t12\t22\t32\t42\t52\t62\t72\t82\t92\n");
    struct Case {
        int harvestsSoFar, time;
    };
    // Crop 2, harvested up to the count, then asked again.
    const Case cases[] = {{0, 20}, {4, 20}, {5, 21}, {19, 21}, {20, 22}, {49, 22}, {50, 22}, {80, 22}};
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harvestsSoFar);
        // Counts add up over the cases, so only the difference is harvested: going from 5 to 19
        // adds 14.
        Harvest(2, c.harvestsSoFar - done);
        done = c.harvestsSoFar;
        EXPECT_EQ(TDCropsTimeTable::GetGrowime(2), c.time);
    }
    // Spending on orders does not move a crop back a tier.
    ASSERT_TRUE(FarmDataMgr::GetCropByKey(2)->AddReapSum(-80));
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(2), 22);
}

// The bounds run 10, then 3, which shows that rows are scanned in file order and not sorted.
TEST_F(CropTablesTest, ColumnsAndBoundsThatDoNotRise) {
    ParseTimes(
        "1\t10\t10\t20\t30\t40\t50\t60\t70\t80\t90\n"
        "2\t3\t11\t21\t31\t41\t51\t61\t71\t81\t91\n");
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(7), 70);
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(9), 90);
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(12), 10) << "an id without a column reads Crop1";
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(0), 10);
    Harvest(7, 5);
    // After 5 harvests row 1 matches, as 10 is above 5. After 10 neither 10 nor 3 is above the
    // count, so the last row's Crop7 gives 71.
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(7), 70) << "the first bound above the count wins in file order";
    Harvest(7, 5);
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(7), 71) << "past every bound: the last row";
}

// With no rows the lookup returns -1, and SetCropId must turn that down and leave the land idle.
TEST_F(CropTablesTest, NoTimeRowsRefusesThePlanting) {
    EXPECT_EQ(TDCropsTimeTable::GetGrowime(1), -1);
    EXPECT_EQ(m_log.count("no growth time rows"), 1);
    // The log and toast are counted before the planting below, which looks the time up a second
    // time.
    ASSERT_EQ(toasts->texts.size(), 1u);
    EXPECT_EQ(toasts->texts[0], NO_GROW_TIME_TOAST);
    LandData* land = FarmDataMgr::GetLandByIndex(0);
    EXPECT_FALSE(land->SetCropId(1, TDCropsTimeTable::GetGrowime(1)));
    EXPECT_EQ(land->state(), eLandState::Idle);
}

TEST_F(CropTablesTest, CropsReadByColumnNameAndKeepTheFirstOfADuplicate) {
    // The columns are out of their usual order, with two unknown ones among them, so reading by
    // position would mix up the names.
    Morvik::TableBytes data = Bytes(
        "d\t\t\t\t\t\t\t\n"
        "string\tint\tstring\tstring\tstring\tstring\tstring\tint\n"
        "NameAnim3\tId\tName\tExtra\tNameSpin\tNameAnim2\tNameAnim1\tMore\n"
        "r1\t1\t小麦\tx\tcrop_wheat\tg1\tg2\t5\n"
        "r9\t9\t西瓜\tx\tcrop_watermelon\tg1\tg2\t5\n"
        "rX\t1\t重复\tx\tdup\tg1\tg2\t5\n");
    ASSERT_TRUE(TDCropsTable::Parse(&data).ok);
    // Three rows are parsed, but the third repeats id 1 and is dropped, leaving the first row's
    // values in place.
    EXPECT_EQ(TDCropsTable::count(), 2);
    auto wheat = TDCropsTable::GetData(1);
    ASSERT_TRUE(wheat);
    EXPECT_EQ(wheat->name(), "小麦");
    EXPECT_EQ(wheat->nameSpin(), "crop_wheat");
    EXPECT_EQ(wheat->nameAnim1(), "g2");
    EXPECT_EQ(wheat->nameAnim2(), "g1");
    EXPECT_EQ(wheat->nameAnim3(), "r1");
    EXPECT_EQ(TDCropsTable::dataList()[1]->id(), 9);
    EXPECT_EQ(m_log.count("Invaild,  TDCropsTable Id already exists 1"), 1);
    EXPECT_FALSE(TDCropsTable::GetData(4));
    EXPECT_EQ(m_log.count("Can't find key 4 in TDCrops"), 1);
}

TEST_F(CropTablesTest, TheShippedTablesHoldNineCropsWithTimesForEach) {
    Morvik::TableBytes crops = ShippedFile("Crops");
    Morvik::TableBytes times = ShippedFile("CropsTime");
    ASSERT_TRUE(TDCropsTable::Parse(&crops).ok);
    ASSERT_TRUE(TDCropsTimeTable::Parse(&times).ok);
    EXPECT_EQ(m_log.errors(), 0);
    ASSERT_EQ(TDCropsTable::count(), 9);
    // A set drops repeats, so nine entries at the end mean nine different names.
    std::set<std::string> names;
    for (const auto& row : TDCropsTable::dataList()) {
        SCOPED_TRACE(row->id());
        names.insert(row->name());
        EXPECT_FALSE(row->nameSpin().empty());
        EXPECT_FALSE(row->nameAnim1().empty());
        EXPECT_FALSE(row->nameAnim2().empty());
        EXPECT_FALSE(row->nameAnim3().empty());
        EXPECT_GT(TDCropsTimeTable::GetGrowime(row->id()), 0);
    }
    EXPECT_EQ(names.size(), 9u);
    // Starting from 0 also requires the first bound to be positive; each later one must be above
    // the one before, or its row could never be chosen.
    int bound = 0;
    for (const auto& tier : TDCropsTimeTable::dataList()) {
        EXPECT_GT(tier->targetSum(), bound) << "tiers rise";
        bound = tier->targetSum();
    }
}

// Registration must put both tables on the preload list. The fixture's destructor clears the
// readers again.
TEST_F(CropTablesTest, BothTablesJoinTheStartUpList) {
    ASSERT_TRUE(RegisterCropTables());
    std::set<std::string> listed;
    for (const auto& meta : TableModule::BuildPreLoadList()) listed.insert(meta.tableName());
    EXPECT_TRUE(listed.count("Crops"));
    EXPECT_TRUE(listed.count("CropsTime"));
}

}  // namespace
