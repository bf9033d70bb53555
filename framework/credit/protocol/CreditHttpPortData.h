/*
 * Declares the query keys and answer shapes of the credit endpoints for accounts, stored data,
 * missions and withdrawals. They are reached through CreditHttpPortData, which also inherits the
 * families kept in the other headers. An answer wraps its payload in CreditEnvelope, uses
 * CreditBareEnvelope where it has none, or in one case lists code and msg itself. Payload records
 * offer a Fields template that hands each wire name and its member to a visitor; a record built on
 * another calls the base's Fields first, so inherited members lead.
 */
#pragma once
// The credit wire records: one nested class per endpoint. A DataSend holds
// the endpoint's query-key names (each field's value is its own name); a
// DataReceive is the answer, whose JSON members are named as its fields.
// Every record lists its members once in Fields(v), in wire order: the
// client reads its answers and the server writes them through that one list
// (CreditRecordJson.h).
#include <optional>
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"
#include "framework/credit/protocol/CreditHttpPortData_Coupon.h"
#include "framework/credit/protocol/CreditHttpPortData_Invitation.h"
#include "framework/credit/protocol/CreditHttpPortData_Ladder.h"
#include "framework/credit/protocol/CreditHttpPortData_Prize.h"
#include "framework/credit/protocol/CreditHttpPortData_Ranking.h"
#include "framework/credit/protocol/CreditHttpPortData_Tong.h"

