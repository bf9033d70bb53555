#pragma once
// The ladder records: a ladder is a row of cash packets filled one after the
// other by ladder missions (progress in percent) and withdrawn one by one.
#include <optional>
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditLadderPortData {
    struct Get_Ladder_Mission_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct SubDataItem {
            static constexpr bool kRecord = true;
            std::string id;
            std::string name;
            std::string limit_type;
            int limit = 0;
            std::string bonus_type;
            double bonus = 0;
            double bonus_max = 0;
            bool support_client_control = false;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("name", name);
                v("limit_type", limit_type);
                v("limit", limit);
                v("bonus_type", bonus_type);
                v("bonus", bonus);
                v("bonus_max", bonus_max);
                v("support_client_control", support_client_control);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<SubDataItem>>;
    };
    struct Ladder_Mission_Submit {
        struct DataSend {
            std::string user_id = "user_id";
            std::string ladder_id = "ladder_id";
            std::string packet_id = "packet_id";
            std::string mission_id = "mission_id";
            std::string bonus = "bonus";
        };
        struct SubmitRecord {
            static constexpr bool kRecord = true;
            std::string id;
            std::string user_id;
            std::string ladder_id;
            std::string packet_id;
            std::string mission_id;
            std::string bonus_type;
            double bonus = 0;  // percent points this completion added
            std::string executed_at;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("user_id", user_id);
                v("ladder_id", ladder_id);
                v("packet_id", packet_id);
                v("mission_id", mission_id);
                v("bonus_type", bonus_type);
                v("bonus", bonus);
                v("executed_at", executed_at);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            SubmitRecord record;
            double percent = 0;
            std::string packet_id;
            template <typename V>
            void Fields(V& v) {
                v("record", record);
                v("percent", percent);
                v("packet_id", packet_id);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Ladder_Packet_Progress {
        struct DataSend {
            std::string user_id = "user_id";
            std::string ladder_id = "ladder_id";
        };
        struct DataItem {
            static constexpr bool kRecord = true;
            int seq = 0;
            std::string id;
            std::string name;
            std::string withdraw_type;
            int precondition = 0;
            int target_degree = 0;
            std::string detail;
            double percent = 0;  // 100 or more: full
            int withdraw_status = 0;
            template <typename V>
            void Fields(V& v) {
                v("seq", seq);
                v("id", id);
                v("name", name);
                v("withdraw_type", withdraw_type);
                v("precondition", precondition);
                v("target_degree", target_degree);
                v("detail", detail);
                v("percent", percent);
                v("withdraw_status", withdraw_status);
            }
        };
        struct CheckData {
            static constexpr bool kRecord = true;
            std::string id;
            std::string checksum;  // changes with the ladder's progress
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("checksum", checksum);
            }
        };
        struct DataReceive {
            static constexpr bool kRecord = true;
            int code = 0;
            std::string msg;
            std::optional<std::vector<DataItem>> data;
            std::optional<CheckData> ladder;
            template <typename V>
            void Fields(V& v) {
                v("code", code);
                v("msg", msg);
                v("data", data);
                v("ladder", ladder);
            }
        };
    };
    struct Check_Ladder_Update {
        struct DataSend {
            std::string ladder_id = "ladder_id";
            std::string checksum = "checksum";
        };
        struct DataReceive {
            static constexpr bool kRecord = true;
            int code = 0;
            std::string msg;
            bool changed = false;
            template <typename V>
            void Fields(V& v) {
                v("code", code);
                v("msg", msg);
                v("changed", changed);
            }
        };
    };
    struct Request_Ladder_Withdraw {
        struct DataSend {
            std::string user_id = "user_id";
            std::string ladder_id = "ladder_id";
            std::string packet_id = "packet_id";
            std::string user_degree = "user_degree";
            std::string pay_remark = "pay_remark";
            std::string comment = "comment";
            std::string real_name = "real_name";
            std::string id_card = "id_card";
            std::string phone_no = "phone_no";
            std::string withdraw_channel = "withdraw_channel";
        };
        using DataReceive = CreditBareEnvelope;
    };
};

}  // namespace Morvik
