#pragma once
// A small singleton beside the service shortcuts: the default vibration and
// a ratio per system language.
#include <functional>
#include <map>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class UtilityMgr : public TSingleton<UtilityMgr> {
public:
    void OnSingletonInit() override { InitCountryRatio(); }

    void Vibrate();
    // The ratio of the system language; 0.1 for a language not listed.
    float getRatio();

    const std::map<std::string, float>& ratioDic() const { return m_RatioDic; }

    // The system language as a language name ("Dutch", "Japanese"). By
    // default it is read from LC_ALL, LC_MESSAGES or LANG ("ja_JP.UTF-8").
    using LanguageProvider = std::function<std::string()>;
    void SetSystemLanguageProvider(LanguageProvider provider) { m_LanguageProvider = std::move(provider); }
    static std::string LanguageNameFromLocale(const std::string& locale);

private:
    void InitCountryRatio();
    std::string SystemLanguage() const;

    std::map<std::string, float> m_RatioDic;
    LanguageProvider m_LanguageProvider;
};

}  // namespace Morvik
