#pragma once
// The credit layer's texts, as the UI layer reads them. The credit-language
// table lives above this layer and installs its lookup here; until it does,
// the rules of the lookup hold over an empty table: an invalid key ("",
// "-1", "null") gives "", any other key gives itself after the warning
// "Can't find key {0} in TDLanguage". Arguments, when given, then format it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"

namespace Morvik {

class CreditLanguageTexts {
public:
    // The row's text of a key, or none.
    using RowLookup = std::function<std::optional<std::string>(std::string_view key)>;

    static std::string GetFormat(std::string_view key, const std::vector<FormatArg>* args);
    static void Install(RowLookup lookup);
    static void Uninstall();
};

}  // namespace Morvik
