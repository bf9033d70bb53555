#pragma once
// Finds the font for text: a path given by the caller, else the file named
// by TALLOWIN_FONT, else what fontconfig picks for "WenQuanYi Micro Hei",
// else the Debian package's known path.
#include <filesystem>
#include <optional>

namespace engine {

inline constexpr const char* kKnownCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// explicit_path, when given, is the only candidate (tests use it to force a
// missing font). Null when nothing usable was found.
std::optional<std::filesystem::path> find_cjk_font(const std::optional<std::filesystem::path>& explicit_path = {});

}  // namespace engine
