#include "framework/ui/localisation/CreditLanguageTexts.h"

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {
CreditLanguageTexts::RowLookup& Lookup() {
    static auto* lookup = new CreditLanguageTexts::RowLookup();
    return *lookup;
}
}  // namespace

std::string CreditLanguageTexts::GetFormat(std::string_view key, const std::vector<FormatArg>* args) {
    if (!Helper::IsConfigStringValid(key)) return "";
    std::optional<std::string> row = Lookup() ? Lookup()(key) : std::nullopt;
    std::string text;
    if (row) {
        text = std::move(*row);
    } else {
        Log::w("Can't find key {0} in TDLanguage", key);
        text = std::string(key);
    }
    return args ? FormatText(text, *args) : text;
}

void CreditLanguageTexts::Install(RowLookup lookup) { Lookup() = std::move(lookup); }

void CreditLanguageTexts::Uninstall() { Lookup() = nullptr; }

}  // namespace Morvik
