#pragma once
// Loaders of built-in assets by resource name ("Resources/Config/AppConfig")
// for the core's own configuration assets. The resource layer sits above
// the core: its pooled loaders fill the factory slot in the composition
// root; until then the built-in resources are read directly.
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

// Filled through ServiceSlot<IAssetLoaderFactory>.
class IAssetLoaderFactory {
public:
    virtual ~IAssetLoaderFactory() = default;
    // Null lets the built-in resources be read directly.
    virtual IAssetLoader* Allocate(const std::string& loaderName) = 0;
};

class AssetLoaders {
public:
    static IAssetLoader* Allocate(const std::string& loaderName);
};

}  // namespace Morvik
