// The client and our credit server, each held against the protocol as
// CreditProtocolStatement.h writes it by hand.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/frame/RequestSignature.h"
#include "tests/servers/credit/CreditProtocolStatement.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Md5Hex.h"

namespace {

using credit_protocol::Field;
using credit_protocol::Kind;
using credit_protocol::Pairs;
using credit_protocol::Row;
using credit_protocol::Use;
using credit_server_test::kKey;
using Morvik::CreditHttpApiPath;
using Morvik::CreditHttpHandler;

struct Answer {
    int status = 0;
    std::string body;
    std::string contentType;
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
    int code() const {
        const nlohmann::json j = json();
        return j.is_object() && j.contains("code") && j["code"].is_number_integer() ? j["code"].get<int>() : 999;
    }
};

// The rules as the statement words them, written here once more

// A value on the wire: the unreserved characters as they are, every other byte %XX.
std::string Escaped(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// The key, then the pairs by key, "key=value&", the trailing "&" removed.
std::string Signed(const std::string& key, Pairs pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = key;
    for (const auto& [k, v] : pairs) text += k + "=" + v + "&";
    while (!text.empty() && text.back() == '&') text.pop_back();
    return text;
}

// The query's pairs as they came: (key, the value still escaped).
Pairs RawPairs(const std::string& target) {
    Pairs pairs;
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return pairs;
    const std::string query = target.substr(mark + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        pairs.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

// The row's text with its placeholders filled.
std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values)
        for (std::size_t at = text.find("{" + name + "}"); at != std::string::npos;
             at = text.find("{" + name + "}", at + value.size()))
            text.replace(at, name.size() + 2, value);
    return text;
}

// The own keys a row sends, filled; its keys sent only when given are left out when bare.
Pairs OwnPairs(const Row& row, const std::map<std::string, std::string>& values, bool bare) {
    Pairs pairs;
    for (const auto& key : row.keys) {
        const std::string value = Filled(key.value, values);
        if (key.onlyWhenGiven && (bare || value.empty())) continue;
        pairs.emplace_back(key.name, value);
    }
    return pairs;
}

// A field's value in an answer by its path; null when it is not there.
const nlohmann::json* At(const nlohmann::json& answer, const std::string& path, std::string& why) {
    const nlohmann::json* at = &answer;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('.', start);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(start, end - start);
        const bool item = name.size() > 2 && name.ends_with("[]");
        if (item) name.resize(name.size() - 2);
        if (!at->is_object() || !at->contains(name)) {
            why = "no member " + name;
            return nullptr;
        }
        at = &(*at)[name];
        if (item) {
            if (!at->is_array() || at->empty()) {
                why = name + " is not a list with an item";
                return nullptr;
            }
            at = &(*at)[0];
        }
        start = end + 1;
    }
    return at;
}

bool IsKind(const nlohmann::json& value, Kind kind) {
    switch (kind) {
        case Kind::Text: return value.is_string();
        case Kind::Int: return value.is_number_integer();
        case Kind::Number: return value.is_number();
        case Kind::NumberOrNull: return value.is_number() || value.is_null();
        case Kind::Flag: return value.is_boolean();
        case Kind::List: return value.is_array();
        case Kind::Map: return value.is_object();
    }
    return false;
}

const Row* RowOf(const std::string& constant) {
    for (const Row& row : credit_protocol::Endpoints())
        if (row.constant == constant) return &row;
    return nullptr;
}

// How the client is made to send each row's request, from the row's values
// ("" for a key left out).
using Values = std::function<std::string(const char*)>;
using ClientCall = std::function<void(CreditHttpHandler&, const Values&)>;

const std::map<std::string, ClientCall>& ClientCalls() {
    static const std::map<std::string, ClientCall> calls = {
        {"HEALTH_CHECK", [](CreditHttpHandler& h, const Values&) { h.HealthCheck(nullptr, nullptr); }},
        {"REGISTER_GUEST", [](CreditHttpHandler& h, const Values&) { h.RegisterGuest(nullptr); }},
        {"REGISTER_GUEST_WECHAT",
         [](CreditHttpHandler& h, const Values& v) { h.RegisterGuest(v("app_id"), v("bind_code"), nullptr); }},
        {"REGISTER_GUEST_SNS",
         [](CreditHttpHandler& h, const Values& v) {
             h.RegisterGuest(v("app_id"), v("bind_code"), v("bind_type"), nullptr);
         }},
        {"GET_USER_INFO", [](CreditHttpHandler& h, const Values& v) { h.GetUserInfo(v("user_id"), nullptr); }},
        {"BIND_SNS_CHECK",
         [](CreditHttpHandler& h, const Values& v) {
             h.BindSocialCheck_Wechat(v("app_id"), v("user_id"), v("bind_code"), v("bind_type"), nullptr);
         }},
        {"BIND_SNS",
         [](CreditHttpHandler& h, const Values& v) {
             h.BindSocial(v("app_id"), v("user_id"), v("bind_code"), v("bind_type"), nullptr);
         }},
        {"GET_USER_BASIC_INFO",
         [](CreditHttpHandler& h, const Values& v) { h.GetUserBasicInfo(v("target_user_ids"), nullptr); }},
        {"STORE_DATA",
         [](CreditHttpHandler& h, const Values& v) { h.StoreUserData(v("user_id"), v("key"), v("value"), nullptr); }},
        {"RETRIEVE_DATA",
         [](CreditHttpHandler& h, const Values& v) { h.RetrieveUserData(v("user_id"), v("key"), nullptr); }},
        {"GET_MISSION_INFO", [](CreditHttpHandler& h, const Values& v) { h.GetMissioninfo(v("user_id"), nullptr); }},
        {"MISSION_SUBMIT",
         [](CreditHttpHandler& h, const Values& v) {
             h.MissionSubmit(v("user_id"), v("mission_id"), nullptr, std::stoi(v("bonus")), std::stoi(v("cost")),
                             std::stoi(v("multiple")));
         }},
        {"MISSION_SUBMIT_MULTIPLY",
         [](CreditHttpHandler& h, const Values& v) {
             h.MissionSubmitMultiple(v("user_id"), v("mission_id"), v("record_id"), nullptr, std::stoi(v("multiple")));
         }},
        {"MISSION_QUERY",
         [](CreditHttpHandler& h, const Values& v) {
             h.QueryMissionRecord(v("user_id"), nullptr, v("mission_id"), std::stoi(v("days")),
                                  std::stoi(v("page_size")), std::stoi(v("page_index")));
         }},
        {"MISSION_COUNT",
         [](CreditHttpHandler& h, const Values& v) {
             h.QueryMissionFinishCount(v("user_id"), v("mission_id"), std::stoi(v("days")));
         }},
        {"REQUEST_WX_WITHDRAW",
         [](CreditHttpHandler& h, const Values& v) {
             h.WithdrawRequest_WXPay(v("user_id"), v("mission_id"), nullptr, v("pay_remark"), v("comment"));
         }},
        {"REQUEST_WITHDRAW",
         [](CreditHttpHandler& h, const Values& v) {
             h.WithdrawRequest(v("user_id"), v("mission_id"), v("real_name"), v("id_card"), nullptr, v("phone_no"),
                               v("withdraw_channel"), v("pay_remark"), v("comment"));
         }},
        {"GET_WITHDRAW_INFO", [](CreditHttpHandler& h, const Values& v) { h.GetWithdrawInfo(v("user_id"), nullptr); }},
        {"REQUEST_EXCHANGE",
         [](CreditHttpHandler& h, const Values& v) {
             h.RequestExchange(v("user_id"), v("gift_id"), v("email"), nullptr, v("contact"), v("comment"));
         }},
        {"BIND_INVITE",
         [](CreditHttpHandler& h, const Values& v) { h.BindInviteCode(v("user_id"), v("code"), nullptr); }},
        {"GET_INVITE_RECORDS",
         [](CreditHttpHandler& h, const Values& v) {
             const std::string size = v("page_size");
             h.GetInviteRecord(v("user_id"), v("with_detail") == "1", nullptr, v("day"),
                               size.empty() ? 0 : std::stoi(size), v("activity_id"));
         }},
        {"GET_TONG_SETTINGS", [](CreditHttpHandler& h, const Values&) { h.GetTongSettings(nullptr); }},
        {"BIND_TONG_INVITER",
         [](CreditHttpHandler& h, const Values& v) { h.BindTongInviter(v("user_id"), v("inviter_uid"), nullptr); }},
        {"GEN_TONG_STAR",
         [](CreditHttpHandler& h, const Values& v) { h.GenTongStar(v("user_id"), nullptr, std::stoi(v("action"))); }},
        {"GET_TONG_INFO", [](CreditHttpHandler& h, const Values& v) { h.GetTongInfo(v("user_id"), nullptr); }},
        {"GET_TONG_STUDENTS",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetTongStudents(v("user_id"), std::stoi(v("level")), nullptr, std::stoi(v("page_size")),
                               std::stoi(v("cur_page")));
         }},
        {"GET_TONG_STUDENT_DETAIL",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetTongStudentDetail(v("user_id"), v("student_uid"), nullptr);
         }},
        {"GET_TONG_STAR",
         [](CreditHttpHandler& h, const Values& v) { h.GetTongStar(v("master_uid"), nullptr, v("student_uid")); }},
        {"GET_TONG_INVITE_REWARD",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetTongInviteAward(v("user_id"), std::stoi(v("count")), nullptr);
         }},
        {"GET_TONG_STAR_DAY_RECORD",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetTongStarRecord(v("user_id"), std::stoi(v("year")), std::stoi(v("month")), nullptr);
         }},
        {"TONG_STAR_TRANSFORM",
         [](CreditHttpHandler& h, const Values& v) { h.TongStarTransform(v("user_id"), nullptr); }},
        {"GET_LADDER_MISSION_INFO",
         [](CreditHttpHandler& h, const Values& v) { h.GetLadderMissionInfo(v("user_id"), nullptr); }},
        {"LADDER_MISSION_SUBMIT",
         [](CreditHttpHandler& h, const Values& v) {
             h.LadderMissionSubmit(v("user_id"), v("mission_id"), v("ladder_id"), v("packet_id"), nullptr,
                                   std::stof(v("bonus")));
         }},
        {"GET_LADDER_ALL_PROGRESS",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetLadderPacketProgress(v("user_id"), v("ladder_id"), nullptr);
         }},
        {"CHECK_LADDER_UPDATE",
         [](CreditHttpHandler& h, const Values& v) { h.CheckLadderUpdate(v("ladder_id"), v("checksum"), nullptr); }},
        {"REQUEST_LADDER_WITHDRAW",
         [](CreditHttpHandler& h, const Values& v) {
             h.RequestLadderWithdraw(v("user_id"), v("packet_id"), v("ladder_id"), std::stoi(v("user_degree")),
                                     v("pay_remark"), nullptr, v("real_name"), v("id_card"), v("phone_no"),
                                     v("withdraw_channel"), v("comment"));
         }},
        {"GET_COUPON_ACT_INFO",
         [](CreditHttpHandler& h, const Values& v) { h.GetCouponActInfo(v("activity_id"), nullptr); }},
        {"GET_COUPON_ACT_TICKETS",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetCouponActTickets(v("activity_id"), v("period_id"), nullptr);
         }},
        {"REQUEST_COUPON_TICKET",
         [](CreditHttpHandler& h, const Values& v) {
             h.RequestCouponTicket(v("activity_id"), v("period_id"), v("user_id"), v("ticket_id"), nullptr);
         }},
        {"GET_USER_COUPON_TICKETS",
         [](CreditHttpHandler& h, const Values& v) { h.GetUserCouponTickets(v("user_id"), nullptr, v("show_used")); }},
        {"COUPON_TICKET_WITHDRAW",
         [](CreditHttpHandler& h, const Values& v) {
             h.CouponTicketWithdraw(v("user_id"), v("mission_id"), v("real_name"), v("id_card"), v("pay_remark"),
                                    std::stoi(v("ticket_record_id")), nullptr);
         }},
        {"GET_PRIZE_STATUS",
         [](CreditHttpHandler& h, const Values& v) { h.GetActivityStatus(v("prize_id"), nullptr); }},
        {"GET_PRIZES_STATUS",
         [](CreditHttpHandler& h, const Values& v) { h.GetActivitysStatus(v("prize_ids"), nullptr); }},
        {"REPORT_COLLECT_PRIZE",
         [](CreditHttpHandler& h, const Values& v) { h.ReportCollectPrize(v("user_id"), v("prize_id"), nullptr); }},
        {"REPORT_CLAIM_PRIZE",
         [](CreditHttpHandler& h, const Values& v) { h.ReportClaimPrize(v("user_id"), v("prize_id"), nullptr); }},
        {"RANKING_REPORT",
         [](CreditHttpHandler& h, const Values& v) {
             h.ReportCustomRankingParam(v("user_id"), v("ranking_id"), std::stoi(v("p_value")), nullptr);
         }},
        {"RANKING_GET",
         [](CreditHttpHandler& h, const Values& v) {
             h.GetCustomRankingList(v("user_id"), v("ranking_id"), v("history") == "1", nullptr);
         }},
        {"USER_RANKING",
         [](CreditHttpHandler& h, const Values& v) {
             h.RequstUserRanking(std::stoi(v("count")), nullptr, std::stoi(v("ensure_sns")), v("condition"));
         }},
        {"USER_CANCEL", [](CreditHttpHandler& h, const Values& v) { h.RequestUserCancel(v("user_id"), nullptr); }},
    };
    return calls;
}

