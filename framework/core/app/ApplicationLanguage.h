#pragma once
// The language manager that the application starts before anything else.
// It lives in the UI layer, above the core, and registers itself here; until
// it does, a stand-in keeps the default language.
#include <string>

namespace Morvik {

class ILanguageMgr {
public:
    virtual ~ILanguageMgr() = default;
    // Picks the language.
    virtual void Init() = 0;
};

// Keeps "cn" and counts its starts.
class LanguageStandIn final : public ILanguageMgr {
public:
    void Init() override;
    const std::string& language() const { return m_Language; }
    int initCount() const { return m_InitCount; }

private:
    std::string m_Language = "cn";
    int m_InitCount = 0;
};

class ApplicationLanguage {
public:
    // Null restores the stand-in. The manager must outlive its registration.
    static void set_languageMgr(ILanguageMgr* mgr);
    static ILanguageMgr& languageMgr();
    static LanguageStandIn& standIn();
};

}  // namespace Morvik
