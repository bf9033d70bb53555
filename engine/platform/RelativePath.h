#pragma once
#include <optional>
#include <string_view>

namespace engine {

// How strict a path check is. The default: a path relative to a root that
// cannot leave it: not empty, not absolute (no leading "/" or drive letter),
// no "." or ".." part, no empty part, no backslash or NUL.
struct RelativePathRules {
    // The data folder's names: "." and empty parts ("a/./b", "a//b") pass, and
    // a backslash separates parts as "/" does (so ".." is caught either way).
    bool dot_parts = false;
    // One segment of a URL path (the remote settings' app, channel and key):
    // no separator at all and ".." nowhere in it, not "."; empty passes.
    bool one_segment = false;
};

// Why the path breaks the rules, or nothing when it keeps them.
std::optional<std::string_view> relative_path_fault(std::string_view path, RelativePathRules rules = {});

inline bool is_safe_relative_path(std::string_view path, RelativePathRules rules = {}) {
    return !relative_path_fault(path, rules);
}

}  // namespace engine