class CreditProtocolTest : public credit_server_test::CreditServerFixture {
protected:
    // One GET to our server over the loopback, the query as it is given.
    Answer Get(const std::string& path, const std::string& query) {
        httplib::Client client("127.0.0.1", m_Server->port());
        client.set_read_timeout(10, 0);
        client.set_url_encode(false);  // the query goes as this test wrote it
        auto result = client.Get(query.empty() ? path : path + "?" + query);
        Answer answer;
        if (!result) return answer;
        answer.status = result->status;
        answer.body = result->body;
        answer.contentType = result->get_header_value("Content-Type");
        return answer;
    }
};

TEST_F(CreditProtocolTest, TheSignatureVectorsHoldOnBothSides) {
    for (const auto& v : credit_protocol::SignatureVectors()) {
        SCOPED_TRACE(v.what);
        // The statement itself: its digest is the MD5 of its text.
        EXPECT_EQ(testing_support::md5_hex(v.signedText), v.digest);
        // The client.
        const Morvik::CreditQuery query(v.pairs.begin(), v.pairs.end());
        EXPECT_EQ(CreditHttpHandler::SignedText(query, v.key), v.signedText);
        EXPECT_EQ(CreditHttpHandler::GetSign(query, v.key), v.digest);
        if (*v.wire) {
            Morvik::CreditQuery signedQuery = query;
            signedQuery.emplace_back("sign", CreditHttpHandler::GetSign(query, v.key));
            EXPECT_EQ(CreditHttpHandler::WireQuery(signedQuery), v.wire);
        }
        // Our server, which leaves a "sign" pair out of the text.
        servers::QueryPairs received(v.pairs.begin(), v.pairs.end());
        received.emplace_back("sign", v.digest);
        EXPECT_EQ(servers::SignedText(received, v.key), v.signedText);
        EXPECT_EQ(servers::RequestSignature(received, v.key), v.digest);
    }
}

