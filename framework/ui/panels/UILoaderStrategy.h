#pragma once
// A loader strategy for UI bundles: when a bundle of a loader has loaded, it
// queues every asset of that bundle on the same loader, last to first.
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/model/ResLoaderStrategy.h"

namespace Morvik {

class UILoaderStrategy : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
public:
    void OnSingletonInit() override {}
    void OnSyncLoadFinish(ResLoader* loader, AssetBundleRes* res) override { QueueBundleAssets(loader, res); }
    void OnAsyncLoadFinish(ResLoader* loader, AssetBundleRes* res) override { QueueBundleAssets(loader, res); }
    using AbstractResLoaderStrategy::OnAsyncLoadFinish;
    using AbstractResLoaderStrategy::OnSyncLoadFinish;

private:
    static void QueueBundleAssets(ResLoader* loader, AssetBundleRes* res);
};

}  // namespace Morvik
