/*
 * Looks texts up in the installed language table, falling back to the key itself.
 */
#include "framework/core/ports/LanguageTexts.h"

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

std::string LanguageTexts::Get(std::string_view key) {
    if (auto texts = ServiceSlot<ILanguageTexts>::Get()) return texts->Get(key);
    return std::string(key);
}

std::string LanguageTexts::GetFormat(std::string_view key, const std::vector<FormatArg>& args) {
    if (auto texts = ServiceSlot<ILanguageTexts>::Get()) return texts->GetFormat(key, args);
    // The key serves as the format pattern here, so arguments still show up if the key has places
    // for them.
    return FormatText(key, args);
}

void LanguageTexts::Install(std::shared_ptr<ILanguageTexts> texts) {
    ServiceSlot<ILanguageTexts>::Install(std::move(texts));
}

void LanguageTexts::Uninstall(const ILanguageTexts* texts) { ServiceSlot<ILanguageTexts>::Uninstall(texts); }

}  // namespace Morvik
