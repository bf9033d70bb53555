/*
 * Turns the text of a credit answer into typed records, and payload records back into ordered
 * JSON. ParseAnswer checks the envelope first, then ReadRest picks the payload's shape by answer
 * type and descends through ReadData, ReadList and ReadRecord. The free Fields functions serve
 * both directions: with a Reader they fill a record, with a Writer they emit it, so names agree
 * both ways. A broken envelope rejects the answer with an error text, while a badly typed member
 * inside it costs that member alone.
 */
#include "framework/credit/protocol/CreditHttpPortData.h"

#include <nlohmann/json.hpp>

#include "engine/net/UrlEncode.h"
#include "framework/core/log/Log.h"
#include "framework/credit/protocol/CreditRecordJson.h"

namespace Morvik {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using P = CreditHttpPortData;

// Reads members into a record; a member of the wrong type keeps its default.
class Reader {
public:
    Reader(const Json& json, const char* record) : m_Json(json), m_Record(record) {}

    // Overload resolution prefers this non-template form for an optional number; the template
    // below would refuse the type, as Fits has no case for it.
    void operator()(const char* member, std::optional<double>& out) const {
        auto it = m_Json.find(member);
        if (it == m_Json.end() || it->is_null()) return;
        double value = 0;
        (*this)(member, value);
        // The second check matters because value is still 0 after a mismatch. With
        // daily_bonus_limit sent as "5", the call above logs it and out stays empty; storing the 0
        // would make it a cap of zero.
        if (it->is_number()) out = value;
    }

    template <typename T>
    void operator()(const char* member, T& out) const {
        auto it = m_Json.find(member);
        // Null counts as absent and is passed over without a log line, so the warning is kept for
        // values that are there but do not fit.
        if (it == m_Json.end() || it->is_null()) return;
        if (!Fits<T>(*it)) {
            Log::w(std::string("credit answer: ") + m_Record + "." + member + " has the wrong type; its default stays");
            return;
        }
        out = it->get<T>();
    }

private:
    template <typename T>
    static bool Fits(const Json& value) {
        if constexpr (std::is_same_v<T, std::string>) return value.is_string();
        if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
        // A JSON 5.0 is held as a float and fails here, as does 3000000000, which lies above
        // INT32_MAX (2147483647). The range test has to come before get<int>, which would narrow
        // the number silently.
        if constexpr (std::is_same_v<T, int>)
            return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                   value.get<std::int64_t>() <= INT32_MAX;
        // Takes integers as well as fractions, so a bonus of 5 and one of 5.5 both fit.
        if constexpr (std::is_same_v<T, double>) return value.is_number();
        // Reached by a type with no line above: a new member type needs its own test here, or its
        // values are logged and dropped.
        return false;
    }