TEST_F(CreditProtocolTest, AHandSignedLowerCaseRegistrationRegistersAndTheUpperCaseOneIsRefused) {
    const auto& v = credit_protocol::SignatureVectors().at(2);
    ASSERT_EQ(std::string(v.key), credit_server_test::kKey);
    m_Server->clock().set_now_ms(1767225600000);
    const std::string wire = v.wire;
    const std::size_t sign = wire.rfind("&sign=") + 6;
    std::string upper = wire;
    for (std::size_t i = sign; i < upper.size(); ++i)
        if (upper[i] >= 'a' && upper[i] <= 'f') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    ASSERT_NE(upper, wire);

    const Answer refused = Get(CreditHttpApiPath::REGISTER_GUEST, upper);
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.code(), -3) << refused.body;
    const Answer registered = Get(CreditHttpApiPath::REGISTER_GUEST, wire);
    ASSERT_EQ(registered.code(), 0) << registered.body;
    EXPECT_FALSE(registered.json()["data"].value("id", "").empty());
    EXPECT_TRUE(registered.json()["data"].value("is_new", false));
}

TEST_F(CreditProtocolTest, EveryPathHasOneRowAndEveryRowAPath) {
    std::set<std::string> named;
    for (const auto& [name, path] : CreditHttpApiPath::kAll) {
        named.insert(name);
        const Row* row = RowOf(name);
        if (!row) {
            ADD_FAILURE() << "CreditHttpApiPath::" << name << " has no row in the protocol table";
            continue;
        }
        EXPECT_STREQ(row->path, path) << name;
        EXPECT_EQ(ClientCalls().count(name) > 0, row->use != Use::Unused) << name;
    }
    for (const Row& row : credit_protocol::Endpoints()) EXPECT_EQ(named.count(row.constant), 1u) << row.constant;
}

