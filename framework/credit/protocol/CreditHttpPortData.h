#pragma once
// The credit wire records: one nested class per endpoint. A DataSend holds
// the endpoint's query-key names (each field's value is its own name); a
// DataReceive is the answer, whose JSON members are named as its fields.
//
// Answers are read with ParseAnswer: the body must be a JSON object with an
// integer "code"; a member of the wrong type reads as its default, with a
// warning naming it. The server writes its answers with the ToJson forms, so
// both sides share one description of each record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/credit/protocol/CreditHttpPortData_Coupon.h"
#include "framework/credit/protocol/CreditHttpPortData_Invitation.h"
#include "framework/credit/protocol/CreditHttpPortData_Ladder.h"
#include "framework/credit/protocol/CreditHttpPortData_Prize.h"
#include "framework/credit/protocol/CreditHttpPortData_Ranking.h"
#include "framework/credit/protocol/CreditHttpPortData_Tong.h"

namespace Morvik {

// The families read field by field have their records in a header each.
struct CreditHttpPortData : CreditTongPortData,
                            CreditInvitationPortData,
                            CreditRankingPortData,
                            CreditLadderPortData,
                            CreditCouponPortData,
                            CreditPrizePortData {
    // The form of most answers: the code, the message and a record.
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

    // The account as the server keeps it.
    struct UserData {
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
        bool is_enabled = true;  // absent: true
    };
    // The answer of registration, user info and bind.
    using UserDataReceive = DataAnswer<UserData>;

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
        // UserData without is_enabled.
        struct SubData {
            std::string id;
            std::string name;
            std::string avatar;
            std::string device_id;
            std::string wechat_openid;
            std::string wechat_appid;
            std::string wechat_bound_at;
            int coin = 0;
            double cash = 0;
            bool has_withdrawn = false;
            std::string installed_at;
            std::string inviter_id;
            std::string invitation_code;
            bool is_new = false;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    struct User_Cancel {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct DataReceive {
            int code = 0;
            std::string msg;
        };
    };
    struct Get_User_Basic_Info {
        struct DataSend {
            std::string target_user_ids = "target_user_ids";
        };
        struct ItemsItem {
            std::string name;
            std::string avatar;
            std::string user_id;
        };
        struct SubData {
            std::vector<ItemsItem> items;
        };
        using DataReceive = DataAnswer<SubData>;
    };
    struct Store_Data {
        struct DataSend {
            std::string user_id = "user_id";
            std::string key = "key";
            std::string value = "value";
        };
        struct DataReceive {
            int code = 0;
            std::string msg;
            bool overwritten = false;
        };
    };
    struct Retrieve_Data {
        struct DataSend {
            std::string user_id = "user_id";
            std::string key = "key";
        };
        struct SubData {
            std::string key;
            std::string value;
        };
        using DataReceive = DataAnswer<SubData>;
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
// a JSON object with an integer code; "null" is none too.
template <typename R>
std::optional<R> ParseAnswer(std::string_view body, std::string& error);

// The records as the server writes them.
nlohmann::ordered_json ToJson(const CreditHttpPortData::UserData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Get_User_Basic_Info::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Retrieve_Data::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Get_Mission_Info::SubDataItem& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Submit::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Submit_Multi::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Mission_Query::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::Get_Withdraw_Info::SubData& data);
nlohmann::ordered_json ToJson(const CreditHttpPortData::WithdrawDeltas& data);

}  // namespace Morvik
