#pragma once
// The credit layer's texts, as the UI layer reads them. The credit-language
// table lives above this layer and fills CreditLanguageRowsSlot; until it does,
// the rules of the lookup hold over an empty table: an invalid key ("",
// "-1", "null") gives "", any other key gives itself after the warning
// "Can't find key {0} in TDLanguage". Arguments, when given, then format it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"

namespace Morvik {

class CreditLanguageTexts {
public:
    static std::string GetFormat(std::string_view key, const std::vector<FormatArg>* args);
};

}  // namespace Morvik