// The client builds each row's request exactly: the common keys, the row's
// keys in its order with its values, escaped, and the signature over them.
TEST_F(CreditProtocolTest, TheClientSendsEachRowAsTheTableWritesIt) {
    clock().set_fixed_utc_offset(8 * 3600);
    testing_support::LoopbackServer loopback;
    loopback.set_handler([](const testing_support::LoopbackRequest&) {
        return testing_support::loopback_reply(200, R"({"code":0,"msg":""})", "application/json");
    });
    WriteSettings({{"credit_base_url", loopback.url()}});
    const std::map<std::string, std::string> values = {
        {"me", "10000001"},    {"friend", "10000002"},  {"third", "10000003"},
        {"my_code", "FARM01"}, {"today", "2026-01-01"}, {"record", "42"},
        {"checksum", "ck1"},   {"ticket_record", "7"},  {"channel", Morvik::CustomExtensions::GetSDKChannel()}};
    CreditHttpHandler handler("device-7f3c");
    const Pairs common = {{"device_id", "ZGV2aWNlLTdmM2M="},
                          {"platform", "a"},
                          {"package_name", "com.tallowin.farm"},
                          {"version_code", std::to_string(runtime().application().version_code())},
                          {"timestamp", ""}};
    for (const Row& row : credit_protocol::Endpoints()) {
        if (row.use == Use::Unused) continue;
        const bool hasOptional =
            std::any_of(row.keys.begin(), row.keys.end(), [](const auto& key) { return key.onlyWhenGiven; });
        for (const bool bare : {false, true}) {
            if (bare && !hasOptional) continue;
            SCOPED_TRACE(std::string(row.constant) + (bare ? ", the keys sent only when given left empty" : ""));
            const Pairs own = OwnPairs(row, values, bare);
            const Values value = [&](const char* name) {
                for (const auto& [k, v] : own)
                    if (k == name) return v;
                return std::string();
            };
            // Now, unless a request was stamped now already: then the next millisecond free.
            const std::int64_t stamp = std::max(clock().utc_now_ms(), CreditHttpHandler::LastTimestamp() + 1);
            const int before = loopback.request_count();
            ClientCalls().at(row.constant)(handler, value);
            ASSERT_TRUE(pump_until(
                [&] { return loopback.request_count() > before && engine::WebClient::get().pending() == 0; }));
            const testing_support::LoopbackRequest request = loopback.requests().back();
            EXPECT_EQ(request.path, row.path);
            if (row.use == Use::Bare) {
                EXPECT_EQ(request.target, row.path) << "no query at all";
                continue;
            }
            Pairs expected = common;
            expected.back().second = std::to_string(stamp);
            expected.insert(expected.end(), own.begin(), own.end());
            const Pairs raw = RawPairs(request.target);
            ASSERT_EQ(raw.size(), expected.size() + 1) << request.target;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(raw[i].first, expected[i].first) << "key " << i;
                EXPECT_EQ(raw[i].second, Escaped(expected[i].second)) << expected[i].first;
            }
            EXPECT_EQ(raw.back().first, "sign");
            EXPECT_EQ(raw.back().second, testing_support::md5_hex(Signed(kKey, expected)));
        }
    }
    // Nothing the client sends goes to a path the table marks unused.
    for (const testing_support::LoopbackRequest& request : loopback.requests()) {
        const Row* row = nullptr;
        for (const Row& r : credit_protocol::Endpoints())
            if (request.path == r.path) row = &r;
        ASSERT_TRUE(row) << request.path;
        EXPECT_NE(row->use, Use::Unused) << request.path;
    }
}