namespace Morvik {

// The later families have their records in a header each.
struct CreditHttpPortData : CreditTongPortData,
                            CreditInvitationPortData,
                            CreditRankingPortData,
                            CreditLadderPortData,
                            CreditCouponPortData,
                            CreditPrizePortData {
    // These are constants of the type and can be read without an object, unlike the keys in the
    // DataSend structs, which are members of an instance.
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
        // Each record in this header that offers Fields has this flag, its own or one inherited
        // from its base; the DataSend structs have none.
        static constexpr bool kRecord = true;
        std::string id;
        std::string name;
        std::string avatar;
        std::string device_id;
        std::string wechat_openid;
        std::string wechat_appid;
        std::string wechat_bound_at;
        // Whole units only: 250 stands for 2.50 yuan. Convert with floating-point division, since
        // 250 / 100 in integers gives 2.
        int coin = 0;  // hundredths of a yuan
        double cash = 0;
        bool has_withdrawn = false;
        std::string installed_at;
        std::string inviter_id;
        std::string invitation_code;
        bool is_new = false;
        // Fields is not const and takes the visitor as an lvalue, so a visitor may assign to the
        // members and must be a named object rather than a temporary. It has to accept each member
        // type listed: strings, an int, a double and bools here, and lists, an optional or nested
        // records elsewhere.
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
            // Fields is not virtual and this one hides the base's, so the base has to be called by
            // name; without this line is_enabled alone would be visited. Called through an
            // AccountMembers reference, Fields leaves is_enabled out.
            AccountMembers::Fields(v);
            v("is_enabled", is_enabled);
        }
    };
    // The answer of registration, user info and bind.
    using UserDataReceive = CreditEnvelope<UserData>;

    struct Guest_Register {
        // A field supplies the key of a query pair, not its value, so assigning to one would
        // rename the parameter.
        struct DataSend {
            std::string installed_ts = "installed_ts";
            std::string initial_coin = "initial_coin";
            std::string is_risky = "is_risky";
        };
        using DataReceive = UserDataReceive;
    };
    // The guest's keys, then the channel and the social login's.
    struct Guest_Register_Wechat {
        // Holds six keys, the three inherited and the three below, so a key added to
        // Guest_Register::DataSend reaches this request too.
        struct DataSend : Guest_Register::DataSend {
            std::string channel = "channel";
            std::string app_id = "app_id";
            std::string bind_code = "bind_code";
        };
        using DataReceive = UserDataReceive;
    };
    struct Guest_Register_Sns {
        // Adds one key to the six of Guest_Register_Wechat, seven in all; a change to either base
        // shows up here.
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
        // Stands apart from the registration chain: it needs user_id, which those requests do not
        // have, and none of the guest keys.
        struct DataSend {
            std::string app_id = "app_id";
            std::string user_id = "user_id";
            std::string bind_type = "bind_type";
            std::string bind_code = "bind_code";
        };
        using DataReceive = UserDataReceive;
    };
    // Takes the same keys as Bind_Social, but its payload is AccountMembers, so is_enabled cannot
    // be had from this answer.
    struct Bind_Social_Check {
        using DataSend = Bind_Social::DataSend;
        using SubData = AccountMembers;
        using DataReceive = CreditEnvelope<SubData>;
    };
    // There is no payload type here, so the outcome has to be judged from the envelope alone.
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
        // Each entry carries its user_id, so entries can be matched to the ids asked for without
        // relying on their order.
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
        // The list sits under items inside an object, not directly as data, so a visitor meets a
        // vector here and has to go through the Fields of each element itself.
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
        // Lists code and msg itself because overwritten stands beside them, as in
        // {"code":0,"msg":"","overwritten":true}. As the payload of a CreditEnvelope, overwritten
        // would be looked for one level down, in data.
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
        // Both members are plain strings, so whatever structure value has is for the user of this
        // record to encode and decode.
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

    struct Get_Mission_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        // The answer's data is a bare list of these, with no object around it.
        // CreditHttpPortData.cpp walks a list of the same members in the same order, so a member
        // added to this record has to be added there too. The same goes for SubmitRecord,
        // RecordsItem, WithdrawRecord, MissionRecord and WithdrawDeltas.
        struct SubDataItem {
            static constexpr bool kRecord = true;
            std::string id;
            std::string name;
            std::string limit_type;
            int limit = 0;
            std::string bonus_type;
            double bonus = 0;
            double bonus_max = 0;
            // A plain double could not tell a missing cap from a cap of 0; test has_value() before
            // comparing a bonus with it.
            std::optional<double> daily_bonus_limit;  // none: no daily cap
            std::string cost_type;
            double cost = 0;
            bool support_multiply = false;
            bool support_client_control = false;
            int max_multiply = 0;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("name", name);
                v("limit_type", limit_type);
                v("limit", limit);
                v("bonus_type", bonus_type);
                v("bonus", bonus);
                v("bonus_max", bonus_max);
                v("daily_bonus_limit", daily_bonus_limit);
                v("cost_type", cost_type);
                v("cost", cost);
                v("support_multiply", support_multiply);
                v("support_client_control", support_client_control);
                v("max_multiply", max_multiply);
            }
        };
        using DataReceive = CreditEnvelope<std::vector<SubDataItem>>;
    };
    struct SubmitRecord {
        static constexpr bool kRecord = true;
        std::string id;
        std::string user_id;
        std::string mission_id;
        std::string bonus_type;
        double bonus = 0;
        int multiply = 0;
        std::string cost_type;
        double cost = 0;
        std::string executed_at;
        // Stays empty when the answer leaves it out or sends null, so check for that before
        // interpreting the text.
        std::string multiply_at;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
            v("user_id", user_id);
            v("mission_id", mission_id);
            v("bonus_type", bonus_type);
            v("bonus", bonus);
            v("multiply", multiply);
            v("cost_type", cost_type);
            v("cost", cost);
            v("executed_at", executed_at);
            v("multiply_at", multiply_at);
        }
    };
    // The paid record and the balances after it: the multiply's answer, and
    // the head of the submit's.
    struct SubmitDeltas {
        static constexpr bool kRecord = true;
        // A plain member, not an optional: when an answer has no record, this one holds defaults
        // and its id is empty.
        SubmitRecord record;
        int coin_delta = 0;  // hundredths of a yuan
        int cash_delta = 0;
        // The balance already includes the change, so coin_delta must not be added again: with
        // 1000 before and a delta of 250, this reads 1250.
        int current_coin = 0;
        double current_cash = 0;
        template <typename V>
        void Fields(V& v) {
            v("record", record);
            v("coin_delta", coin_delta);
            v("cash_delta", cash_delta);
            v("current_coin", current_coin);
            v("current_cash", current_cash);
        }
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
        struct SubData : SubmitDeltas {
            int rest_count = 0;
            template <typename V>
            void Fields(V& v) {
                // Visits record and the four balance members before rest_count, which is also the
                // order ToJson writes them in.
                SubmitDeltas::Fields(v);
                v("rest_count", rest_count);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Mission_Submit_Multi {
        // Shares user_id, mission_id and multiple with Mission_Submit; record_id stands in place
        // of cost, bonus and channel.
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string multiple = "multiple";
            std::string record_id = "record_id";
        };
        using SubData = SubmitDeltas;
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Mission_Query {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string days = "days";
            std::string page_size = "page_size";
            std::string page_index = "page_index";
        };
        // Close to SubmitRecord but a type of its own: it has no user_id, and a single time where
        // SubmitRecord has executed_at and multiply_at. A function written for one does not accept
        // the other.
        struct RecordsItem {
            static constexpr bool kRecord = true;
            std::string id;
            std::string mission_id;
            std::string bonus_type;
            double bonus = 0;
            int multiply = 0;
            std::string cost_type;
            double cost = 0;
            std::string time;
            template <typename V>
            void Fields(V& v) {
                v("id", id);
                v("mission_id", mission_id);
                v("bonus_type", bonus_type);
                v("bonus", bonus);
                v("multiply", multiply);
                v("cost_type", cost_type);
                v("cost", cost);
                v("time", time);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::vector<RecordsItem> records;
            int total = 0;
            int page_index = 0;
            // Reads as 0 when the answer omits it, so check it before dividing total by it to get
            // a number of pages.
            int page_size = 0;
            std::string begin;
            std::string end;
            template <typename V>
            void Fields(V& v) {
                v("records", records);
                v("total", total);
                v("page_index", page_index);
                v("page_size", page_size);
                v("begin", begin);
                v("end", end);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    // Keyed like Mission_Query without the paging, but its answer has no payload type, so no
    // records can be expected from it.
    struct Mission_Count {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string days = "days";
        };
        using DataReceive = CreditBareEnvelope;
    };
    // One past request.
    struct WithdrawRecord {
        static constexpr bool kRecord = true;
        std::string id;
        std::string mission_id;
        std::string user_id;
        // amount and coin use different units: an amount of 0.5 and a coin of 50 are the same sum,
        // so convert one before comparing them.
        double amount = 0;  // yuan
        int coin = 0;       // hundredths of a yuan spent
        std::string pay_remark;
        // Holds the time as well as the day, so two requests made on one day can differ as
        // strings. To group by day, compare the first ten characters only.
        std::string requested_day;  // "yyyy-MM-dd HH:mm:ss"
        std::string withdraw_channel;
        int status = 0;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
            v("mission_id", mission_id);
            v("user_id", user_id);
            v("amount", amount);
            v("coin", coin);
            v("pay_remark", pay_remark);
            v("requested_day", requested_day);
            v("withdraw_channel", withdraw_channel);
            v("status", status);
        }
    };
    // One withdrawal offer.
    struct MissionRecord {
        static constexpr bool kRecord = true;
        std::string id;
        double amount = 0;  // yuan
        // The default of 0 falls in the unlimited range, so an offer sent without a limit reads as
        // one that can be taken any number of times.
        int limit = 0;      // below 1: any number of times
        std::string text;
        std::string description;
        bool isfree = false;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
            v("amount", amount);
            v("limit", limit);
            v("text", text);
            v("description", description);
            v("isfree", isfree);
        }
    };
    struct Get_Withdraw_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        // Carries past requests and current offers together. The lists have different element
        // types and independent lengths, so an index into one says nothing about the other.
        struct SubData {
            static constexpr bool kRecord = true;
            std::vector<WithdrawRecord> records;
            std::vector<MissionRecord> missions;
            // A whole number: the Reader in CreditHttpPortData.cpp refuses a value such as 1.5 for
            // an int and leaves 0 here, so test for 0 before dividing by it.
            int today_exchange_rate = 0;
            std::string withdraw_channel;
            bool withdraw_offer_phone = false;
            template <typename V>
            void Fields(V& v) {
                v("records", records);
                v("missions", missions);
                v("today_exchange_rate", today_exchange_rate);
                v("withdraw_channel", withdraw_channel);
                v("withdraw_offer_phone", withdraw_offer_phone);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    // The change and the balances after a request.
    struct WithdrawDeltas {
        // All the members are double, so 12 and 12.5 are both accepted when read. SubmitDeltas has
        // members of the same names but partly of type int, so the two records are not
        // interchangeable.
        static constexpr bool kRecord = true;
        double coin_delta = 0;
        double cash_delta = 0;
        double current_coin = 0;
        double current_cash = 0;
        template <typename V>
        void Fields(V& v) {
            v("coin_delta", coin_delta);
            v("cash_delta", cash_delta);
            v("current_coin", current_coin);
            v("current_cash", current_cash);
        }
    };
    struct Withdraw_Request {
        // The longest of the three request forms: real_name, id_card, channel, phone_no and
        // withdraw_channel are keys that the other two do not have.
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
        using DataReceive = CreditEnvelope<WithdrawDeltas>;
    };
    // Its four keys all occur in Withdraw_Request as well, but the structs are unrelated, so a key
    // renamed in one has to be renamed in the other by hand.
    struct Withdraw_WxPay_Request {
        struct DataSend {
            std::string user_id = "user_id";
            std::string mission_id = "mission_id";
            std::string pay_remark = "pay_remark";
            std::string comment = "comment";
        };
        using DataReceive = CreditEnvelope<WithdrawDeltas>;
    };
    // gift_id stands where the other two forms have mission_id. DataReceive is the same C++ type
    // in all three, so an overload or specialization on it cannot tell these endpoints apart.
    struct Exchange_Request {
        struct DataSend {
            std::string user_id = "user_id";
            std::string gift_id = "gift_id";
            std::string email = "email";
            std::string contact = "contact";
            std::string comment = "comment";
        };
        using DataReceive = CreditEnvelope<WithdrawDeltas>;
    };
};

}  // namespace Morvik
