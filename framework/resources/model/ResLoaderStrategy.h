#pragma once
// What a loader tells its strategy: each finished resource, through the
// overload its kind picks (bundles, bundle assets and scenes, built-in
// resources, anything else), and the end of everything it listed.
namespace Morvik {

class IRes;
class ResLoader;
class AssetBundleRes;
class AssetRes;
class InternalRes;

class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;
    virtual void OnAllTaskFinish(ResLoader* loader) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, IRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, AssetRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, InternalRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, IRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, AssetRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, InternalRes* res) = 0;
};

// Every operation empty; derive and override the few you need.
class AbstractResLoaderStrategy : public IResLoaderStrategy {
public:
    void OnAllTaskFinish(ResLoader*) override {}
    void OnSyncLoadFinish(ResLoader*, IRes*) override {}
    void OnSyncLoadFinish(ResLoader*, AssetBundleRes*) override {}
    void OnSyncLoadFinish(ResLoader*, AssetRes*) override {}
    void OnSyncLoadFinish(ResLoader*, InternalRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, IRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, AssetBundleRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, AssetRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, InternalRes*) override {}
};

// The shared do-nothing strategy of loaders allocated without one.
class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

}  // namespace Morvik
