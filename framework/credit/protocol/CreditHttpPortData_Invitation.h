#pragma once
// The invitation records: binding a friend's invitation code, and the
// counts (and on request the records) of the friends a user invited.
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditInvitationPortData {
    struct Bind_Invitation {
        struct DataSend {
            std::string user_id = "user_id";
            std::string code = "code";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::string award_type;
            int award = 0;         // coins paid to the invitee
            int current_coin = 0;  // hundredths of a yuan, afterwards
            double current_cash = 0;
            template <typename V>
            void Fields(V& v) {
                v("award_type", award_type);
                v("award", award);
                v("current_coin", current_coin);
                v("current_cash", current_cash);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Invitation_Record {
        struct DataSend {
            std::string user_id = "user_id";
            std::string with_detail = "with_detail";
            std::string day = "day";
            std::string activity_id = "activity_id";
            std::string page_size = "page_size";
        };
        struct BindRecord {
            static constexpr bool kRecord = true;
            int id = 0;
            std::string invitee_id;
            std::string invitee_name;
            std::string invitee_avatar;
            std::string invited_day;
            std::string invited_at;
            int status = 0;
            std::string activity_id;
            std::string bound_award_type;
            double bound_award = 0;
            std::string valid_award_type;
            double valid_award = 0;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("invitee_id", invitee_id);
                v("invitee_name", invitee_name);
                v("invitee_avatar", invitee_avatar);
                v("invited_day", invited_day);
                v("invited_at", invited_at);
                v("status", status);
                v("activity_id", activity_id);
                v("bound_award_type", bound_award_type);
                v("bound_award", bound_award);
                v("valid_award_type", valid_award_type);
                v("valid_award", valid_award);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int total = 0;
            int valid = 0;
            int invalid = 0;
            int bound = 0;
            double bound_coin = 0;
            double valid_coin = 0;
            double bound_cash = 0;
            double valid_cash = 0;
            int page_index = 0;
            int page_size = 0;
            std::vector<BindRecord> records;
            template <typename V>
            void Fields(V& v) {
                v("total", total);
                v("valid", valid);
                v("invalid", invalid);
                v("bound", bound);
                v("bound_coin", bound_coin);
                v("valid_coin", valid_coin);
                v("bound_cash", bound_cash);
                v("valid_cash", valid_cash);
                v("page_index", page_index);
                v("page_size", page_size);
                v("records", records);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
};

}  // namespace Morvik