// Our server, over the loopback, answers each row's request (signed by this
// test) with the fields the client reads, of their kinds.
TEST_F(CreditProtocolTest, OurServerAnswersEachRowWithTheFieldsTheClientReads) {
    const std::map<std::string, std::string> devices = {
        {"me", "ZGV2LTE="}, {"friend", "ZGV2LTI="}, {"third", "ZGV2LTM="}};
    std::map<std::string, std::string> values = {{"today", "2026-01-01"}, {"channel", "desktop"}};
    std::int64_t now = 1767225600000;
    for (const Row& row : credit_protocol::Endpoints()) {
        SCOPED_TRACE(row.constant);
        Answer answer;
        for (int time = 0; time < row.times; ++time) {
            // Each request a second later: a new time stamp, so a new signature.
            now += 1000;
            m_Server->clock().set_now_ms(now);
            std::string query;
            if (row.use != Use::Bare) {
                Pairs pairs = {{"device_id", devices.at(row.player)},
                               {"platform", "a"},
                               {"package_name", "com.tallowin.farm"},
                               {"version_code", "7"},
                               {"timestamp", std::to_string(now)}};
                const Pairs own = OwnPairs(row, values, false);
                pairs.insert(pairs.end(), own.begin(), own.end());
                pairs.emplace_back("sign", testing_support::md5_hex(Signed(kKey, pairs)));
                for (const auto& [k, v] : pairs) query += (query.empty() ? "" : "&") + k + "=" + Escaped(v);
            }
            answer = Get(row.path, query);
        }
        ASSERT_EQ(answer.status, row.ourStatus) << answer.body;
        if (row.use == Use::Bare) {
            EXPECT_TRUE(answer.contentType.starts_with("text/plain")) << answer.contentType;
            EXPECT_EQ(answer.body, std::to_string(now / 1000));
            continue;
        }
        ASSERT_EQ(answer.code(), row.ourCode) << answer.body;
        if (row.ourCode != 0) continue;
        const nlohmann::json json = answer.json();
        for (const Field& field : row.fields) {
            std::string why;
            const nlohmann::json* value = At(json, field.path, why);
            if (!value) {
                ADD_FAILURE() << field.path << ": " << why << " in " << answer.body;
                continue;
            }
            EXPECT_TRUE(IsKind(*value, field.kind)) << field.path << " is " << value->dump();
        }
        for (const auto& [name, path] : row.keep) {
            std::string why;
            const nlohmann::json* value = At(json, path, why);
            ASSERT_TRUE(value) << path << ": " << why;
            values[name] = value->is_string() ? value->get<std::string>() : value->dump();
        }
    }
}

