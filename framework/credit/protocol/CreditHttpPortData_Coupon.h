#pragma once
// The coupon records: activities that run in periods, the tickets each
// period offers with their stock, the tickets a user holds, and a held
// ticket withdrawn as cash.
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditCouponPortData {
    struct Get_Coupon_Act_Info {
        struct DataSend {
            std::string activity_id = "activity_id";
        };
        struct SubDataItem {
            static constexpr bool kRecord = true;
            std::string id;
            std::string period_id;
            std::string start_at;
            std::string end_at;
            int coin_threshold = 0;
            int daily_limit = 0;
            std::string detail;
            bool is_current = false;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("period_id", period_id);
                v("start_at", start_at);
                v("end_at", end_at);
                v("coin_threshold", coin_threshold);
                v("daily_limit", daily_limit);
                v("detail", detail);
                v("is_current", is_current);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<SubDataItem>>;
    };
    struct Get_Coupon_Act_Tickets {
        struct DataSend {
            std::string activity_id = "activity_id";
            std::string period_id = "period_id";
        };
        struct SubDataItem {
            static constexpr bool kRecord = true;
            int order_no = 0;  // from 1
            std::string id;
            std::string name;
            double value = 0;
            bool is_permanent = false;
            std::string validity_start;
            std::string validity_end;
            int invite_user_limit = 0;
            int max_get_limit = 0;
            int stock = 0;
            int consume_stock = 0;
            std::string detail;
            template <typename V>
            void Fields(V& v) {
                v("order_no", order_no);
                v("id", id);
                v("name", name);
                v("value", value);
                v("is_permanent", is_permanent);
                v("validity_start", validity_start);
                v("validity_end", validity_end);
                v("invite_user_limit", invite_user_limit);
                v("max_get_limit", max_get_limit);
                v("stock", stock);
                v("consume_stock", consume_stock);
                v("detail", detail);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<SubDataItem>>;
    };
    struct Request_Coupon_Ticket {
        struct DataSend {
            std::string activity_id = "activity_id";
            std::string period_id = "period_id";
            std::string user_id = "user_id";
            std::string ticket_id = "ticket_id";
        };
        struct Ticket_info {
            static constexpr bool kRecord = true;
            int record_id = 0;
            double ticket_value = 0;
            bool is_permanent = false;
            std::string valid_from;
            std::string valid_to;
            template <typename V>
            void Fields(V& v) {
                v("record_id", record_id);
                v("ticket_value", ticket_value);
                v("is_permanent", is_permanent);
                v("valid_from", valid_from);
                v("valid_to", valid_to);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            bool is_bingo = false;
            Ticket_info ticket_info;
            template <typename V>
            void Fields(V& v) {
                v("is_bingo", is_bingo);
                v("ticket_info", ticket_info);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_User_Coupon_Tickets {
        struct DataSend {
            std::string user_id = "user_id";
            std::string show_used = "show_used";
        };
        struct SubDataItem {
            static constexpr bool kRecord = true;
            int record_id = 0;
            double ticket_value = 0;
            bool is_permanent = false;
            std::string valid_from;
            std::string valid_to;
            bool is_used = false;
            std::string withdraw_record_id;
            template <typename V>
            void Fields(V& v) {
                v("record_id", record_id);
                v("ticket_value", ticket_value);
                v("is_permanent", is_permanent);
                v("valid_from", valid_from);
                v("valid_to", valid_to);
                v("is_used", is_used);
                v("withdraw_record_id", withdraw_record_id);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<SubDataItem>>;
    };
    struct Coupon_Ticket_Withdraw {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string real_name = "real_name";
            std::string id_card = "id_card";
            std::string pay_remark = "pay_remark";
            std::string ticket_record_id = "ticket_record_id";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int ticket_record_id = 0;
            double coin_delta = 0;
            double cash_delta = 0;
            double current_coin = 0;
            double current_cash = 0;
            template <typename V>
            void Fields(V& v) {
                v("ticket_record_id", ticket_record_id);
                v("coin_delta", coin_delta);
                v("cash_delta", cash_delta);
                v("current_coin", current_coin);
                v("current_cash", current_cash);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
};

}  // namespace Morvik