    // Held by reference, so the parsed document must outlive the Reader; each one is made and used
    // within a single function.
    const Json& m_Json;
    const char* m_Record;
};

class Writer {
public:
    explicit Writer(OrderedJson& json) : m_Json(json) {}
    template <typename T>
    void operator()(const char* member, const T& value) const {
        // A new key goes to the end of an ordered_json, so the order of the calls becomes the
        // order on the wire.
        m_Json[member] = value;
    }
    // An empty optional goes out as null, so the member is present either way; Reader takes that
    // null back as empty.
    void operator()(const char* member, const std::optional<double>& value) const {
        if (value)
            m_Json[member] = *value;
        else
            m_Json[member] = nullptr;
    }

private:
    OrderedJson& m_Json;
};

// The requires clause chooses the list by record type, and remove_const_t lets one list accept a
// mutable record to read into and a const one to write from. The strings are the wire names, so
// changing one changes both directions.
template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::Get_Mission_Info::SubDataItem>
void Fields(R& r, const Visit& v) {
    v("id", r.id);
    v("name", r.name);
    v("limit_type", r.limit_type);
    v("limit", r.limit);
    v("bonus_type", r.bonus_type);
    v("bonus", r.bonus);
    v("bonus_max", r.bonus_max);
    v("daily_bonus_limit", r.daily_bonus_limit);
    v("cost_type", r.cost_type);
    v("cost", r.cost);
    v("support_multiply", r.support_multiply);
    v("support_client_control", r.support_client_control);
    v("max_multiply", r.max_multiply);
}
template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::SubmitRecord>
void Fields(R& r, const Visit& v) {
    v("id", r.id);
    v("user_id", r.user_id);
    v("mission_id", r.mission_id);
    v("bonus_type", r.bonus_type);
    v("bonus", r.bonus);
    v("multiply", r.multiply);
    v("cost_type", r.cost_type);
    v("cost", r.cost);
    v("executed_at", r.executed_at);
    v("multiply_at", r.multiply_at);
}
// The members after the record, shared by the submit and the multiply answers.
template <typename R, typename Visit>
void DeltaFields(R& r, const Visit& v) {
    // Works on whatever has these four members; both answers get them from SubmitDeltas.
    v("coin_delta", r.coin_delta);
    v("cash_delta", r.cash_delta);
    v("current_coin", r.current_coin);
    v("current_cash", r.current_cash);
}
template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::Mission_Query::RecordsItem>
void Fields(R& r, const Visit& v) {
    v("id", r.id);
    v("mission_id", r.mission_id);
    v("bonus_type", r.bonus_type);
    v("bonus", r.bonus);
    v("multiply", r.multiply);
    v("cost_type", r.cost_type);
    v("cost", r.cost);
    v("time", r.time);
}

template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::WithdrawRecord>
void Fields(R& r, const Visit& v) {
    v("id", r.id);
    v("mission_id", r.mission_id);
    v("user_id", r.user_id);
    v("amount", r.amount);
    v("coin", r.coin);
    v("pay_remark", r.pay_remark);
    v("requested_day", r.requested_day);
    v("withdraw_channel", r.withdraw_channel);
    v("status", r.status);
}
template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::MissionRecord>
void Fields(R& r, const Visit& v) {
    v("id", r.id);
    v("amount", r.amount);
    v("limit", r.limit);
    v("text", r.text);
    v("description", r.description);
    v("isfree", r.isfree);
}
template <typename R, typename Visit>
requires std::is_same_v<std::remove_const_t<R>, P::WithdrawDeltas>
void Fields(R& r, const Visit& v) {
    v("coin_delta", r.coin_delta);
    v("cash_delta", r.cash_delta);
    v("current_coin", r.current_coin);
    v("current_cash", r.current_cash);
}

template <typename Record>
Record ReadRecord(const Json& json, const char* name) {
    Record record;
    // A value that is not an object yields a record of defaults, with no log line.
    if (json.is_object()) Fields(record, Reader(json, name));
    return record;
}

// A list member of records; wrong types read as empty.
template <typename Item>
std::vector<Item> ReadList(const Json& json, const char* member) {
    std::vector<Item> items;
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return items;
    if (!it->is_array()) {
        Log::w(std::string("credit answer: ") + member + " has the wrong type; it reads as empty");
        return items;
    }
    // An element that is not an object still takes its place as a default record: [{}, 7] gives
    // two items, so positions match the array.
    for (const Json& item : *it) items.push_back(ReadRecord<Item>(item, member));
    return items;
}

template <typename SubData>
SubData ReadDeltas(const Json& json) {
    SubData data;
    // The record is nested one level down while the deltas sit beside it in data, hence two
    // Readers over different objects.
    if (auto record = json.find("record"); record != json.end())
        data.record = ReadRecord<P::SubmitRecord>(*record, "record");
    DeltaFields(data, Reader(json, "data"));
    return data;
}

// The data member, read by Read; none when absent or null.
template <typename Data, typename Read>
void ReadData(const Json& json, std::optional<Data>& out, const Read& read) {
    auto it = json.find("data");
    if (it == json.end() || it->is_null()) return;
    if (!it->is_object()) {
        Log::w("credit answer: data has the wrong type; it reads as absent");
        return;
    }
    // Reached only for an object, so read can look members up without testing the type again. An
    // empty {} gives a present payload of defaults, where null gives none.
    out = read(*it);
}

// Has no general definition, so an answer type needs its own specialization below before
// ParseAnswer can be instantiated for it.
template <typename R>
void ReadRest(const Json& json, R& out);

template <>
void ReadRest(const Json& json, P::Get_Mission_Info::DataReceive& out) {
    auto it = json.find("data");
    if (it == json.end() || it->is_null()) return;
    // Here data is the array itself. ReadList would turn a wrong type into an empty list, so this
    // test keeps the cases apart: [] leaves data present and empty, an object leaves it absent.
    if (!it->is_array()) {
        Log::w("credit answer: data has the wrong type; it reads as absent");
        return;
    }
    out.data = ReadList<P::Get_Mission_Info::SubDataItem>(json, "data");
}
template <>
void ReadRest(const Json& json, P::Mission_Submit::DataReceive& out) {
    ReadData(json, out.data, [](const Json& j) {
        P::Mission_Submit::SubData data = ReadDeltas<P::Mission_Submit::SubData>(j);
        // The multiply's answer has no rest_count, so it is read outside DeltaFields.
        Reader(j, "data")("rest_count", data.rest_count);
        return data;
    });
}
template <>
void ReadRest(const Json& json, P::Mission_Submit_Multi::DataReceive& out) {
    ReadData(json, out.data, ReadDeltas<P::Mission_Submit_Multi::SubData>);
}
template <>
void ReadRest(const Json& json, P::Mission_Query::DataReceive& out) {
    ReadData(json, out.data, [](const Json& j) {
        P::Mission_Query::SubData data;
        data.records = ReadList<P::Mission_Query::RecordsItem>(j, "records");
        // Serves the plain members only; Reader has no case for a list, so records goes through
        // ReadList.
        const Reader read(j, "data");
        read("total", data.total);
        read("page_index", data.page_index);
        read("page_size", data.page_size);
        read("begin", data.begin);
        read("end", data.end);
        return data;
    });
}
// Nothing beyond code and msg is taken from this answer.
template <>
void ReadRest(const Json&, P::Mission_Count::DataReceive&) {}
template <>
void ReadRest(const Json& json, P::Get_Withdraw_Info::DataReceive& out) {
    ReadData(json, out.data, [](const Json& j) {
        P::Get_Withdraw_Info::SubData data;
        data.records = ReadList<P::WithdrawRecord>(j, "records");
        data.missions = ReadList<P::MissionRecord>(j, "missions");
        const Reader read(j, "data");
        read("today_exchange_rate", data.today_exchange_rate);
        read("withdraw_channel", data.withdraw_channel);
        read("withdraw_offer_phone", data.withdraw_offer_phone);
        return data;
    });
}
// The three request forms answer the same record.
template <>
void ReadRest(const Json& json, P::DataAnswer<P::WithdrawDeltas>& out) {
    ReadData(json, out.data, [](const Json& j) { return ReadRecord<P::WithdrawDeltas>(j, "data"); });
}

template <typename Record>
OrderedJson WriteRecord(const Record& record) {
    OrderedJson json = OrderedJson::object();
    // The record is const here, so R is deduced as const; the temporary Writer fills json through
    // its reference.
    Fields(record, Writer(json));
    return json;
}

}  // namespace

