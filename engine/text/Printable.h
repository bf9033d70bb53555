#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text as it may be shown on a terminal or in a log line: control
// codes (C0, DEL, C1), the backslash and bytes that are not UTF-8 as \xNN,
// whole characters as they are; cut after shown bytes (never inside a
// character), with "..." when something was left off.
std::string printable_text(std::string_view text, std::size_t shown);

}  // namespace engine
