// The client and our credit server, each held against the protocol as
// CreditProtocolStatement.h writes it by hand.
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "framework/credit/core/http/CreditHttpApiPath.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "servers/credit/frame/RequestSignature.h"
#include "tests/servers/credit/CreditProtocolStatement.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/Md5Hex.h"

namespace {

using credit_protocol::Pairs;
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

class CreditProtocolTest : public credit_server_test::CreditServerFixture {
protected:
    // One GET to our server over the loopback, the query as it is given.
    Answer Get(const std::string& path, const std::string& query) {
        httplib::Client client("127.0.0.1", m_Server->port());
        client.set_read_timeout(10, 0);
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

}  // namespace