// The constraint leaves out types that satisfy credit_json::Record. error is written only when
// nullopt is returned; on success it keeps what the caller had in it.
template <typename R>
requires(!credit_json::Record<R>) std::optional<R> ParseAnswer(std::string_view body, std::string& error) {
    // The arguments mean no parser callback and no exceptions, so malformed text comes back as a
    // discarded value that has to be tested for.
    Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = json.is_null() ? "the answer is null" : "the answer is not a JSON object";
        return std::nullopt;
    }
    // Reader would tolerate a missing code, so the test is made here: otherwise {"msg":"x"} would
    // pass with the default code.
    auto code = json.find("code");
    if (code == json.end() || !code->is_number_integer()) {
        error = "the answer has no integer code";
        return std::nullopt;
    }
    R out;
    Reader reader(json, "answer");
    reader("code", out.code);
    reader("msg", out.msg);
    // The server escapes its message; it is read back here once ("+" stays "+"), and shown as it reads.
    if (std::optional<std::string> decoded = engine::percent_decode(out.msg)) out.msg = std::move(*decoded);
    // Runs whatever the code is, so a payload sent along with an error code is read as well.
    ReadRest(json, out);
    return out;
}

// The template's body is visible only in this .cpp, so an answer type parsed elsewhere needs a
// line here to link.
template std::optional<P::Get_Mission_Info::DataReceive> ParseAnswer(std::string_view, std::string&);
template std::optional<P::Mission_Submit::DataReceive> ParseAnswer(std::string_view, std::string&);
template std::optional<P::Mission_Submit_Multi::DataReceive> ParseAnswer(std::string_view, std::string&);
template std::optional<P::Mission_Query::DataReceive> ParseAnswer(std::string_view, std::string&);
template std::optional<P::Mission_Count::DataReceive> ParseAnswer(std::string_view, std::string&);
template std::optional<P::Get_Withdraw_Info::DataReceive> ParseAnswer(std::string_view, std::string&);
// Withdraw_WxPay_Request and Exchange_Request name this same type, so this line serves them too;
// repeating it for them would be a duplicate instantiation.
template std::optional<P::Withdraw_Request::DataReceive> ParseAnswer(std::string_view, std::string&);

