#pragma once
// The language manager that the application starts before anything else.
// It lives in the UI layer, above the core, and fills
// ServiceSlot<ILanguageMgr> in the composition root; until then a stand-in
// keeps the default language.
#include <memory>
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
    // The slot's manager, else the stand-in.
    static std::shared_ptr<ILanguageMgr> languageMgr();
    static LanguageStandIn& standIn();
};

}  // namespace Morvik
