#pragma once
// Percent-encoding of one URL component (a path segment, a query key or
// value): RFC 3986 unreserved characters stay, every other byte is %XX.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string percent_encode(std::string_view component);

// How a "+" reads when decoding: a query written as a form means a space by it.
enum class PlusSign { Stays, IsSpace };

// The bytes a component stands for; none when a "%" is not followed by two
// hex digits.
std::optional<std::string> percent_decode(std::string_view component, PlusSign plus = PlusSign::Stays);

}  // namespace engine
