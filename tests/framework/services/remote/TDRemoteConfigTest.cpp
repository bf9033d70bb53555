// Typed queries of the remote_config table, the core's view of it, and the
// new-version check against the app list.
#include <gtest/gtest.h>

#include "framework/core/helpers/ConfigMgr.h"
#include "framework/core/ports/RemoteConfigTable.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/services/remote/RemoteConfigMgr.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::TDRemoteConfigTable;

// Feeds small tables to the real parsers and checks what typed queries, the core's online test and
// the new-version check make of them. Load puts the three header lines before a test's rows and
// parses the result into the table named as its template argument. The tables are static, so rows
// would carry over into the next test if the fixture did not clear them. The last two tests go
// through ConfigMgr and RemoteConfigMgr, which see the rows only by way of those tables.
class TDRemoteConfigTest : public testing_support::RuntimeTest {
protected:
    TDRemoteConfigTest() { TDRemoteConfigTable::Clear(); }
    ~TDRemoteConfigTest() override {
        TDRemoteConfigTable::Clear();
        Morvik::TDAppConfigTable::Clear();
        Morvik::TDAppConfigTable::Reset();
    }
    // Rows have three tab-separated columns and end in a line feed; an empty Note still needs its
    // tab. The ASSERT inside a void helper leaves only the helper, so after a failed parse the
    // test marks a failure but goes on.
    template <typename Table>
    static void Load(const std::string& rows) {
        const std::string text = "ID\tValue\tNote\nstring\tstring\tstring\nId\tValue\tNote\n" + rows;
        Morvik::TableBytes data(text.begin(), text.end());
        ASSERT_TRUE(Table::Parse(&data).ok);
    }
};

TEST_F(TDRemoteConfigTest, TypedQueriesGiveTheValuesAndTheirDefaults) {
    // Seven rows with six different ids. The last repeats the first id with another value, to show
    // which of the two is kept.
    Load<TDRemoteConfigTable>(
        "secinter_time\t45\tpacing\n"
        "playtime_weight\t0.25\t\n"
        "show_inter_time\t3#x#5\t\n"
        "empty_list\t\t\n"
        "bad_int\tabc\t\n"
        "ad_fullscreen_load_offset\t1.5\t\n"
        "secinter_time\t99\tsecond row of an id\n");
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Parse Success TDRemoteConfig"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invaild,  TDRemoteConfigTable Id already exists secinter_time"), 1);
    // The repeated row is logged as an error and skipped; it does not fail the parse.
    EXPECT_EQ(TDRemoteConfigTable::count(), 6);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("secinter_time", -99), 45);  // the first row wins
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("bad_int", -99), 0);         // not the default
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("missing", -99), -99);
    // Stands before the later queries of the same key, while there has been just one miss to
    // count.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find key missing in TDRemoteConfig"), 1);
    EXPECT_FLOAT_EQ(TDRemoteConfigTable::QueryFloat("playtime_weight", 0), 0.25f);
    // As with the integer, a present but unreadable value gives 0 and not the 7: the default is
    // for a missing row.
    EXPECT_FLOAT_EQ(TDRemoteConfigTable::QueryFloat("bad_int", 7), 0.0f);
    EXPECT_FLOAT_EQ(TDRemoteConfigTable::QueryFloat("reward_weight", 0), 0.0f);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("show_inter_time", ""), "3#x#5");
    EXPECT_EQ(TDRemoteConfigTable::QueryString("missing", "dflt"), "dflt");
    // The list is split at #. The x becomes 0 and keeps its place, so the positions of the other
    // items do not shift.
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("show_inter_time", std::nullopt), (std::vector<int>{3, 0, 5}));
    // An empty value is still a value: it gives an empty list, not the default {1}.
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("empty_list", std::vector<int>{1}), std::vector<int>{});
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("missing", std::nullopt), std::nullopt);
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("missing", std::vector<int>{8}), std::vector<int>{8});
    // Text without a # is a list of one.
    EXPECT_EQ(TDRemoteConfigTable::QueryFloatList("ad_fullscreen_load_offset", std::nullopt), std::vector<float>{1.5f});
    EXPECT_EQ(TDRemoteConfigTable::QueryFloatList("show_inter_time", std::nullopt),
              (std::vector<float>{3.0f, 0.0f, 5.0f}));
}

TEST_F(TDRemoteConfigTest, ALoadedTableAnswersTheAppStateOfTheCore) {
    Morvik::SlotFills fills;  // as the composition root fills the core's lookup
    fills.Fill<Morvik::IRemoteConfigTable>(std::make_shared<Morvik::TDRemoteConfigView>());
    EXPECT_TRUE(Morvik::ConfigMgr::S()->isAppOnline());  // no row: online
    // The spaces and the capital letter are there to show that the state is trimmed and compared
    // without regard to case.
    Load<TDRemoteConfigTable>("key_app_state\t Offline \t\n");
    EXPECT_FALSE(Morvik::ConfigMgr::S()->isAppOnline());
    // A second load replaces the rows of the first. If they stayed, the first row of the id would
    // win and the app would still be offline.
    Load<TDRemoteConfigTable>("key_app_state\tONLINE\t\n");
    EXPECT_TRUE(Morvik::ConfigMgr::S()->isAppOnline());
}

TEST_F(TDRemoteConfigTest, ANewerVersionIsFoundPartByPart) {
    // The identifier is also the key in the app list: one row bears it as it is, and the row with
    // .version added holds the listed version.
    runtime().application().set_identifier("com.tallowin.farm");
    runtime().application().set_version("1.9");
    Morvik::RemoteConfigMgr& mgr = *Morvik::RemoteConfigMgr::S();
    EXPECT_FALSE(mgr.CheckAppHasNewVersion());  // no entry
    struct Case {
        const char* listed;
        bool newer;
    };
    // Against the running 1.9, the listed 1.10 is newer because 10 is above 9, 1.8.9 is older on
    // its second part whatever follows, and 1.9.1 is newer by its extra part. An empty version
    // counts as none.
    for (const Case& c :
         {Case{"", false}, Case{"1.10", true}, Case{"1.9", false}, Case{"1.8.9", false}, Case{"1.9.1", true}}) {
        Load<Morvik::TDAppConfigTable>(std::string("com.tallowin.farm\tAndroid\t\ncom.tallowin.farm.version\t") +
                                       c.listed + "\t\n");
        Morvik::TDAppConfigTable::Reset();
        EXPECT_EQ(mgr.CheckAppHasNewVersion(), c.newer) << c.listed;
    }
}

}  // namespace
