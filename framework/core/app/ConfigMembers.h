#pragma once
// Reading a config asset's members leniently: a missing member (or a null
// text) keeps its default, and one of the wrong type keeps it too, with the
// warning "<owner>: ignored a bad value of <member>".
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/log/Log.h"

namespace Morvik {

class ConfigMembers {
public:
    explicit constexpr ConfigMembers(const char* owner) : m_Owner(owner) {}

    void Warn(const std::string& member) const { Log::w(std::string(m_Owner) + ": ignored a bad value of " + member); }

    void Read(const nlohmann::json& json, const char* member, std::string& out) const {
        auto it = json.find(member);
        if (it == json.end() || it->is_null()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            Warn(member);
    }

    void Read(const nlohmann::json& json, const char* member, bool& out) const {
        auto it = json.find(member);
        if (it == json.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            Warn(member);
    }

    void Read(const nlohmann::json& json, const char* member, std::int64_t& out) const {
        auto it = json.find(member);
        if (it == json.end()) return;
        if (it->is_number_integer())
            out = it->get<std::int64_t>();
        else
            Warn(member);
    }

    void Read(const nlohmann::json& json, const char* member, int& out) const {
        std::int64_t value = out;
        Read(json, member, value);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            out = static_cast<int>(value);
        else
            Warn(member);
    }

private:
    const char* m_Owner;
};

}  // namespace Morvik
