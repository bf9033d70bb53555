// The dormant game-server client: signing, the query text, the answer
// decoding and its error lines, and the time request without a network.
#include <fstream>

#include <gtest/gtest.h>

#include "framework/core/app/Settings.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "game/net/CoreDataMgr.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;

namespace {

std::string LowerMd5(const std::string& text) {
    std::string sign = Morvik::EncryptUtil::Md532(text);
    // tolower is defined for unsigned char values, and a plain char may be negative, hence the
    // cast.
    for (char& c : sign) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sign;
}

class CoreDataMgrTest : public testing_support::RuntimeTest {
protected:
    CoreDataMgrTest() {
        const auto file = data_dir() / "settings.json";
        // The temporary stream closes with this statement, so the settings are complete when
        // SetFile names the file.
        std::ofstream(file) << R"({"game_server_sign_key": "Ab3dEf6hIj9lMn2p"})";
        Morvik::Settings::SetFile(file);
    }
    // The settings are static and outlive the fixture, so the path into this test's folder is
    // withdrawn.
    ~CoreDataMgrTest() override { Morvik::Settings::SetFile({}); }

    engine::WebResponse Reply(long status, const std::string& body) {
        engine::WebResponse response;
        response.status = status;
        response.body.assign(body.begin(), body.end());
        // Statuses from 400 up carry an error text. A reply with -1 has none, so it must be
        // recognised by its number.
        if (status >= 400) response.error = "HTTP " + std::to_string(status);
        return response;
    }
};

TEST_F(CoreDataMgrTest, SignsTheKeyFollowedByTheSortedPairs) {
    EXPECT_EQ(CoreDataMgr::GetSign({}), LowerMd5("Ab3dEf6hIj9lMn2p"));
    // The pairs go in as b, a and are signed as a=1&b=2, joined straight to the key with no
    // separator.
    EXPECT_EQ(CoreDataMgr::GetSign({{"b", "2"}, {"a", "1"}}), LowerMd5("Ab3dEf6hIj9lMn2pa=1&b=2"));
    EXPECT_EQ(CoreDataMgr::GetSign({{"a", "1"}}).size(), 32u);

    Morvik::Settings::SetFile(data_dir() / "missing.json");
    // Without a key there is no signature, rather than one made from the pairs alone.
    EXPECT_EQ(CoreDataMgr::GetSign({{"a", "1"}}), "");
    EXPECT_EQ(m_log.count("game_server_sign_key"), 1);
    // The log may name the setting but must not show the key's value.
    EXPECT_EQ(m_log.count("Ab3dEf6hIj9lMn2p"), 0);
}

TEST_F(CoreDataMgrTest, QueryTextEncodesKeysAndValues) {
    // Each pair brings its own "&", the first one included, so the text begins with "?&".
    EXPECT_EQ(CoreDataMgr::GetAttrInfo({{"a", "1"}, {"b", "2"}}), "?&a=1&b=2");
    // Without escaping, the "&" and "=" inside the value would read as another pair.
    EXPECT_EQ(CoreDataMgr::GetAttrInfo({{"user id", "x&y=z"}}), "?&user%20id=x%26y%3Dz");
    EXPECT_EQ(CoreDataMgr::GetAttrInfo({}), "?");
}

TEST_F(CoreDataMgrTest, DecodedAnswersReachTheCallerOnlyWithCodeZero) {
    engine::WebRequest get = CoreDataMgr::GetRequest("GET", "https://game.example/x", 0, 0);
    // Zeros for the last two arguments still give a timeout of 5, which returns as "Timeout=5" in
    // the failure line below.
    EXPECT_EQ(get.timeout_seconds, 5);
    int calls = 0;
    std::optional<nlohmann::json> got;
    // got is overwritten on each call, so the second answer's empty value replaces the first one's
    // coin.
    auto action = [&](const std::optional<nlohmann::json>& data, const std::string&) {
        ++calls;
        got = data;
    };
    RequestMsgHandle::HandleResponse(get, Reply(200, R"({"code":0,"msg":"ok","data":{"coin":5}})"), action, true);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ((*got)["coin"], 5);

    RequestMsgHandle::HandleResponse(get, Reply(200, R"({"code":0,"msg":"ok","data":[1,2]})"), action, true);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(got.has_value());  // data that is not an object: none

    // A code other than 0 does not reach the caller; calls stays at 2 and the log line is the only
    // trace.
    RequestMsgHandle::HandleResponse(get, Reply(200, R"({"code":7,"msg":"bad"})"), action, true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(m_log.count("<color=green>请求操作失败 code=7  mgs=bad  Timeout=5</color>"), 1);

    engine::WebRequest put = CoreDataMgr::GetRequest("PUT", "https://game.example/x", 0, 0);
    RequestMsgHandle::HandleResponse(put, Reply(200, R"({"code":0,"data":{}})"), action, true);
    EXPECT_EQ(calls, 2);  // only GET and POST hear the data

    std::string text;
    // With false as the last argument the body is passed on as it came, outer spaces included,
    // without being read as JSON.
    RequestMsgHandle::HandleResponse(
        get, Reply(200, " plain "), [&](const std::optional<nlohmann::json>&, const std::string& t) { text = t; },
        false);
    EXPECT_EQ(text, " plain ");
}

TEST_F(CoreDataMgrTest, ErrorStatusesLogTheirLines) {
    const engine::WebRequest get = CoreDataMgr::GetRequest("GET", "https://game.example/y", 0, 0);
    // 500 and 602 share one wording that carries the status and address, and 404 stands for
    // statuses without a line of their own.
    const std::pair<long, std::string> cases[] = {
        {405, "ErrorCode  :  服务端异常"},
        {500, "ErrorCode  :  解密后数据不标准500  https://game.example/y"},
        {602, "ErrorCode  :  解密后数据不标准602  https://game.example/y"},
        {600, "ErrorCode  :  客户端请求无效"},
        {601, "ErrorCode  : 密钥可能过期"},
        {603, " ErrorCode: Please phone time nuclear is modified   时间不对"},
        {-1, "ErrorCode  :  接口-非正常形式提交"},
        {404, "ErrorCode  :异常 default : 404 url= https://game.example/y"},
    };
    for (const auto& [status, line] : cases) {
        m_log.clear();
        // The action is null here, so these statuses must be handled without calling it.
        RequestMsgHandle::HandleResponse(get, Reply(status, ""), nullptr, true);
        EXPECT_EQ(m_log.count(engine::LogKind::Error, line), 1) << status;
    }
}

TEST_F(CoreDataMgrTest, TimeRequestWithoutANetworkAnswersNoneAtOnce) {
    runtime().application().set_internet_reachability(engine::NetworkReachability::NotReachable);
    int calls = 0;
    bool none = false;
    CoreDataMgr::S()->CommonTimeGet(
        [&](const std::optional<std::string>& text) {
            ++calls;
            none = !text.has_value();
        },
        0, 0);
    // Nothing was pumped in between, so the callback ran inside CommonTimeGet itself.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(none);
}

TEST_F(CoreDataMgrTest, PromotionListAndKeyValueRecords) {
    const Game_All_Data all = Game_All_Data::FromJsonText(
        R"({"game_lists":[{"game_icon_url_square":"https://cdn/i.png","game_name":"农场","slogan":"种田","game_id":7}]})");
    ASSERT_EQ(all.game_Info_Datas.size(), 1u);
    EXPECT_EQ(all.game_Info_Datas[0].game_name, "农场");
    // The JSON holds the number 7, and the record keeps it as text.
    EXPECT_EQ(all.game_Info_Datas[0].game_id, "7");
    // Without "game_lists" the record is simply empty; other keys do not fail the parse.
    EXPECT_TRUE(Game_All_Data::FromJsonText(R"({"games":[]})").game_Info_Datas.empty());
    const keyValue kv = keyValue::FromJson(nlohmann::json::parse(R"({"name":"a","value":"b"})"));
    EXPECT_EQ(kv.value, "b");
}

}  // namespace
