#pragma once
// Event values read as text, as the jackpot's listeners compare them: a
// mission id arrives as a text, a count as a text or a number.
#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"

namespace Morvik::jackpot {

inline std::optional<std::string> ParamText(const EventParams& params, std::size_t index) {
    if (index >= params.size()) return std::nullopt;
    const std::any& value = params[index];
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* chars = std::any_cast<const char*>(&value)) return std::string(*chars ? *chars : "");
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<double>(&value)) return std::to_string(*number);
    return std::nullopt;
}

}  // namespace Morvik::jackpot
