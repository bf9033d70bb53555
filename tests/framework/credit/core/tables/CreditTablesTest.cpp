/*
 * Parses credit tables from hand-written and shipped text and checks their rows, lookups and log
 * lines. A table goes from bytes through its parse function into static storage of its class; a
 * later step builds the indexes that lookups by server id read, so the order is parse, index, look
 * up. Since that storage is shared by the whole process, the fixture clears it before and after a
 * test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/ui/localisation/I18Mgr.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;

// Builds a table file in memory: three heading lines, then the rows. Cells are separated by tabs,
// and the rows must bring their own line ends, as the joins here stop after the column names.
TableBytes Table(const std::string& header, const std::string& types, const std::string& columns,
                 const std::string& rows) {
    const std::string text = header + "\n" + types + "\n" + columns + "\n" + rows;
    return TableBytes(text.begin(), text.end());
}

// Read in binary, so the parser gets the bytes exactly as shipped. A file that cannot be opened
// gives an empty result rather than an error; LoadShipped checks for that.
TableBytes Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CreditTablesTest : public testing_support::RuntimeTest {
protected:
    // Cleared at the start too, so rows left by another test in the same process cannot be found.
    CreditTablesTest() { CreditTableSetup::Clear(); }
    ~CreditTablesTest() override { CreditTableSetup::Clear(); }

    // Every shipped credit table, parsed as the start-up would.
    void LoadShipped() {
        // A failed ASSERT leaves this helper only; the calling test goes on with what has been
        // loaded up to then.
        std::vector<TDTableMetaData> preload;
        CreditTableSetup::CombineMetaData(preload);
        for (const TDTableMetaData& meta : preload) {
            // The table's name is also its file name, without the extension.
            TableBytes bytes = Shipped(meta.tableName());
            ASSERT_FALSE(bytes.empty()) << meta.tableName();
            ASSERT_TRUE(meta.onParse()(&bytes).ok) << meta.tableName();
        }
        // Comes after the whole loop because the indexes are built from the parsed rows.
        CreditTableSetup::OnTableLoaded();
    }
};

TEST_F(CreditTablesTest, ElevenTablesFollowTheGameInThePreloadOrder) {
    std::vector<TDTableMetaData> preload{TDCreditPrizeTable::metaData()};  // stands for the game's own
    // Appends to the list it is given and does not merge by name: the entry put in above stays
    // first, and creditPrize therefore appears twice among the twelve names.
    CreditTableSetup::CombineMetaData(preload);
    std::vector<std::string> names;
    for (const TDTableMetaData& meta : preload) names.push_back(meta.tableName());
    EXPECT_EQ(names, (std::vector<std::string>{"creditPrize", "creditAchievement", "creditConst", "creditWheel",
                                               "creditTask", "creditSign", "creditDrawItem", "creditJPTask",
                                               "creditPrize", "creditLanguage", "creditWork", "creditCoupon"}));
}

TEST_F(CreditTablesTest, TheShippedTablesLoadAndTheirServerIdsAreLookedUp) {
    LoadShipped();
    EXPECT_EQ(m_log.errors(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Parse Success TDCreditConst"), 1);
    EXPECT_EQ(TDCreditDrawItemTable::count(), 8);
    EXPECT_EQ(TDCreditPrizeTable::count(), 2);
    EXPECT_EQ(TDCreditSignTable::count(), 7);
    // These lookups take the server's text id, not the integer Id that GetData takes. A miss gives
    // a null pointer without a log line, where GetData warns.
    ASSERT_TRUE(TDCreditTaskTable::GetTaskConf("credit_task_login"));
    EXPECT_EQ(TDCreditTaskTable::GetTaskConf("credit_task_login")->title(), "credit_task_login");
    ASSERT_TRUE(TDCreditAchievementTable::GetAchievementConf("credit_achieve_video_5"));
    ASSERT_TRUE(TDCreditWorkTable::GetWorkConf("work_water"));
    ASSERT_TRUE(TDCreditDrawItemTable::GetAchievementConf("act_jackpot_piece_phone"));
    EXPECT_EQ(TDCreditDrawItemTable::GetAchievementConf("act_jackpot_piece_phone")->GetShotTimeList(),
              (std::vector<int>{3, 8}));
    EXPECT_EQ(TDCreditTaskTable::GetTaskConf("no_such_mission"), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find"), 0);  // the server-id lookups do not log
    EXPECT_EQ(TDCreditLanguageTable::Get("WarningTomorrow"), "今日次数已用完，明天再来吧");
    // The task rows the account's records bind to.
    std::vector<CreditTaskRow> rows = CreditTableSetup::DailyTaskRows();
    // Stops here if there are no rows, as rows[0] is read next.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].missionId, "credit_task_login");
    EXPECT_EQ(rows[0].goal, 1);
    EXPECT_EQ(rows[0].taskType, "CheckSign");
    EXPECT_EQ(CreditTableSetup::LanguageRows()->Row("CreditWithdraw"), std::optional<std::string>("提现"));
}

TEST_F(CreditTablesTest, ARepeatedIdKeepsTheFirstRowWithOneErrorLine) {
    // Rows one and three share Id 1. The third is dropped, so two rows remain and Id 1 still leads
    // to daily_a; the parse as a whole counts as successful.
    TableBytes bytes = Table("a\tb\tc", "int\tstring\tstring", "Id\tServerId\tTitle",
                             "1\tdaily_a\t第一\n2\tdaily_b\t第二\n1\tdaily_c\t重复\n");
    EXPECT_TRUE(TDCreditTaskTable::Parse(&bytes).ok);
    EXPECT_EQ(TDCreditTaskTable::count(), 2);
    EXPECT_EQ(TDCreditTaskTable::GetData(1)->serverId(), "daily_a");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invaild,  TDCreditTaskTable Id already exists 1"), 1);
    EXPECT_EQ(m_log.errors(), 1);
    EXPECT_EQ(TDCreditTaskTable::GetData(9), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find key 9 in TDCreditTask"), 1);
}

TEST_F(CreditTablesTest, ConstantsReadAsTextIntegerAndSwitch) {
    // "On" stands twice, first with 1 and then with 0. The expected value is 1, so here too the
    // first row wins, this time by Key and not by Id.
    TableBytes bytes = Table("a\tb\tc", "int\tstring\tstring", "Id\tKey\tValue",
                             "1\tOff\t0\n2\tOn\t1\n3\tWord\tabc\n4\tOn\t0\n5\tNegative\t-3\n");
    ASSERT_TRUE(TDCreditConstTable::Parse(&bytes).ok);
    // Prepares the constants for lookup by Key from the rows parsed just before.
    TDCreditConstTable::InitConst();
    struct Case {
        const char* key;
        std::optional<std::string> text;
        int number;
        bool on;
    };
    const Case cases[] = {
        {"Off", "0", 0, false},
        {"On", "1", 1, true},
        {"Word", "abc", 0, false},
        {"Negative", "-3", -3, false},
        {"Missing", std::nullopt, 0, false},
    };
    // The integer reading gives 0 for "Off", for a word and for a missing key alike; the text
    // reading tells them apart, being empty for the missing key alone. Among these values just "1"
    // reads as on, and -3 reads as off.
    for (const Case& c : cases) {
        EXPECT_EQ(TDCreditConstTable::GetKeyStr(c.key), c.text) << c.key;
        EXPECT_EQ(TDCreditConstTable::GetKeyInt(c.key), c.number) << c.key;
        EXPECT_EQ(TDCreditConstTable::GetKeyBool(c.key), c.on) << c.key;
    }
}

TEST_F(CreditTablesTest, IndexesAreBuiltAfterLoadingAndOutliveAReload) {
    TableBytes first = Table("a\tb\tc", "int\tstring\tstring", "Id\tServerId\tTitle", "1\tach_a\t甲\n");
    ASSERT_TRUE(TDCreditAchievementTable::Parse(&first).ok);
    EXPECT_EQ(TDCreditAchievementTable::GetAchievementConf("ach_a"), nullptr);  // not before the index is built
    CreditTableSetup::OnTableLoaded();
    ASSERT_TRUE(TDCreditAchievementTable::GetAchievementConf("ach_a"));

    // The second load changes the title of ach_a and adds ach_b. Indexing again adds the new id
    // but leaves the known one on its old row, so ach_a keeps its first title and that old row
    // must stay alive after the reload.
    TableBytes second = Table("a\tb\tc", "int\tstring\tstring", "Id\tServerId\tTitle", "1\tach_a\t乙\n2\tach_b\t丙\n");
    ASSERT_TRUE(TDCreditAchievementTable::Reload(&second).ok);
    CreditTableSetup::OnTableLoaded();
    EXPECT_EQ(TDCreditAchievementTable::GetAchievementConf("ach_a")->title(), "甲");  // the first entry stays
    EXPECT_EQ(TDCreditAchievementTable::GetAchievementConf("ach_b")->title(), "丙");
}

TEST_F(CreditTablesTest, JackpotTasksByLevelByTypeAndGlobal) {
    // The rows with LimitType 0 go by level, with LimitValue as the level: jp_a and jp_c both have
    // level 2, and jp_a comes first. Type 1 gives jp_b and jp_e in row order. The global list has
    // three entries with jp_d second, which fits the rows whose type is not 0. No index step is
    // needed after the parse.
    TableBytes bytes =
        Table("a\tb\tc\td\te", "int\tint\tstring\tint\tint", "Id\tOrder\tServerId\tLimitType\tLimitValue",
              "1\t1\tjp_a\t0\t2\n2\t2\tjp_b\t1\t5\n3\t3\tjp_c\t0\t2\n4\t4\tjp_d\t2\t9\n5\t5\tjp_e\t1\t7\n");
    ASSERT_TRUE(TDCreditJPTaskTable::Parse(&bytes).ok);
    ASSERT_TRUE(TDCreditJPTaskTable::GetJPTaskShowByLevel(2));
    EXPECT_EQ(TDCreditJPTaskTable::GetJPTaskShowByLevel(2)->serverId(), "jp_a");  // the first of the level
    EXPECT_EQ(TDCreditJPTaskTable::GetJPTaskShowByLevel(3), nullptr);
    const auto& daily = TDCreditJPTaskTable::GetJpTasksByType(1);
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0]->serverId(), "jp_b");
    EXPECT_EQ(daily[1]->serverId(), "jp_e");
    const auto& global = TDCreditJPTaskTable::GetGlobalJpTask();
    ASSERT_EQ(global.size(), 3u);
    EXPECT_EQ(global[1]->serverId(), "jp_d");
}

TEST_F(CreditTablesTest, TextsGiveTheKeyForAMissOrNothingForAnInvalidKey) {
    TableBytes bytes = Table("a\tb", "string\tstring", "Id\tValue", "Hello\t你好，{0}\n");
    ASSERT_TRUE(TDCreditLanguageTable::Parse(&bytes).ok);
    EXPECT_EQ(TDCreditLanguageTable::Get("Hello"), "你好，{0}");
    // The first argument takes the place of {0} in the text.
    const std::vector<FormatArg> args{FormatArg("农场主")};
    EXPECT_EQ(TDCreditLanguageTable::GetFormat("Hello", &args), "你好，农场主");
    // An unknown key comes back as its own text with a warning, so a missing translation stays
    // visible on screen; the invalid keys below give an empty text instead.
    EXPECT_EQ(TDCreditLanguageTable::Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find key NoSuchKey in TDLanguage"), 1);
    for (const char* invalid : {"", "-1", "null", "Null", "NULL"}) EXPECT_EQ(TDCreditLanguageTable::Get(invalid), "");
}

TEST_F(CreditTablesTest, ALanguageFileOfTheCurrentLanguageReplacesTheDefault) {
    testing_support::TempDir folder;
    std::filesystem::create_directories(folder.path() / "config");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the language is chosen.
    std::ofstream(folder.path() / "config" / "creditLanguage_en.txt") << "k\tv\nstring\tstring\nId\tValue\nHi\tHello\n";
    FileMgr::S()->AddSearchPath(folder.path().string());
    I18Mgr::S()->SetLang("en");
    // The table name depends on the current language and on whether a file for it is found: "en"
    // has one in the search path, while "fr" has none and falls back to creditLanguage.
    TDTableMetaData english = TDCreditLanguageTable::GetLanguageMetaData();
    EXPECT_EQ(english.tableName(), "creditLanguage_en");
    TableBytes bytes = Table("k\tv", "string\tstring", "Id\tValue", "Hi\tHello\n");
    ASSERT_TRUE(english.onParse()(&bytes).ok);
    EXPECT_EQ(TDCreditLanguageTable::Get("Hi"), "Hello");  // into the one credit text table
    I18Mgr::S()->SetLang("fr");
    EXPECT_EQ(TDCreditLanguageTable::GetLanguageMetaData().tableName(), "creditLanguage");
}

}  // namespace
