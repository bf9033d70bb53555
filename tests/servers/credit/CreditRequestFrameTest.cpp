// The frame every signed request passes, and the store's answers to retries.
#include <cctype>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/net/UrlEncode.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/store/SqliteCreditStore.h"
#include "tests/servers/credit/CreditServerTestSupport.h"

namespace {

using credit_server_test::kKey;
using Morvik::CreditHttpApiPath;
using Morvik::CreditHttpHandler;
using Morvik::CreditQuery;

// Sends signed queries straight to a running credit server through Serve and checks the code and
// data of its JSON answers. The test clock moves only through Advance, so two queries built with
// the same pairs and no Advance between them carry one timestamp and one signature, and the server
// takes the second for a retry. Tests that repeat a query rely on this, and tests that need a
// fresh request call Advance or change a pair. Refusals arrive as negative codes in the body, not
// as HTTP errors.
class CreditRequestFrameTest : public credit_server_test::CreditServerFixture {
protected:
    const Morvik::CreditQuery kRegistration = {
        {"installed_ts", "1767254400000"}, {"initial_coin", "0"}, {"is_risky", "0"}};

    // Registers the device and returns its account id. The id is empty if the data object lacks
    // one, which callers can assert on. Calling it again for the same device yields the same
    // account.
    std::string RegisterId(const std::string& device = "dev-1") {
        const auto answer = m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, Query(kRegistration, kKey, device));
        return Body(answer)["data"].value("id", "");
    }
};

TEST_F(CreditRequestFrameTest, RefusesWhatTheFrameDoesNotHold) {
    CreditHttpHandler handler("dev-1");
    // Builds a query from the common keys, changed by edit, signed with the key.
    auto build = [&](const std::function<void(CreditQuery&)>& edit, const std::string& key = kKey) {
        CreditQuery query = handler.GetCommonQueryBody();
        query.emplace_back("user_id", "10000001");
        // The edit runs before signing, so a changed or missing field still gets a matching
        // signature. The refusal then comes from the field check (-2), not from the signature
        // check (-3).
        edit(query);
        query.emplace_back("sign", CreditHttpHandler::GetSign(query, key));
        return CreditHttpHandler::WireQuery(query);
    };
    auto set = [](const std::string& key, const std::string& value) {
        return [=](CreditQuery& q) {
            // Changes the pair in place, so the wire order stays the same. A key that is absent
            // leaves the query as it was.
            for (auto& pair : q)
                if (pair.first == key) pair.second = value;
        };
    };
    auto drop = [](const std::string& key) {
        return [=](CreditQuery& q) { std::erase_if(q, [&](const auto& pair) { return pair.first == key; }); };
    };
    const std::string seconds = std::to_string(clock().utc_now_ms() / 1000);
    // 11 * 60 * 1000 is 660,000 ms behind the server's clock, which the fixture keeps equal to
    // this one.
    const std::string elevenMinutesOff = std::to_string(clock().utc_now_ms() - 11 * 60 * 1000);
    struct Case {
        const char* what;
        std::string query;
        int code;
    };
    const std::string good = build([](CreditQuery&) {});
    std::string tampered = good;
    // The text is 16 characters long, 8 for "user_id=" and 8 for the number. The old signature
    // stays in place, so it no longer fits the pairs.
    tampered.replace(tampered.find("user_id=10000001"), 16, "user_id=10000002");
    std::string upperCase = good;
    // The signature is the last pair, so the search runs from the end, and 6 skips the length of
    // "&sign=". Only the hex letters change.
    for (std::size_t i = upperCase.rfind("&sign=") + 6; i < upperCase.size(); ++i)
        upperCase[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperCase[i])));
    // -2 means the request is malformed, -3 that its signature does not match, and -1 that the
    // frame let it through but the account is unknown. The passing case must stay last, because
    // the check after the loop picks it by position.
    const Case cases[] = {
        {"a wrong key", build([](CreditQuery&) {}, "WrongKey00000000"), -3},
        {"no timestamp", build(drop("timestamp")), -2},
        {"a time stamp in seconds", build(set("timestamp", seconds)), -2},
        {"a time stamp eleven minutes off", build(set("timestamp", elevenMinutesOff)), -2},
        {"an unknown platform", build(set("platform", "w")), -2},
        {"a device id that is not Base64", build(set("device_id", "***")), -2},
        {"no user id", build(drop("user_id")), -2},
        {"a user id that is no number", build(set("user_id", "abc")), -2},
        {"no signature", good.substr(0, good.rfind("&sign=")), -2},
        {"a value changed after signing", tampered, -3},
        {"the right signature in upper-case hex", upperCase, -3},
        {"a bad escape", good + "&x=%G1", -2},
        {"a key twice", build([](CreditQuery& q) { q.emplace_back("user_id", "10000002"); }), -2},
        {"a request the frame passes", good, -1},
    };
    for (const Case& c : cases) {
        const auto answer = m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, c.query);
        EXPECT_EQ(answer.status, 200) << c.what;
        EXPECT_EQ(CodeOf(answer), c.code) << c.what;
    }
    // The last case passed the frame: no such account, with the seed's text.
    const auto answer = m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, cases[std::size(cases) - 1].query);
    // The server percent-encodes msg inside the JSON, so the expected text is encoded before
    // comparing.
    EXPECT_EQ(Body(answer).value("msg", ""), engine::percent_encode("账号不存在"));
    EXPECT_EQ(m_Server->Serve("/no/such/path", "").status, 404);
}

