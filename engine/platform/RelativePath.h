#pragma once
#include <string_view>

namespace engine {

// A path relative to a root that cannot leave it: not empty, not absolute,
// no "." or ".." part, no backslash or NUL.
bool is_safe_relative_path(std::string_view path);

}  // namespace engine