// Where the protocol leaves the server to its implementer: the time stamp's
// window, a raw "+", a signed write received twice, another device's request
// and a query sent again on another path.
TEST_F(CreditProtocolTest, OurServersOwnChoicesHold) {
    const std::int64_t now = 1767225600000;
    m_Server->clock().set_now_ms(now);
    auto signedQuery = [](Pairs own, std::int64_t stamp, const char* device = "ZGV2LTE=") {
        Pairs pairs = {{"device_id", device},
                       {"platform", "a"},
                       {"package_name", "com.tallowin.farm"},
                       {"version_code", "7"},
                       {"timestamp", std::to_string(stamp)}};
        pairs.insert(pairs.end(), own.begin(), own.end());
        pairs.emplace_back("sign", testing_support::md5_hex(Signed(kKey, pairs)));
        std::string query;
        for (const auto& [k, v] : pairs) query += (query.empty() ? "" : "&") + k + "=" + Escaped(v);
        return query;
    };
    const Answer registered = Get(CreditHttpApiPath::REGISTER_GUEST,
                                  signedQuery({{"installed_ts", "1"}, {"initial_coin", "0"}, {"is_risky", "0"}}, now));
    const std::string me = registered.json()["data"].value("id", "");
    ASSERT_FALSE(me.empty()) << registered.body;

    for (const auto& c : credit_protocol::TimestampWindow())
        EXPECT_EQ(Get(CreditHttpApiPath::GET_USER_INFO, signedQuery({{"user_id", me}}, now + c.offsetMs)).code(),
                  c.code)
            << c.what;

    // A raw "+" is a blank: signed as the blank, stored as the blank.
    std::string plus = signedQuery({{"user_id", me}, {"key", "plus"}, {"value", credit_protocol::kRawPlusRead}}, now);
    plus.replace(plus.find("value=") + 6, std::string(Escaped(credit_protocol::kRawPlusRead)).size(),
                 credit_protocol::kRawPlusWire);
    const Answer stored = Get(CreditHttpApiPath::STORE_DATA, plus);
    ASSERT_EQ(stored.code(), 0) << plus;
    const Answer read = Get(CreditHttpApiPath::RETRIEVE_DATA, signedQuery({{"user_id", me}, {"key", "plus"}}, now));
    EXPECT_EQ(read.json()["data"].value("value", ""), credit_protocol::kRawPlusRead);

    // The same signed write twice: the kept answer, applied once.
    const std::string write = signedQuery({{"user_id", me}, {"key", "twice"}, {"value", "1"}}, now + 1);
    const Answer first = Get(credit_protocol::kRepeatedWrite, write);
    const Answer second = Get(credit_protocol::kRepeatedWrite, write);
    EXPECT_EQ(first.json().value("overwritten", true), false);
    EXPECT_EQ(second.body, first.body);
    EXPECT_TRUE(m_Server->requests().Requests(credit_protocol::kRepeatedWrite).back().replayed);

    // Another device's signed write naming my account: refused, and my value stays.
    EXPECT_EQ(Get(CreditHttpApiPath::STORE_DATA,
                  signedQuery({{"user_id", me}, {"key", "plus"}, {"value", "other"}}, now + 2,
                              credit_protocol::kOtherDevice))
                  .code(),
              credit_protocol::kNotTheDevicesAccount);
    EXPECT_EQ(Get(CreditHttpApiPath::RETRIEVE_DATA, signedQuery({{"user_id", me}, {"key", "plus"}}, now + 3))
                  .json()["data"]
                  .value("value", ""),
              credit_protocol::kRawPlusRead);

    // My user information's query sent again on the account's deletion: refused, the account kept.
    const std::string info = signedQuery({{"user_id", me}}, now + 4);
    EXPECT_EQ(Get(CreditHttpApiPath::GET_USER_INFO, info).code(), 0);
    EXPECT_EQ(Get(CreditHttpApiPath::USER_CANCEL, info).code(), credit_protocol::kTakenOnAnotherPath);
    EXPECT_EQ(Get(CreditHttpApiPath::GET_USER_INFO, signedQuery({{"user_id", me}}, now + 5)).code(), 0);
}

}  // namespace