TEST_F(CreditRequestFrameTest, AcceptsTheWireOrderAndAValueWithBlanksPlusAndChinese) {
    const std::string id = RegisterId();
    ASSERT_FALSE(id.empty());
    // The plus must come back as a plus and the blank as a blank; a decoder that mixed them up
    // would change this value.
    const std::string value = "a b+c 农场";
    auto stored =
        m_Server->Serve(CreditHttpApiPath::STORE_DATA, Query({{"user_id", id}, {"key", "k"}, {"value", value}}));
    ASSERT_EQ(CodeOf(stored), 0) << stored.body;
    const auto got = m_Server->Serve(CreditHttpApiPath::RETRIEVE_DATA, Query({{"user_id", id}, {"key", "k"}}));
    EXPECT_EQ(Body(got)["data"].value("value", ""), value);
    // What the server received, decoded, in wire order.
    const auto received = m_Server->requests().Requests(CreditHttpApiPath::STORE_DATA).at(0);
    std::vector<std::string> keys;
    for (const auto& pair : received.pairs) keys.push_back(pair.first);
    // Query puts the five common keys first, then the caller's own pairs, then sign, so value sits
    // at index 7.
    EXPECT_EQ(keys, (std::vector<std::string>{"device_id", "platform", "package_name", "version_code", "timestamp",
                                              "user_id", "key", "value", "sign"}));
    EXPECT_EQ(received.pairs.at(7).second, value);
}

TEST_F(CreditRequestFrameTest, ARepeatedSignatureIsAnsweredFromTheKeptAnswerAndAppliedOnce) {
    const std::string id = RegisterId();
    // Built once and sent twice, so both sends share the timestamp and the signature.
    const std::string first = Query({{"user_id", id}, {"key", "k"}, {"value", "1"}});
    const auto answer = m_Server->Serve(CreditHttpApiPath::STORE_DATA, first);
    // The default is the opposite of the expected value, so an answer without the field fails too.
    EXPECT_EQ(Body(answer).value("overwritten", true), false);
    // The same request again (a retry of a lost answer): the same answer, nothing applied.
    const auto again = m_Server->Serve(CreditHttpApiPath::STORE_DATA, first);
    // Had the retry been applied, it would have found the first value and reported overwritten as
    // true.
    EXPECT_EQ(again.body, answer.body);
    EXPECT_TRUE(m_Server->requests().Requests(CreditHttpApiPath::STORE_DATA).at(1).replayed);
    // A new request (a new time stamp, so a new signature) is applied.
    Advance(0.01);
    const auto next =
        m_Server->Serve(CreditHttpApiPath::STORE_DATA, Query({{"user_id", id}, {"key", "k"}, {"value", "2"}}));
    EXPECT_EQ(Body(next).value("overwritten", false), true);
}

