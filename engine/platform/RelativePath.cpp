/*
 * Judges a path by its text alone, without touching the disk, and answers the first rule it breaks
 * as a string literal, so the view stays valid. One-segment names take a route of their own,
 * before the empty check, so an empty one passes; other paths are walked part by part.
 */
#include "engine/platform/RelativePath.h"

namespace engine {

namespace {

std::optional<std::string_view> segment_fault(std::string_view segment) {
    if (segment.find_first_of("/\\") != std::string_view::npos) return "it holds a separator";
    if (segment.find("..") != std::string_view::npos) return "it holds \"..\"";
    if (segment == ".") return "it is \".\"";
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> relative_path_fault(std::string_view path, RelativePathRules rules) {
    if (path.find('\0') != std::string_view::npos) return "it holds a NUL character";
    if (rules.one_segment) return segment_fault(path);
    if (path.empty()) return "it is empty";
    if (path.front() == '/' || path.front() == '\\' || (path.size() >= 2 && path[1] == ':')) return "it is absolute";
    if (!rules.dot_parts && path.find('\\') != std::string_view::npos) return "it holds a backslash";
    const std::string_view separators = rules.dot_parts ? std::string_view("/\\") : std::string_view("/");
    std::size_t start = 0;
    // The <= gives the end of the path a turn too: "a/" yields "a", then an empty part at 2, which
    // the strict rules refuse.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of(separators, start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") return "it leaves its folder";
        if (!rules.dot_parts && (part.empty() || part == ".")) return "it has an empty or \".\" part";
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace engine
