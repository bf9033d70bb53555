#include "framework/core/ports/ApplicationLanguage.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

void LanguageStandIn::Init() {
    // Only counts and logs; the language stays as it is.
    ++m_InitCount;
    Log::i("Init[I18Mgr]: " + m_Language);
}

namespace {
// Never destroyed: callers may still hold it during static destruction.
const std::shared_ptr<LanguageStandIn>& StandIn() {
    static auto* standIn = new std::shared_ptr<LanguageStandIn>(std::make_shared<LanguageStandIn>());
    return *standIn;
}
}  // namespace

std::shared_ptr<ILanguageMgr> ApplicationLanguage::languageMgr() {
    if (std::shared_ptr<ILanguageMgr> mgr = ServiceSlot<ILanguageMgr>::Get()) return mgr;
    return StandIn();
}

LanguageStandIn& ApplicationLanguage::standIn() { return *StandIn(); }

}  // namespace Morvik
