#include "framework/core/singletons/TScriptableObjectSingleton.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Runtime.h"

namespace Morvik {

namespace {
ConfigAssets::Reader& CurrentReader() {
    static auto* reader = new ConfigAssets::Reader();
    return *reader;
}

std::optional<std::string> ReadFromPackage(std::string_view path) {
    std::filesystem::path package = engine::Runtime::current()
                                        ? engine::Runtime::current()->application().package_path()
                                        : std::filesystem::path(TALLOWIN_ASSETS_DIR);
    std::ifstream file(package / "Resources" / (std::string(path) + ".json"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

std::optional<std::string> ConfigAssets::Read(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const Reader& reader = CurrentReader();
    return reader ? reader(path) : ReadFromPackage(path);
}

void ConfigAssets::set_reader(Reader reader) { CurrentReader() = std::move(reader); }

}  // namespace Morvik
