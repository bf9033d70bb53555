#include "framework/core/app/ApplicationLanguage.h"

#include "framework/core/log/Log.h"

namespace Morvik {
namespace {
ILanguageMgr*& Registered() {
    static ILanguageMgr* mgr = nullptr;
    return mgr;
}
}  // namespace

void LanguageStandIn::Init() {
    ++m_InitCount;
    Log::i("Init[I18Mgr]: " + m_Language);
}

void ApplicationLanguage::set_languageMgr(ILanguageMgr* mgr) { Registered() = mgr; }

ILanguageMgr& ApplicationLanguage::languageMgr() {
    ILanguageMgr* mgr = Registered();
    return mgr ? *mgr : standIn();
}

LanguageStandIn& ApplicationLanguage::standIn() {
    // Allocated once and never deleted, so the reference stays valid even during static
    // destruction.
    static auto* standIn = new LanguageStandIn();
    return *standIn;
}

}  // namespace Morvik
