#pragma once
// Percent-encoding of one URL component (a path segment, a query key or
// value): RFC 3986 unreserved characters stay, every other byte is %XX.
#include <string>
#include <string_view>

namespace engine {

std::string percent_encode(std::string_view component);

}  // namespace engine
