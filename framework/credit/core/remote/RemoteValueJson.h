#pragma once
// Reading a remote value's JSON record member by member: a member that is
// absent or null keeps the field's default; one of another type refuses the
// whole value, with why in error. Text members also take numbers (as their
// JSON text), since the service's editors write either.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Morvik::remote_json {

using Json = nlohmann::json;

// The JSON object of a value, or none (with why).
inline std::optional<Json> ObjectOf(const std::string& text, std::string& error) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the value is not a JSON object";
        return std::nullopt;
    }
    return json;
}

inline const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

inline bool ReadInt(const Json& object, const char* name, int& field, std::string& error) {
    const Json* member = Member(object, name);
    if (!member) return true;
    if (!member->is_number_integer()) {
        error = std::string(name) + " is not an integer";
        return false;
    }
    field = member->get<int>();
    return true;
}

inline bool ReadBool(const Json& object, const char* name, bool& field, std::string& error) {
    const Json* member = Member(object, name);
    if (!member) return true;
    if (!member->is_boolean()) {
        error = std::string(name) + " is not true or false";
        return false;
    }
    field = member->get<bool>();
    return true;
}

inline bool TextOf(const Json& value, std::string& field) {
    if (value.is_string())
        field = value.get<std::string>();
    else if (value.is_number())
        field = value.dump();
    else
        return false;
    return true;
}

inline bool ReadText(const Json& object, const char* name, std::string& field, std::string& error) {
    const Json* member = Member(object, name);
    if (!member || TextOf(*member, field)) return true;
    error = std::string(name) + " is not a text";
    return false;
}

// A list member, each element read by readOne(element, value, error).
template <typename T, typename ReadOne>
bool ReadList(const Json& object, const char* name, std::vector<T>& field, std::string& error, ReadOne readOne) {
    const Json* member = Member(object, name);
    if (!member) return true;
    if (!member->is_array()) {
        error = std::string(name) + " is not a list";
        return false;
    }
    std::vector<T> list;
    for (const Json& item : *member) {
        T value{};
        if (!readOne(item, value, error)) return false;
        list.push_back(std::move(value));
    }
    field = std::move(list);
    return true;
}

inline bool ReadTextList(const Json& object, const char* name, std::vector<std::string>& field, std::string& error) {
    return ReadList(object, name, field, error, [name](const Json& item, std::string& value, std::string& why) {
        if (TextOf(item, value)) return true;
        why = std::string(name) + " holds something that is not a text";
        return false;
    });
}

}  // namespace Morvik::remote_json
