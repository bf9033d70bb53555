#pragma once
// Reads and writes the records that list their members in Fields(v) (see
// CreditEnvelope.h): texts, flags, 32- and 64-bit integers, floats, and
// optionals, lists and text-keyed maps of any of these or of records. A
// member that is absent or null keeps its default; one of the wrong type
// keeps it too, with a warning naming it.
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/UrlEncode.h"
#include "framework/core/log/Log.h"

namespace Morvik::credit_json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <typename T>
concept Record = requires {
    T::kRecord;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename T>
struct IsMap<std::map<std::string, T>> : std::true_type {};

class Reader;

// False when the value is not of the member's kind.
template <typename T>
bool ReadValue(const Json& value, T& out, const std::string& where);

class Reader {
public:
    Reader(const Json& json, std::string where) : m_Json(json), m_Where(std::move(where)) {}

    template <typename T>
    void operator()(const char* member, T& out) const {
        auto it = m_Json.find(member);
        if (it == m_Json.end() || it->is_null()) return;
        const std::string where = m_Where + "." + member;
        T read{};
        if (ReadValue(*it, read, where))
            out = std::move(read);
        else
            Log::w("credit answer: " + where + " has the wrong type; its default stays");
    }

private:
    const Json& m_Json;
    std::string m_Where;
};

template <typename T>
bool ReadValue(const Json& value, T& out, const std::string& where) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!value.is_number_integer()) return false;
        const std::int64_t v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (!value.is_number_integer()) return false;
        out = value.get<std::int64_t>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.is_number()) return false;
        out = value.get<double>();
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (value.is_null()) return true;
        if (!ReadValue(value, inner, where)) return false;
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return false;
        out.clear();
        for (const Json& item : value) {
            typename T::value_type read{};
            if (!item.is_null() && !ReadValue(item, read, where + "[]"))
                Log::w("credit answer: an item of " + where + " has the wrong type; it reads as empty");
            out.push_back(std::move(read));
        }
    } else if constexpr (IsMap<T>::value) {
        if (!value.is_object()) return false;
        out.clear();
        for (const auto& [key, item] : value.items()) {
            typename T::mapped_type read{};
            if (!item.is_null() && !ReadValue(item, read, where + "." + key))
                Log::w("credit answer: " + where + "." + key + " has the wrong type; it reads as empty");
            out.emplace(key, std::move(read));
        }
    } else if constexpr (Record<T>) {
        if (!value.is_object()) return false;
        Reader reader(value, where);
        out.Fields(reader);
    } else {
        static_assert(sizeof(T) == 0, "a member kind the credit records do not use");
    }
    return true;
}

template <typename T>
OrderedJson WriteValue(const T& value);

class Writer {
public:
    explicit Writer(OrderedJson& json) : m_Json(json) {}
    template <typename T>
    void operator()(const char* member, const T& value) const {
        m_Json[member] = WriteValue(value);
    }

private:
    OrderedJson& m_Json;
};

template <typename T>
OrderedJson WriteValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& item : value) list.push_back(WriteValue(item));
        return list;
    } else if constexpr (IsMap<T>::value) {
        OrderedJson map = OrderedJson::object();
        for (const auto& [key, item] : value) map[key] = WriteValue(item);
        return map;
    } else if constexpr (Record<T>) {
        OrderedJson json = OrderedJson::object();
        Writer writer(json);
        // Fields only reads the members here; it is written once for both directions.
        const_cast<T&>(value).Fields(writer);
        return json;
    } else {
        return OrderedJson(value);
    }
}

// The answer in the body, or none (with why in error) when the body is not a
// JSON object with a 32-bit integer code. The server escapes its message; it
// is read back once here ("+" stays "+").
template <typename R>
std::optional<R> ParseRecord(std::string_view body, std::string& error) {
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = json.is_null() ? "the answer is null" : "the answer is not a JSON object";
        return std::nullopt;
    }
    auto code = json.find("code");
    int ignored = 0;
    if (code == json.end() || !ReadValue(*code, ignored, "answer.code")) {
        error = "the answer has no integer code";
        return std::nullopt;
    }
    R out;
    Reader reader(json, "answer");
    out.Fields(reader);
    if (std::optional<std::string> decoded = engine::percent_decode(out.msg)) out.msg = std::move(*decoded);
    return out;
}

}  // namespace Morvik::credit_json
