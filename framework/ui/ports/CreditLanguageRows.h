#pragma once
// The credit-language table's rows, which the credit layer above the UI
// reads; it fills the slot in the composition root. Empty: every key misses.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditLanguageRows {
public:
    virtual ~ICreditLanguageRows() = default;
    // The row's text of a key, or none.
    virtual std::optional<std::string> Row(std::string_view key) = 0;
};

using CreditLanguageRowsSlot = ServiceSlot<ICreditLanguageRows>;

}  // namespace Morvik
