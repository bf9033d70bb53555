#include "framework/core/singletons/TScriptableObjectSingleton.h"

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"

namespace Morvik {

namespace {
ConfigAssets::Reader& CurrentReader() {
    static auto* reader = new ConfigAssets::Reader();
    return *reader;
}

// Through the resource system, so a zipped package serves configuration too.
std::optional<std::string> ReadFromPackage(std::string_view path) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::read_bytes(std::string(path) + ".json");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}
}  // namespace

std::optional<std::string> ConfigAssets::Read(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const Reader& reader = CurrentReader();
    return reader ? reader(path) : ReadFromPackage(path);
}

void ConfigAssets::set_reader(Reader reader) { CurrentReader() = std::move(reader); }

}  // namespace Morvik