OrderedJson ToJson(const P::Get_Mission_Info::SubDataItem& data) { return WriteRecord(data); }
template <typename SubData>
static OrderedJson WriteDeltas(const SubData& data) {
    OrderedJson json = OrderedJson::object();
    // Set first so that record leads the output, as it does in SubmitDeltas::Fields.
    json["record"] = WriteRecord(data.record);
    DeltaFields(data, Writer(json));
    return json;
}
OrderedJson ToJson(const P::Mission_Submit::SubData& data) {
    OrderedJson json = WriteDeltas(data);
    json["rest_count"] = data.rest_count;
    return json;
}
OrderedJson ToJson(const P::Mission_Submit_Multi::SubData& data) { return WriteDeltas(data); }
OrderedJson ToJson(const P::Mission_Query::SubData& data) {
    // Starting from array() makes an empty list go out as [], where a default-constructed value
    // would be null.
    OrderedJson records = OrderedJson::array();
    for (const auto& item : data.records) records.push_back(WriteRecord(item));
    OrderedJson json = OrderedJson::object();
    json["records"] = std::move(records);
    json["total"] = data.total;
    json["page_index"] = data.page_index;
    json["page_size"] = data.page_size;
    json["begin"] = data.begin;
    json["end"] = data.end;
    return json;
}
OrderedJson ToJson(const P::Get_Withdraw_Info::SubData& data) {
    OrderedJson records = OrderedJson::array();
    for (const auto& item : data.records) records.push_back(WriteRecord(item));
    OrderedJson missions = OrderedJson::array();
    for (const auto& item : data.missions) missions.push_back(WriteRecord(item));
    OrderedJson json = OrderedJson::object();
    // The order of these assignments, not the order of building the lists, decides the order on
    // the wire.
    json["records"] = std::move(records);
    json["missions"] = std::move(missions);
    json["today_exchange_rate"] = data.today_exchange_rate;
    json["withdraw_channel"] = data.withdraw_channel;
    json["withdraw_offer_phone"] = data.withdraw_offer_phone;
    return json;
}
OrderedJson ToJson(const P::WithdrawDeltas& data) { return WriteRecord(data); }

}  // namespace Morvik
