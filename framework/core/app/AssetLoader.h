#pragma once
// Loaders of built-in assets by resource name ("Resources/Config/AppConfig")
// for the core's own configuration assets. The resource layer sits above
// the core, so it installs its pooled loaders as the factory when its
// manager starts; until then the built-in resources are read directly.
#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace Morvik {

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // The asset, or null when there is none of that name.
    virtual std::shared_ptr<engine::Asset> LoadSync(const std::string& name) = 0;
    virtual void ReleaseAllRes() = 0;
    // Gives the loader back; it must not be used afterwards.
    virtual void Recycle2Cache() = 0;
};

class AssetLoaders {
public:
    using Factory = std::function<IAssetLoader*(const std::string& loaderName)>;

    static IAssetLoader* Allocate(const std::string& loaderName);
    // An empty factory restores the direct one.
    static void set_factory(Factory factory);
};

}  // namespace Morvik
