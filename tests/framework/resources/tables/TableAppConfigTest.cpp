/*
 * Checks how the app configuration table turns key and value rows into handlers for single apps. A
 * row whose value is a platform name declares an app, and rows with a dotted key such as fish.name
 * hold its properties. Tests feed rows through a small Parse helper, then read handlers, lists and
 * log counts. Both the table and its derived lists are static, so the fixture clears them after
 * each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/tables/TDAppConfig.h"
#include "tests/framework/resources/tables/FakeTableLanguage.h"
#include "tests/support/TestSupport.h"

using engine::LogKind;
using Morvik::TableBytes;
using Morvik::TDAppConfigTable;

namespace {

class TableAppConfigTest : public testing_support::RuntimeTest {
protected:
    // The extension list compares app ids with this identifier, so it has to match the row used in
    // the extension test.
    TableAppConfigTest() { runtime().application().set_identifier("com.tallowin.farm"); }
    ~TableAppConfigTest() override {
        TDAppConfigTable::Clear();
        // Clear() alone is not enough: the handler lists are cached apart from the rows and would
        // carry over into the next test.
        TDAppConfigTable::Reset();
    }
    static void Parse(std::string rows) {
        // Three header lines come before the rows: descriptions, types, then column names.
        std::string text = "标识\t值\nstring\tstring\nId\tValue\n" + rows;
        TableBytes data(text.begin(), text.end());
        ASSERT_TRUE(TDAppConfigTable::Parse(&data).ok);
        TDAppConfigTable::Reset();
    }
};

TEST_F(TableAppConfigTest, NamesFollowTheLanguagePrefixWithAPlainFallback) {
    Parse("fish\tAndroid\nfish.name\t钓鱼\nfish.name_en\tFishing\n");
    auto fish = TDAppConfigTable::GetConfigHandler("fish");
    ASSERT_TRUE(fish);

    table_test::TableLanguageScope language;
    // A reference to the fake's own field, so each assignment below changes the language without
    // installing the layer again.
    std::string& prefix = language->prefix;
    prefix = "en";
    m_log.clear();
    EXPECT_EQ(fish->name(), "Fishing");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key"), 0);

    prefix = "cn";
    // fish.name_cn has no row, which logs one warning, and the plain key fish.name then supplies
    // the text.
    EXPECT_EQ(fish->name(), "钓鱼");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key fish.name_cn in TDAppConfig"), 1);
}

TEST_F(TableAppConfigTest, AnAppWithoutPropertiesReadsEmptyTexts) {
    Parse("bare\tUniversal\n");
    auto bare = TDAppConfigTable::GetConfigHandler("bare");
    ASSERT_TRUE(bare);
    m_log.clear();
    for (const std::string& value : {bare->version(), bare->name(), bare->desc(), bare->app_id(), bare->download_url(),
                                     bare->icon(), bare->preview_image()})
        EXPECT_EQ(value, "");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key bare.download_android in TDAppConfig"), 1);
    // Seven getters are read. Five try one key each and two try a prefixed and a plain key, so 5 +
    // 2 * 2 = 9 warnings.
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key"), 9);  // name and desc try two keys
}

TEST_F(TableAppConfigTest, OnlyExactPlatformValuesDeclareApps) {
    // b fails on letter case alone. c.version is a property row and its value is no exact platform
    // name, so it declares nothing.
    Parse("a\tAndroid\nb\tandroid\nc\tUniversal\nc.version\tAndroid2\n");
    std::vector<std::string> ids;
    for (const auto& handler : TDAppConfigTable::GetConfigHandlerList()) ids.push_back(handler.identifier());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(TDAppConfigTable::GetConfigHandler("b"));
}

TEST_F(TableAppConfigTest, TheExtensionListLeavesThisAppOut) {
    Parse("com.tallowin.farm\tAndroid\n");
    EXPECT_TRUE(TDAppConfigTable::GetExtensionConfigList().empty());
    EXPECT_FALSE(TDAppConfigTable::GetRandomExtensionConfig());

    Parse("com.tallowin.farm\tAndroid\nfish\tAndroid\nbees\tUniversal\n");
    ASSERT_EQ(TDAppConfigTable::GetExtensionConfigList().size(), 2u);
    // The pick is random, so a single draw could miss the own app by luck; ten draws make a wrong
    // list likely to show.
    for (int i = 0; i < 10; ++i) {
        auto pick = TDAppConfigTable::GetRandomExtensionConfig();
        ASSERT_TRUE(pick);
        EXPECT_NE(pick->identifier(), "com.tallowin.farm");
    }
}

TEST_F(TableAppConfigTest, ListsAreKeptUntilReset) {
    Parse("fish\tAndroid\n");
    ASSERT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 1u);
    std::string text = "标识\t值\nstring\tstring\nId\tValue\nfish\tAndroid\nbees\tAndroid\n";
    TableBytes data(text.begin(), text.end());
    // Parses directly instead of through the helper, because the helper also calls Reset() and
    // would hide the caching under test.
    ASSERT_TRUE(TDAppConfigTable::Parse(&data).ok);
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 1u);
    TDAppConfigTable::Reset();
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2u);
}

}  // namespace
