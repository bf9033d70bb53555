#pragma once
// The credit wire records: one nested class per endpoint. A DataSend holds
// the endpoint's query-key names (each field's value is its own name); a
// DataReceive is the answer, whose JSON members are named as its fields.
// Every record lists its members once in Fields(v), in wire order: the
// client reads its answers and the server writes them through that one list
// (CreditRecordJson.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/credit/protocol/CreditEnvelope.h"
#include "framework/credit/protocol/CreditHttpPortData_Coupon.h"
#include "framework/credit/protocol/CreditHttpPortData_Invitation.h"
#include "framework/credit/protocol/CreditHttpPortData_Ladder.h"
#include "framework/credit/protocol/CreditHttpPortData_Prize.h"
#include "framework/credit/protocol/CreditHttpPortData_Ranking.h"
#include "framework/credit/protocol/CreditHttpPortData_Tong.h"
#include "framework/credit/protocol/CreditRecordJson.h"

namespace Morvik {

// The later families have their records in a header each.
struct CreditHttpPortData : CreditTongPortData,
                            CreditInvitationPortData,
                            CreditRankingPortData,
                            CreditLadderPortData,
                            CreditCouponPortData,
                            CreditPrizePortData {
    // The form of the answers not yet read field by field.
    template <typename Data>
    struct DataAnswer {
        int code = 0;
        std::string msg;
        std::optional<Data> data;
    };

    struct Common_Params {
        static constexpr const char* device_id = "device_id";
        static constexpr const char* platform = "platform";
        static constexpr const char* package_name = "package_name";
        static constexpr const char* version_code = "version_code";
        static constexpr const char* timestamp = "timestamp";
        static constexpr const char* sign = "sign";
    };

    // The account's members but is_enabled: the bind check's answer, and the
    // head of UserData.
    struct AccountMembers {
        static constexpr bool kRecord = true;
        std::string id;
        std::string name;
        std::string avatar;
        std::string device_id;
        std::string wechat_openid;
        std::string wechat_appid;
        std::string wechat_bound_at;
        int coin = 0;  // hundredths of a yuan
        double cash = 0;
        bool has_withdrawn = false;
        std::string installed_at;
        std::string inviter_id;
        std::string invitation_code;
        bool is_new = false;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
            v("name", name);
            v("avatar", avatar);
            v("device_id", device_id);
            v("wechat_openid", wechat_openid);
            v("wechat_appid", wechat_appid);
            v("wechat_bound_at", wechat_bound_at);
            v("coin", coin);
            v("cash", cash);
            v("has_withdrawn", has_withdrawn);
            v("installed_at", installed_at);
            v("inviter_id", inviter_id);
            v("invitation_code", invitation_code);
            v("is_new", is_new);
        }
    };
    // The account as the server keeps it.
    struct UserData : AccountMembers {
        bool is_enabled = true;  // absent: true
        template <typename V>
        void Fields(V& v) {
            AccountMembers::Fields(v);
            v("is_enabled", is_enabled);
        }
    };
    // The answer of registration, user info and bind.
    using UserDataReceive = CreditEnvelope<UserData>;

