/*
 * Parses tab-separated table text and reads the rows back through static table functions, then
 * checks which tables the start-up list names. The text comes from the shipped config files or
 * from small literals in the tests. Parsed rows and registered readers outlive a fixture object,
 * so the fixtures clear them on the way out. The captured log is part of the result: duplicates,
 * missing keys and tables without a reader are told apart there by level and text.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/tables/TDConst.h"
#include "game/core/tables/GameTables.h"
#include "game/core/tables/TableModule.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;
using engine::LogKind;
using Morvik::TableBytes;
using testing_support::LogCapture;

namespace {

TableBytes Bytes(std::string_view text) { return TableBytes(text.begin(), text.end()); }

// The path starts from this source file's folder, not from the working directory. A file that
// can't be opened gives empty bytes rather than a failure, so callers must check for that.
TableBytes ShippedFile(std::string_view name) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "../../../assets/config" / (std::string(name) + ".txt");
    std::ifstream in(path, std::ios::binary);
    return TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename Table>
void ExpectShippedFileParses(std::string_view name) {
    TableBytes data = ShippedFile(name);
    // A fatal assertion leaves only this helper, so the calling test still goes on to its next
    // table.
    ASSERT_FALSE(data.empty()) << name;
    EXPECT_TRUE(Table::Parse(&data).ok) << name;
    EXPECT_GT(Table::count(), 0) << name;
}

class GameTablesTest : public ::testing::Test {
protected:
    // Rows are held per table type, not per test. The empty-table test below parses nothing and
    // would find another test's notifications if they stayed.
    ~GameTablesTest() override {
        TDNotificatorTable::Clear();
        TDUnitTable::Clear();
        TDOxSceneTable::Clear();
        TDPartTimeActivityTable::Clear();
        TDDrawItemTable::Clear();
    }
    LogCapture m_log;
};

TEST_F(GameTablesTest, ShippedFilesParse) {
    ExpectShippedFileParses<TDNotificatorTable>("notificator");
    ExpectShippedFileParses<TDUnitTable>("unit");
    ExpectShippedFileParses<TDOxSceneTable>("ox_scene");
    ExpectShippedFileParses<TDPartTimeActivityTable>("PartTimeActivity");
    ExpectShippedFileParses<TDAchievementTable>("achievement");
    ExpectShippedFileParses<TDAchievementTypeTable>("achievement_type");
    ExpectShippedFileParses<TDChatitemTable>("chatitem");
    ExpectShippedFileParses<TDDrawItemTable>("drawItem");
    // Covers all eight parses above, so an error logged for one file fails here even if its Parse
    // returned ok.
    EXPECT_EQ(m_log.errors(), 0);
    EXPECT_EQ(TDUnitTable::GetData(2)->second_part(), "K");
    EXPECT_FLOAT_EQ(TDDrawItemTable::GetData(3)->amount(), 0.3f);
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success TDNotificator"), 1);
}

// The literal has three header lines: labels, column types, then the field names that columns are
// matched by. Data starts on the fourth line.
TEST_F(GameTablesTest, ColumnsAreMatchedByNameWhateverTheirOrder) {
    // Reordered, with a column the row does not know in the middle.
    TableBytes data = Bytes(
        "高\t备注\t场景键\t安卓编号\t宽\nint\tstring\tstring\tstring\tint\n"
        "Height\tNote\tKey\tIDAndroid\tWidth\n"
        "150\t无用\tbanner\t1002\t600\n");
    ASSERT_TRUE(TDOxSceneTable::Parse(&data).ok);
    auto row = TDOxSceneTable::GetData("banner");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->height(), 150);
    EXPECT_EQ(row->width(), 600);
    EXPECT_EQ(row->iDAndroid(), "1002");
    EXPECT_EQ(row->name(), "");  // a missing column keeps its construction value
}

// Both data rows have the key "float", which is also a type word but counts as plain data here.
// The second row is dropped with an error in the log, while Parse as a whole still succeeds.
TEST_F(GameTablesTest, FirstRowOfADuplicateKeyWins) {
    TableBytes data = Bytes(
        "场景键\t名称\nstring\tstring\nKey\tName\n"
        "float\t第一\nfloat\t第二\n");
    ASSERT_TRUE(TDOxSceneTable::Parse(&data).ok);
    EXPECT_EQ(TDOxSceneTable::count(), 1);
    ASSERT_EQ(TDOxSceneTable::dataList().size(), 1u);
    EXPECT_EQ(TDOxSceneTable::dataList()[0]->name(), "第一");
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDOxSceneTable Id already exists float"), 1);
}

TEST_F(GameTablesTest, MissingKeyIsNullWithAWarning) {
    TableBytes data = ShippedFile("notificator");
    ASSERT_TRUE(TDNotificatorTable::Parse(&data).ok);
    EXPECT_EQ(TDNotificatorTable::GetData(999), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key 999 in TDNotificator"), 1);
}

// With three rows and 200 draws, rows must repeat, so a draw does not use a row up. If draws are
// even, the chance of missing one row is about 3 x (2/3)^200, too small to make the test flaky.
TEST_F(GameTablesTest, RandomNotificationDrawsFromTheRowsAndRepeats) {
    TableBytes data = Bytes("编号\t标题\t内容\nint\tstring\tstring\nId\tTitle\tMsg\n1\t甲\ta\n2\t乙\tb\n3\t丙\tc\n");
    ASSERT_TRUE(TDNotificatorTable::Parse(&data).ok);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto row = TDNotificatorTable::GetRandomData();
        ASSERT_TRUE(row);
        seen.insert(row->id());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(GameTablesTest, RandomNotificationOfAnEmptyTableIsNull) {
    EXPECT_EQ(TDNotificatorTable::GetRandomData(), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "empty"), 1);
}

class TableModuleListTest : public ::testing::Test {
protected:
    // A reader left registered would add its table to the list the next test builds.
    ~TableModuleListTest() override { TableModule::ClearReaders(); }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& meta : TableModule::BuildPreLoadList()) names.push_back(meta.tableName());
        return names;
    }
    LogCapture m_log;
};

TEST_F(TableModuleListTest, ListsOwnTablesInOrderAndSkipsThoseWithoutAReader) {
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"const", "guide", "guide_step", "ad_config", "ad_placement", "ad_native_view",
                                        "app_config", "notificator", "unit", "ox_scene", "PartTimeActivity"}));
    // One line names every table left out, the language among them (no language service here).
    EXPECT_EQ(m_log.count(LogKind::Warning, "TableModule"), 0);
    // The commas pin whole names: language comes first among those left out, and Crops stands
    // between two others, so a longer name can't match by accident.
    EXPECT_EQ(m_log.count(LogKind::Info, "TableModule: no reader yet, not loaded: language,"), 1);
    EXPECT_EQ(m_log.count(LogKind::Info, ", Crops,"), 1);
}

TEST_F(TableModuleListTest, RegisteredReadersTakeTheirPlace) {
    // The reader never looks at its bytes; only the table name matters to the list.
    Morvik::TDTableMetaData crops([](const TableBytes*) { return Morvik::TableParseResult::Success(); }, "Crops");
    ASSERT_TRUE(TableModule::RegisterReader(crops));
    EXPECT_FALSE(TableModule::RegisterReader(crops));  // twice
    // The name must match a start-up table exactly. "Crop" is refused with an error, while the
    // repeated "Crops" above is refused by its return value.
    EXPECT_FALSE(TableModule::RegisterReader(
        Morvik::TDTableMetaData([](const TableBytes*) { return Morvik::TableParseResult::Success(); }, "Crop")));
    std::vector<std::string> names = Names();
    // The eleven tables listed without registration plus Crops; neither refused call added an
    // entry.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[10], "PartTimeActivity");
    EXPECT_EQ(names[11], "Crops");
    EXPECT_EQ(m_log.count(LogKind::Error, "Crop is not a start-up table"), 1);
}

TEST(TableModuleNames, LanguageFileNameTakesTheKey) {
    EXPECT_EQ(TableModule::FormatTableName("language", "en"), "language_en");
}

}  // namespace
