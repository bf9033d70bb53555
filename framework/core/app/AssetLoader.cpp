/*
 * Hands out asset loaders from an installed factory, or else a direct one that reads the engine's
 * built-in resources and holds each loaded asset until it is released or the loader is given back.
 */
#include "framework/core/app/AssetLoader.h"

#include "engine/resources/Resources.h"

namespace Morvik {
namespace {

constexpr std::string_view kBuiltInPrefix = "Resources/";

// Reads built-in resources straight from the engine.
class DirectAssetLoader final : public IAssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadSync(const std::string& name) override {
        if (!std::string_view(name).starts_with(kBuiltInPrefix)) return nullptr;
        // The engine is asked without the prefix: "Resources/Config/AppConfig" is loaded as
        // "Config/AppConfig".
        auto asset = engine::Resources::load(std::string_view(name).substr(kBuiltInPrefix.size()));
        if (asset) m_Held.push_back(asset);
        return asset;
    }
    void ReleaseAllRes() override { m_Held.clear(); }
    // Allocate made this object with new, so giving it back deletes it along with its hold on the
    // assets.
    void Recycle2Cache() override { delete this; }

private:
    std::vector<std::shared_ptr<engine::Asset>> m_Held;
};

AssetLoaders::Factory& CurrentFactory() {
    static auto* factory = new AssetLoaders::Factory();
    return *factory;
}

}  // namespace

IAssetLoader* AssetLoaders::Allocate(const std::string& loaderName) {
    const Factory& factory = CurrentFactory();
    // A factory that returns null also falls through to the direct loader.
    if (factory)
        if (IAssetLoader* loader = factory(loaderName)) return loader;
    return new DirectAssetLoader();
}

void AssetLoaders::set_factory(Factory factory) { CurrentFactory() = std::move(factory); }

}  // namespace Morvik
