/*
 * Settles the current language as a number and a file prefix. CheckLanguageEnvironment derives
 * both from the stored preference, or from the device when there is none, and passes the code to
 * SetLang for the prefix. SwitchLanguage stores a new number and runs the same path again before
 * it announces the change.
 */
#include "framework/ui/localisation/I18Mgr.h"

#include <array>
#include <cctype>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"
#include "framework/core/app/Settings.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// The position is the language number that the preferences store, so reordering the entries would
// change the meaning of saved choices.
constexpr std::array<const char*, I18Mgr::LANGUAGE_COUNT> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fu", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "nn",      "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant", "en",
};

}  // namespace

std::optional<std::string_view> I18Mgr::LanguageCode(int language) {
    if (language < 0 || language >= LANGUAGE_COUNT) return std::nullopt;
    return kLanguageCodes[static_cast<std::size_t>(language)];
}

// Without a current Runtime the environment is asked instead. The result may lie outside the
// table; CheckLanguageEnvironment checks the range.
int I18Mgr::DeviceLanguage() {
    const std::string setting = Settings::Get("device_language", "");
    if (!setting.empty()) return engine::system_language_from_locale(setting);
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().system_language() : engine::system_language_from_environment();
}

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    int language = engine::Preferences::get_int(LAN_KEY, -1);
    // A stored number the table does not know counts as no choice.
    if (language < 0 || language >= LANGUAGE_COUNT) language = DeviceLanguage();
    if (language < 0 || language >= LANGUAGE_COUNT) language = NO_LANGUAGE;
    m_Language = language;
    // NO_LANGUAGE still has a table entry, "en", so the prefix becomes "en" while language()
    // reports the engine's number for English.
    if (language == NO_LANGUAGE) m_Language = engine::kSystemLanguageEnglish;
    SetLang(std::string(*LanguageCode(language)));
}

void I18Mgr::SetLang(const std::string& lan) {
    bool known = false;
    for (const char* code : kLanguageCodes) known = known || lan == code;
    if (!known) {
        Log::w("SetLang: not a language code \"{0}\", the prefix stays \"{1}\"", lan, m_LanguagePrefix);
        return;
    }
    // Cuts the code at the underscore: "zh_Hans" gives "zh" and "tw_Hant" gives "tw".
    std::string prefix = lan;
    if (std::size_t underscore = prefix.find('_'); underscore != std::string::npos && underscore > 0)
        prefix.resize(underscore);
    m_LanguagePrefix = engine::ascii_lower(prefix);
}

void I18Mgr::SwitchLanguage(int language) {
    if (language == m_Language) return;
    if (!LanguageCode(language)) {
        Log::w("SwitchLanguage: no language {0}", language);
        return;
    }
    m_Language = language;
    // Must be stored before CheckLanguageEnvironment, which reads the number back from the
    // preferences. The event goes last, so its listeners already see the new prefix.
    engine::Preferences::set_int(LAN_KEY, language);
    CheckLanguageEnvironment();
    EventSystem::S()->Send(EngineEventID::OnLanguageChange);
}

}  // namespace Morvik
