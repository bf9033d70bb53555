/*
 * Looks up a credit text by key in whatever row source the slot holds, falls back to the key
 * itself, and formats the result on request.
 */
#include "framework/ui/localisation/CreditLanguageTexts.h"

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/ui/ports/CreditLanguageRows.h"

namespace Morvik {
std::string CreditLanguageTexts::GetFormat(std::string_view key, const std::vector<FormatArg>* args) {
    if (!Helper::IsConfigStringValid(key)) return "";
    std::shared_ptr<ICreditLanguageRows> rows = CreditLanguageRowsSlot::Get();
    std::optional<std::string> row = rows ? rows->Row(key) : std::nullopt;
    std::string text;
    if (row) {
        text = std::move(*row);
    } else {
        Log::w("Can't find key {0} in TDLanguage", key);
        text = std::string(key);
    }
    // With null args the placeholders stay in the text as written; a key that stands in for its
    // missing row is formatted like a row.
    return args ? FormatText(text, *args) : text;
}

}  // namespace Morvik
