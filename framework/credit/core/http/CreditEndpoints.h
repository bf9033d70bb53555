#pragma once
// Every credit endpoint the client sends through the one generic send, by
// family: its request record (the keys in the order they go out) and its
// declaration (path, failure-line name, answer record).
#include <optional>
#include <string>

#include "framework/credit/core/http/CreditEndpoint.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"

namespace Morvik::credit_endpoints {

using P = CreditHttpPortData;

struct RankingReportRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string ranking_id;
    int p_value = 0;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ranking_id", ranking_id);
        v("p_value", p_value);
    }
};
inline constexpr CreditEndpoint<RankingReportRequest, P::Ranking_Report::DataReceive> kRankingReport{
    CreditHttpApiPath::RANKING_REPORT, "Ranking_Report"};

struct RankingGetRequest {
    static constexpr bool kRecord = true;
    std::string user_id;
    std::string ranking_id;
    bool history = false;
    template <typename V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ranking_id", ranking_id);
        v("history", history);
    }
};
inline constexpr CreditEndpoint<RankingGetRequest, P::Ranking_Get::DataReceive> kRankingGet{
    CreditHttpApiPath::RANKING_GET, "Ranking_Get"};

struct UserRankingRequest {
    static constexpr bool kRecord = true;
    int count = 0;
    int ensure_sns = 0;
    std::string condition;
    template <typename V>
    void Fields(V& v) {
        v("count", count);
        v("ensure_sns", ensure_sns);
        v("condition", condition);
    }
};
inline constexpr CreditEndpoint<UserRankingRequest, P::User_Ranking::DataReceive> kUserRanking{
    CreditHttpApiPath::USER_RANKING, "User_Ranking"};

}  // namespace Morvik::credit_endpoints
