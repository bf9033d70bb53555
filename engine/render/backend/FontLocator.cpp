/*
 * Chooses one font file by trying sources in order: the caller's path, the environment variable, a
 * fontconfig match, then the known path. find_cjk_font() drives this, and the last two steps run
 * once a process, in system_font(), which keeps their answer. match_cjk_font() only looks, while
 * settle_cjk_font() applies the fallback and warns.
 */
#include "engine/render/backend/FontLocator.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "engine/platform/LogSink.h"

namespace engine {
namespace {

bool is_file(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as no file instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Characters every font for the game's texts must have.
constexpr FcChar32 kChineseSamples[] = {0x4E2D, 0x6587, 0x7530, 0x9EA6};  // 中 文 田 麦

bool covers_chinese(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return false;
    for (FcChar32 c : kChineseSamples)
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

std::optional<std::filesystem::path> system_font() {
    static std::once_flag once;
    static std::optional<std::filesystem::path> found;
    // Concurrent first callers wait here for the one lookup, so its warning is logged at most
    // once. An empty result is kept as well.
    std::call_once(once, [] { found = settle_cjk_font(match_cjk_font()); });
    return found;
}

}  // namespace

std::optional<std::filesystem::path> settle_cjk_font(CjkFontMatch match) {
    std::optional<std::filesystem::path> found = match.file;
    if (!found && is_file(kKnownCjkFontPath)) {
        found = std::filesystem::path(kKnownCjkFontPath);
        // The known path belongs to the package, so finding it counts as bundled and gives no
        // warning.
        match.bundled = true;
    }
    if (match.bundled) return found;
    if (found) {
        LogSink::write(LogKind::Warning, std::string("The CJK font of the ") + kCjkFontPackage +
                                             " package is missing; Chinese text uses " + found->string());
    } else {
        LogSink::write(LogKind::Warning,
                       std::string("No font for Chinese text was found; install the ") + kCjkFontPackage + " package");
    }
    return found;
}

CjkFontMatch match_cjk_font() {
    CjkFontMatch out;
    // A configuration of its own, read now, so that the environment
    // (FONTCONFIG_FILE) of this moment decides.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kCjkFontFamily));
    // Substitution works on what the pattern already holds, so language and family are added
    // before it, and both substitutions come before the match.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    // Fontconfig answers with the nearest font even when none fits the request, so the match
    // counts only if it has all the sample characters.
    if (font && result == FcResultMatch && covers_chinese(font)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file &&
            is_file(reinterpret_cast<const char*>(file))) {
            // The string belongs to the font pattern, so it is copied into a path before the
            // pattern is destroyed below.
            out.file = std::filesystem::path(reinterpret_cast<const char*>(file));
            // A font may list several family names, for instance one per language; any of them
            // equal to the bundled name is enough.
            for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
                out.bundled = out.bundled || std::string_view(reinterpret_cast<const char*>(family)) == kCjkFontFamily;
        }
    }
    if (font) FcPatternDestroy(font);
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return out;
}

std::optional<std::filesystem::path> find_cjk_font(const std::optional<std::filesystem::path>& explicit_path) {
    if (explicit_path) {
        if (is_file(*explicit_path)) return explicit_path;
        // No fallback here: a caller's path that is no file gives null even when a system font
        // exists.
        return std::nullopt;
    }
    // Read on every call, unlike the system font; an empty value counts as unset.
    if (const char* env = std::getenv("TALLOWIN_FONT"); env && *env) {
        if (is_file(env)) return std::filesystem::path(env);
        LogSink::write(LogKind::Warning,
                       std::string("TALLOWIN_FONT names no font file: '") + env + "'; using the system font instead");
    }
    return system_font();
}

}  // namespace engine
