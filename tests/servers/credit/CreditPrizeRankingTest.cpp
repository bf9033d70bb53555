// Activity prizes and rankings through the facade against the loopback
// server: prizes always answer their handler (null when no answer came) and
// count collections and claims; rankings send their keys in order, list the
// best values, and call nothing on a refusal.
#include <gtest/gtest.h>

#include "framework/credit/core/http/CreditHttpHandler.h"
#include "tests/servers/credit/CreditFamilyTestSupport.h"

namespace {

using namespace credit_family_test;

class CreditPrizeRankingTest : public CreditFamilyFixture {};

TEST_F(CreditPrizeRankingTest, PrizesCountCollectionsAndClaims) {
    using Report = P::Report_Collect_Prize::DataReceive;
    LoginAsGuest();
    std::vector<int> codes;  // -99: null
    const Morvik::Run<const Report*> heard([&](const Report* a) { codes.push_back(a ? a->code : -99); });
    const Morvik::Run<const P::Report_Claim_Prize::DataReceive*> claimed(
        [&](const P::Report_Claim_Prize::DataReceive* a) { codes.push_back(a ? a->code : -99); });

    m_Credit->ReportCollectPrize("", heard);  // no prize: nothing goes out, nothing is called
    m_Credit->ReportClaimPrize("golden_hoe", claimed);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->ReportCollectPrize("golden_hoe", heard);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->ReportClaimPrize("golden_hoe", claimed);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(codes, (std::vector<int>{-1, 0, 0}));
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REPORT_COLLECT_PRIZE), 1);

    std::optional<P::Get_Prizes_Status::DataReceive> status;
    m_Credit->HandleActivitysStatus("golden_hoe,lucky_seed_pack",
                                    Morvik::Run<const P::Get_Prizes_Status::DataReceive*>([&](const auto* a) {
                                        if (a) status = *a;
                                    }));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(status && status->data);
    ASSERT_EQ(status->data->size(), 2u);
    EXPECT_EQ((*status->data)[0].rest_collect_number, 4);
    EXPECT_EQ((*status->data)[0].rest_claim_number, 0);
    EXPECT_EQ((*status->data)[1].rest_collect_number, 3);
}

TEST_F(CreditPrizeRankingTest, APrizeTimeOutCallsTheHandlerOnceWithNull) {
    WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    LoginAsGuest();
    m_Server->faults().Set(CreditHttpApiPath::GET_PRIZE_STATUS, Fault::Delay(1.0, 2));
    int calls = 0;
    int nulls = 0;
    m_Credit->HandleActivityStatus("golden_hoe",
                                   Morvik::Run<const P::Get_Prize_Status::DataReceive*>([&](const auto* a) {
                                       ++calls;
                                       nulls += a ? 0 : 1;
                                   }));
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nulls, 1);
}

TEST_F(CreditPrizeRankingTest, RankingsSendTheirKeysAndListTheBestValues) {
    const std::string me = LoginAsGuest();
    int reported = 0;
    const Morvik::Run<> onReported([&] { ++reported; });
    m_Credit->ReportCustomRankingParam("harvest_daily", 30, onReported);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->ReportCustomRankingParam("harvest_daily", 20, onReported);  // lower: the best of the day stays
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->ReportCustomRankingParam("no_such_ranking", 5, onReported);  // refused: nothing is called
    ASSERT_TRUE(Settle());
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(m_Pops->opened, (std::vector<std::string>{"排行榜不存在"}));

    std::optional<P::Ranking_Get::SubData> list;
    m_Credit->GetCustomRankingList("harvest_daily", false,
                                   Morvik::Run<const P::Ranking_Get::SubData&>([&](const auto& d) { list = d; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::RANKING_GET),
              (Pairs{{"user_id", me}, {"ranking_id", "harvest_daily"}, {"history", "0"}}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->records.size(), 1u);
    EXPECT_EQ(list->records[0].seq, 1);
    EXPECT_EQ(list->records[0].user_id, me);
    EXPECT_EQ(list->records[0].value, 30);

    std::optional<P::User_Ranking::DataReceive> ranked;
    m_Credit->httpHandler()->RequstUserRanking(
        10, Morvik::Run<const P::User_Ranking::DataReceive&>([&](const auto& a) { ranked = a; }), 1, "coin");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnPairs(CreditHttpApiPath::USER_RANKING),
              (Pairs{{"count", "10"}, {"ensure_sns", "1"}, {"condition", "coin"}}));
    ASSERT_TRUE(ranked && ranked->data);
    EXPECT_TRUE(ranked->data->empty());  // no one has a WeChat account bound
}

}  // namespace
