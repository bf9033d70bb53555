#include "framework/core/singletons/TScriptableObjectSingleton.h"

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"

namespace Morvik {

std::optional<std::string> ConfigAssets::Read(std::string_view path) {
    if (path.empty()) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::read_bytes(std::string(path) + ".json");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Morvik
