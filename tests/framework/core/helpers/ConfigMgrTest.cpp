/*
 * Checks how ConfigMgr keeps the first-start time, judges paid traffic and decides whether the app
 * is online, and how RemoteConfResponse reads a JSON answer. The manager tests set up preferences,
 * the fixture's clock or a fake table, take a manager from ResetInstance, and compare its answers
 * and the captured warnings. The response test is plain parsing and needs no fixture.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/ConfigMgr.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/ports/RemoteConfigTable.h"
#include "framework/core/remote/RemoteConfResponse.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::ConfigMgr;

class FakeRemoteConfigTable final : public Morvik::IRemoteConfigTable {
public:
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> rows;
    std::optional<Morvik::RemoteConfigRow> GetData(std::string_view key) override {
        auto it = rows.find(key);
        if (it == rows.end()) return std::nullopt;
        return Morvik::RemoteConfigRow{it->first, it->second};
    }
};

class ConfigMgrTest : public testing_support::RuntimeTest {};

TEST_F(ConfigMgrTest, TheFirstStartIsStoredOnceAndReadBackLater) {
    std::int64_t before = Morvik::Helper::GetCurrentTimeSecond();
    ConfigMgr* first = ConfigMgr::ResetInstance();
    EXPECT_EQ(first->firstOpenTimeTicks(), before);
    EXPECT_EQ(engine::Preferences::get_string(ConfigMgr::STARTTIMEKEY), std::to_string(before));

    // A manager that stamped the time anew would now report before + 3600.
    clock().advance(3600);
    ConfigMgr* later = ConfigMgr::ResetInstance();
    EXPECT_EQ(later->firstOpenTimeTicks(), before);
}

TEST_F(ConfigMgrTest, ATextThatIsNotANumberStartsCountingFromNow) {
    engine::Preferences::set_string(ConfigMgr::STARTTIMEKEY, "yesterday");
    ConfigMgr* manager = ConfigMgr::ResetInstance();
    EXPECT_EQ(manager->firstOpenTimeTicks(), Morvik::Helper::GetCurrentTimeSecond());
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "first-start time"), 1);
}

TEST_F(ConfigMgrTest, PaidTrafficReadsTheStoredAttribution) {
    struct Case {
        const char* stored;
        bool paid;
    };
    // Case and surrounding white space do not count, so "  Non-Organic \n" is still paid.
    const Case cases[] = {{"non-organic", true}, {"  Non-Organic \n", true}, {"organic", false}, {"", false}};
    ConfigMgr* manager = ConfigMgr::ResetInstance();
    for (const Case& c : cases) {
        engine::Preferences::set_string("AppsFlyerAttr", c.stored);
        EXPECT_EQ(manager->isBigBoomOpen(), c.paid) << "[" << c.stored << "]";
    }
    // A missing key reads like an empty one. GetBigBoomStateByTime(0) is true all the same, so it
    // does not simply repeat isBigBoomOpen.
    engine::Preferences::delete_key("AppsFlyerAttr");
    EXPECT_FALSE(manager->isBigBoomOpen());
    EXPECT_TRUE(manager->GetBigBoomStateByTime(0));
}

TEST_F(ConfigMgrTest, TheAppIsOnlineUnlessTheTableSaysOtherwise) {
    ConfigMgr* manager = ConfigMgr::ResetInstance();
    auto table = std::make_shared<FakeRemoteConfigTable>();
    Morvik::RemoteConfigTable::Install(table);

    EXPECT_TRUE(manager->isAppOnline());  // no row
    table->rows[ConfigMgr::APPSTATEKEY] = " Online ";
    EXPECT_TRUE(manager->isAppOnline());
    table->rows[ConfigMgr::APPSTATEKEY] = "Offline";
    EXPECT_FALSE(manager->isAppOnline());

    // With no table installed the answer falls back to online, as it does for a missing row. Only
    // one of these two fallbacks may log the missing key, hence the count of 1.
    Morvik::RemoteConfigTable::Uninstall(table.get());
    EXPECT_TRUE(manager->isAppOnline());
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find key key_app_state in TDRemoteConfig"), 1);
}

TEST(RemoteConfResponseTest, ReadsTheServiceAnswer) {
    auto answer = Morvik::RemoteConfResponse::FromJson(
        R"({"success":true,"msg":"ok","data":{"app":"farm","ns":"all","k":"key","v":"3"}})");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success());
    EXPECT_EQ(answer->msg(), "ok");
    ASSERT_TRUE(answer->data());
    EXPECT_EQ(answer->data()->ns(), "all");
    EXPECT_EQ(answer->data()->v(), "3");

    auto again = Morvik::RemoteConfResponse::FromJson(answer->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data()->k(), "key");

    // A JSON number in v is accepted and kept as its text, so 3 becomes "3".
    auto number = Morvik::RemoteConfResponse::FromJson(R"({"success":true,"data":{"v":3}})");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->data()->v(), "3");

    EXPECT_FALSE(Morvik::RemoteConfResponse::FromJson("not json"));
    EXPECT_FALSE(Morvik::RemoteConfResponse::FromJson("[1,2]"));
    // An object with unusable fields still parses: "yes" is not a boolean, so success stays false.
    // Text that is not JSON, or an array at the top, gives no response.
    auto bare = Morvik::RemoteConfResponse::FromJson(R"({"success":"yes"})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->success());
    EXPECT_FALSE(bare->data());
}

}  // namespace
