#pragma once
// A template field that takes an ease by name ("OutBack").
#include <string>

#include "engine/anim/Ease.h"
#include "engine/scene/Fields.h"

namespace engine {

template <typename C>
Field ease_field(std::string name, Ease C::*member) {
    return custom<C>(std::move(name), [member](C& c, const nlohmann::json& v, std::string& error) {
        auto ease = v.is_string() ? ease_from_name(v.get<std::string>()) : std::nullopt;
        if (!ease) {
            error = "expected an ease name";
            return false;
        }
        c.*member = *ease;
        return true;
    });
}

}  // namespace engine
