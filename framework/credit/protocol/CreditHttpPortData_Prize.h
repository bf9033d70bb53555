#pragma once
// The activity prizes with their collect and claim counters per user, and
// the activity records the protocol names but nothing sends.
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditPrizePortData {
    struct PrizeStatus {
        static constexpr bool kRecord = true;
        std::string id;
        std::string name;
        int rest_collect_number = 0;
        int rest_claim_number = 0;
        int max_collect_number = 0;
        int max_claim_number = 0;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
            v("name", name);
            v("rest_collect_number", rest_collect_number);
            v("rest_claim_number", rest_claim_number);
            v("max_collect_number", max_collect_number);
            v("max_claim_number", max_claim_number);
        }
    };
    struct Get_Prize_Status {
        struct DataSend {
            std::string prize_id = "prize_id";
        };
        using SubData = PrizeStatus;
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Prizes_Status {
        struct DataSend {
            std::string prize_ids = "prize_ids";
        };
        using SubData = PrizeStatus;
        using DataReceive = CreditEnvelope<std::vector<SubData>>;
    };
    struct Report_Collect_Prize {
        struct DataSend {
            std::string user_id = "user_id";
            std::string prize_id = "prize_id";
        };
        using DataReceive = CreditBareEnvelope;
    };
    struct Report_Claim_Prize {
        struct DataSend {
            std::string user_id = "user_id";
            std::string prize_id = "prize_id";
        };
        using DataReceive = CreditBareEnvelope;
    };

    // Named by the protocol; no operation sends them.
    struct Get_Activity_Config {
        struct DataSend {
            std::string activity_id = "activity_id";
        };
        struct DataReceive {};
    };
    struct Get_User_Activity_Account {
        struct DataSend {
            std::string user_id = "user_id";
            std::string activity_id = "activity_id";
        };
        struct DataReceive {};
    };
    struct Get_User_Activity_Records {
        struct DataSend {
            std::string user_id = "user_id";
            std::string activity_id = "activity_id";
            std::string day = "day";
            std::string page_size = "page_size";
            std::string page_index = "page_index";
            std::string event_type = "event_type";
            std::string rule_id = "rule_id";
        };
        struct DataReceive {};
    };
    struct Draw_Activity_Cash {
        struct DataSend {
            std::string user_id = "user_id";
            std::string activity_id = "activity_id";
            std::string user_data = "user_data";
        };
        struct DataReceive {};
    };
    struct Withdraw_Activity_Cash {
        struct DataSend {
            std::string user_id = "user_id";
            std::string activity_id = "activity_id";
            std::string real_name = "real_name";
            std::string id_card = "id_card";
            std::string phone_no = "phone_no";
            std::string pay_remark = "pay_remark";
            std::string comment = "comment";
        };
        struct DataReceive {};
    };
    struct Get_Activity_Withdraw_Records {
        struct DataSend {
            std::string user_id = "user_id";
            std::string activity_id = "activity_id";
            std::string real_name = "real_name";
            std::string id_card = "id_card";
            std::string phone_no = "phone_no";
            std::string pay_remark = "pay_remark";
        };
        struct DataReceive {};
    };
};

}  // namespace Morvik