TEST_F(CreditRequestFrameTest, ARetriedRegistrationMakesOneAccount) {
    const std::string query = Query(kRegistration);
    const auto first = m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, query);
    const auto retried = m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, query);
    EXPECT_EQ(first.body, retried.body);
    EXPECT_TRUE(Body(first)["data"].value("is_new", false));
    Advance(1);
    // One second later the signature is new, so the kept answer does not apply. The server finds
    // the device's account and returns its id with is_new false.
    const auto later = m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, Query(kRegistration));
    EXPECT_EQ(Body(later)["data"].value("id", ""), Body(first)["data"].value("id", ""));
    EXPECT_FALSE(Body(later)["data"].value("is_new", true));
    EXPECT_NE(RegisterId("dev-2"), Body(first)["data"].value("id", ""));
}

TEST_F(CreditRequestFrameTest, TheAccountSurvivesARestart) {
    const std::string id = RegisterId();
    // The old server must be gone before StartServer opens the same credit.db; assigning over it
    // would start the second while the first still ran.
    m_Server.reset();
    StartServer();
    EXPECT_EQ(m_Server->store().schemaVersion(), servers::SqliteCreditStore::LatestSchemaVersion());
    const auto info = m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, Query({{"user_id", id}}));
    EXPECT_EQ(CodeOf(info), 0);
    EXPECT_EQ(Body(info)["data"].value("id", ""), id);
}

TEST_F(CreditRequestFrameTest, ADatabaseThatCannotBeUsedIsOneClearError) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "folder.db");
    const std::filesystem::path garbage = dir.path() / "garbage.db";
    // The temporary stream closes at the end of the statement, so the 4096 bytes are on disk
    // before the server reads them.
    std::ofstream(garbage) << std::string(4096, 'x');
    const std::filesystem::path newer = dir.path() / "newer.db";
    {
        std::string error;
        ASSERT_TRUE(servers::SqliteCreditStore::Open(newer, error));
    }
    {
        // A file written by a later server.
        sqlite3* db = nullptr;
        sqlite3_open(newer.c_str(), &db);
        // Raises the schema version above the one this server knows, in an otherwise valid
        // database.
        sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const auto& file : {dir.path() / "folder.db", garbage, newer}) {
        servers::CreditServerOptions options = Options();
        options.database = file;
        std::string error;
        EXPECT_FALSE(servers::CreditServer::Start(options, error)) << file;
        EXPECT_NE(error.find("cannot be used"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST_F(CreditRequestFrameTest, ACancelledAccountAnswers611WithItsRecord) {
    const std::string id = RegisterId();
    EXPECT_EQ(CodeOf(m_Server->Serve(CreditHttpApiPath::USER_CANCEL, Query({{"user_id", id}}))), 0);
    // GetSign takes the pairs and the key but no path. Without this step the next query would be
    // identical to the cancel query, signature included, and would count as its retry.
    Advance(0.01);
    const auto info = m_Server->Serve(CreditHttpApiPath::GET_USER_INFO, Query({{"user_id", id}}));
    EXPECT_EQ(CodeOf(info), -611);
    EXPECT_FALSE(Body(info)["data"].value("is_enabled", true));
    // Registering again from the same device does not revive the account.
    const auto again = m_Server->Serve(CreditHttpApiPath::REGISTER_GUEST, Query(kRegistration));
    EXPECT_EQ(CodeOf(again), -611);
    EXPECT_EQ(
        CodeOf(m_Server->Serve(CreditHttpApiPath::STORE_DATA, Query({{"user_id", id}, {"key", "k"}, {"value", ""}}))),
        -611);
}

}  // namespace
