#pragma once
// The ranking records: a reported value of a named ranking, the ranking's
// list (current or the period before), and the users ranked by balance.
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditRankingPortData {
    struct Ranking_Report {
        struct DataSend {
            std::string user_id = "user_id";
            std::string ranking_id = "ranking_id";
            std::string p_value = "p_value";
        };
        using DataReceive = CreditBareEnvelope;
    };
    struct Ranking_Get {
        struct DataSend {
            std::string user_id = "user_id";
            std::string ranking_id = "ranking_id";
            std::string history = "history";
        };
        struct RecordsItem {
            static constexpr bool kRecord = true;
            int seq = 0;  // place, from 1
            std::string user_id;
            std::string name;
            std::string avatar;
            int value = 0;
            template <typename V>
            void Fields(V& v) {
                v("seq", seq);
                v("user_id", user_id);
                v("name", name);
                v("avatar", avatar);
                v("value", value);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::string ranking_id;
            std::vector<RecordsItem> records;
            template <typename V>
            void Fields(V& v) {
                v("ranking_id", ranking_id);
                v("records", records);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct User_Ranking {
        struct DataSend {
            std::string count = "count";
            std::string ensure_sns = "ensure_sns";
            std::string condition = "condition";
        };
        struct RankData {
            static constexpr bool kRecord = true;
            std::string id;
            std::string name;
            std::string avatar;
            int coin = 0;
            double cash = 0;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("name", name);
                v("avatar", avatar);
                v("coin", coin);
                v("cash", cash);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<RankData>>;
    };
};

}  // namespace Morvik
