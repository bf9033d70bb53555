/*
 * Turns a locale name, given by the caller or found in the environment, into a language number.
 * The name is cut at its charset or modifier, lowered and split into language and region. Chinese
 * and a few alias codes are settled first; the rest are looked up by their place in one table.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Two-letter codes by number, 0 to 39.
constexpr std::array<const char*, 40> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
};

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 127 may be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int system_language_from_locale(std::string_view locale) {
    // "ll_RR.charset@modifier": the language, then the region or script.
    const std::size_t cut = locale.find_first_of(".@");
    const std::string name = lower(locale.substr(0, cut));
    if (name.empty() || name == "c" || name == "posix") return kSystemLanguageUnknown;
    const std::size_t sep = name.find_first_of("_-");
    const std::string language = name.substr(0, sep);
    const std::string region = sep == std::string::npos ? std::string() : name.substr(sep + 1);
    // Chinese is settled before the table, where "zh" would give 6 whatever the region.
    if (language == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return kSystemLanguageChineseTraditional;
        if (region == "cn" || region == "sg" || region == "hans") return kSystemLanguageChineseSimplified;
        return kSystemLanguageChinese;
    }
    if (language == "nn" || language == "no") return 26;  // Norwegian, whichever form
    if (language == "iw") return 17;                      // the old code of Hebrew
    if (language == "in") return 20;                      // the old code of Indonesian
    if (language == "hr" || language == "bs") return 31;  // counted as Serbo-Croatian
    // The index is the answer, so the table's order must not change: "en" gives 10, "de" 15, and
    // the 26 above is the place of "nb".
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (language == kCodes[i]) return static_cast<int>(i);
    return kSystemLanguageUnknown;
}

int system_language_from_environment() {
    // The first variable that is set and not empty decides alone: LC_ALL=C with LANG=de_DE gives
    // unknown, not German.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return system_language_from_locale(value);
    return kSystemLanguageUnknown;
}

}  // namespace engine