    struct Guest_Register {
        struct DataSend {
            std::string installed_ts = "installed_ts";
            std::string initial_coin = "initial_coin";
            std::string is_risky = "is_risky";
        };
        using DataReceive = UserDataReceive;
    };
    // The guest's keys, then the channel and the social login's.
    struct Guest_Register_Wechat {
        struct DataSend : Guest_Register::DataSend {
            std::string channel = "channel";
            std::string app_id = "app_id";
            std::string bind_code = "bind_code";
        };
        using DataReceive = UserDataReceive;
    };
    struct Guest_Register_Sns {
        struct DataSend : Guest_Register_Wechat::DataSend {
            std::string bind_type = "bind_type";
        };
        using DataReceive = UserDataReceive;
    };
    struct Get_User_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        using DataReceive = UserDataReceive;
    };
    struct Bind_Social {
        struct DataSend {
            std::string app_id = "app_id";
            std::string user_id = "user_id";
            std::string bind_type = "bind_type";
            std::string bind_code = "bind_code";
        };
        using DataReceive = UserDataReceive;
    };
    struct Bind_Social_Check {
        using DataSend = Bind_Social::DataSend;
        using SubData = AccountMembers;
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct User_Cancel {
        struct DataSend {
            std::string user_id = "user_id";
        };
        using DataReceive = CreditBareEnvelope;
    };
    struct Get_User_Basic_Info {
        struct DataSend {
            std::string target_user_ids = "target_user_ids";
        };
        struct ItemsItem {
            static constexpr bool kRecord = true;
            std::string name;
            std::string avatar;
            std::string user_id;
            template <typename V>
            void Fields(V& v) {
                v("name", name);
                v("avatar", avatar);
                v("user_id", user_id);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::vector<ItemsItem> items;
            template <typename V>
            void Fields(V& v) {
                v("items", items);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Store_Data {
        struct DataSend {
            std::string user_id = "user_id";
            std::string key = "key";
            std::string value = "value";
        };
        struct DataReceive {
            static constexpr bool kRecord = true;
            int code = 0;
            std::string msg;
            bool overwritten = false;
            template <typename V>
            void Fields(V& v) {
                v("code", code);
                v("msg", msg);
                v("overwritten", overwritten);
            }
        };
    };
    struct Retrieve_Data {
        struct DataSend {
            std::string user_id = "user_id";
            std::string key = "key";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::string key;
            std::string value;
            template <typename V>
            void Fields(V& v) {
                v("key", key);
                v("value", value);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };

    // ---- Missions ----
    struct Get_Mission_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct SubDataItem {
            std::string id;
            std::string name;
            std::string limit_type;
            int limit = 0;
            std::string bonus_type;
            double bonus = 0;
            double bonus_max = 0;
            std::optional<double> daily_bonus_limit;  // none: no daily cap
            std::string cost_type;
            double cost = 0;
            bool support_multiply = false;
            bool support_client_control = false;
            int max_multiply = 0;
        };
        struct DataReceive {
            int code = 0;
            std::string msg;
            std::optional<std::vector<SubDataItem>> data;
        };
    };
    struct SubmitRecord {
        std::string id;
        std::string user_id;
        std::string mission_id;
        std::string bonus_type;
        double bonus = 0;
        int multiply = 0;
        std::string cost_type;
        double cost = 0;
        std::string executed_at;
        std::string multiply_at;
    };
    struct Mission_Submit {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string multiple = "multiple";
            std::string cost = "cost";
            std::string bonus = "bonus";
            std::string channel = "channel";
        };
        struct SubData {
            SubmitRecord record;
            int coin_delta = 0;  // hundredths of a yuan
            int cash_delta = 0;
            int current_coin = 0;
            double current_cash = 0;
            int rest_count = 0;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    struct Mission_Submit_Multi {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string multiple = "multiple";
            std::string record_id = "record_id";
        };
        struct SubData {
            SubmitRecord record;
            int coin_delta = 0;
            int cash_delta = 0;
            int current_coin = 0;
            double current_cash = 0;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    struct Mission_Query {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string days = "days";
            std::string page_size = "page_size";
            std::string page_index = "page_index";
        };
        struct RecordsItem {
            std::string id;
            std::string mission_id;
            std::string bonus_type;
            double bonus = 0;
            int multiply = 0;
            std::string cost_type;
            double cost = 0;
            std::string time;
        };
        struct SubData {
            std::vector<RecordsItem> records;
            int total = 0;
            int page_index = 0;
            int page_size = 0;
            std::string begin;
            std::string end;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    struct Mission_Count {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string days = "days";
        };
        struct DataReceive {
            int code = 0;
            std::string msg;
        };
    };

    // ---- Withdrawals ----
    // One past request.
    struct WithdrawRecord {
        std::string id;
        std::string mission_id;
        std::string user_id;
        double amount = 0;  // yuan
        int coin = 0;       // hundredths of a yuan spent
        std::string pay_remark;
        std::string requested_day;  // "yyyy-MM-dd HH:mm:ss"
        std::string withdraw_channel;
        int status = 0;
    };
    // One withdrawal offer.
    struct MissionRecord {
        std::string id;
        double amount = 0;  // yuan
        int limit = 0;      // below 1: any number of times
        std::string text;
        std::string description;
        bool isfree = false;
    };
    struct Get_Withdraw_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct SubData {
            std::vector<WithdrawRecord> records;
            std::vector<MissionRecord> missions;
            int today_exchange_rate = 0;
            std::string withdraw_channel;
            bool withdraw_offer_phone = false;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    // The change and the balances after a request.
    struct WithdrawDeltas {
        double coin_delta = 0;
        double cash_delta = 0;
        double current_coin = 0;
        double current_cash = 0;
    };
    struct Withdraw_Request {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string real_name = "real_name";
            std::string id_card = "id_card";
            std::string pay_remark = "pay_remark";
            std::string comment = "comment";
            std::string channel = "channel";
            std::string phone_no = "phone_no";
            std::string withdraw_channel = "withdraw_channel";
        };
        using DataReceive = DataAnswer<WithdrawDeltas>;
    };
    struct Withdraw_WxPay_Request {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string pay_remark = "pay_remark";
            std::string comment = "comment";
        };
        using DataReceive = DataAnswer<WithdrawDeltas>;
    };
    struct Exchange_Request {
        struct DataSend {
            std::string user_id = "user_id";
            std::string gift_id = "gift_id";
            std::string email = "email";
            std::string contact = "contact";
            std::string comment = "comment";
        };
        using DataReceive = DataAnswer<WithdrawDeltas>;
    };
};

// The answer in the body, or none (with why in error) when the body is not
// a JSON object with an integer code; "null" is none too. A record that lists
// its members is read by credit_json::ParseRecord.
template <typename R>
requires(!credit_json::Record<R>) std::optional<R> ParseAnswer(std::string_view body, std::string& error);
template <typename R>
requires credit_json::Record<R> std::optional<R> ParseAnswer(std::string_view body, std::string& error) {
    return credit_json::ParseRecord<R>(body, error);
}

// The records as the server writes them.
nlohmann::ordered_json ToJson(const CreditHttpPortData::Get_Mission_Info::SubDataItem& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Submit::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Submit_Multi::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Query::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Get_Withdraw_Info::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::WithdrawDeltas& data);

}  // namespace Morvik
