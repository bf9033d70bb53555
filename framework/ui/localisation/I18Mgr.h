#pragma once
// The current language: chosen at start from the stored choice ("lan_key")
// or the device, turned into the short prefix that names the language's
// table file ("zh", "en", "tw"), and switched (stored, then announced with
// OnLanguageChange) on request. Main thread.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/ports/ApplicationLanguage.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class I18Mgr : public TSingleton<I18Mgr>, public ILanguageMgr {
public:
    static constexpr const char* LAN_KEY = "lan_key";
    static constexpr int LANGUAGE_COUNT = 43;  // numbers 0 to 42
    static constexpr int NO_LANGUAGE = 42;

    void OnSingletonInit() override {}

    void Init() override;
    int language() const { return m_Language; }
    const std::string& langugePrefix() const { return m_LanguagePrefix; }

    void SwitchLanguage(int language);
    void CheckLanguageEnvironment();
    // Only codes of the language table are taken; anything else keeps the prefix.
    void SetLang(const std::string& lan);

    // The code of a language number ("zh_Hans" for 40); none outside 0 to 42.
    static std::optional<std::string_view> LanguageCode(int language);
    // The device's number: the "device_language" setting (a locale or code) when set, else the platform's.
    static int DeviceLanguage();

private:
    int m_Language = NO_LANGUAGE;
    std::string m_LanguagePrefix;
};

}  // namespace Morvik
