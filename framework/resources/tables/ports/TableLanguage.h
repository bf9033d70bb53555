#pragma once
// What the data tables need of the language layer above them. The
// localisation manager fills ServiceSlot<ITableLanguage> in the composition
// root; until then there is no language table to switch to, nothing to
// re-translate, and the prefix of translated names is empty.
#include <optional>
#include <string>

#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class ITableLanguage {
public:
    virtual ~ITableLanguage() = default;
    // The description of the current language's table; none when unknown.
    virtual std::optional<TDTableMetaData> LanguageMetaData() = 0;
    // Re-translates every translated text on screen.
    virtual void ReTranslationAll() = 0;
    // The current language prefix of translated names ("en"), or empty.
    virtual std::string LanguagePrefix() = 0;
};

}  // namespace Morvik
