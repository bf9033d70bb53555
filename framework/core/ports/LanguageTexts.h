#pragma once
// The texts of the current language, as the formatters of the core read
// them. The language table installs itself here; until then a key reads as
// itself (formatted with the arguments, when given), as a missing key does.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"

namespace Morvik {

class ILanguageTexts {
public:
    virtual ~ILanguageTexts() = default;
    virtual std::string Get(std::string_view key) = 0;
    virtual std::string GetFormat(std::string_view key, const std::vector<FormatArg>& args) = 0;
};

class LanguageTexts {
public:
    static std::string Get(std::string_view key);
    static std::string GetFormat(std::string_view key, const std::vector<FormatArg>& args);
    template <typename... Args>
    static std::string GetFormat(std::string_view key, const Args&... args) {
        return GetFormat(key, std::vector<FormatArg>{FormatArg(args)...});
    }

    static void Install(std::shared_ptr<ILanguageTexts> texts);
    static void Uninstall(const ILanguageTexts* texts);
};

}  // namespace Morvik
