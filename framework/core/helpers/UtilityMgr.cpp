/*
 * Looks up a ratio for the system language and passes vibration requests on. The language comes
 * from an installed provider or, without one, from the locale environment variables, whose code is
 * translated to an English language name. That name is the key into a dictionary filled from a
 * fixed table, at the latest by the first query. The names in the two tables must therefore be
 * spelled alike, or a language falls to the unlisted ratio.
 */
#include "framework/core/helpers/UtilityMgr.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/CustomVibration.h"

namespace Morvik {
namespace {

// Ratio to languages, in this order; the first ratio listed for a name wins.
const std::vector<std::pair<float, std::vector<const char*>>>& CountryRatioTable() {
    static const std::vector<std::pair<float, std::vector<const char*>>> table = {
        {1.0f, {"Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"Spanish"}},
        {0.36f, {"Latvian", "Italian", "Greek", "Bulgarian"}},
        {0.1f, {"SerboCroatian", "Indonesian", "Hungarian", "Russian", "Ukrainian"}},
    };
    return table;
}

constexpr float kUnlistedRatio = 0.1f;

}  // namespace

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, names] : CountryRatioTable())
        for (const char* name : names) m_RatioDic.emplace(name, ratio);  // keeps an earlier entry
}

void UtilityMgr::Vibrate() { CustomVibration::VibrateDefault(); }

float UtilityMgr::getRatio() {
    // Emptiness serves as the "not filled yet" flag, so a dictionary with any entry is taken as
    // complete.
    if (m_RatioDic.empty()) InitCountryRatio();
    std::string language = SystemLanguage();
    auto it = m_RatioDic.find(language);
    if (it != m_RatioDic.end()) {
        Log::i("lang ==>" + language + "ratio ==>" + RealToText(it->second));
        return it->second;
    }
    // The 0.1 in this text is separate from kUnlistedRatio; a change to one has to be made in
    // both.
    Log::i("nodic lang ==>" + language + "ratio ==>" + "0.1");
    return kUnlistedRatio;
}

std::string UtilityMgr::SystemLanguage() const {
    // A provider's answer is final: even an empty text is used without looking at the environment.
    if (m_LanguageProvider) return m_LanguageProvider();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over. The first one with text decides, even
        // if it names no language: LC_ALL=C gives "Unknown" although LANG may hold de_DE.
        if (value && *value) return LanguageNameFromLocale(value);
    }
    return "Unknown";
}

std::string UtilityMgr::LanguageNameFromLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    std::string code;
    for (char c : locale) {
        // Cuts at the first separator, so "pt_BR.UTF-8" leaves "pt".
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (code == "zh") {
        // Searches the whole locale and minds the case: zh_TW and zh-Hant are traditional, while
        // zh_CN and a plain zh are simplified.
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                           locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [iso, name] : kNames)
        if (code == iso) return name;
    return "Unknown";
}

}  // namespace Morvik
