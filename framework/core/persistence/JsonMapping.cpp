#include "framework/core/persistence/JsonMapping.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"

namespace Morvik::json_io {
namespace {

template <typename Number>
void AppendNumber(std::string& text, Number value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void Print(const Out& value, std::string& text) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            text += '{';
            bool first = true;
            for (const auto& [name, member] : value.get_ref<const Out::object_t&>()) {
                if (!first) text += ',';
                first = false;
                AppendJsonString(text, name);
                text += ':';
                Print(member, text);
            }
            text += '}';
            return;
        }
        case nlohmann::json::value_t::array: {
            text += '[';
            bool first = true;
            for (const Out& item : value.get_ref<const Out::array_t&>()) {
                if (!first) text += ',';
                first = false;
                Print(item, text);
            }
            text += ']';
            return;
        }
        case nlohmann::json::value_t::string: AppendJsonString(text, value.get_ref<const std::string&>()); return;
        case nlohmann::json::value_t::boolean: text += value.get<bool>() ? "true" : "false"; return;
        case nlohmann::json::value_t::number_integer: AppendNumber(text, value.get<std::int64_t>()); return;
        case nlohmann::json::value_t::number_unsigned: AppendNumber(text, value.get<std::uint64_t>()); return;
        case nlohmann::json::value_t::number_float: AppendNumber(text, value.get<double>()); return;
        default: text += "null"; return;
    }
}

template <typename Parse>
bool ReadTree(Parse&& parse, const std::function<bool(const In&)>& map, std::string& error) {
    In tree;
    try {
        tree = parse();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    return map(tree);
}

}  // namespace

void PutNull(Out& out) { out = nullptr; }
void PutBool(Out& out, bool value) { out = value; }
void PutInt(Out& out, std::int64_t value) { out = value; }
void PutUInt(Out& out, std::uint64_t value) { out = value; }
void PutString(Out& out, std::string_view value) { out = std::string(value); }

void PutDouble(Out& out, double value) {
    if (std::isfinite(value)) out = value;
    else out = nullptr;
}

void PutFloat(Out& out, float value) {
    if (!std::isfinite(value)) {
        out = nullptr;
        return;
    }
    char buffer[32];
    auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double nearest = 0;
    std::from_chars(buffer, printed.ptr, nearest);
    out = nearest;
}

void PutArray(Out& out, std::size_t reserve) {
    out = Out::array();
    out.get_ref<Out::array_t&>().reserve(reserve);
}

Out& Append(Out& array) { return array.get_ref<Out::array_t&>().emplace_back(); }

void PutObject(Out& out, std::size_t reserve) {
    out = Out::object();
    out.get_ref<Out::object_t&>().reserve(reserve);
}

Out& AddMember(Out& object, std::string_view name) {
    // The vector's own emplace_back: the ordered map's emplace would search for a repeat.
    auto& members = object.get_ref<Out::object_t&>();
    return members.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple()).second;
}

Kind KindOf(const In& in) {
    switch (in.type()) {
        case nlohmann::json::value_t::null: return Kind::Null;
        case nlohmann::json::value_t::boolean: return Kind::Boolean;
        case nlohmann::json::value_t::number_integer: return Kind::Integer;
        case nlohmann::json::value_t::number_unsigned: return Kind::Unsigned;
        case nlohmann::json::value_t::number_float: return Kind::Real;
        case nlohmann::json::value_t::string: return Kind::String;
        case nlohmann::json::value_t::array: return Kind::Array;
        case nlohmann::json::value_t::object: return Kind::Object;
        default: return Kind::Other;
    }
}

bool GetBool(const In& in) { return in.is_boolean() && in.get<bool>(); }
std::int64_t GetInt(const In& in) { return in.is_number() ? in.get<std::int64_t>() : 0; }
std::uint64_t GetUInt(const In& in) { return in.is_number() ? in.get<std::uint64_t>() : 0; }
double GetDouble(const In& in) { return in.is_number() ? in.get<double>() : 0; }

std::string_view GetString(const In& in) {
    if (!in.is_string()) return {};
    return in.get_ref<const std::string&>();
}

std::size_t Size(const In& in) { return in.is_array() || in.is_object() ? in.size() : 0; }

const In& ItemAt(const In& array, std::size_t index) { return array.get_ref<const In::array_t&>()[index]; }

bool ForEachMember(const In& object, void* context, MemberVisitor visit) {
    if (!object.is_object()) return true;
    for (const auto& [name, value] : object.get_ref<const In::object_t&>())
        if (!visit(context, name, value)) return false;
    return true;
}

std::string SaveJsonText(const std::function<void(Out&)>& fill) {
    Out tree;
    fill(tree);
    std::string text;
    Print(tree, text);
    return text;
}

bool ReadJsonText(std::string_view text, const std::function<bool(const In&)>& map, std::string& error) {
    return ReadTree([&] { return In::parse(text.begin(), text.end()); }, map, error);
}

bool ReadCbor(std::string_view bytes, const std::function<bool(const In&)>& map, std::string& error) {
    return ReadTree([&] { return In::from_cbor(bytes.begin(), bytes.end()); }, map, error);
}

std::optional<std::string> CborOfJsonText(std::string_view text) {
    // Through the plain tree, whose members are sorted: binary files have always had that order.
    In tree = In::parse(text.begin(), text.end(), nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    std::vector<std::uint8_t> bytes = In::to_cbor(tree);
    return std::string(bytes.begin(), bytes.end());
}

void AppendJsonString(std::string& out, std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            std::size_t subpart = 1;
            const std::size_t length = engine::utf8_sequence_length(value, i, &subpart);
            if (length == 0) {
                out += engine::kReplacementUtf8;
                i += subpart;
            } else {
                out.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace Morvik::json_io
