/*
 * Checks the key-value service without a network: Load reads a fixture from a file, and Answer
 * turns a request path into JSON text. The first test reads values from the shipped fixture and
 * tries paths that must be refused; the second feeds Load malformed files. A failed Load returns
 * no service and fills the error string.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "servers/credit/kv/KvService.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(KvServiceTest, TheShippedFixtureAnswersItsKeysAndRefusesTheRest) {
    std::string error;
    std::optional<servers::KvService> kv = servers::KvService::Load(servers::KvService::DefaultFile(), error);
    ASSERT_TRUE(kv) << error;
    const nlohmann::json found = nlohmann::json::parse(kv->Answer("/v1/kv/tallowin/all/invite_need"));
    EXPECT_TRUE(found["success"].get<bool>());
    EXPECT_EQ(found["data"]["v"], "5|50000");
    EXPECT_EQ(found["data"]["k"], "invite_need");
    // A JSON value is sent as its text.
    const nlohmann::json tong = nlohmann::json::parse(kv->Answer("/v1/kv/tallowin/all/tong_params"));
    // The value arrives as a string that holds JSON, so it takes a second parse.
    EXPECT_TRUE(nlohmann::json::parse(tong["data"]["v"].get<std::string>()).is_object());
    // In turn: an unknown key, another app, another region segment, a missing segment, an extra
    // one, and a broken percent escape.
    for (const char* path :
         {"/v1/kv/tallowin/all/no_such_key", "/v1/kv/other/all/invite_need", "/v1/kv/tallowin/cn/invite_need",
          "/v1/kv/tallowin/all", "/v1/kv/tallowin/all/invite_need/x", "/v1/kv/tallowin/all/%zz"}) {
        const nlohmann::json missing = nlohmann::json::parse(kv->Answer(path));
        EXPECT_FALSE(missing["success"].get<bool>()) << path;
    }
    // Every key the game reads is in the fixture.
    for (const char* key : {"invite_need", "tong_params", "ads_inter", "inter_picture_mgr", "ios_rc_ctrl", "notice",
                            "server_coin_step", "Withdraw_Count", "app_shop_check_key"})
        EXPECT_TRUE(nlohmann::json::parse(kv->Answer(std::string("/v1/kv/tallowin/all/") + key))["success"]) << key;
}

TEST(KvServiceTest, AFixtureOfAnotherShapeIsRefusedWithItsReason) {
    testing_support::TempDir dir;
    // An empty file, an array at the top, no values, an app that is not a string, and a group that
    // is not an object.
    const char* bad[] = {"", "[]", R"({"app":"x"})", R"({"app":1,"values":{}})", R"({"app":"x","values":{"all":3}})"};
    for (const char* text : bad) {
        const auto file = dir.path() / "kv.json";
        std::ofstream(file) << text;
        std::string error;
        EXPECT_FALSE(servers::KvService::Load(file, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
