/*
 * Hands out asset loaders, from the installed factory when it yields one, otherwise a new loader
 * that reads engine resources directly.
 */
#include "framework/core/ports/AssetLoader.h"

#include "engine/resources/Resources.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {
namespace {

constexpr std::string_view kBuiltInPrefix = "Resources/";

// Reads built-in resources straight from the engine.
class DirectAssetLoader final : public IAssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadSync(const std::string& name) override {
        if (!std::string_view(name).starts_with(kBuiltInPrefix)) return nullptr;
        // The engine takes the name without the prefix: "Resources/Config/AppConfig" is loaded as
        // "Config/AppConfig".
        auto asset = engine::Resources::load(std::string_view(name).substr(kBuiltInPrefix.size()));
        // Shares ownership until ReleaseAllRes or the loader's end; a repeated load adds another
        // entry.
        if (asset) m_Held.push_back(asset);
        return asset;
    }
    void ReleaseAllRes() override { m_Held.clear(); }
    // Requires a loader made with new, as Allocate does.
    void Recycle2Cache() override { delete this; }

private:
    std::vector<std::shared_ptr<engine::Asset>> m_Held;
};

}  // namespace

IAssetLoader* AssetLoaders::Allocate(const std::string& loaderName) {
    if (std::shared_ptr<IAssetLoaderFactory> factory = ServiceSlot<IAssetLoaderFactory>::Get())
        if (IAssetLoader* loader = factory->Allocate(loaderName)) return loader;
    return new DirectAssetLoader();
}

}  // namespace Morvik
