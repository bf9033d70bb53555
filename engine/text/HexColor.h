#pragma once
// The one hexadecimal colour reader: "RRGGBB" or "RRGGBBAA", two hex digits
// (either case) per channel, nothing before or after. Callers whose form has
// a leading '#' take it off first.
#include <optional>
#include <string_view>

#include "engine/platform/Math.h"

namespace engine {

// Alpha is 1 for six digits.
std::optional<Color> parse_hex_color(std::string_view digits);

}  // namespace engine
