#pragma once
// Finds the font for text: a path given by the caller, else the file named
// by TALLOWIN_FONT, else what the fontconfig library picks for Chinese text
// (preferring the bundled "WenQuanYi Micro Hei"), else the Debian package's
// known path. When the bundled font is not there, one warning names its
// package.
#include <filesystem>
#include <optional>

namespace engine {

inline constexpr const char* kKnownCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";
inline constexpr const char* kCjkFontPackage = "fonts-wqy-microhei";

// explicit_path, when given, is the only candidate (tests use it to force a
// missing font). Null when nothing usable was found.
std::optional<std::filesystem::path> find_cjk_font(const std::optional<std::filesystem::path>& explicit_path = {});

// One fresh fontconfig lookup (find_cjk_font keeps the first one): the file
// of the best font that covers Chinese, and whether it is the bundled one.
struct CjkFontMatch {
    std::optional<std::filesystem::path> file;
    bool bundled = false;
};
CjkFontMatch match_cjk_font();

// The font a lookup leads to: its file, else the known path; warns (naming
// the package) when that is not the bundled font. find_cjk_font does this
// once a process.
std::optional<std::filesystem::path> settle_cjk_font(CjkFontMatch match);

}  // namespace engine
